#pragma once
// ICommand: an executable command. It publishes, as signalizing properties, whether it
// can execute (CanExecute of Basic.Keys.Command) and its execution state (ExcutionState).

#include <memory>

#include "core/basic/IKELObject.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic {

class ICommand : public virtual IKELObject {
public:
    // The command's id.
    [[nodiscard]] virtual structure::Key Id() const = 0;
    // True when the command can execute now.
    [[nodiscard]] virtual bool CanExecute() const = 0;
    // The execution state; none until the command sets one.
    [[nodiscard]] virtual IncrementalIdPtr State() const = 0;
    // Recomputes CanExecute.
    virtual void EvaluateExecute() = 0;
    // Executes the command; false when it did not succeed.
    virtual bool Execute() = 0;
};

using ICommandPtr = std::shared_ptr<ICommand>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ICommand, "KEL.Lib.Basic.ICommand")
