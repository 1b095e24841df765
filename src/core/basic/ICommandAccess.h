#pragma once
// ICommandAccess: a table of commands by id.

#include "core/basic/ICommand.h"
#include "core/structure/Key.h"

namespace kel::basic {

class ICommandAccess {
public:
    virtual ~ICommandAccess() = default;

    // True when a command is held under the key.
    [[nodiscard]] virtual bool HasCommand(const structure::Key& a_key) const = 0;
    // The command under the key; none when there is none.
    [[nodiscard]] virtual ICommandPtr Command(const structure::Key& a_key) const = 0;
    // Executes the command under the key: its result; false when there is none.
    virtual bool ExecuteCommand(const structure::Key& a_key) = 0;
    // Adds the command under its Id; false when one is already held there (or it is none).
    [[nodiscard]] virtual bool AddCommand(ICommandPtr a_command) = 0;
    // Removes the command under the key; false when there was none.
    virtual bool RemoveCommand(const structure::Key& a_key) = 0;

protected:
    ICommandAccess() = default;
    ICommandAccess(const ICommandAccess&) = default;
    ICommandAccess& operator=(const ICommandAccess&) = default;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ICommandAccess, "KEL.Lib.Basic.ICommandAccess")
