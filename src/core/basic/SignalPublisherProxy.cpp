/*
 * Stands between subscribers and m_proxied with two sets of records: m_remoteSubscribers holds who
 * connected to the proxy, m_remotePublishers what the proxy itself holds on the proxied publisher.
 * Connect and Disconnect edit the first and pass the same key and slot on with the proxy as
 * subscriber; the second changes through the ConnectedTo and DisconnectedFrom callbacks.
 * ProxyPublisher replays the second set on a new publisher, while ResetProxy ends both.
 */
#include "core/basic/SignalPublisherProxy.h"

#include <vector>

#include "core/basic/Connection.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

using structure::Key;

namespace {
constexpr const char* kTag = "SignalPublisherProxy";
}

SignalPublisherProxy::SignalPublisherProxy(std::shared_ptr<ISignalPublisher> a_proxied)
    : m_proxied(std::move(a_proxied)), m_remoteSubscribers(this), m_remotePublishers(this) {}

SignalPublisherProxy::~SignalPublisherProxy() {
    // The qualified name pins the call to this class's version, since overrides in derived classes
    // are out of reach in a destructor. Both bookkeepers still exist here.
    SignalPublisherProxy::DisconnectEstablishedConnections();
}

bool SignalPublisherProxy::Connect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                   const SlotDelegate& a_slot) {
    if (m_proxied == nullptr) {
        return false;
    }
    // Recorded first, so a duplicate is turned away before the proxied publisher is touched. If
    // that publisher refuses, the record is taken back below.
    if (!m_remoteSubscribers.Connect(a_subscriber, a_signal, a_slot)) {
        return false;
    }
    if (m_proxied->Connect(this, a_signal, a_slot)) {
        if (a_subscriber != nullptr) {
            (void)a_subscriber->ConnectedTo(this, a_signal, a_slot);
        }
        return true;
    }
    m_remoteSubscribers.Disconnect(a_subscriber, a_signal, a_slot);
    return false;
}

bool SignalPublisherProxy::Disconnect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                      const SlotDelegate& a_slot) {
    if (m_proxied == nullptr) {
        return false;
    }
    m_remoteSubscribers.Disconnect(a_subscriber, a_signal, a_slot);
    // On a refusal the subscriber is not told here; during teardown m_remoteSubscribers sees the
    // false and tells it directly.
    if (!m_proxied->Disconnect(this, a_signal, a_slot)) {
        return false;
    }
    if (a_subscriber != nullptr) {
        (void)a_subscriber->DisconnectedFrom(this, a_signal, a_slot);
    }
    return true;
}

MetaType SignalPublisherProxy::Type() const {
    return MetaType(structure::StaticKey<"SignalPublisherProxy">());
}

void SignalPublisherProxy::DisconnectEstablishedConnections() {
    // Each of these records ends through the proxy's own Disconnect, which needs m_proxied still
    // set. The second call then ends whatever the proxy still holds.
    m_remoteSubscribers.DisconnectEstablishedConnections();
    m_remotePublishers.DisconnectEstablishedConnections();
}

bool SignalPublisherProxy::ConnectedTo(ISignalPublisher* a_publisher, const Key& a_signal,
                                       const SlotDelegate& a_slot) {
    if (m_proxied == nullptr) {
        return false;
    }
    (void)m_remotePublishers.ConnectedTo(a_publisher, a_signal, a_slot);
    // A duplicate refused by the bookkeeper still gives true; false means only that nothing is
    // proxied.
    return true;
}

bool SignalPublisherProxy::DisconnectedFrom(ISignalPublisher* a_publisher, const Key& a_signal,
                                            const SlotDelegate& a_slot) {
    if (m_proxied == nullptr) {
        return false;
    }
    (void)m_remotePublishers.DisconnectedFrom(a_publisher, a_signal, a_slot);
    return true;
}

void SignalPublisherProxy::ResetProxy() {
    if (m_proxied != nullptr) {
        m_remotePublishers.DisconnectEstablishedConnections();
    }
    // The subscribers' connections end here: they are told, and their records go, so that
    // they can connect again once the proxy has a publisher.
    for (const std::vector<Connection>& connections : m_remoteSubscribers.Connections()) {
        // Connections() returned copies, so removing records in the loop does not disturb the
        // iteration.
        for (const Connection& record : connections) {
            // Goes to the bookkeeper rather than the proxy's Disconnect, because the proxied
            // publisher's side was already ended above.
            m_remoteSubscribers.Disconnect(record.Subscriber(), record.Signal(), record.Slot());
            if (record.Subscriber() != nullptr) {
                (void)record.Subscriber()->DisconnectedFrom(this, record.Signal(), record.Slot());
            }
        }
    }
    m_proxied = nullptr;
}

void SignalPublisherProxy::ProxyPublisher(std::shared_ptr<ISignalPublisher> a_newPublisher) {
    if (a_newPublisher == nullptr) {
        debug::Logger::Warning(kTag, "Proxy cannot be null; use ResetProxy to remove proxy");
        return;
    }
    if (m_proxied != nullptr) {
        // Collected before the disconnect below, which empties m_remotePublishers. The records in
        // m_remoteSubscribers are left alone, so subscribers stay connected to the proxy
        // throughout the move.
        std::vector<Connection> moved;
        for (const std::vector<Connection>& connections : m_remotePublishers.Connections()) {
            moved.insert(moved.end(), connections.begin(), connections.end());
        }
        m_remotePublishers.DisconnectEstablishedConnections();
        for (const Connection& record : moved) {
            // m_proxied still holds the old publisher here, so a ConnectedTo callback made during
            // this call passes its null check and is recorded.
            if (!a_newPublisher->Connect(this, record.Signal(), record.Slot())) {
                debug::Logger::Warning(
                    kTag, Format("Proxy cannot be registered; signal {0} of {1} is not available",
                                 record.Signal(), a_newPublisher->Type().Type()));
            }
        }
    }
    m_proxied = std::move(a_newPublisher);
}

}  // namespace kel::basic
