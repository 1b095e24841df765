/*
 * Keeps a publisher's connections in a table with one entry per subscriber identity, each entry
 * holding a list of records. Connect and Disconnect only edit the table; telling the subscriber is
 * left to the caller. Teardown instead goes through the publisher named in each record, so that
 * the owner's own Disconnect runs and can call back into this table.
 */
#include "core/basic/SignalPublishingBookkeeper.h"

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
    Table::Entry* entry = m_subscribers.Find(identity);
    if (entry == nullptr) {
        m_subscribers.Add(a_subscriber, identity, m_owner, a_signal, a_subscriber, a_slot);
        return true;
    }
    // A duplicate matches in subscriber, key and slot together; the same slot under another key,
    // or another slot under the same key, becomes a new record.
    if (m_subscribers.FindRecord(*entry, a_signal, a_slot) != nullptr) {
        // A connection may be made without a subscriber, so the tag falls back to a default key.
        const Key tag = a_subscriber != nullptr ? a_subscriber->Type().ObjectName() : Key();
        debug::Logger::Warning(
            tag, Format("is allready connected to signal {0} with slot {1}", a_signal, a_slot));
        return false;
    }
    m_subscribers.Append(*entry, m_owner, a_signal, a_subscriber, a_slot);
    return true;
}

bool SignalPublishingBookkeeper::Disconnect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                            const SlotDelegate& a_slot) {
    Table::Entry* entry = m_subscribers.Find(ObjectIdentity(a_subscriber));
    if (entry == nullptr) {
        return false;
    }
    m_subscribers.Remove(*entry, a_signal, a_slot);
    return true;
}

MetaType SignalPublishingBookkeeper::Type() const {
    return MetaType(structure::StaticKey<"SignalPublishingBookkeeper">());
}

void SignalPublishingBookkeeper::DisconnectEstablishedConnections() {
    // A copy, because each Disconnect below can remove records from m_subscribers while the loop
    // runs.
    const std::vector<std::vector<Connection>> snapshot = Connections();
    for (const std::vector<Connection>& connections : snapshot) {
        // A subscriber's records 1, 2, 3 end in the order 3, 2, 1.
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
    // Drops what refused disconnects left behind, and also anything connected while the loop ran.
    m_subscribers.Clear();
}

// The table is keyed by subscriber, so finding a signal means comparing every record. The result
// holds copies, which stay usable if a caller then connects or disconnects.
std::vector<Connection> SignalPublishingBookkeeper::ConnectionsToSignal(const Key& a_signal) const {
    std::vector<Connection> result;
    m_subscribers.ForEach([&](const Table::Entry& a_entry) {
        m_subscribers.ForEachRecord(a_entry, [&](const Connection& a_record) {
            if (a_record.Signal() == a_signal) {
                result.push_back(a_record);
            }
        });
    });
    return result;
}

std::vector<ISignalSubscriber*> SignalPublishingBookkeeper::Subscribers() const {
    std::vector<ISignalSubscriber*> result;
    result.reserve(m_subscribers.Count());
    // One pointer for each entry, however many records it has; the pointers do not own the
    // subscribers.
    m_subscribers.ForEach([&](const Table::Entry& a_entry) { result.push_back(a_entry.end); });
    return result;
}

// Callers may change the table while walking the result, since it is a copy.
// DisconnectEstablishedConnections and the proxy's ResetProxy both depend on this.
std::vector<std::vector<Connection>> SignalPublishingBookkeeper::Connections() const {
    std::vector<std::vector<Connection>> result;
    result.reserve(m_subscribers.Count());
    m_subscribers.ForEach(
        [&](const Table::Entry& a_entry) { result.push_back(m_subscribers.Records(a_entry)); });
    return result;
}

}  // namespace kel::basic
