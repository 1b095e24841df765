/*
 * Turns the behaviour's id and scene data into a scene push, with Execute passing both to the
 * command before running it.
 */
#include "ui/scene/engine/SceneLoadCommandKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "ui/scene/SceneLoadCommand.h"

namespace kel::scene::engine {

bool SceneLoadCommandKBehavior::CanExecute() const {
    const structure::Key id = Id();
    return id != structure::Key::Null() && !id.IsEmpty();
}

bool SceneLoadCommandKBehavior::Execute() {
    // Held during the call, in case the push destroys this behaviour.
    const basic::ICommandPtr held = Command();
    auto* command = dynamic_cast<SceneLoadCommand*>(held.get());
    if (command == nullptr) {
        return false;
    }
    // Set on every run, so an id, mode or flag changed since the command was made still takes
    // effect.
    command->Configure(Id(), m_pushMode, m_configureScene);
    return command->CanExecute() && command->Execute();
}

basic::ICommandPtr SceneLoadCommandKBehavior::createCommand() {
    return basic::KObject::Make<SceneLoadCommand>(Id());
}

}  // namespace kel::scene::engine
