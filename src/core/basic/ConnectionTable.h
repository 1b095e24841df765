#pragma once
// ConnectionTable<End>: the table each bookkeeper keeps. Per object at the other end of
// the owner's connections (by object identity, in the order those objects first
// connected while holding none), the list of its connection records, oldest first.
//
// The entries sit in one vector, the records in another, each entry's records chained
// in order; a record that goes leaves its place to the next record made, so a table
// that has held n records makes and ends up to n records without allocating. A small
// table is searched in place; from kIndexFrom places on, a hash index by identity is
// kept too. An entry whose last record goes leaves a free place: the last place is
// reused by the next new entry, and the free places are compacted once they outnumber
// the entries (so removing entries one after another, as a tear-down does, costs
// constant time each). Main thread only; no reference to an entry is kept across a
// change of the table.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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
        std::uint32_t first = kNone;  // the oldest record
        std::uint32_t last = kNone;   // the newest record
        std::uint32_t count = 0;      // 0: a free place
    };

    // The entry of the object with the identity, or null.
    [[nodiscard]] Entry* Find(const void* a_identity) {
        if (m_indexed) {
            const auto found = m_index.find(a_identity);
            return found != m_index.end() ? &m_entries[found->second] : nullptr;
        }
        for (Entry& entry : m_entries) {
            if (entry.identity == a_identity && entry.count != 0) {
                return &entry;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const Entry* Find(const void* a_identity) const {
        return const_cast<ConnectionTable*>(this)->Find(a_identity);
    }

    // Adds an entry for an object that has none, at the end, holding the one record made
    // from the arguments.
    template <class... Args>
    void Add(End* a_end, const void* a_identity, Args&&... a_record) {
        const std::uint32_t node = makeNode(std::forward<Args>(a_record)...);
        if (m_entries.empty() || m_entries.back().count != 0) {
            m_entries.emplace_back();
        }
        m_entries.back() = Entry{a_end, a_identity, node, node, 1};
        ++m_live;
        if (m_indexed) {
            m_index[a_identity] = m_entries.size() - 1;
        } else if (m_entries.size() >= kIndexFrom) {
            rebuildIndex();
        }
    }

    // Appends a record made from the arguments to the entry's list.
    template <class... Args>
    void Append(Entry& a_entry, Args&&... a_record) {
        const std::uint32_t node = makeNode(std::forward<Args>(a_record)...);
        m_nodes[a_entry.last].next = node;
        a_entry.last = node;
        ++a_entry.count;
    }

    // The first record of the entry for which the predicate holds, or null.
    template <class P>
    [[nodiscard]] const Connection* FindRecordIf(const Entry& a_entry, P&& a_predicate) const {
        for (std::uint32_t node = a_entry.first; node != kNone; node = m_nodes[node].next) {
            if (a_predicate(*m_nodes[node].record)) {
                return &*m_nodes[node].record;
            }
        }
        return nullptr;
    }
    // The first record of the entry with an equal key and an equal slot (the ends are the
    // entry's object and the owner), or null.
    [[nodiscard]] const Connection* FindRecord(const Entry& a_entry, const structure::Key& a_signal,
                                               const SlotDelegate& a_slot) const {
        return FindRecordIf(a_entry, [&](const Connection& a_record) {
            return a_record.Slot() == a_slot && a_record.Signal() == a_signal;
        });
    }

    // Removes the entry's first record with an equal key and an equal slot, if any; an
    // entry left without records gives up its place (the entry is not to be used after).
    void Remove(Entry& a_entry, const structure::Key& a_signal, const SlotDelegate& a_slot) {
        std::uint32_t previous = kNone;
        std::uint32_t node = a_entry.first;
        while (node != kNone && !(m_nodes[node].record->Slot() == a_slot &&
                                  m_nodes[node].record->Signal() == a_signal)) {
            previous = node;
            node = m_nodes[node].next;
        }
        if (node == kNone) {
            return;
        }
        const std::uint32_t next = m_nodes[node].next;
        (previous == kNone ? a_entry.first : m_nodes[previous].next) = next;
        if (a_entry.last == node) {
            a_entry.last = previous;
        }
        freeNode(node);
        if (--a_entry.count == 0) {
            releasePlace(a_entry);
        }
    }

    // Calls a_visit(entry) for every entry, in table order.
    template <class F>
    void ForEach(F&& a_visit) const {
        for (const Entry& entry : m_entries) {
            if (entry.count != 0) {
                a_visit(entry);
            }
        }
    }
    // Calls a_visit(record) for every record of the entry, oldest first; the visitor must
    // not change the table.
    template <class F>
    void ForEachRecord(const Entry& a_entry, F&& a_visit) const {
        for (std::uint32_t node = a_entry.first; node != kNone; node = m_nodes[node].next) {
            a_visit(*m_nodes[node].record);
        }
    }
    // The entry's records, oldest first.
    [[nodiscard]] std::vector<Connection> Records(const Entry& a_entry) const {
        std::vector<Connection> records;
        records.reserve(a_entry.count);
        ForEachRecord(a_entry, [&](const Connection& a_record) { records.push_back(a_record); });
        return records;
    }

    // The number of entries.
    [[nodiscard]] std::size_t Count() const noexcept { return m_live; }
    [[nodiscard]] bool IsEmpty() const noexcept { return m_live == 0; }

    // Forgets every entry and record.
    void Clear() {
        m_entries.clear();
        m_nodes.clear();
        m_freeNode = kNone;
        m_index.clear();
        m_indexed = false;
        m_live = 0;
    }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::size_t kKeptFreePlaces = 4;
    static constexpr std::size_t kFirstNodes = 16;

    struct Node {
        std::optional<Connection> record;  // none in a free place
        std::uint32_t next = kNone;
    };

    template <class... Args>
    std::uint32_t makeNode(Args&&... a_record) {
        std::uint32_t node = m_freeNode;
        if (node == kNone) {
            node = static_cast<std::uint32_t>(m_nodes.size());
            if (m_nodes.capacity() == 0) {
                m_nodes.reserve(kFirstNodes);  // a view follows about a dozen properties
            }
            m_nodes.emplace_back();
        } else {
            m_freeNode = m_nodes[node].next;
            m_nodes[node].next = kNone;
        }
        m_nodes[node].record.emplace(std::forward<Args>(a_record)...);
        return node;
    }
    void freeNode(std::uint32_t a_node) {
        m_nodes[a_node].record.reset();  // lets go of the key and the slot
        m_nodes[a_node].next = m_freeNode;
        m_freeNode = a_node;
    }

    void releasePlace(Entry& a_entry) {
        --m_live;
        if (m_indexed) {
            m_index.erase(a_entry.identity);
        }
        a_entry = Entry{};
        const std::size_t freePlaces = m_entries.size() - m_live;
        if (freePlaces > kKeptFreePlaces && freePlaces > m_live) {
            std::erase_if(m_entries, [](const Entry& a_place) { return a_place.count == 0; });
            if (m_entries.size() >= kIndexFrom) {
                rebuildIndex();
            } else {
                m_index.clear();
                m_indexed = false;
            }
        }
    }

    void rebuildIndex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].count != 0) {
                m_index[m_entries[i].identity] = i;
            }
        }
        m_indexed = true;
    }

    std::vector<Entry> m_entries;
    std::size_t m_live = 0;
    std::vector<Node> m_nodes;
    std::uint32_t m_freeNode = kNone;                      // the first free record place
    std::unordered_map<const void*, std::size_t> m_index;  // kept from kIndexFrom places on
    bool m_indexed = false;
};

}  // namespace kel::basic::detail
