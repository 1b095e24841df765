#pragma once
// ScenePopCommandKBehavior: a scene object that pops a scene: the one named by the behaviour's
// own id (its key holder's key), with the scene data's pop mode. It can execute while its id
// is not Key::Null().

#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "ui/scene/SceneStack.h"

namespace kel::scene::engine {

class ScenePopCommandKBehavior : public basic::engine::AbstractCommandKBehavior {
public:
    ScenePopCommandKBehavior() = default;

    // True when the behaviour's id is neither Key::Null() nor empty.
    [[nodiscard]] bool CanExecute() const override;
    // Configures the command with the id and the pop mode, then executes it when it can; its
    // result, else false. Callers check CanExecute first.
    bool Execute() override;

    // The scene data.
    void SetPopMode(SceneStack::PopMode a_mode) noexcept { m_popMode = a_mode; }

protected:
    // A new ScenePopCommand with the behaviour's id.
    [[nodiscard]] basic::ICommandPtr createCommand() override;

private:
    SceneStack::PopMode m_popMode = SceneStack::PopMode::Unload;
};

}  // namespace kel::scene::engine

KEL_TYPE_NAME(kel::scene::engine::ScenePopCommandKBehavior,
              "KEL.Lib.Scene.Engine.ScenePopCommandKBehavior")
