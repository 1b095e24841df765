#pragma once
// PropertyConverter: turns a plain property into a stat, and makes the empty aggregate
// stat that a stat component keeps for the stats of one id.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/basic/Property.h"
#include "core/stats/IStat.h"
#include "core/stats/Stat.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "core/stats/StatString.h"
#include "core/structure/Key.h"

namespace kel::stats {

class PropertyConverter {
public:
    PropertyConverter() = delete;

    // For V = IStatPtr: a new stat with the property's Id, its current value (read
    // through Value()) and no owner: a StatInt for an int, a StatString for a text, a
    // StatKey for a present key, a Stat<T> for anything else (an absent key included).
    // For any other V: V's default (none); nothing is made.
    template <class V, class T>
    [[nodiscard]] static V ChangeType(const basic::Property<T>& a_property) {
        if constexpr (!std::is_same_v<V, IStatPtr>) {
            return V{};
        } else {
            T value = a_property.Value();
            if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::make_shared<StatInt>(a_property.Id(), value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return std::make_shared<StatString>(a_property.Id(), std::move(value));
            } else if constexpr (std::is_same_v<T, structure::Key>) {
                if (value.HasValue()) {
                    return std::make_shared<StatKey>(a_property.Id(), std::move(value));
                }
                return std::make_shared<Stat<T>>(a_property.Id(), std::move(value));
            } else {
                return std::make_shared<Stat<T>>(a_property.Id(), std::move(value));
            }
        }
    }
    // The same for a shared property; none for no property.
    template <class V, class T>
    [[nodiscard]] static V ChangeType(const std::shared_ptr<basic::Property<T>>& a_property) {
        return a_property != nullptr ? ChangeType<V>(*a_property) : V{};
    }

    // The empty aggregate for the stat's kind, with its Id, no owner and no sub-stats: a
    // summing StatInt of 0 for any integer kind, a StatString of empty text (default
    // spacer), a StatKey of the key of empty text, a Stat<bool> of false. Any other stat
    // logs "cant create empty for {0}" (tag "PropertyConverter") and gives none.
    [[nodiscard]] static IStatPtr CreateNewEmpty(const IStatPtr& a_stat);
};

}  // namespace kel::stats
