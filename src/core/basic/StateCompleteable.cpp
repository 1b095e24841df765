/*
 * Completes an operation in two steps: the outcome is stored here first, then Completeable raises
 * its flag, so a slot reached through emitComplete() already reads the final state and parameter.
 */
#include "core/basic/StateCompleteable.h"

#include "core/basic/Keys.h"

namespace kel::basic {

StateCompleteable::StateCompleteable() : m_state(Keys::CompleteableState().Unknown) {}

void StateCompleteable::SignalizeComplete() {
    // Only Unknown is replaced, so a key stored by an overload survives; passing Unknown
    // explicitly ends as Succeeded.
    if (m_state == Keys::CompleteableState().Unknown) {
        m_state = Keys::CompleteableState().Succeeded;
    }
    Completeable::SignalizeComplete();
}

void StateCompleteable::SignalizeComplete(structure::Key a_state,
                                          BasicSignalParameterPtr a_parameter) {
    m_state = std::move(a_state);
    m_param = std::move(a_parameter);
    SignalizeComplete();
}

void StateCompleteable::SignalizeComplete(const StateCompleteable& a_other) {
    m_state = a_other.m_state;
    m_param = a_other.m_param;
    SignalizeComplete();
}

// The stored parameter is left as it was.
void StateCompleteable::SignalizeFail() {
    m_state = Keys::CompleteableState().Failed;
    Completeable::SignalizeComplete();
}

void StateCompleteable::emitComplete() {
    completedSignal().Emit(m_param);
}

}  // namespace kel::basic
