#pragma once
// SceneLoadAndWaitCommand: pushes a scene like SceneLoadCommand, but completes only when the
// pushed scene's entry is popped (by any pop mode), or at once when the push failed. It then
// disconnects from the entry: a later pop of the same entry does not complete it again. An
// entry that goes away without a pop takes the connection with it, and the command stays
// incomplete. Executing again forgets the wait of the execution before.
//
// Make it with KObject::Make<SceneLoadAndWaitCommand>(id).

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneLoadCommand.h"
#include "ui/scene/SceneLoadState.h"

namespace kel::scene {

class SceneLoadAndWaitCommand : public SceneLoadCommand {
public:
    explicit SceneLoadAndWaitCommand(structure::Key a_id);

    // Clears Completed, pushes the target and waits for its entry's Popped; true. False, with a
    // warning, while the command is not configured or there is no scene stack.
    bool Execute() override;

    // The load state of the last execution; none before.
    [[nodiscard]] const SceneLoadStatePtr& LoadState() const noexcept { return m_loadState; }
    // The entry waited for; none while none is.
    [[nodiscard]] AbstractSceneEntry* WaitedEntry() const { return m_entry.Get(); }

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onPopped(const basic::BasicSignalParameterPtr& a_parameter);
    // Ends the connection to the last execution's state, and to its entry.
    void forgetState();
    void forgetEntry();

    SceneLoadStatePtr m_loadState;
    bool m_waitingForState = false;  // connected to the state's Completed
    platform::Ref<AbstractSceneEntry> m_entry;
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::SceneLoadAndWaitCommand, "KEL.Lib.Scene.SceneLoadAndWaitCommand")
