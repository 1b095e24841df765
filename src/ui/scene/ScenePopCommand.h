#pragma once
// ScenePopCommand: pops a scene from the scene stack and completes at once. It cannot execute
// until Configure has given it its target.
//
// Make it with KObject::Make<ScenePopCommand>(id).

#include "core/basic/CompleteableCommand.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/scene/SceneStack.h"

namespace kel::scene {

class ScenePopCommand : public basic::CompleteableCommand {
public:
    explicit ScenePopCommand(structure::Key a_id);

    // A new description with the type key "ScenePopCommand".
    [[nodiscard]] basic::MetaType Type() const override;

    // Stores the target scene and the pop mode, and makes the command executable.
    void Configure(structure::Key a_targetScene, SceneStack::PopMode a_popMode);

    // Clears Completed, pops the target and completes; true. False, with a warning, while the
    // command is not configured or there is no scene stack.
    bool Execute() override;

    [[nodiscard]] const structure::Key& TargetScene() const noexcept { return m_targetScene; }
    [[nodiscard]] SceneStack::PopMode PopMode() const noexcept { return m_popMode; }

private:
    SceneStack::PopMode m_popMode = SceneStack::PopMode::Unload;
    structure::Key m_targetScene;
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::ScenePopCommand, "KEL.Lib.Scene.ScenePopCommand")
