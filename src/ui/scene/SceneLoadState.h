#pragma once
// SceneLoadState: the handle of one push or replace on the scene stack. SceneEntry is the
// entry of the pushed scene, known as soon as the stack found it. The state completes once:
// when the entry is on the stack and its Load() has completed (State Succeeded), or when the
// pushed scene could not be loaded or has no entry of the pushed id (State Failed, no entry).
//
// Its Completed slots receive a parameter whose Sender is the state.

#include <memory>

#include "core/basic/MetaType.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace kel::scene {

class SceneLoadState : public basic::StateCompleteable {
public:
    SceneLoadState() = default;

    // A new description with the type key "SceneLoadState".
    [[nodiscard]] basic::MetaType Type() const override;

    // The pushed scene's entry; none until it was found, after a failure, and once destroyed.
    [[nodiscard]] AbstractSceneEntry* SceneEntry() const;
    void SetSceneEntry(AbstractSceneEntry* a_entry);
    // True once the state completed as failed.
    [[nodiscard]] bool Failed() const;

    // Completes as succeeded once every waited-for condition is complete.
    void Succeed();
    // Completes as failed and forgets the entry (the stack fails a state before it waits for
    // anything).
    void Fail();

protected:
    // Emits Completed the first time only.
    void emitComplete() override;

private:
    platform::Ref<AbstractSceneEntry> m_sceneEntry;
    bool m_emitted = false;
};

using SceneLoadStatePtr = std::shared_ptr<SceneLoadState>;

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::SceneLoadState, "KEL.Lib.Scene.SceneLoadState")
