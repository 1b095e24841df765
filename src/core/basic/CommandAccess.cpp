/*
 * Looks up, runs, adds and removes commands in one hash map, keyed by the Id each command reported
 * when it was added.
 */
#include "core/basic/CommandAccess.h"

namespace kel::basic {

bool CommandAccess::HasCommand(const structure::Key& a_key) const {
    return m_commands.find(a_key) != m_commands.end();
}

ICommandPtr CommandAccess::Command(const structure::Key& a_key) const {
    const auto found = m_commands.find(a_key);
    return found != m_commands.end() ? found->second : nullptr;
}

bool CommandAccess::ExecuteCommand(const structure::Key& a_key) {
    // Held during the call: the command may remove itself from the table.
    const ICommandPtr command = Command(a_key);
    // False has two meanings here: no command under the key, or a command whose own Execute
    // returned false.
    return command != nullptr && command->Execute();
}

bool CommandAccess::AddCommand(ICommandPtr a_command) {
    if (a_command == nullptr) {
        return false;
    }
    // The Id is read before the pointer is moved into the map. When the Id is already taken,
    // emplace leaves the earlier command in place and the result is false.
    structure::Key id = a_command->Id();
    return m_commands.emplace(std::move(id), std::move(a_command)).second;
}

bool CommandAccess::RemoveCommand(const structure::Key& a_key) {
    return m_commands.erase(a_key) > 0;
}

}  // namespace kel::basic
