#pragma once
// AbilityResourceGenerator: what an ability without a card picture or a name of its own gets
// from its main module: a card category ("Ability" + effect type + sign + size, or
// "Ability" + "FireProjectile" + size) that selects a shared card picture, and a display name
// made of translated words (namespace "Ability"). It has no state; every operation depends
// only on its arguments. Errors are logged with the tag "AbilityResourceGenerator".

#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/IProperty.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability {

class AbilityResourceGenerator {
public:
    using Stats = std::vector<basic::IPropertyPtr>;

    // "Lane", "Node" or "Unit" for a lane, node or unit receiver (tested in that order); none,
    // with the error "Cannot find TargetType of {0}", for anything else (none included).
    [[nodiscard]] static structure::Key TargetTypeKey(
        const target::ITargetReceiver* a_targetReceiver);
    // The effect type of the modifier stats ("ActionDamageRange", "DamageRange", "ActionArmor",
    // "Damage", "Range", "Action", "RadGain", the first that fits) and, in a_valueStats, the
    // stats that carry its size; none (and no value stats) when no type fits.
    [[nodiscard]] static structure::Key StatFuzzyTypeKey(const Stats& a_stats, Stats& a_valueStats);
    // SignKey of the sum of the integer stats.
    [[nodiscard]] static structure::Key StatSignKey(const Stats& a_stats);
    // "Increase" above 0, "Decrease" below 0, none for 0.
    [[nodiscard]] static structure::Key SignKey(int a_value);
    // The size word of the sum of the integer stats: |sum| 1-2 "Low", 3-4 "Medium", 5 or more
    // "High"; none, with the error "Cant find values for stats {0}", for a sum of 0.
    [[nodiscard]] static structure::Key StatValueKey(const Stats& a_stats);
    // The card category of an ability entry (links with the ability's own parameter
    // resource); none when it cannot be made.
    [[nodiscard]] static structure::Key GenerateResourceCategory(
        const resource::ResourceLinks& a_resources);
    // The display name of the ability: the translated target kind, followed by the words of
    // its main module; the empty text for an ability whose command is no target receiver.
    [[nodiscard]] static std::string GenerateName(const Ability& a_ability);

private:
    // The sum of the integer properties (integer stats with their sub-stats); others count 0.
    [[nodiscard]] static int acumulateStats(const Stats& a_stats);
    // The translated type followed by the translated sign-and-size word; none, with an error,
    // when the stats sum to 0.
    [[nodiscard]] static std::optional<std::string> valueBasedStat(const structure::Key& a_type,
                                                                   const Stats& a_stats);
};

}  // namespace kel::game::capability
