#pragma once
// TurnToOriginAction: turns the weapon's mounted slot back, in local rotation, to the local
// rotation it had when the weapon view was handed over (SetWeapon). Stop ends a running turn
// where it is and completes.

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/TurnAction.h"
#include "platform/engine/Quaternion.h"

namespace kel::game::actionsystem::engine {

class TurnToOriginAction : public TurnAction, public virtual IActionStoppable {
public:
    // Stores the weapon and its slot's current local rotation as the origin.
    void SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) override;
    void Play() override;
    // Stops every routine of the action and completes.
    void Stop() override;

    [[nodiscard]] platform::Quaternion LocalSlotOrigin() const noexcept {
        return m_localSlotOrigin;
    }

private:
    platform::Quaternion m_localSlotOrigin;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TurnToOriginAction,
              "KEL.Lib.Game.ActionSystem.Engine.TurnToOriginAction")
