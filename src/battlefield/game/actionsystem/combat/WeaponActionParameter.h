#pragma once
// WeaponActionParameter: hands a weapon view to a weapon action (IWeaponReceiver) just before
// it plays, so that the action works with the weapon that attacks (its barrel end, tracks and
// damage). The view is an engine reference (none once destroyed).

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionParameter.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem {

class WeaponActionParameter : public IActionParameter {
public:
    explicit WeaponActionParameter(crafting::engine::WeaponKBehavior* a_weapon)
        : m_weapon(a_weapon) {}

    // SetWeapon on the action; an action that is no weapon receiver logs under
    // "WeaponActionParameter" "WeaponActionParameter cannot cast action {0} for weapon {1}" ({0}
    // the action's id, {1} the weapon view's id) and is left as it is.
    void Parametrize(IAction& a_action) override;

    [[nodiscard]] crafting::engine::WeaponKBehavior* Weapon() const noexcept {
        return m_weapon.Get();
    }

private:
    platform::Ref<crafting::engine::WeaponKBehavior> m_weapon;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::WeaponActionParameter,
              "KEL.Lib.Game.ActionSystem.WeaponActionParameter")
