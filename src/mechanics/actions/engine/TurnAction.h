#pragma once
// TurnAction: the base of the actions that turn a weapon's mounted slot towards a goal
// rotation, on fixed steps: while the angle between the slot's rotation and the goal exceeds
// MinimalAngleDelta degrees (1), each fixed step the rotation becomes the normalised linear
// interpolation towards the goal at RotationSpeed (5) x fixed step, the factor clamped to
// [0, 1]; then the action completes. The last small remainder is left as it is, and a goal
// within the delta completes at once without moving.
//
// A speed that is not positive would never arrive: the turn completes at once. A weapon view
// without a mounted slot has nothing to turn: the turn completes at once as well.

#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/WeaponAction.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::actionsystem::engine {

class TurnAction : public WeaponAction {
public:
    // Scene values.
    void SetRotationSpeed(float a_speed) noexcept { m_rotationSpeed = a_speed; }
    void SetMinimalAngleDelta(float a_degrees) noexcept { m_minimalAngleDelta = a_degrees; }

protected:
    TurnAction() = default;

    // The scene object of the weapon view's mounted slot; none without one.
    [[nodiscard]] platform::SceneObject* mountedSlot() const;
    // Turns the slot towards the goal, in world or in local rotation (see the class comment).
    void turn(platform::Quaternion a_goal, bool a_local);

    float m_rotationSpeed = 5.0F;
    float m_minimalAngleDelta = 1.0F;

private:
    platform::Routine turning(platform::Ref<platform::SceneObject> a_slot,
                              platform::Quaternion a_goal, bool a_local);
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TurnAction,
              "KEL.Lib.Game.ActionSystem.Engine.TurnAction")
