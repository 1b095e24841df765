#pragma once
// AbilityConfiguration: the composition of one ability, the one of an equipment
// configuration: the modules linked to its equipment and, per part mounted in its slots, the
// modules linked to that part (parts in slot order, each part once). Fixed at construction.

#include <memory>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace kel::game::capability::db {

class AbilityConfiguration {
public:
    using PartAbilityMap = kel::db::generic::OrderedKeyMap<std::vector<structure::Key>>;

    AbilityConfiguration(structure::Key a_id, structure::Key a_equipmentKey,
                         std::vector<structure::Key> a_equipmentAbilities,
                         PartAbilityMap a_partAbilities);

    // The equipment configuration id (also the ability's id).
    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const structure::Key& EquipmentKey() const noexcept { return m_equipmentKey; }
    // The modules linked to the equipment, in row order.
    [[nodiscard]] const std::vector<structure::Key>& EquipmentAbilities() const noexcept {
        return m_equipmentAbilities;
    }
    // Part -> its modules in row order, for the parts that have modules, in slot order.
    [[nodiscard]] const PartAbilityMap& PartAbilities() const noexcept { return m_partAbilities; }
    // A new list: the equipment's modules, then each part's, in the map's order.
    [[nodiscard]] std::vector<structure::Key> AbilityModuleKeys() const;

private:
    structure::Key m_configId;
    structure::Key m_equipmentKey;
    std::vector<structure::Key> m_equipmentAbilities;
    PartAbilityMap m_partAbilities;
};

using AbilityConfigurationPtr = std::shared_ptr<const AbilityConfiguration>;

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::AbilityConfiguration,
              "KEL.Lib.Game.Capability.DB.AbilityConfiguration")
