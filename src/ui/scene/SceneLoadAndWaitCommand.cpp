#include "ui/scene/SceneLoadAndWaitCommand.h"

#include <utility>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "ui/scene/Keys.h"

namespace kel::scene {

SceneLoadAndWaitCommand::SceneLoadAndWaitCommand(structure::Key a_id)
    : SceneLoadCommand(std::move(a_id)) {}

bool SceneLoadAndWaitCommand::Execute() {
    if (!CanExecute()) {
        return push() != nullptr;  // warns
    }
    forgetWait();
    m_loadState = push();
    if (m_loadState == nullptr) {
        return false;
    }
    basic::WhenCompleted(m_loadState, this,
                         basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onLoaded));
    return true;
}

void SceneLoadAndWaitCommand::onLoaded(const basic::BasicSignalParameterPtr&) {
    if (m_loadState == nullptr || !m_loadState->Completed()) {
        return;
    }
    AbstractSceneEntry* entry = m_loadState->SceneEntry();
    if (entry == nullptr || m_loadState->Failed()) {
        complete();  // nothing will be popped
        return;
    }
    m_entry = entry;
    entry->Connect(this, Keys::Scene().Popped,
                   basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onPopped));
}

void SceneLoadAndWaitCommand::onPopped(const basic::BasicSignalParameterPtr&) {
    forgetWait();
    complete();
}

void SceneLoadAndWaitCommand::forgetWait() {
    if (AbstractSceneEntry* entry = m_entry.Get()) {
        entry->Disconnect(this, Keys::Scene().Popped,
                          basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onPopped));
    }
    m_entry = nullptr;
    if (m_loadState != nullptr) {
        m_loadState->Disconnect(this, basic::Keys::Signal().Completed,
                                basic::SlotDelegate(this, &SceneLoadAndWaitCommand::onLoaded));
        m_loadState = nullptr;
    }
}

}  // namespace kel::scene
