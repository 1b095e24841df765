/*
 * Turns a weapon's mounted slot in small steps carried by a routine. turn decides whether there is
 * anything to do, and if so starts turning, which resumes on fixed steps and reads the slot's
 * rotation afresh at each one. Both use the same angle limit and the same choice of local or world
 * rotation, and both end in complete().
 */
#include "mechanics/actions/engine/TurnAction.h"

#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "platform/engine/Engine.h"

namespace kel::game::actionsystem::engine {
namespace {

platform::Quaternion RotationOf(const platform::SceneObject& a_slot, bool a_local) {
    return a_local ? a_slot.LocalRotation() : a_slot.Rotation();
}

}  // namespace

platform::SceneObject* TurnAction::mountedSlot() const {
    const crafting::engine::WeaponKBehavior* weapon = Weapon();
    crafting::engine::SlotHolder* slot = weapon != nullptr ? weapon->MountedSlot() : nullptr;
    return slot != nullptr ? &slot->Object() : nullptr;
}

void TurnAction::turn(platform::Quaternion a_goal, bool a_local) {
    platform::SceneObject* slot = mountedSlot();
    // The negated comparisons also catch NaN: a NaN speed or angle completes at once rather than
    // starting a routine.
    if (slot == nullptr || !(m_rotationSpeed > 0.0F) ||
        !(platform::Angle(RotationOf(*slot, a_local), a_goal) > m_minimalAngleDelta)) {
        complete();
        return;
    }
    (void)StartRoutine(turning(platform::Ref<platform::SceneObject>(slot), a_goal, a_local));
}

platform::Routine TurnAction::turning(platform::Ref<platform::SceneObject> a_slot,
                                      platform::Quaternion a_goal, bool a_local) {
    while (true) {
        co_yield platform::WaitForFixedStep{};
        // The slot may be destroyed while the routine waits; the loop then ends, and the action
        // still completes.
        platform::SceneObject* slot = a_slot.Get();
        if (slot == nullptr) {
            break;
        }
        // At speed 5 and a step of 0.02 s the factor is 0.1, so each step covers roughly a tenth
        // of the remaining angle.
        const float factor = m_rotationSpeed * platform::Engine::Current().Time().FixedDeltaTime();
        const platform::Quaternion next =
            platform::Lerp(RotationOf(*slot, a_local), a_goal, factor);
        if (a_local) {
            slot->SetLocalRotation(next);
        } else {
            slot->SetRotation(next);
        }
        if (!(platform::Angle(next, a_goal) > m_minimalAngleDelta)) {
            break;
        }
    }
    complete();
}

}  // namespace kel::game::actionsystem::engine
