#pragma once
// StatHelper: per-level stats and the stat differences the crafting screens show. A stat
// that differs by unit level is stored as three stats, the stat key joined with "Level1",
// "Level2" or "Level3". Int stats are stats whose value type is a 32-bit integer.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/basic/IPropertyAccess.h"
#include "core/basic/Property.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

class StatHelper {
public:
    StatHelper() = delete;

    using Predicate = std::function<bool(std::int32_t)>;

    // The stat key joined with "Level1", "Level2" or "Level3" for levels 1 to 3; the stat key
    // itself for any other level.
    [[nodiscard]] static structure::Key StatLevelKey(const structure::Key& a_stat,
                                                     std::int32_t a_level);
    // The set's int property under StatLevelKey(stat, level); none, with the information
    // line "Actor {0}: Stat {1} for level {2} cannot be found!", when it has none (or it is
    // no int property).
    [[nodiscard]] static std::shared_ptr<basic::Property<std::int32_t>> StatInLevel(
        const stats::StatSet& a_set, const structure::Key& a_stat, std::int32_t a_level);
    // That property's value; 0 when there is none.
    [[nodiscard]] static std::int32_t StatValueInLevel(const stats::StatSet& a_set,
                                                       const structure::Key& a_stat,
                                                       std::int32_t a_level);
    // Sets that property's value when there is one.
    static void SetStatValueInLevel(stats::StatSet& a_set, const structure::Key& a_stat,
                                    std::int32_t a_level, std::int32_t a_value);

    // A new stat set with a's id: for each int stat of a (in a's order), its value minus b's
    // int value of that id, or its own value when b has no such property; then for each int
    // stat of b whose id a lacks, its negated value; each only when the predicate accepts it.
    // Differences wrap around in 32 bits.
    [[nodiscard]] static stats::StatSetPtr IntDiff(const stats::StatSet& a_a,
                                                   const stats::StatSet& a_b,
                                                   const Predicate& a_predicate);
    // Every int stat of the set gets the absolute value of its value (the lowest integer,
    // which has none, gives the highest).
    static void Abs(stats::StatSet& a_set);
    // A new stat set with the same id holding the same stat objects, except those whose id
    // is excluded; the copy becomes their owner.
    [[nodiscard]] static stats::StatSetPtr ShallowCopy(
        const stats::StatSet& a_set, const std::vector<structure::Key>& a_excluded = {});

    // next's int value under the key minus current's; a missing holder or property counts
    // as 0.
    [[nodiscard]] static std::int32_t IntPropertyDiff(const structure::Key& a_key,
                                                      const basic::IPropertyAccess* a_current,
                                                      const basic::IPropertyAccess* a_next);
    // When IntPropertyDiff is not 0, adds a new int stat under the key holding it to the set.
    static void AddIntPropertyDiff(const structure::Key& a_key,
                                   const basic::IPropertyAccess* a_current,
                                   const basic::IPropertyAccess* a_next, stats::StatSet& a_set);

    // The holder's int property under the key; none when there is none (or it is no int
    // property). Nothing is logged.
    [[nodiscard]] static std::shared_ptr<basic::Property<std::int32_t>> IntProperty(
        const basic::IPropertyAccess& a_holder, const structure::Key& a_key);
};

}  // namespace kel::game::crafting
