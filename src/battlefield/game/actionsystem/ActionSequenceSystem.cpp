/*
 * Builds up one command's sequence and runs it: actions pass through EnqueueAction into the shared
 * sequence, Play starts it, and Clear interrupts and empties it. The static helpers touch no
 * sequence; they return a parametrizer, and it is this returned object that must be enqueued for
 * the added parameter to take effect.
 */
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"

#include <utility>

#include "battlefield/game/actionsystem/ActionRandomizer.h"

namespace kel::game::actionsystem {

namespace {

std::shared_ptr<ActionSequence> NewSequence() {
    return basic::KObject::Make<ActionSequence>(structure::Key("ActionSequence"));
}

}  // namespace

ActionSequenceSystem::ActionSequenceSystem() : m_actionSequence(NewSequence()) {}

// With both constructors ending in a sequence, the other methods use m_actionSequence without a
// null check.
ActionSequenceSystem::ActionSequenceSystem(std::shared_ptr<ActionSequence> a_sequence)
    : m_actionSequence(a_sequence != nullptr ? std::move(a_sequence) : NewSequence()) {}

void ActionSequenceSystem::Clear() {
    // The local reference keeps the sequence alive through both calls, even if an action's
    // reaction releases this system.
    const std::shared_ptr<ActionSequence> sequence = m_actionSequence;
    // Stop works on the queued entries, so it has to run before Clear empties them.
    sequence->Stop();
    sequence->Clear();
}

ActionRef ActionSequenceSystem::EnqueueAction(const ActionRef& a_action, ActionPlayMode a_mode) {
    if (a_action.Get() == nullptr) {
        return nullptr;
    }
    m_actionSequence->Push(a_action, a_mode);
    return a_action;
}

void ActionSequenceSystem::Play() {
    const std::shared_ptr<ActionSequence> sequence = m_actionSequence;
    sequence->Play();
}

std::shared_ptr<ActionParametrizer> ActionSequenceSystem::Parametrizer(const ActionRef& a_action) {
    IAction* action = a_action.Get();
    if (action == nullptr) {
        return nullptr;
    }
    // Reusing a parametrizer lets parameters add up: a target set first and a signal set on the
    // returned object end in one wrapper, while two calls on the bare action give two separate
    // wrappers. When Held yields no parametrizer, the raw pointer is tried next.
    if (auto held = std::dynamic_pointer_cast<ActionParametrizer>(a_action.Held())) {
        return held;
    }
    if (auto* parametrizer = dynamic_cast<ActionParametrizer*>(action)) {
        return parametrizer->SelfAs<ActionParametrizer>();
    }
    return basic::KObject::Make<ActionParametrizer>(a_action);
}

ActionRef ActionSequenceSystem::FindAction(const IActionAccess* a_access,
                                           const structure::Key& a_id) {
    return ActionRandomizer::Random(a_access, a_id);
}

std::shared_ptr<ActionParametrizer> ActionSequenceSystem::SetActionTarget(const ActionRef& a_action,
                                                                          TargetRef a_target) {
    auto parametrizer = Parametrizer(a_action);
    if (parametrizer != nullptr) {
        parametrizer->AddParam(std::make_shared<TargetActionParameter>(std::move(a_target)));
    }
    return parametrizer;
}

std::shared_ptr<ActionParametrizer> ActionSequenceSystem::SetSignalPublisher(
    const ActionRef& a_action, PublisherRef a_publisher, const structure::Key& a_signal) {
    auto parametrizer = Parametrizer(a_action);
    if (parametrizer != nullptr) {
        parametrizer->AddParam(
            std::make_shared<SignalActionParameter>(std::move(a_publisher), a_signal));
    }
    return parametrizer;
}

}  // namespace kel::game::actionsystem
