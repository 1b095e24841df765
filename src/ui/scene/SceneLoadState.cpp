/*
 * Carries the result of one push: the entry, and completion as succeeded or failed. The override
 * of emitComplete lets the completion signal out only once, whichever ending asks for it.
 */
#include "ui/scene/SceneLoadState.h"

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace kel::scene {

basic::MetaType SceneLoadState::Type() const {
    return basic::MetaType(structure::StaticKey<"SceneLoadState">());
}

AbstractSceneEntry* SceneLoadState::SceneEntry() const {
    return m_sceneEntry.Get();
}

void SceneLoadState::SetSceneEntry(AbstractSceneEntry* a_entry) {
    m_sceneEntry = a_entry;
}

bool SceneLoadState::Failed() const {
    return Completed() && State() == basic::Keys::CompleteableState().Failed;
}

void SceneLoadState::Succeed() {
    SignalizeComplete(basic::Keys::CompleteableState().Succeeded,
                      std::make_shared<const basic::BasicSignalParameter>(this));
}

void SceneLoadState::Fail() {
    // Cleared before the signal, so slots that read the entry of a failed state find none.
    m_sceneEntry = nullptr;
    SignalizeComplete(basic::Keys::CompleteableState().Failed,
                      std::make_shared<const basic::BasicSignalParameter>(this));
}

void SceneLoadState::emitComplete() {
    if (m_emitted) {
        return;
    }
    // Set before emitting, so a slot that leads back here emits nothing more.
    m_emitted = true;
    StateCompleteable::emitComplete();
}

}  // namespace kel::scene
