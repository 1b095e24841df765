#pragma once
// The key tables of the ability tables (Capability.Keys), all without namespace: the property
// keys of the resources the ability readers make, the ability tables and their columns, the
// resource keys of equipment configurations, and the type keys of the module types, target
// kinds and filter types that the content database stores as class names with their hashes.

#include <vector>

#include "core/structure/Key.h"

namespace kel::game::capability {

struct Keys {
    // Property keys of the resources made by the ability readers.
    struct TypesKeys {
        structure::Key Ability{"Ability"};
        structure::Key AbilityModule{"AbilityModule"};
        structure::Key AbilityModuleType{"AbilityModuleType"};
        structure::Key TargetType{"TargetType"};
        structure::Key TargetFilter{"TargetFilter"};
        structure::Key TargetFilterType{"TargetFilterType"};
    };
    // Table and column names of the ability tables.
    struct DatabaseTableKeys {
        structure::Key Ability{"Ability"};
        structure::Key AbilityBehaviorModulesKey{"AbilityBehaviorModulesKey"};
        structure::Key AbilityModule{"AbilityModule"};
        structure::Key AbilityModuleTypeKey{"AbilityModuleTypeKey"};
        structure::Key AbilityModuleKey{"AbilityModuleKey"};
        structure::Key TargetFilter{"TargetFilter"};
        structure::Key TargetFilterTypeKey{"TargetFilterTypeKey"};
        structure::Key TargetTypeKey{"TargetTypeKey"};
        structure::Key AbilityModuleStats{"AbilityModuleStats"};
        structure::Key TargetFilterStats{"TargetFilterStats"};
        structure::Key EquipmentAbilityCombination{"EquipmentAbilityCombination"};
        structure::Key PartAbilityCombination{"PartAbilityCombination"};
        structure::Key EquipmentConfiguration{"EquipmentConfiguration"};
        structure::Key EquipmentPart{"EquipmentPart"};
        structure::Key EquipmentKey{"EquipmentKey"};
        structure::Key PartKey{"PartKey"};
        structure::Key SlotKey{"SlotKey"};
    };
    struct DatabaseResourceKeys {
        structure::Key TargetFilterId{"TargetFilterId"};
        structure::Key EquipmentConfigurationId{"EquipmentConfigurationId"};
        structure::Key EquipmentConfigurationName{"EquipmentConfigurationName"};
    };
    // The stored module types: projectile, stat-modifying, instant destruction (the class
    // names of the modules, so equal to their type keys).
    struct AbilityModulesKeys {
        AbilityModulesKeys();
        std::vector<structure::Key> Modules;
    };
    // The stored target kinds: unit, node, lane.
    struct TargetTypeKeys {
        TargetTypeKeys();
        std::vector<structure::Key> TargetTypes;
    };
    // The stored filter types: friend, enemy, unit type.
    struct TargetFilterTypeKeys {
        TargetFilterTypeKeys();
        std::vector<structure::Key> TargetFilterTypes;
    };

    static const TypesKeys& Types();
    static const DatabaseTableKeys& Tables();
    static const DatabaseResourceKeys& Resource();
    static const AbilityModulesKeys& AbilityModules();
    static const TargetTypeKeys& TargetType();
    static const TargetFilterTypeKeys& TargetFilterType();
};

}  // namespace kel::game::capability
