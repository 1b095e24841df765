#pragma once
// OrderedKeyTable<V>: a table of shared values by Key that keeps insertion order (a
// removal keeps the order of the others). A small table is searched in place over the keys'
// hashes (an object's few signals and properties); from kIndexFrom keys on, a hash index
// is kept too.

#include <cstddef>
#include <cstdint>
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
        const std::size_t position = positionOf(a_key);
        return position != kNone ? m_values[position].get() : nullptr;
    }
    [[nodiscard]] const std::shared_ptr<V>* FindShared(const structure::Key& a_key) const {
        const std::size_t position = positionOf(a_key);
        return position != kNone ? &m_values[position] : nullptr;
    }
    [[nodiscard]] bool Contains(const structure::Key& a_key) const {
        return positionOf(a_key) != kNone;
    }

    // Adds the value at the end; false (nothing changed) when the key is taken.
    bool Add(const structure::Key& a_key, std::shared_ptr<V> a_value) {
        if (positionOf(a_key) != kNone) {
            return false;
        }
        m_keys.push_back(a_key);
        m_hashes.push_back(a_key.Hash());
        m_values.push_back(std::move(a_value));
        if (!m_index.empty()) {
            m_index.emplace(a_key, m_keys.size() - 1);
        } else if (m_keys.size() >= kIndexFrom) {
            rebuildIndex();
        }
        return true;
    }

    // Removes and returns the value under the key (null when missing).
    std::shared_ptr<V> Remove(const structure::Key& a_key) {
        const std::size_t position = positionOf(a_key);
        if (position == kNone) {
            return nullptr;
        }
        std::shared_ptr<V> removed = std::move(m_values[position]);
        const auto offset = static_cast<std::ptrdiff_t>(position);
        m_keys.erase(m_keys.begin() + offset);
        m_hashes.erase(m_hashes.begin() + offset);
        m_values.erase(m_values.begin() + offset);
        if (m_keys.size() >= kIndexFrom) {
            rebuildIndex();
        } else {
            m_index.clear();
        }
        return removed;
    }

    void Clear() {
        m_index.clear();
        m_keys.clear();
        m_hashes.clear();
        m_values.clear();
    }

    [[nodiscard]] std::size_t Count() const noexcept { return m_values.size(); }
    [[nodiscard]] const std::vector<structure::Key>& Keys() const noexcept { return m_keys; }
    [[nodiscard]] const std::vector<std::shared_ptr<V>>& Values() const noexcept {
        return m_values;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kIndexFrom = 48;

    // Equal keys have equal hashes, so only a key with the same hash is compared.
    [[nodiscard]] std::size_t positionOf(const structure::Key& a_key) const {
        if (!m_index.empty()) {
            const auto found = m_index.find(a_key);
            return found != m_index.end() ? found->second : kNone;
        }
        const std::uint32_t hash = a_key.Hash();
        for (std::size_t i = 0; i < m_hashes.size(); ++i) {
            if (m_hashes[i] == hash && (m_keys[i].SameObject(a_key) || m_keys[i] == a_key)) {
                return i;
            }
        }
        return kNone;
    }

    void rebuildIndex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            m_index.emplace(m_keys[i], i);
        }
    }

    std::unordered_map<structure::Key, std::size_t, structure::KeyHasher> m_index;  // large only
    std::vector<structure::Key> m_keys;
    std::vector<std::uint32_t> m_hashes;  // m_hashes[i] is the hash of m_keys[i]
    std::vector<std::shared_ptr<V>> m_values;
};

}  // namespace kel::basic
