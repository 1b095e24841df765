#pragma once
// Completeable: an asynchronous operation completed by its owner (SignalizeComplete)
// once every condition it waits for (WaitFor) is complete. Completion is evaluated on
// SignalizeComplete and whenever a waited-for condition emits Completed; each
// evaluation that passes sets Completed and emits Completed again (there is no guard
// against repeating). Waited-for conditions stay held and connected.
//
// Make it with KObject::Make<Completeable>().

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"

namespace kel::basic {

class Completeable : public KObject, public virtual ICompleteable {
public:
    // An open completable with nothing to wait for; registers its Completed signal.
    Completeable();

    // A new description with the type key "Completeable".
    [[nodiscard]] MetaType Type() const override;
    // True once a completion evaluation passed.
    [[nodiscard]] bool Completed() const override { return m_completed; }

    // Waits for the condition too: holds it and re-evaluates completion whenever it emits
    // Completed. Ignored when the condition is none or already complete.
    void WaitFor(std::shared_ptr<ICompleteable> a_condition);
    // Flags the operation as done and evaluates completion.
    virtual void SignalizeComplete();

protected:
    void setCompleted(bool a_completed) { m_completed = a_completed; }
    // Completes and emits when flagged and every condition is complete; else nothing.
    void evaluateCompletion();
    // Emits Completed with a new argument whose Sender is this object.
    virtual void emitComplete();
    [[nodiscard]] Signal& completedSignal() noexcept { return m_completedSignal; }

private:
    void onConditionCompleted(const BasicSignalParameterPtr& a_parameter);

    bool m_completed = false;
    bool m_internalCompleted = false;
    std::vector<std::shared_ptr<ICompleteable>> m_waitConditions;
    Signal m_completedSignal;
};

using CompleteablePtr = std::shared_ptr<Completeable>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::Completeable, "KEL.Lib.Basic.Completeable")
