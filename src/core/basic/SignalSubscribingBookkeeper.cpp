/*
 * Mirrors on the subscriber's side the connections that are reported to it: ConnectedTo adds a
 * record and DisconnectedFrom removes one, in a table with one entry per publisher identity.
 * Neither asks the publisher to change anything; teardown does, by calling Disconnect for each
 * record on the owner's behalf. The lookups find the publisher's entry through entryOf and then
 * search only that entry's records.
 */
#include "core/basic/SignalSubscribingBookkeeper.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

#include <utility>

namespace kel::basic {

using structure::Key;

SignalSubscribingBookkeeper::SignalSubscribingBookkeeper(ISignalSubscriber* a_owner)
    : m_owner(a_owner != nullptr ? a_owner : this) {}

bool SignalSubscribingBookkeeper::ConnectedTo(ISignalPublisher* a_publisher, const Key& a_signal,
                                              const SlotDelegate& a_slot) {
    const void* identity = ObjectIdentity(a_publisher);
    Table::Entry* entry = m_publishers.Find(identity);
    if (entry == nullptr) {
        m_publishers.Add(a_publisher, identity, a_publisher, a_signal, m_owner, a_slot);
        return true;
    }
    // Key and slot are enough to compare, since the entry fixes the publisher and the records here
    // name m_owner as subscriber.
    if (m_publishers.FindRecord(*entry, a_signal, a_slot) != nullptr) {
        // Serves as both the log tag and the {0} of the message, so the warning names the
        // publisher's type and not the signal.
        const Key tag = a_publisher != nullptr ? a_publisher->Type().Type() : Key();
        debug::Logger::Warning(
            tag, Format("is allready connected to signal of {0} with slot {1}", tag, a_slot));
        return false;
    }
    m_publishers.Append(*entry, a_publisher, a_signal, m_owner, a_slot);
    return true;
}

bool SignalSubscribingBookkeeper::DisconnectedFrom(ISignalPublisher* a_publisher,
                                                   const Key& a_signal,
                                                   const SlotDelegate& a_slot) {
    Table::Entry* entry = m_publishers.Find(ObjectIdentity(a_publisher));
    if (entry == nullptr) {
        return false;
    }
    m_publishers.Remove(*entry, a_signal, a_slot);
    return true;
}

MetaType SignalSubscribingBookkeeper::Type() const {
    return MetaType(structure::StaticKey<"SignalSubscribingBookkeeper">());
}

void SignalSubscribingBookkeeper::DisconnectEstablishedConnections() {
    // The records are taken out first: each publisher's answer (DisconnectedFrom) then
    // finds nothing left to remove, and what a publisher's tear-down connects is kept.
    Table records = std::move(m_publishers);
    // Puts the moved-from table into a known empty state, so that calls arriving during the walk
    // below can use it.
    m_publishers.Clear();
    // Walks the detached table, so a callback that adds to or removes from m_publishers cannot
    // disturb the iteration.
    records.ForEach([&](const Table::Entry& a_entry) {
        records.ForEachRecord(a_entry, [&](const Connection& a_record) {
            // The owner is passed, not the bookkeeper, to match the subscriber named in the
            // record. The answer is not checked, because the record is already out of m_publishers
            // either way.
            a_record.Publisher()->Disconnect(m_owner, a_record.Signal(), a_record.Slot());
        });
    });
    // Suppose A and B were recorded and A's Disconnect leads to a connection to C: m_publishers
    // then holds C and is kept, and the old table goes with this call. Otherwise the old table is
    // emptied and put back.
    if (m_publishers.IsEmpty()) {
        records.Clear();  // keeps its room for the next connections
        m_publishers = std::move(records);
    }
}

bool SignalSubscribingBookkeeper::ContainsPublisher(const ISignalPublisher* a_publisher) const {
    return entryOf(a_publisher) != nullptr;
}

bool SignalSubscribingBookkeeper::ContainsConnection(ISignalPublisher* a_publisher,
                                                     const Key& a_signal,
                                                     const SlotDelegate& a_slot) const {
    const Table::Entry* entry = entryOf(a_publisher);
    return entry != nullptr && m_publishers.FindRecord(*entry, a_signal, a_slot) != nullptr;
}

// Returns a copy, so the result stays usable after the record itself is removed, unlike a pointer
// into the table.
std::optional<Connection> SignalSubscribingBookkeeper::Find(const ISignalPublisher* a_publisher,
                                                            const Key& a_signal,
                                                            const SlotDelegate& a_slot) const {
    if (const Table::Entry* entry = entryOf(a_publisher)) {
        if (const Connection* record = m_publishers.FindRecord(*entry, a_signal, a_slot)) {
            return *record;
        }
    }
    return std::nullopt;
}

std::optional<Connection> SignalSubscribingBookkeeper::FindFirst(
    const ISignalPublisher* a_publisher, const Key& a_signal) const {
    if (const Table::Entry* entry = entryOf(a_publisher)) {
        // The slot is ignored: with two slots recorded under the same key, the one connected
        // earlier is returned.
        if (const Connection* record = m_publishers.FindRecordIf(
                *entry,
                [&](const Connection& a_record) { return a_record.Signal() == a_signal; })) {
            return *record;
        }
    }
    return std::nullopt;
}

std::vector<ISignalPublisher*> SignalSubscribingBookkeeper::Pusblishers() const {
    std::vector<ISignalPublisher*> result;
    result.reserve(m_publishers.Count());
    // One pointer per publisher, even when several signals or slots are connected to it; the
    // pointers do not own the publishers.
    m_publishers.ForEach([&](const Table::Entry& a_entry) { result.push_back(a_entry.end); });
    return result;
}

// Copies again: the proxy's ProxyPublisher gathers its records from this result, then disconnects
// them all and still has each key and slot to connect anew.
std::vector<std::vector<Connection>> SignalSubscribingBookkeeper::Connections() const {
    std::vector<std::vector<Connection>> result;
    result.reserve(m_publishers.Count());
    m_publishers.ForEach(
        [&](const Table::Entry& a_entry) { result.push_back(m_publishers.Records(a_entry)); });
    return result;
}

}  // namespace kel::basic
