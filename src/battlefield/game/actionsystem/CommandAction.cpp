/*
 * Runs the held command from Play, or logs an error when it is missing or refuses, and emits no
 * completion either way.
 */
#include "battlefield/game/actionsystem/CommandAction.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

void CommandAction::Play() {
    const basic::ICommandPtr command = m_command;
    if (command != nullptr && command->CanExecute()) {
        (void)command->Execute();
        return;
    }
    // A null command is logged with a default key as its id.
    debug::Logger::Error(Id(), Format("CommandAction's {0} ICommand {1} is not executable", Id(),
                                      command != nullptr ? command->Id() : structure::Key()));
}

}  // namespace kel::game::actionsystem
