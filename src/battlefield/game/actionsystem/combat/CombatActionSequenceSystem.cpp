/*
 * Builds the queue for one weapon attack by resolving both units to their controllers and offering
 * five actions, taken from those controllers and the weapon view, to the sequence. A missing link
 * on the way yields a null action rather than an early return, so the steps after it are still
 * offered. Weapon and target are attached through parametrizers, which take the place of the bare
 * action in the queue.
 */
#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"

#include <utility>

#include "battlefield/game/actionsystem/ActionRandomizer.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/combat/WeaponActionParameter.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"

namespace kel::game::actionsystem {
namespace {

// Follows loader, behaviour and controller in turn and gives null at the first one missing, so
// callers test a single pointer.
unit::engine::ActorController* ControllerOf(const unit::UnitLoader* a_loader,
                                            const unit::ActorPtr& a_actor) {
    const unit::engine::ActorKBehavior* behavior =
        a_loader != nullptr ? a_loader->RetrieveActorBehavior(a_actor) : nullptr;
    return behavior != nullptr ? behavior->Controller() : nullptr;
}

}  // namespace

CombatActionSequenceSystem::CombatActionSequenceSystem(
    std::shared_ptr<const unit::UnitLoader> a_unitLoader)
    : m_unitLoader(std::move(a_unitLoader)) {}

CombatActionSequenceSystem::CombatActionSequenceSystem(
    std::shared_ptr<ActionSequence> a_sequence,
    std::shared_ptr<const unit::UnitLoader> a_unitLoader)
    : ActionSequenceSystem(std::move(a_sequence)), m_unitLoader(std::move(a_unitLoader)) {}

// Null comes back only for a null action or when no parametrizer is obtained. A null weapon is
// still added as a parameter and reaches the action as null.
std::shared_ptr<ActionParametrizer> CombatActionSequenceSystem::SetWeapon(
    const ActionRef& a_action, crafting::engine::WeaponKBehavior* a_weapon) {
    if (a_action.Get() == nullptr) {
        return nullptr;
    }
    auto parametrizer = Parametrizer(a_action);
    if (parametrizer != nullptr) {
        parametrizer->AddParam(std::make_shared<WeaponActionParameter>(a_weapon));
    }
    return parametrizer;
}

// For example, with an attacker controller but no target controller, the start, attack, damage and
// end steps come from the attacker as usual and only the hit step is null.
bool CombatActionSequenceSystem::EnqueueAttackSequence(const unit::ActorPtr& a_attacker,
                                                       const crafting::WeaponPtr& a_weapon,
                                                       const unit::ActorPtr& a_target) {
    unit::engine::ActorController* attacker = ControllerOf(m_unitLoader.get(), a_attacker);
    unit::engine::ActorController* target = ControllerOf(m_unitLoader.get(), a_target);
    const TargetRef aim(a_target);
    // Captures aim by reference, so it must not outlive this call. Null actions skip
    // SetActionTarget and stay null; the hit and end actions are queued without going through it.
    const auto aimed = [&aim](const ActionRef& a_action) -> ActionRef {
        if (a_action.Get() == nullptr) {
            return nullptr;
        }
        return SetActionTarget(a_action, aim);
    };
    crafting::engine::WeaponKBehavior* weaponView =
        attacker != nullptr ? attacker->Weapon(a_weapon.get()) : nullptr;

    (void)EnqueueAction(aimed(attacker != nullptr ? attacker->StartAction() : nullptr),
                        ActionPlayMode::Wait);
    (void)EnqueueAction(aimed(ActionRandomizer::Random(weaponView, Keys::Actions().WeaponAttack)),
                        ActionPlayMode::Wait);
    // The weapon is attached first, so aimed then receives the parametrizer returned by SetWeapon
    // and not the bare damage action.
    ActionRef damage = attacker != nullptr ? attacker->DamageAction() : nullptr;
    if (damage.Get() != nullptr) {
        damage = SetWeapon(damage, weaponView);
    }
    (void)EnqueueAction(aimed(damage), ActionPlayMode::Wait);
    (void)EnqueueAction(target != nullptr ? target->HitAction() : nullptr,
                        ActionPlayMode::NonWaiting);
    (void)EnqueueAction(attacker != nullptr ? attacker->EndAction() : nullptr,
                        ActionPlayMode::Optional);
    // The results of the enqueue calls are discarded, so true says nothing about how many actions
    // were queued.
    return true;
}

}  // namespace kel::game::actionsystem
