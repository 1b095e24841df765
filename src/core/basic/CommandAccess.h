/*
 * Declares a lookup table in which each Id leads to at most one command, and adding never replaces
 * an existing entry.
 */
#pragma once
// CommandAccess: a table of commands by their Id.

#include <unordered_map>

#include "core/basic/ICommand.h"
#include "core/basic/ICommandAccess.h"
#include "core/structure/Key.h"

namespace kel::basic {

class CommandAccess : public ICommandAccess {
public:
    CommandAccess() = default;

    [[nodiscard]] bool HasCommand(const structure::Key& a_key) const override;
    [[nodiscard]] ICommandPtr Command(const structure::Key& a_key) const override;
    bool ExecuteCommand(const structure::Key& a_key) override;
    [[nodiscard]] bool AddCommand(ICommandPtr a_command) override;
    bool RemoveCommand(const structure::Key& a_key) override;

private:
    // Values are never null, because AddCommand refuses null; a null from Command() therefore
    // means the key is absent. The key is a copy, so an entry stays under the Id it was added
    // with.
    std::unordered_map<structure::Key, ICommandPtr> m_commands;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CommandAccess, "KEL.Lib.Basic.CommandAccess")
