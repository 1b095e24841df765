#pragma once
// CompleteableCommand: a command whose work completes later; the derived class calls
// complete() when it has, which sets Completed and emits Completed (Basic.Keys.Signal).

#include "core/basic/AbstractCommand.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/Signal.h"

namespace kel::basic {

class CompleteableCommand : public AbstractCommand, public virtual ICompleteable {
public:
    // True once complete() ran.
    [[nodiscard]] bool Completed() const override { return m_completed; }

protected:
    explicit CompleteableCommand(structure::Key a_id);

    // Completed = true, then emits Completed (a new argument, Sender the command).
    void complete();
    void setCompleted(bool a_completed) { m_completed = a_completed; }

private:
    bool m_completed = false;
    Signal m_completedSignal;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CompleteableCommand, "KEL.Lib.Basic.CompleteableCommand")
