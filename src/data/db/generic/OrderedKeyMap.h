#pragma once
// OrderedKeyMap<V>: values by Key in the order their keys were first added (keys compared
// by Key equality, hashed by the key hash). Replacing a value keeps its place; removing one
// keeps the order of the others. The maps that the table classes read are of this kind, so
// a map read from rows enumerates in row order.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/structure/Key.h"

namespace kel::db::generic {

template <class V>
class OrderedKeyMap {
public:
    using Entry = std::pair<structure::Key, V>;

    // The value under the key; null when the key is not held.
    [[nodiscard]] const V* Find(const structure::Key& a_key) const {
        const auto found = m_index.find(a_key);
        return found != m_index.end() ? &m_entries[found->second].second : nullptr;
    }
    [[nodiscard]] V* Find(const structure::Key& a_key) {
        const auto found = m_index.find(a_key);
        return found != m_index.end() ? &m_entries[found->second].second : nullptr;
    }
    [[nodiscard]] bool Contains(const structure::Key& a_key) const {
        return m_index.contains(a_key);
    }
    // Adds the value at the end; false (nothing changed) when the key is held.
    bool TryAdd(const structure::Key& a_key, V a_value) {
        if (!m_index.try_emplace(a_key, m_entries.size()).second) {
            return false;
        }
        m_entries.emplace_back(a_key, std::move(a_value));
        return true;
    }
    // The value under the key, appended default-made when the key is not held.
    V& FindOrAdd(const structure::Key& a_key) {
        const auto [found, added] = m_index.try_emplace(a_key, m_entries.size());
        if (added) {
            m_entries.emplace_back(a_key, V());
        }
        return m_entries[found->second].second;
    }
    // Stores the value under the key: in the key's place when it is held, else at the end.
    void Set(const structure::Key& a_key, V a_value) {
        if (V* held = Find(a_key)) {
            *held = std::move(a_value);
        } else {
            (void)TryAdd(a_key, std::move(a_value));
        }
    }
    // Removes the key's entry; false when the key is not held.
    bool Remove(const structure::Key& a_key) {
        const auto found = m_index.find(a_key);
        if (found == m_index.end()) {
            return false;
        }
        const std::size_t position = found->second;
        m_index.erase(found);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_entries.size(); ++i) {
            m_index[m_entries[i].first] = i;
        }
        return true;
    }
    void Clear() {
        m_index.clear();
        m_entries.clear();
    }

    [[nodiscard]] std::size_t Count() const noexcept { return m_entries.size(); }
    [[nodiscard]] bool Empty() const noexcept { return m_entries.empty(); }
    // The entries (key, value) in order.
    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    [[nodiscard]] auto begin() const noexcept { return m_entries.cbegin(); }
    [[nodiscard]] auto end() const noexcept { return m_entries.cend(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<structure::Key, std::size_t, structure::KeyHasher> m_index;
};

}  // namespace kel::db::generic
