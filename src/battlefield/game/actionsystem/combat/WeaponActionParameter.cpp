/*
 * Delivers a weapon view to an action that a run-time cast shows can receive one, and otherwise
 * only warns.
 */
#include "battlefield/game/actionsystem/combat/WeaponActionParameter.h"

#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

void WeaponActionParameter::Parametrize(IAction& a_action) {
    // Read at call time: a view destroyed since construction arrives as null, which the receiver
    // is given as it is.
    crafting::engine::WeaponKBehavior* weapon = m_weapon.Get();
    if (auto* receiver = dynamic_cast<crafting::engine::IWeaponReceiver*>(&a_action)) {
        receiver->SetWeapon(weapon);
        return;
    }
    debug::Logger::Warning(
        "WeaponActionParameter",
        Format("WeaponActionParameter cannot cast action {0} for weapon {1}", a_action.Id(),
               weapon != nullptr ? weapon->Id() : structure::Key()));
}

}  // namespace kel::game::actionsystem
