#pragma once
// CommandCollectionKBehavior: the behaviour of a command collection. Its command is a
// CommandCollection with the behaviour's id holding the commands of the listed command
// behaviours, in list order. Entries that are unset or destroyed by then are skipped.

#include <utility>
#include <vector>

#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::basic::engine {

class CommandCollectionKBehavior : public AbstractCommandKBehavior {
public:
    CommandCollectionKBehavior() = default;

    // The listed command behaviours, as set in the editor.
    [[nodiscard]] const std::vector<platform::Ref<AbstractCommandKBehavior>>& Commands() const {
        return m_commands;
    }
    // Sets the list; it is read when the command is made (on first use).
    void SetCommands(std::vector<platform::Ref<AbstractCommandKBehavior>> a_commands) {
        m_commands = std::move(a_commands);
    }

protected:
    // A new CommandCollection with the behaviour's id and the listed behaviours' commands.
    [[nodiscard]] ICommandPtr createCommand() override;

private:
    std::vector<platform::Ref<AbstractCommandKBehavior>> m_commands;
};

}  // namespace kel::basic::engine

KEL_TYPE_NAME(kel::basic::engine::CommandCollectionKBehavior,
              "KEL.Lib.Basic.Engine.CommandCollectionKBehavior")
