// Timed modifiers: their rounds, their completion, and the weapon and unit stat sets they
// build from their modifying stats.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Modifier.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/StatInt.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::SignalCounter;
using kel::basic::KObject;
using kel::game::crafting::Modifier;
using kel::structure::Key;

// Builds a modifier with the id "Boost" that runs for a_rounds rounds. The entries of a_stats are
// added as int stats in list order, and the default empty list leaves a modifier with rounds but
// no modifying stats.
std::shared_ptr<Modifier> NewModifier(std::int32_t a_rounds,
                                      const battlefieldtest::IntStats& a_stats = {}) {
    auto modifier = KObject::Make<Modifier>(Key("Boost"), a_rounds);
    for (const auto& [key, value] : a_stats) {
        modifier->AddStat(std::make_shared<kel::stats::StatInt>(Key(key), value));
    }
    return modifier;
}

// The stats of the set as "key=value", in order.
std::vector<std::string> Texts(const kel::stats::StatSet& a_set) {
    std::vector<std::string> texts;
    for (const auto& stat : a_set.Stats()) {
        texts.push_back(stat->Id().FullPath() + "=" + stat->AsProperty()->ToString());
    }
    return texts;
}

// With two rounds, the first NextRound leaves one active round counted and no signal, and the
// second depletes the modifier and raises Completed once. The counter is attached before the first
// round so that no signal is missed.
TEST(Modifier, CountsItsRoundsDownAndCompletesWhenDepleted) {
    const auto modifier = NewModifier(2);
    const SignalCounter completed(*modifier, kel::basic::Keys::Signal().Completed);
    modifier->NextRound();
    EXPECT_EQ(modifier->RoundsActive(), 1);
    EXPECT_FALSE(modifier->Depleted());
    EXPECT_EQ(completed.Count(), 0);
    modifier->NextRound();
    EXPECT_TRUE(modifier->Depleted());
    EXPECT_EQ(completed.Count(), 1);
    // The modifier is already depleted here, and Deplete still raises Completed again. Whoever
    // listens to Completed must therefore cope with more than one signal from the same modifier.
    modifier->Deplete();
    EXPECT_EQ(completed.Count(), 2) << "each depleting call completes";

    // Zero rounds means there is nothing left to run, so both NextRound calls complete: two calls,
    // two signals.
    const auto spent = NewModifier(0);
    const SignalCounter spentCompleted(*spent, kel::basic::Keys::Signal().Completed);
    spent->NextRound();
    spent->NextRound();
    EXPECT_EQ(spentCompleted.Count(), 2);
}

TEST(Modifier, BuildsItsWeaponAndUnitSetsOnceFromTheModifyingStats) {
    // The stats go in as Range, RadGain, Damage, Armor, while the sets below list Damage before
    // Range and Armor before RadGain. The order of a built set thus does not follow the order of
    // insertion.
    const auto modifier = NewModifier(
        3,
        {{"Range.Modify", 1}, {"RadGain.Modify", 4}, {"Damage.Modify", 2}, {"Armor.Modify", -3}});
    const auto& weapon = modifier->WeaponStatSet();
    EXPECT_EQ(weapon->Id(), Key("Boost"));
    // Damage.Modify 2 is spread over three level stats with the full value 2 on each, not divided
    // among them. Range has no levels and stays a single stat.
    EXPECT_EQ(Texts(*weapon), (std::vector<std::string>{"Damage.Level1=2", "Damage.Level2=2",
                                                        "Damage.Level3=2", "Range=1"}));
    const auto& unit = modifier->GenericStatSet();
    EXPECT_EQ(unit->Id(), Key("Boost"));
    EXPECT_EQ(Texts(*unit), (std::vector<std::string>{"Armor.Level1=-3", "Armor.Level2=-3",
                                                      "Armor.Level3=-3", "RadGain.Level1=4",
                                                      "RadGain.Level2=4", "RadGain.Level3=4"}));
    // The weapon set was built above from a Damage of 2. Raising the modifying stat to 9
    // afterwards neither replaces the set object nor changes its values, so modifying stats must
    // be in place before a set is first asked for.
    modifier->Property<int>(Key("Damage.Modify"))->SetValue(9);
    EXPECT_EQ(modifier->WeaponStatSet(), weapon);
    EXPECT_EQ(Texts(*modifier->WeaponStatSet()).front(), "Damage.Level1=2");

    // A modifier without weapon stats still returns a weapon set, just an empty one, so the result
    // can be dereferenced without a null check.
    const auto action = NewModifier(1, {{"Action.Modify", 1}});
    EXPECT_TRUE(action->WeaponStatSet()->Stats().empty());
    EXPECT_EQ(Texts(*action->GenericStatSet()),
              (std::vector<std::string>{"Action.Level1=1", "Action.Level2=1", "Action.Level3=1"}));
}

}  // namespace
