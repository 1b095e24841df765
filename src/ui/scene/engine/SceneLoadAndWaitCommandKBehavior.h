#pragma once
// SceneLoadAndWaitCommandKBehavior: SceneLoadCommandKBehavior whose command waits, completing
// when the pushed scene's entry is popped (SceneLoadAndWaitCommand).

#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "ui/scene/engine/SceneLoadCommandKBehavior.h"

namespace kel::scene::engine {

class SceneLoadAndWaitCommandKBehavior : public SceneLoadCommandKBehavior {
public:
    SceneLoadAndWaitCommandKBehavior() = default;

protected:
    // A new SceneLoadAndWaitCommand with the behaviour's id.
    [[nodiscard]] basic::ICommandPtr createCommand() override;
};

}  // namespace kel::scene::engine

KEL_TYPE_NAME(kel::scene::engine::SceneLoadAndWaitCommandKBehavior,
              "KEL.Lib.Scene.Engine.SceneLoadAndWaitCommandKBehavior")
