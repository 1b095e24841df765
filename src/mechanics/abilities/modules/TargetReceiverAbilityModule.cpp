/*
 * Holds the checks and queueing steps that the targeting modules share. An action is looked up by
 * id, aimed at a target and enqueued in mode Wait, and a missing action simply leaves its step
 * out. Effects take one more step through the parent behaviour before they are queued. Modules
 * that change units directly use allModulesReady to hold back until the other target receivers of
 * the ability are ready too.
 */
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/actions/ControllerOf.h"

namespace kel::game::capability::modules {

bool TargetReceiverAbilityModule::allModulesReady() const {
    const auto parent = parentAbilityBehavior();
    // Without a parent there are no modules to ask and the answer is true, so callers test their
    // own target separately.
    if (parent == nullptr) {
        return true;
    }
    for (const AbilityModulePtr& module : parent->Modules()) {
        // Modules of other kinds have no say: the cast gives null for them and they are skipped.
        const auto* receiver = dynamic_cast<const TargetReceiverAbilityModule*>(module.get());
        if (receiver != nullptr && !receiver->Ready()) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<basic::Property<std::int32_t>> TargetReceiverAbilityModule::requiredIntStat(
    const structure::Key& a_key) const {
    auto property = crafting::StatHelper::IntProperty(*this, a_key);
    // A missing stat is only logged and null is returned; the caller picks the fallback, such as 0
    // rounds for a modifier.
    if (property == nullptr) {
        debug::Logger::Error(Type().Type(),
                             Format("Ability module {0} has no int stat {1}", Id(), a_key));
    }
    return property;
}

void TargetReceiverAbilityModule::enqueueAimed(actionsystem::ActionSequenceSystem& a_system,
                                               const actionsystem::ActionRef& a_action,
                                               const actionsystem::TargetRef& a_target) {
    if (a_action.Get() == nullptr) {
        return;
    }
    (void)a_system.EnqueueAction(
        actionsystem::ActionSequenceSystem::SetActionTarget(a_action, a_target),
        actionsystem::ActionPlayMode::Wait);
}

// Differs from enqueueAimed in passing the action through the parent behaviour, which is why it is
// a const member and not independent of the module.
void TargetReceiverAbilityModule::enqueueEffect(actionsystem::ActionSequenceSystem& a_system,
                                                const actionsystem::ActionRef& a_action,
                                                const actionsystem::TargetRef& a_target) const {
    if (a_action.Get() == nullptr) {
        return;
    }
    actionsystem::ActionRef aimed =
        actionsystem::ActionSequenceSystem::SetActionTarget(a_action, a_target);
    // Settled receives the action already aimed, and its result is what gets queued. Without a
    // parent the aimed action is queued unchanged.
    if (const auto parent = parentAbilityBehavior()) {
        aimed = parent->Settled(aimed);
    }
    (void)a_system.EnqueueAction(aimed, actionsystem::ActionPlayMode::Wait);
}

void TargetReceiverAbilityModule::enqueueStartAndAttack(
    actionsystem::ActionSequenceSystem& a_system, const structure::Key& a_attack,
    const actionsystem::TargetRef& a_target) const {
    // The two lookups are independent: if the start action is missing, the attack is still queued,
    // and the other way round.
    enqueueAimed(a_system, findAction(actionsystem::Keys::Actions().StartWeaponAttack), a_target);
    enqueueAimed(a_system, findAction(a_attack), a_target);
}

bool TargetReceiverAbilityModule::hasController(const unit::ActorPtr& a_actor) {
    return actionsystem::ControllerOf(a_actor.get()) != nullptr;
}

// The hit action comes from the struck unit's own controller and is queued as it is, with no
// target set here.
void TargetReceiverAbilityModule::enqueueHit(actionsystem::ActionSequenceSystem& a_system,
                                             const unit::ActorPtr& a_actor) {
    const unit::engine::ActorController* controller = actionsystem::ControllerOf(a_actor.get());
    // Needed although single-target modules check in Ready, since the node module calls this for
    // units whose controllers it has not tested.
    if (controller != nullptr) {
        (void)a_system.EnqueueAction(controller->HitAction(), actionsystem::ActionPlayMode::Wait);
    }
}

// Callers test the result with Get, as a lookup may yield a reference without an action.
actionsystem::ActionRef TargetReceiverAbilityModule::findAction(const structure::Key& a_id) const {
    return actionsystem::ActionSequenceSystem::FindAction(actionAccess(), a_id);
}

}  // namespace kel::game::capability::modules
