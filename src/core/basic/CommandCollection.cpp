#include "core/basic/CommandCollection.h"

#include <algorithm>

namespace kel::basic {

CommandCollection::CommandCollection(structure::Key a_id) : AbstractCommand(std::move(a_id)) {
    setCanExecute(true);
}

void CommandCollection::Push(ICommandPtr a_command) {
    if (a_command == nullptr) {
        return;
    }
    m_commands.push_back(std::move(a_command));
    EvaluateExecute();
}

void CommandCollection::EvaluateExecute() {
    setCanExecute(
        std::all_of(m_commands.begin(), m_commands.end(),
                    [](const ICommandPtr& a_command) { return a_command->CanExecute(); }));
}

bool CommandCollection::Execute() {
    // A member may push into the collection while it runs: run the members as they were.
    const std::vector<ICommandPtr> commands = m_commands;
    bool result = true;
    for (const ICommandPtr& command : commands) {
        result = command->Execute() && result;
    }
    return result;
}

}  // namespace kel::basic
