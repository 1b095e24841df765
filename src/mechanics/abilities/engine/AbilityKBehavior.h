#pragma once
// AbilityKBehavior: the engine view of an ability. It carries the ability's own actions (set in
// the ability template's scene data) and is the ability's action access. When the unit's
// controller tells it the equipment view the ability belongs to (SetEquipmentKBehavior), every
// weapon action among its own actions gets that equipment's weapon view (initAction), and the
// equipment's actions, when it has any (a weapon view has), follow the own ones in the table.
//
// The own actions are initialised once, at binding; the equipment's are shared, not initialised
// again. A second SetEquipmentKBehavior replaces what the first one added.

#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/unit/engine/AbstractAbilityKBehavior.h"
#include "core/basic/TypeName.h"
#include "mechanics/abilities/Ability.h"
#include "platform/engine/Ref.h"

namespace kel::game::capability::engine {

class AbilityKBehavior : public unit::engine::AbstractAbilityKBehavior,
                         public actionsystem::IActionAccess {
public:
    AbilityKBehavior() = default;

    // The own actions, then the equipment's once it was told one.
    [[nodiscard]] const actionsystem::ActionTable& Actions() const override {
        return m_actionAccess.Actions();
    }
    // The bound ability; none while unbound or when the component is no ability of this layer.
    [[nodiscard]] std::shared_ptr<capability::Ability> Ability() const {
        return std::dynamic_pointer_cast<capability::Ability>(KComponent());
    }

    // Stores the equipment view, hands its weapon to the weapon actions among the own ones
    // (initAction) and appends its action lists when it is an action access.
    void SetEquipmentKBehavior(crafting::engine::CraftingKBehavior* a_equipment) override;

    // Scene value: the ability's own actions.
    void SetActions(const std::vector<actionsystem::engine::ActionKBehavior*>& a_actions);

protected:
    // The base binding; then the own actions are registered, each initialised.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

    // A weapon action (IWeaponReceiver) gets the equipment view when that is a weapon view;
    // otherwise the error "Weapon of Ability {0} WeaponAction cant be set, as Equipment {1} is
    // no weapon" is logged (tag: the ability's id) and it keeps no weapon. Other actions are
    // left alone.
    void initAction(actionsystem::IAction& a_action) const;

private:
    std::vector<platform::Ref<actionsystem::engine::ActionKBehavior>> m_actionsSerialized;
    actionsystem::ActionAccess m_ownActions;
    actionsystem::ActionAccess m_actionAccess;
};

// Every action of the table, list by list, in the table's order.
template <class F>
void ForEachAction(const actionsystem::ActionTable& a_table, F&& a_visit) {
    for (const auto& list : a_table.Values()) {
        for (const actionsystem::ActionRef& action : *list) {
            if (actionsystem::IAction* live = action.Get()) {
                a_visit(*live);
            }
        }
    }
}

}  // namespace kel::game::capability::engine

KEL_TYPE_NAME(kel::game::capability::engine::AbilityKBehavior,
              "KEL.Lib.Game.Capability.Engine.AbilityKBehavior")
