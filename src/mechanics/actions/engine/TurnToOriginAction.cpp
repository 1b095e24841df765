/*
 * Remembers the slot's local rotation when the weapon is set and turns back to it on Play, so
 * SetWeapon has to come first.
 */
#include "mechanics/actions/engine/TurnToOriginAction.h"

namespace kel::game::actionsystem::engine {

void TurnToOriginAction::SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) {
    TurnAction::SetWeapon(a_weapon);
    // Without a slot the previous origin stays.
    if (const platform::SceneObject* slot = mountedSlot()) {
        m_localSlotOrigin = slot->LocalRotation();
    }
}

void TurnToOriginAction::Play() {
    turn(m_localSlotOrigin, true);
}

void TurnToOriginAction::Stop() {
    StopAllRoutines();
    complete();
}

}  // namespace kel::game::actionsystem::engine
