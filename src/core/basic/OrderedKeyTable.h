#pragma once
// OrderedKeyTable<V>: a table of shared values by Key that keeps insertion order (a
// removal keeps the order of the others). Lookups are one hash lookup.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/structure/Key.h"

namespace kel::basic {

template <class V>
class OrderedKeyTable {
public:
    // The value under the key, or null.
    [[nodiscard]] V* Find(const structure::Key& a_key) const {
        const auto found = m_index.find(a_key);
        return found != m_index.end() ? m_values[found->second].get() : nullptr;
    }
    [[nodiscard]] const std::shared_ptr<V>* FindShared(const structure::Key& a_key) const {
        const auto found = m_index.find(a_key);
        return found != m_index.end() ? &m_values[found->second] : nullptr;
    }
    [[nodiscard]] bool Contains(const structure::Key& a_key) const {
        return m_index.find(a_key) != m_index.end();
    }
    // Adds the value at the end; false (nothing changed) when the key is taken.
    bool Add(const structure::Key& a_key, std::shared_ptr<V> a_value) {
        if (!m_index.emplace(a_key, m_values.size()).second) {
            return false;
        }
        m_keys.push_back(a_key);
        m_values.push_back(std::move(a_value));
        return true;
    }
    // Removes and returns the value under the key (null when missing).
    std::shared_ptr<V> Remove(const structure::Key& a_key) {
        const auto found = m_index.find(a_key);
        if (found == m_index.end()) {
            return nullptr;
        }
        const std::size_t position = found->second;
        std::shared_ptr<V> removed = std::move(m_values[position]);
        m_index.erase(found);
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(position));
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_keys.size(); ++i) {
            m_index[m_keys[i]] = i;
        }
        return removed;
    }
    void Clear() {
        m_index.clear();
        m_keys.clear();
        m_values.clear();
    }

    [[nodiscard]] std::size_t Count() const noexcept { return m_values.size(); }
    [[nodiscard]] const std::vector<structure::Key>& Keys() const noexcept { return m_keys; }
    [[nodiscard]] const std::vector<std::shared_ptr<V>>& Values() const noexcept {
        return m_values;
    }

private:
    std::unordered_map<structure::Key, std::size_t, structure::KeyHasher> m_index;
    std::vector<structure::Key> m_keys;
    std::vector<std::shared_ptr<V>> m_values;
};

}  // namespace kel::basic
