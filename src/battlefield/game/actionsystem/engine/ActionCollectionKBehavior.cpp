/*
 * Bridges scene behaviours to a model-side collection that does the running: Init builds and fills
 * it, the other calls forward to it, and its completion comes back as this behaviour's own.
 * Subclasses decide only which kind of collection is made.
 */
#include "battlefield/game/actionsystem/engine/ActionCollectionKBehavior.h"

#include "battlefield/game/actionsystem/ActionParallel.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {

void ActionCollectionKBehavior::Init() {
    // Makes a repeated Init harmless; otherwise the collection would be replaced and every action
    // initialised again.
    if (m_collection != nullptr) {
        return;
    }
    m_collection = createCollection();
    if (m_collection == nullptr) {
        return;
    }
    // Connected before any action is initialised or pushed, so a completion raised during those
    // steps is already heard.
    m_collection->Connect(
        this, Keys::ActionStates().Completed,
        basic::SlotDelegate::Member<&ActionCollectionKBehavior::onCollectionCompleted>(this));
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        ActionKBehavior* action = m_actions[i].Get();
        if (action == nullptr) {
            continue;
        }
        action->Init();
        // Modes are matched by position in the scene list, and a missing action still uses up its
        // index. With three actions, the second gone, and two modes, the third action has index 2
        // and gets Wait.
        m_collection->Push(ActionRef(action), i < m_mode.size() ? m_mode[i] : ActionPlayMode::Wait);
    }
    m_collection->Init();
}

void ActionCollectionKBehavior::Play() {
    if (notInitialised("played")) {
        return;
    }
    // The local copy keeps the collection alive until Play returns, whatever its slots do to this
    // behaviour meanwhile.
    const std::shared_ptr<ActionCollection> collection = m_collection;
    collection->Play();
}

std::vector<ActionRef> ActionCollectionKBehavior::Actions() const {
    return m_collection != nullptr ? m_collection->Actions() : std::vector<ActionRef>();
}

// Before Init the action is dropped with an error, not kept for later.
void ActionCollectionKBehavior::Push(ActionRef a_action, ActionPlayMode a_mode) {
    if (notInitialised("given an action")) {
        return;
    }
    m_collection->Push(std::move(a_action), a_mode);
}

void ActionCollectionKBehavior::Stop() {
    // Stopping before Init is silent, since there is nothing to stop.
    if (m_collection != nullptr) {
        const std::shared_ptr<ActionCollection> collection = m_collection;
        collection->Stop();
    }
}

void ActionCollectionKBehavior::Skip() {
    Stop();
}

void ActionCollectionKBehavior::onCollectionCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

// The operation completes the message, as in "is played before Init"; a true result tells the
// caller to leave.
bool ActionCollectionKBehavior::notInitialised(const char* a_operation) const {
    if (m_collection != nullptr) {
        return false;
    }
    debug::Logger::Error(Id(),
                         Format("Action collection {0} is {1} before Init", Id(), a_operation));
    return true;
}

std::shared_ptr<ActionCollection> ActionSequenceKBehavior::createCollection() {
    return basic::KObject::Make<ActionSequence>(Id());
}

std::shared_ptr<ActionCollection> ActionParallelKBehavior::createCollection() {
    return basic::KObject::Make<ActionParallel>(Id());
}

}  // namespace kel::game::actionsystem::engine
