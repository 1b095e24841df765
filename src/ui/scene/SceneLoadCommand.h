#pragma once
// SceneLoadCommand: pushes a scene on the scene stack and completes at once (the scene is then
// still loading). It cannot execute until Configure has given it its target.
//
// Make it with KObject::Make<SceneLoadCommand>(id).

#include "core/basic/CompleteableCommand.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/scene/SceneLoadState.h"
#include "ui/scene/SceneStack.h"

namespace kel::scene {

class SceneLoadCommand : public basic::CompleteableCommand {
public:
    explicit SceneLoadCommand(structure::Key a_id);

    // A new description with the type key "SceneLoadCommand".
    [[nodiscard]] basic::MetaType Type() const override;

    // Stores the target scene, the push mode and whether the scene is loaded under its
    // configured name, and makes the command executable.
    void Configure(structure::Key a_targetScene, SceneStack::PushMode a_loadMode,
                   bool a_configureOrientation);

    // Clears Completed, pushes the target and completes; true. False, with a warning, while
    // the command is not configured or there is no scene stack.
    bool Execute() override;

    [[nodiscard]] const structure::Key& TargetScene() const noexcept { return m_targetScene; }
    [[nodiscard]] SceneStack::PushMode PushMode() const noexcept { return m_pushMode; }
    [[nodiscard]] bool ConfigureScene() const noexcept { return m_configureScene; }

protected:
    // Clears Completed and pushes the target; none, with a warning, when the command cannot
    // execute.
    SceneLoadStatePtr push();

private:
    structure::Key m_targetScene;
    SceneStack::PushMode m_pushMode = SceneStack::PushMode::Single;
    bool m_configureScene = false;
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::SceneLoadCommand, "KEL.Lib.Scene.SceneLoadCommand")
