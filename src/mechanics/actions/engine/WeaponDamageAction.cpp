/*
 * Lets an inner damage action deal a weapon's damage and passes its completion on as this action's
 * own. SetPerformingActor builds and connects the inner action, SetWeapon supplies the view, and
 * Play writes the damage into the property both actions share before starting it. The actor has to
 * be set before Play.
 */
#include "mechanics/actions/engine/WeaponDamageAction.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Weapon.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {

WeaponDamageAction::WeaponDamageAction()
    : m_damage(std::make_shared<basic::Property<std::int32_t>>(crafting::Keys::Stat().Damage, 0)) {}

void WeaponDamageAction::SetPerformingActor(const unit::ActorPtr& a_actor) {
    const basic::SlotDelegate slot(this, &WeaponDamageAction::onDamageCompleted);
    // The old inner action is disconnected first, so that a late completion of it cannot complete
    // this action.
    if (m_damageAction != nullptr) {
        (void)m_damageAction->Disconnect(this, Keys::ActionStates().Completed, slot);
        m_damageAction = nullptr;
    }
    m_actor = a_actor;
    if (a_actor != nullptr) {
        m_damageAction = basic::KObject::Make<actionsystem::DamageAction>(Keys::Actions().Damage,
                                                                          m_damage, a_actor);
        (void)m_damageAction->Connect(this, Keys::ActionStates().Completed, slot);
    }
}

void WeaponDamageAction::SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) {
    m_weapon = a_weapon;
}

void WeaponDamageAction::Play() {
    // The locked pointer keeps the attacker alive until Play returns.
    const unit::ActorPtr attacker = m_actor.lock();
    if (m_damageAction == nullptr || attacker == nullptr) {
        debug::Logger::Error(Id(), Format("No actor set in action {0}", Id()));
        return;
    }
    const crafting::engine::WeaponKBehavior* view = m_weapon.Get();
    // A view whose component is not a weapon gives null here and is reported like a missing view.
    const auto weapon =
        view != nullptr ? std::dynamic_pointer_cast<crafting::Weapon>(view->KComponent()) : nullptr;
    if (weapon == nullptr) {
        debug::Logger::Error(Id(), Format("No weapon set in action {0}", Id()));
        return;
    }
    // The inner action was made with this property, so the value has to be set before it plays.
    m_damage->SetValue(weapon->Damage(attacker->Level()));
    // The damage action may complete, and a death may end the attacker, inside this call.
    const std::shared_ptr<actionsystem::DamageAction> damage = m_damageAction;
    (void)damage->SetTarget(TargetActor());
    damage->Play();
}

void WeaponDamageAction::onDamageCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem::engine
