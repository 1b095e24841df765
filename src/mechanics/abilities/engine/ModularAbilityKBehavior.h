#pragma once
// ModularAbilityKBehavior: the ability view of the shared ability template, with one module view
// per module that has a template (AddModule, in module order). Told its equipment view, it does
// what AbilityKBehavior does, then, for each module view in order, hands the weapon to the
// weapon actions among the module's own actions and appends the ability's table (own actions,
// then the equipment's) to the module's.
//
// Module views are kept as engine references (none once destroyed).

#include <vector>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "core/basic/TypeName.h"
#include "mechanics/abilities/engine/AbilityKBehavior.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::capability::engine {

class ModularAbilityKBehavior : public AbilityKBehavior {
public:
    ModularAbilityKBehavior() = default;

    // Appends the module view and makes this its parent; nothing for none.
    void AddModule(AbilityModuleKBehavior* a_module);
    // The module views still existing, in the order they were added.
    [[nodiscard]] std::vector<AbilityModuleKBehavior*> Modules() const;

    // AbilityKBehavior's, then each module view's actions as described above.
    void SetEquipmentKBehavior(crafting::engine::CraftingKBehavior* a_equipment) override;

protected:
    // The base binding; the module views of an earlier binding are forgotten.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    std::vector<platform::Ref<AbilityModuleKBehavior>> m_modules;
};

}  // namespace kel::game::capability::engine

KEL_TYPE_NAME(kel::game::capability::engine::ModularAbilityKBehavior,
              "KEL.Lib.Game.Capability.Engine.ModularAbilityKBehavior")
