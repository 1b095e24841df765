/*
 * Turns the behaviour's id and pop mode into a scene pop, run through a command that Execute
 * configures first.
 */
#include "ui/scene/engine/ScenePopCommandKBehavior.h"

#include "core/basic/KObject.h"
#include "ui/scene/ScenePopCommand.h"

namespace kel::scene::engine {

bool ScenePopCommandKBehavior::CanExecute() const {
    const structure::Key id = Id();
    return id != structure::Key::Null() && !id.IsEmpty();
}

bool ScenePopCommandKBehavior::Execute() {
    // Held during the call, in case the pop destroys this behaviour.
    const basic::ICommandPtr held = Command();
    auto* command = dynamic_cast<ScenePopCommand*>(held.get());
    // A command of another type cannot take the id and mode, so nothing is run.
    if (command == nullptr) {
        return false;
    }
    // Set on every run, so a changed id or mode applies to the next pop.
    command->Configure(Id(), m_popMode);
    return command->CanExecute() && command->Execute();
}

basic::ICommandPtr ScenePopCommandKBehavior::createCommand() {
    return basic::KObject::Make<ScenePopCommand>(Id());
}

}  // namespace kel::scene::engine
