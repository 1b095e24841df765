#include "core/basic/SignalSubscribingBookkeeper.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

using structure::Key;

SignalSubscribingBookkeeper::SignalSubscribingBookkeeper(ISignalSubscriber* a_owner)
    : m_owner(a_owner != nullptr ? a_owner : this) {}

bool SignalSubscribingBookkeeper::ConnectedTo(ISignalPublisher* a_publisher, const Key& a_signal,
                                              const SlotDelegate& a_slot) {
    const void* identity = ObjectIdentity(a_publisher);
    auto found = m_index.find(identity);
    if (found == m_index.end()) {
        m_publishers.push_back(Entry{a_publisher, {}});
        found = m_index.emplace(identity, std::prev(m_publishers.end())).first;
    }
    std::vector<Connection>& connections = found->second->connections;
    const Connection record(a_publisher, a_signal, m_owner, a_slot);
    if (std::find(connections.begin(), connections.end(), record) != connections.end()) {
        const Key tag = a_publisher != nullptr ? a_publisher->Type().Type() : Key();
        debug::Logger::Warning(
            tag, Format("is allready connected to signal of {0} with slot {1}", tag, a_slot));
        return false;
    }
    connections.push_back(record);
    return true;
}

bool SignalSubscribingBookkeeper::DisconnectedFrom(ISignalPublisher* a_publisher,
                                                   const Key& a_signal,
                                                   const SlotDelegate& a_slot) {
    const auto found = m_index.find(ObjectIdentity(a_publisher));
    if (found == m_index.end()) {
        return false;
    }
    std::vector<Connection>& connections = found->second->connections;
    const Connection record(a_publisher, a_signal, m_owner, a_slot);
    const auto match = std::find(connections.begin(), connections.end(), record);
    if (match != connections.end()) {
        connections.erase(match);
    }
    if (connections.empty()) {
        m_publishers.erase(found->second);
        m_index.erase(found);
    }
    return true;
}

MetaType SignalSubscribingBookkeeper::Type() const {
    return MetaType(structure::StaticKey<"SignalSubscribingBookkeeper">());
}

void SignalSubscribingBookkeeper::DisconnectEstablishedConnections() {
    std::vector<std::vector<Connection>> snapshot = Connections();
    for (const std::vector<Connection>& connections : snapshot) {
        for (const Connection& record : connections) {
            record.Publisher()->Disconnect(m_owner, record.Signal(), record.Slot());
        }
    }
    m_publishers.clear();
    m_index.clear();
}

const SignalSubscribingBookkeeper::Entry* SignalSubscribingBookkeeper::entryOf(
    const ISignalPublisher* a_publisher) const {
    const auto found = m_index.find(ObjectIdentity(a_publisher));
    return found != m_index.end() ? &*found->second : nullptr;
}

bool SignalSubscribingBookkeeper::ContainsPublisher(const ISignalPublisher* a_publisher) const {
    return entryOf(a_publisher) != nullptr;
}

bool SignalSubscribingBookkeeper::ContainsConnection(ISignalPublisher* a_publisher,
                                                     const Key& a_signal,
                                                     const SlotDelegate& a_slot) const {
    const Entry* entry = entryOf(a_publisher);
    if (entry == nullptr) {
        return false;
    }
    const Connection record(a_publisher, a_signal, m_owner, a_slot);
    return std::find(entry->connections.begin(), entry->connections.end(), record) !=
           entry->connections.end();
}

std::optional<Connection> SignalSubscribingBookkeeper::Find(const ISignalPublisher* a_publisher,
                                                            const Key& a_signal,
                                                            const SlotDelegate& a_slot) const {
    if (const Entry* entry = entryOf(a_publisher)) {
        for (const Connection& record : entry->connections) {
            if (record.Signal() == a_signal && record.Slot() == a_slot) {
                return record;
            }
        }
    }
    return std::nullopt;
}

std::optional<Connection> SignalSubscribingBookkeeper::FindFirst(
    const ISignalPublisher* a_publisher, const Key& a_signal) const {
    if (const Entry* entry = entryOf(a_publisher)) {
        for (const Connection& record : entry->connections) {
            if (record.Signal() == a_signal) {
                return record;
            }
        }
    }
    return std::nullopt;
}

std::vector<ISignalPublisher*> SignalSubscribingBookkeeper::Pusblishers() const {
    std::vector<ISignalPublisher*> result;
    result.reserve(m_publishers.size());
    for (const Entry& entry : m_publishers) {
        result.push_back(entry.publisher);
    }
    return result;
}

std::vector<std::vector<Connection>> SignalSubscribingBookkeeper::Connections() const {
    std::vector<std::vector<Connection>> result;
    result.reserve(m_publishers.size());
    for (const Entry& entry : m_publishers) {
        result.push_back(entry.connections);
    }
    return result;
}

}  // namespace kel::basic
