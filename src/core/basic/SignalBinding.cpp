/*
 * Relays another publisher's signal: Connect hands m_receiver to the publisher under m_id, and
 * each delivery then runs the optional slot before going out again through Emit.
 */
#include "core/basic/SignalBinding.h"

namespace kel::basic {

SignalBinding::SignalBinding(IKELObject* a_owner, structure::Key a_id)
    : Signal(a_owner),
      m_owner(a_owner),
      m_id(std::move(a_id)),
      m_receiver(this, &SignalBinding::receive) {}

SignalBinding::SignalBinding(IKELObject* a_owner, structure::Key a_id, SlotDelegate a_slot)
    : SignalBinding(a_owner, std::move(a_id)) {
    m_slot = std::move(a_slot);
}

SignalBinding::~SignalBinding() {
    // Ends the token before any member is destroyed, so handles from Liveness() do not outlast the
    // body.
    m_liveness.End();
}

bool SignalBinding::Connect(ISignalPublisher* a_publisher) {
    if (a_publisher == nullptr) {
        return false;
    }
    return a_publisher->Connect(m_owner, m_id, m_receiver);
}

void SignalBinding::receive(const BasicSignalParameterPtr& a_parameter) {
    if (m_slot) {
        (*m_slot)(a_parameter);
    }
    Emit(a_parameter);
}

}  // namespace kel::basic
