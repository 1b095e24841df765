#pragma once
// EmptyCommand: a command that can always execute and does nothing.

#include <string>

#include "core/basic/AbstractCommand.h"

namespace kel::basic {

class EmptyCommand : public AbstractCommand {
public:
    explicit EmptyCommand(structure::Key a_id) : AbstractCommand(std::move(a_id)) {
        setCanExecute(true);
    }

    // Does nothing; true.
    bool Execute() override { return true; }
    // The empty text.
    [[nodiscard]] std::string ToString() const override { return {}; }
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::EmptyCommand, "KEL.Lib.Basic.EmptyCommand")
