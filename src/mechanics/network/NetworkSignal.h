#pragma once
// NetworkSignal: a signal emitted on every device of the room. It is registered with a
// connector under its sender id (the id of the object that owns it, equal on every
// device) and its signal id; NetworkEmit sends it through the connector, and its slots run
// on every device, the sender's included, when the event comes back. A plain Emit stays
// local.
//
// The signal registers itself when made (a signal under the same two ids replaces the one
// registered before) and withdraws when destroyed, so the connector never holds a
// destroyed signal. A connector destroyed first is simply not told.

#include <memory>

#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/engine/Ref.h"

namespace kel::network {

class NetworkSignalParamter;

class NetworkSignal : public basic::Signal {
public:
    // Registers with NetworkConnector::Instance() (without a running engine there is none,
    // and the signal stays local).
    NetworkSignal(structure::Key a_uniqueSenderId, structure::Key a_signalId,
                  basic::ISignalPublisher* a_parent);
    // Registers with the given connector.
    NetworkSignal(NetworkConnector& a_connector, structure::Key a_uniqueSenderId,
                  structure::Key a_signalId, basic::ISignalPublisher* a_parent);
    ~NetworkSignal() override;

    [[nodiscard]] const structure::Key& SenderId() const noexcept { return m_senderId; }
    [[nodiscard]] const structure::Key& SignalId() const noexcept { return m_signalId; }

    // Sends the signal to every device; false (logged) when its connector is gone, or the
    // connector cannot send it.
    bool NetworkEmit(const NetworkSignalParamter& a_parameter) const;

private:
    structure::Key m_senderId;
    structure::Key m_signalId;
    platform::Ref<NetworkConnector> m_connector;
};

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::NetworkSignal, "KEL.Lib.Network.NetworkSignal")
