#pragma once
// ConnectionTable<End>: the table each bookkeeper keeps. Per object at the other end of
// the owner's connections (by object identity, in the order those objects first
// connected while holding none), the list of its connection records, oldest first.
//
// The entries sit in one vector. A small table is searched in place; from kIndexFrom
// places on, a hash index by identity is kept too. An entry whose last record goes
// leaves a free place: the last place is reused by the next new entry (so connecting
// and disconnecting the same object again and again allocates nothing), and the free
// places are compacted once they outnumber the entries (so removing entries one after
// another, as a tear-down does, costs constant time each). Main thread only; no
// reference to an entry is kept across a change of the table.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/basic/Connection.h"

namespace kel::basic::detail {

template <class End>
class ConnectionTable {
public:
    struct Entry {
        End* end = nullptr;
        const void* identity = nullptr;
        std::vector<Connection> connections;  // empty: a free place
    };

    // The entry of the object with the identity, or null.
    [[nodiscard]] Entry* Find(const void* a_identity) {
        if (m_indexed) {
            const auto found = m_index.find(a_identity);
            return found != m_index.end() ? &m_entries[found->second] : nullptr;
        }
        for (Entry& entry : m_entries) {
            if (entry.identity == a_identity && !entry.connections.empty()) {
                return &entry;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const Entry* Find(const void* a_identity) const {
        return const_cast<ConnectionTable*>(this)->Find(a_identity);
    }

    // The first record of the entry with an equal key and an equal slot (the ends are the
    // entry's object and the owner), or the end of its list.
    [[nodiscard]] static typename std::vector<Connection>::const_iterator FindRecord(
        const Entry& a_entry, const structure::Key& a_signal, const SlotDelegate& a_slot) {
        auto record = a_entry.connections.begin();
        while (record != a_entry.connections.end() &&
               !(record->Signal() == a_signal && record->Slot() == a_slot)) {
            ++record;
        }
        return record;
    }

    // Adds an entry for an object that has none, at the end, holding the one record.
    void Add(End* a_end, const void* a_identity, Connection a_record) {
        if (m_entries.empty() || !m_entries.back().connections.empty()) {
            m_entries.emplace_back();
        }
        Entry& entry = m_entries.back();
        entry.end = a_end;
        entry.identity = a_identity;
        entry.connections.push_back(std::move(a_record));
        ++m_live;
        if (m_indexed) {
            m_index[a_identity] = m_entries.size() - 1;
        } else if (m_entries.size() >= kIndexFrom) {
            rebuildIndex();
        }
    }

    // Removes the record at the position from the entry; an entry left without records
    // gives up its place.
    void Erase(Entry& a_entry, typename std::vector<Connection>::const_iterator a_record) {
        a_entry.connections.erase(a_record);
        if (!a_entry.connections.empty()) {
            return;
        }
        --m_live;
        if (m_indexed) {
            m_index.erase(a_entry.identity);
        }
        a_entry.end = nullptr;
        a_entry.identity = nullptr;
        const std::size_t freePlaces = m_entries.size() - m_live;
        if (freePlaces > kKeptFreePlaces && freePlaces > m_live) {
            compact();
        }
    }

    // Calls a_visit(entry) for every entry, in table order.
    template <class F>
    void ForEach(F&& a_visit) const {
        for (const Entry& entry : m_entries) {
            if (!entry.connections.empty()) {
                a_visit(entry);
            }
        }
    }

    // The number of entries.
    [[nodiscard]] std::size_t Count() const noexcept { return m_live; }
    [[nodiscard]] bool IsEmpty() const noexcept { return m_live == 0; }

    // Forgets every entry.
    void Clear() {
        m_entries.clear();
        m_index.clear();
        m_indexed = false;
        m_live = 0;
    }

private:
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::size_t kKeptFreePlaces = 4;

    void compact() {
        std::erase_if(m_entries, [](const Entry& a_entry) { return a_entry.connections.empty(); });
        if (m_entries.size() >= kIndexFrom) {
            rebuildIndex();
        } else {
            m_index.clear();
            m_indexed = false;
        }
    }

    void rebuildIndex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (!m_entries[i].connections.empty()) {
                m_index[m_entries[i].identity] = i;
            }
        }
        m_indexed = true;
    }

    std::vector<Entry> m_entries;
    std::size_t m_live = 0;
    std::unordered_map<const void*, std::size_t> m_index;  // kept from kIndexFrom places on
    bool m_indexed = false;
};

}  // namespace kel::basic::detail
