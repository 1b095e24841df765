/*
 * Computes a world rotation facing the target once, when played, and leaves the movement to turn;
 * a target that moves later is not followed.
 */
#include "mechanics/actions/engine/TurnToTargetAction.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {

void TurnToTargetAction::Play() {
    const platform::SceneObject* target = TargetTransform();
    if (target == nullptr) {
        debug::Logger::Error(Id(), Format("{0} has no target", Id()));
        return;
    }
    const platform::SceneObject* slot = mountedSlot();
    if (slot == nullptr) {
        // Without a slot, turn completes before it looks at the goal, so the identity is only a
        // filler.
        turn(platform::Quaternion::Identity(), false);
        return;
    }
    const platform::Vector3 up = slot->Rotation() * platform::Vector3{0.0F, 1.0F, 0.0F};
    const platform::Quaternion look =
        platform::Quaternion::LookRotation(target->Position() - slot->Position(), up);
    turn(platform::YawOf(look), false);
}

}  // namespace kel::game::actionsystem::engine
