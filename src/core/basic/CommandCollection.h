#pragma once
// CommandCollection: a command made of commands, executed in order. Its CanExecute is
// the and of its members' (true with none), recomputed by Push and EvaluateExecute only:
// it does not follow later changes of a member.

#include <memory>
#include <vector>

#include "core/basic/AbstractCommand.h"
#include "core/basic/ICommand.h"

namespace kel::basic {

class CommandCollection : public AbstractCommand {
public:
    // An empty collection that can execute.
    explicit CommandCollection(structure::Key a_id);

    // Appends the command (none is ignored), then EvaluateExecute().
    void Push(ICommandPtr a_command);
    // CanExecute becomes the and of every member's CanExecute (true with none).
    void EvaluateExecute() override;
    // Executes every member in order, all of them even after a false result; the and of
    // their results (true with none).
    bool Execute() override;

    // The members, in order.
    [[nodiscard]] const std::vector<ICommandPtr>& Commands() const noexcept { return m_commands; }

private:
    std::vector<ICommandPtr> m_commands;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CommandCollection, "KEL.Lib.Basic.CommandCollection")
