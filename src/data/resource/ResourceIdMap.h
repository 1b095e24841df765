#pragma once
// ResourceIdMap<V>: values by ResourceId, kept in insertion order (ids compared by their
// own equality). Entries are only ever added; Keys() and Values() are live views in the
// same order.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/resource/ResourceId.h"

namespace kel::resource {

template <class V>
class ResourceIdMap {
public:
    [[nodiscard]] const std::vector<ResourceIdPtr>& Keys() const noexcept { return m_keys; }
    [[nodiscard]] const std::vector<V>& Values() const noexcept { return m_values; }
    [[nodiscard]] std::size_t Count() const noexcept { return m_keys.size(); }
    [[nodiscard]] bool Contains(const ResourceIdPtr& a_id) const {
        return IndexOf(a_id).has_value();
    }

    // The position of the id; none when it is not held.
    [[nodiscard]] std::optional<std::size_t> IndexOf(const ResourceIdPtr& a_id) const {
        if (a_id == nullptr) {
            return std::nullopt;
        }
        const auto found = m_index.find(a_id);
        if (found == m_index.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    // The value under the id, or null when the id is not held.
    [[nodiscard]] const V* Find(const ResourceIdPtr& a_id) const {
        const std::optional<std::size_t> index = IndexOf(a_id);
        return index ? &m_values[*index] : nullptr;
    }
    [[nodiscard]] V* Find(const ResourceIdPtr& a_id) {
        const std::optional<std::size_t> index = IndexOf(a_id);
        return index ? &m_values[*index] : nullptr;
    }

    // Appends the entry; false (nothing changed) for no id or an id already held.
    bool Add(const ResourceIdPtr& a_id, V a_value) {
        if (a_id == nullptr || m_index.contains(a_id)) {
            return false;
        }
        m_index.emplace(a_id, m_keys.size());
        m_keys.push_back(a_id);
        m_values.push_back(std::move(a_value));
        return true;
    }

private:
    std::vector<ResourceIdPtr> m_keys;
    std::vector<V> m_values;
    std::unordered_map<ResourceIdPtr, std::size_t, ResourceIdHash, ResourceIdEqual> m_index;
};

}  // namespace kel::resource
