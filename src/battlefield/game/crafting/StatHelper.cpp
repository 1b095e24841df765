/*
 * Reads, compares and copies the integer stats of stat sets. Per-level access builds a key from
 * stat and level, looks it up as an int property and logs a miss. The difference functions share
 * one wrapping subtraction and put their results into new StatInt objects, so the compared sets
 * stay unchanged. Stats of other value types are skipped by the arithmetic, while ShallowCopy
 * passes them on.
 */
#include "battlefield/game/crafting/StatHelper.h"

#include <algorithm>
#include <limits>

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/stats/IStat.h"
#include "core/stats/StatInt.h"

namespace kel::game::crafting {

using structure::Key;

namespace {

// Subtracts as unsigned because signed overflow is undefined; the result wraps, so the lowest
// int32 minus 1 gives the highest.
std::int32_t Minus(std::int32_t a_left, std::int32_t a_right) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a_left) -
                                     static_cast<std::uint32_t>(a_right));
}

// The stat as an int property, or none for a stat of another value type.
std::shared_ptr<basic::Property<std::int32_t>> AsInt(const stats::IStatPtr& a_stat) {
    return std::dynamic_pointer_cast<basic::Property<std::int32_t>>(a_stat->AsProperty());
}

}  // namespace

// Level 2 of "Damage" gives "Damage.Level2". A level outside 1 to 3 raises no error here; it
// appends a default key instead.
Key StatHelper::StatLevelKey(const Key& a_stat, std::int32_t a_level) {
    const Keys::StatKeys& stat = Keys::Stat();
    switch (a_level) {
        case 1:
            return a_stat + stat.Level1;
        case 2:
            return a_stat + stat.Level2;
        case 3:
            return a_stat + stat.Level3;
        default:
            return a_stat + Key();
    }
}

std::shared_ptr<basic::Property<std::int32_t>> StatHelper::IntProperty(
    const basic::IPropertyAccess& a_holder, const Key& a_key) {
    if (!a_holder.HasProperty(a_key)) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<basic::Property<std::int32_t>>(a_holder.Property(a_key));
}

std::shared_ptr<basic::Property<std::int32_t>> StatHelper::StatInLevel(const stats::StatSet& a_set,
                                                                       const Key& a_stat,
                                                                       std::int32_t a_level) {
    const Key key = StatLevelKey(a_stat, a_level);
    auto property = IntProperty(a_set, key);
    if (property == nullptr) {
        debug::Logger::Log(
            "StatHelper",
            Format("Actor {0}: Stat {1} for level {2} cannot be found!", a_set.Id(), a_stat, key));
    }
    return property;
}

std::int32_t StatHelper::StatValueInLevel(const stats::StatSet& a_set, const Key& a_stat,
                                          std::int32_t a_level) {
    const auto property = StatInLevel(a_set, a_stat, a_level);
    // A missing stat reads as 0, so callers can't tell it from a stored 0 except by the log entry.
    return property != nullptr ? property->Value() : 0;
}

void StatHelper::SetStatValueInLevel(stats::StatSet& a_set, const Key& a_stat, std::int32_t a_level,
                                     std::int32_t a_value) {
    // Only an existing int stat is changed; a missing one is logged and not created.
    if (const auto property = StatInLevel(a_set, a_stat, a_level)) {
        property->SetValue(a_value);
    }
}

// Computes a minus b per stat, counting a stat missing on one side as 0, and keeps the values the
// predicate accepts. With a = {x 5, y 2} and b = {x 3, z 4}, the candidates are x 2, y 2 and z -4.
stats::StatSetPtr StatHelper::IntDiff(const stats::StatSet& a_a, const stats::StatSet& a_b,
                                      const Predicate& a_predicate) {
    const auto diff = basic::KObject::Make<stats::StatSet>(a_a.Id());
    const auto add = [&](const Key& a_id, std::int32_t a_value) {
        if (a_predicate(a_value)) {
            diff->AddStat(std::make_shared<stats::StatInt>(a_id, a_value));
        }
    };
    for (const stats::IStatPtr& stat : a_a.Stats()) {
        const auto own = AsInt(stat);
        if (own == nullptr) {
            continue;
        }
        // When b holds the id with a non-int value, neither branch adds anything, so the stat is
        // left out rather than compared with 0.
        if (!a_b.HasProperty(stat->Id())) {
            add(stat->Id(), own->Value());
        } else if (const auto other = IntProperty(a_b, stat->Id())) {
            add(stat->Id(), Minus(own->Value(), other->Value()));
        }
    }
    for (const stats::IStatPtr& stat : a_b.Stats()) {
        const auto other = AsInt(stat);
        // Ids that a also holds were settled in the first loop; without this check they would be
        // handled twice.
        if (other != nullptr && !a_a.HasProperty(stat->Id())) {
            add(stat->Id(), Minus(0, other->Value()));
        }
    }
    return diff;
}

void StatHelper::Abs(stats::StatSet& a_set) {
    for (const stats::IStatPtr& stat : a_set.Stats()) {
        if (const auto value = AsInt(stat)) {
            const std::int32_t current = value->Value();
            // Negating the lowest int32 would overflow, so it becomes the highest instead; -5
            // simply becomes 5.
            value->SetValue(current == std::numeric_limits<std::int32_t>::min()
                                ? std::numeric_limits<std::int32_t>::max()
                                : (current < 0 ? -current : current));
        }
    }
}

stats::StatSetPtr StatHelper::ShallowCopy(const stats::StatSet& a_set,
                                          const std::vector<Key>& a_excluded) {
    const auto copy = basic::KObject::Make<stats::StatSet>(a_set.Id());
    for (const stats::IStatPtr& stat : a_set.Stats()) {
        if (std::find(a_excluded.begin(), a_excluded.end(), stat->Id()) == a_excluded.end()) {
            // Passes on the same stat pointer without cloning the stat.
            copy->AddStat(stat);
        }
    }
    return copy;
}

std::int32_t StatHelper::IntPropertyDiff(const Key& a_key, const basic::IPropertyAccess* a_current,
                                         const basic::IPropertyAccess* a_next) {
    const auto value = [&a_key](const basic::IPropertyAccess* a_holder) -> std::int32_t {
        // A null holder, a missing property and a non-int one all count as 0, so no current and a
        // next of 7 give 7.
        const auto property = a_holder != nullptr ? IntProperty(*a_holder, a_key) : nullptr;
        return property != nullptr ? property->Value() : 0;
    };
    return Minus(value(a_next), value(a_current));
}

void StatHelper::AddIntPropertyDiff(const Key& a_key, const basic::IPropertyAccess* a_current,
                                    const basic::IPropertyAccess* a_next, stats::StatSet& a_set) {
    const std::int32_t diff = IntPropertyDiff(a_key, a_current, a_next);
    // An unchanged value adds no stat, so the set receives real changes only.
    if (diff != 0) {
        a_set.AddStat(std::make_shared<stats::StatInt>(a_key, diff));
    }
}

}  // namespace kel::game::crafting
