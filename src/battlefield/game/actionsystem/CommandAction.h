#pragma once
// CommandAction: an action that executes a command when played. It never completes, so a
// Wait entry holding it holds its sequence for good.

#include <utility>

#include "battlefield/game/actionsystem/Action.h"
#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

class CommandAction : public Action {
public:
    CommandAction(structure::Key a_id, basic::ICommandPtr a_command)
        : Action(std::move(a_id)), m_command(std::move(a_command)) {}

    // Does nothing.
    void Init() override {}
    // Executes the command when it can execute; else logs under the action's id
    // "CommandAction's {0} ICommand {1} is not executable" ({0} the action's id, {1} the
    // command's id).
    void Play() override;

    [[nodiscard]] const basic::ICommandPtr& Command() const noexcept { return m_command; }

private:
    basic::ICommandPtr m_command;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::CommandAction, "KEL.Lib.Game.ActionSystem.CommandAction")
