#pragma once
// StateCompleteable: a Completeable that also tells how the operation ended: its State
// is Unknown (Basic.Keys.CompleteableState) until it completes, then Succeeded, Failed
// or any key the caller gives. Its Completed slots receive the parameter stored with the
// state (none when none was ever stored), not a new one.
//
// Make it with KObject::Make<StateCompleteable>().

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Completeable.h"
#include "core/structure/Key.h"

namespace kel::basic {

class StateCompleteable : public Completeable {
public:
    // An open completable in the state Unknown, with no parameter.
    StateCompleteable();

    // How the operation ended; Unknown while it has not.
    [[nodiscard]] const structure::Key& State() const noexcept { return m_state; }
    // The parameter its Completed slots receive (none until one is stored).
    [[nodiscard]] const BasicSignalParameterPtr& Parameter() const noexcept { return m_param; }

    // Succeeded when the state is still Unknown, then the Completeable flag and evaluation.
    void SignalizeComplete() override;
    // Stores the state and the parameter, then SignalizeComplete().
    void SignalizeComplete(structure::Key a_state, BasicSignalParameterPtr a_parameter);
    // Takes the other's state and parameter, then SignalizeComplete().
    void SignalizeComplete(const StateCompleteable& a_other);
    // The state Failed, then the Completeable flag and evaluation (the state stays Failed).
    void SignalizeFail();

protected:
    // Emits Completed with the stored parameter.
    void emitComplete() override;

private:
    structure::Key m_state;
    BasicSignalParameterPtr m_param;
};

using StateCompleteablePtr = std::shared_ptr<StateCompleteable>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::StateCompleteable, "KEL.Lib.Basic.StateCompleteable")
