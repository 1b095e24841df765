#include "core/basic/SignalPublishingBookkeeper.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

using structure::Key;

SignalPublishingBookkeeper::SignalPublishingBookkeeper(ISignalPublisher* a_owner)
    : m_owner(a_owner != nullptr ? a_owner : this) {}

bool SignalPublishingBookkeeper::Connect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                         const SlotDelegate& a_slot) {
    const void* identity = ObjectIdentity(a_subscriber);
    auto found = m_index.find(identity);
    if (found == m_index.end()) {
        m_subscribers.push_back(Entry{a_subscriber, {}});
        found = m_index.emplace(identity, std::prev(m_subscribers.end())).first;
    }
    std::vector<Connection>& connections = found->second->connections;
    const Connection record(m_owner, a_signal, a_subscriber, a_slot);
    if (std::find(connections.begin(), connections.end(), record) != connections.end()) {
        const Key tag = a_subscriber != nullptr ? a_subscriber->Type().ObjectName() : Key();
        debug::Logger::Warning(
            tag, Format("is allready connected to signal {0} with slot {1}", a_signal, a_slot));
        return false;
    }
    connections.push_back(record);
    return true;
}

bool SignalPublishingBookkeeper::Disconnect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                            const SlotDelegate& a_slot) {
    const auto found = m_index.find(ObjectIdentity(a_subscriber));
    if (found == m_index.end()) {
        return false;
    }
    std::vector<Connection>& connections = found->second->connections;
    const Connection record(m_owner, a_signal, a_subscriber, a_slot);
    const auto match = std::find(connections.begin(), connections.end(), record);
    if (match != connections.end()) {
        connections.erase(match);
    }
    if (connections.empty()) {
        m_subscribers.erase(found->second);
        m_index.erase(found);
    }
    return true;
}

MetaType SignalPublishingBookkeeper::Type() const {
    return MetaType(structure::StaticKey<"SignalPublishingBookkeeper">());
}

void SignalPublishingBookkeeper::DisconnectEstablishedConnections() {
    std::vector<std::vector<Connection>> snapshot = Connections();
    for (const std::vector<Connection>& connections : snapshot) {
        for (auto record = connections.rbegin(); record != connections.rend(); ++record) {
            const bool disconnected = record->Publisher()->Disconnect(
                record->Subscriber(), record->Signal(), record->Slot());
            // The record is forgotten below in any case, so the subscriber forgets its own
            // too: a subscriber must never keep a record of a publisher that may go away.
            if (!disconnected && record->Subscriber() != nullptr) {
                (void)record->Subscriber()->DisconnectedFrom(m_owner, record->Signal(),
                                                             record->Slot());
            }
        }
    }
    m_subscribers.clear();
    m_index.clear();
}

std::vector<Connection> SignalPublishingBookkeeper::ConnectionsToSignal(const Key& a_signal) const {
    std::vector<Connection> result;
    for (const Entry& entry : m_subscribers) {
        for (const Connection& record : entry.connections) {
            if (record.Signal() == a_signal) {
                result.push_back(record);
            }
        }
    }
    return result;
}

std::vector<ISignalSubscriber*> SignalPublishingBookkeeper::Subscribers() const {
    std::vector<ISignalSubscriber*> result;
    result.reserve(m_subscribers.size());
    for (const Entry& entry : m_subscribers) {
        result.push_back(entry.subscriber);
    }
    return result;
}

std::vector<std::vector<Connection>> SignalPublishingBookkeeper::Connections() const {
    std::vector<std::vector<Connection>> result;
    result.reserve(m_subscribers.size());
    for (const Entry& entry : m_subscribers) {
        result.push_back(entry.connections);
    }
    return result;
}

}  // namespace kel::basic
