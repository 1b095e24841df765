/*
 * Runs a push as two waits in a row: first for the load state to complete, then for the entry it
 * found to be popped. Each wait is one connection, which the matching forget method ends before
 * the next step or a new execution. A failed load skips the second wait and completes the command.
 */
#include "ui/scene/SceneLoadAndWaitCommand.h"

#include <utility>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "ui/scene/Keys.h"

namespace kel::scene {

SceneLoadAndWaitCommand::SceneLoadAndWaitCommand(structure::Key a_id)
    : SceneLoadCommand(std::move(a_id)) {}

bool SceneLoadAndWaitCommand::Execute() {
    if (!CanExecute()) {
        return push() != nullptr;  // warns
    }
    // Must come before push, whose result replaces the state that forgetState disconnects from.
    forgetState();
    forgetEntry();
    m_loadState = push();
    if (m_loadState == nullptr) {
        return false;
    }
    // A scene loaded already gives a completed state, whose signal has gone out, so a connection
    // would wait in vain.
    if (m_loadState->Completed()) {
        onLoaded(nullptr);
    } else {
        m_waitingForState = m_loadState->Connect(
            this, basic::Keys::Signal().Completed,
            basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onLoaded));
    }
    return true;
}

void SceneLoadAndWaitCommand::onLoaded(const basic::BasicSignalParameterPtr&) {
    forgetState();
    AbstractSceneEntry* entry = m_loadState != nullptr ? m_loadState->SceneEntry() : nullptr;
    if (entry == nullptr || m_loadState->Failed()) {
        complete();  // nothing will be popped
        return;
    }
    m_entry = entry;
    entry->Connect(this, Keys::Scene().Popped,
                   basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onPopped));
}

void SceneLoadAndWaitCommand::onPopped(const basic::BasicSignalParameterPtr&) {
    forgetEntry();
    complete();
}

void SceneLoadAndWaitCommand::forgetState() {
    if (m_waitingForState && m_loadState != nullptr) {
        m_loadState->Disconnect(this, basic::Keys::Signal().Completed,
                                basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onLoaded));
    }
    m_waitingForState = false;
}

void SceneLoadAndWaitCommand::forgetEntry() {
    // The reference gives null once the entry is destroyed; there is then nothing to disconnect.
    if (AbstractSceneEntry* entry = m_entry.Get()) {
        entry->Disconnect(this, Keys::Scene().Popped,
                          basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onPopped));
    }
    m_entry = nullptr;
}

}  // namespace kel::scene
