#pragma once
// SceneLoadCommandKBehavior: a scene object that pushes a scene: the one named by the
// behaviour's own id (its key holder's key), with the scene data's push mode and configure
// flag. It can execute while it has an id (not Key::Null()).

#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "ui/scene/SceneStack.h"

namespace kel::scene::engine {

class SceneLoadCommandKBehavior : public basic::engine::AbstractCommandKBehavior {
public:
    SceneLoadCommandKBehavior() = default;

    // True when the behaviour's id is neither Key::Null() nor empty.
    [[nodiscard]] bool CanExecute() const override;
    // Configures the command with the id, the push mode and the configure flag, then executes
    // it when it can; its result, else false. Callers check CanExecute first.
    bool Execute() override;

    // The scene data.
    void SetPushMode(SceneStack::PushMode a_mode) noexcept { m_pushMode = a_mode; }
    void SetConfigureScene(bool a_configure) noexcept { m_configureScene = a_configure; }

protected:
    // A new SceneLoadCommand with the behaviour's id.
    [[nodiscard]] basic::ICommandPtr createCommand() override;

private:
    SceneStack::PushMode m_pushMode = SceneStack::PushMode::Single;
    bool m_configureScene = false;
};

}  // namespace kel::scene::engine

KEL_TYPE_NAME(kel::scene::engine::SceneLoadCommandKBehavior,
              "KEL.Lib.Scene.Engine.SceneLoadCommandKBehavior")
