#pragma once
// SlotMap<V>: values by slot id, in the order their slots were first added (slots compared
// by their ids' equality, so two ids of one slot key are one slot). Replacing a value keeps
// its place. A configuration has a handful of slots, so lookups search the entries.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"

namespace kel::game::configuration {

template <class V>
class SlotMap {
public:
    using Entry = std::pair<crafting::SlotIdPtr, V>;

    // The value of the slot; null when the slot is not held.
    [[nodiscard]] const V* Find(const crafting::SlotIdPtr& a_slot) const {
        const std::optional<std::size_t> index = indexOf(a_slot);
        return index ? &m_entries[*index].second : nullptr;
    }
    [[nodiscard]] bool Contains(const crafting::SlotIdPtr& a_slot) const {
        return Find(a_slot) != nullptr;
    }
    // Adds the value at the end; false (nothing changed) for no slot or a slot held.
    bool TryAdd(crafting::SlotIdPtr a_slot, V a_value) {
        if (a_slot == nullptr || Contains(a_slot)) {
            return false;
        }
        m_entries.emplace_back(std::move(a_slot), std::move(a_value));
        return true;
    }
    // Stores the value: in the slot's place when it is held, else at the end (nothing for
    // no slot).
    void Set(crafting::SlotIdPtr a_slot, V a_value) {
        if (const std::optional<std::size_t> index = indexOf(a_slot)) {
            m_entries[*index].second = std::move(a_value);
        } else {
            (void)TryAdd(std::move(a_slot), std::move(a_value));
        }
    }

    [[nodiscard]] std::size_t Count() const noexcept { return m_entries.size(); }
    [[nodiscard]] bool Empty() const noexcept { return m_entries.empty(); }
    // The entries (slot, value) in order.
    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    [[nodiscard]] auto begin() const noexcept { return m_entries.cbegin(); }
    [[nodiscard]] auto end() const noexcept { return m_entries.cend(); }

private:
    std::optional<std::size_t> indexOf(const crafting::SlotIdPtr& a_slot) const {
        if (a_slot == nullptr) {
            return std::nullopt;
        }
        const auto found =
            std::find_if(m_entries.begin(), m_entries.end(), [&a_slot](const Entry& a_entry) {
                return basic::IncrementalId::AreEqual(a_entry.first.get(), a_slot.get());
            });
        if (found == m_entries.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - m_entries.begin());
    }

    std::vector<Entry> m_entries;
};

}  // namespace kel::game::configuration
