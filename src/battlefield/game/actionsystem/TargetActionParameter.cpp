/*
 * Resolves the held target once, then finds by a run-time cast whether the action accepts targets;
 * a failed cast or a refusal is only logged, so the caller never learns of it.
 */
#include "battlefield/game/actionsystem/TargetActionParameter.h"

#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

void TargetActionParameter::Parametrize(IAction& a_action) {
    target::ITarget* targetObject = m_target.Get();
    // Without a live target the log texts use a default key instead of reading through null.
    const structure::Key targetId = targetObject != nullptr ? targetObject->Id() : structure::Key();
    auto* receiver = dynamic_cast<target::ITargetReceiver*>(&a_action);
    if (receiver == nullptr) {
        debug::Logger::Error(
            "TargetActionParameter",
            Format("TargetActionParameter cannot cast action {0} for actor target {1}",
                   a_action.Id(), targetId));
        return;
    }
    // A null target is passed on too, leaving the receiver to accept or refuse it.
    if (!receiver->SetTarget(targetObject)) {
        debug::Logger::Error(
            "TargetActionParameter",
            Format("TargetActionParameter cannot set target of action {0} for target {1}",
                   a_action.Id(), targetId));
    }
}

}  // namespace kel::game::actionsystem
