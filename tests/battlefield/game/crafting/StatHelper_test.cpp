// Per-level stats and the stat differences of the crafting screens.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/stats/StatString.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::crafting::StatHelper;
using kel::stats::StatSet;
using kel::structure::Key;

// Adds the stats in list order, which matters because the tests below compare whole sets in
// sequence.
std::shared_ptr<StatSet> Set(const char* a_id, const battlefieldtest::IntStats& a_stats) {
    auto set = KObject::Make<StatSet>(Key(a_id));
    for (const auto& [key, value] : a_stats) {
        set->AddStat(std::make_shared<kel::stats::StatInt>(Key(key), value));
    }
    return set;
}

std::vector<std::string> Texts(const StatSet& a_set) {
    std::vector<std::string> texts;
    for (const auto& stat : a_set.Stats()) {
        texts.push_back(stat->Id().FullPath() + "=" + stat->AsProperty()->ToString());
    }
    return texts;
}

// A level outside 1 to 3 is no error: the key comes back without a level part, so 0, 4 and -1 all
// yield plain "Damage".
TEST(StatHelper, ALevelKeyJoinsLevelsOneToThreeOnly) {
    struct Case {
        std::int32_t level;
        const char* key;
    };
    for (const Case& c : std::vector<Case>{{1, "Damage.Level1"},
                                           {2, "Damage.Level2"},
                                           {3, "Damage.Level3"},
                                           {0, "Damage"},
                                           {4, "Damage"},
                                           {-1, "Damage"}}) {
        const Key key = StatHelper::StatLevelKey(Key("Damage"), c.level);
        EXPECT_EQ(key.FullPath(), c.key);
        EXPECT_EQ(key, Key(c.key));
    }
}

TEST(StatHelper, AStatInALevelIsAnIntPropertyOrNoneWithAnInformationLine) {
    const auto set = Set("Unit", {{"Armor.Level2", 5}});
    // Level 3 exists but holds text, so it separates "no such stat" (level 1) from "a stat of the
    // wrong type" (level 3). Both end up as not found.
    set->AddStat(std::make_shared<kel::stats::StatString>(Key("Armor.Level3"), "text"));
    EXPECT_EQ(StatHelper::StatValueInLevel(*set, Key("Armor"), 2), 5);
    StatHelper::SetStatValueInLevel(*set, Key("Armor"), 2, 8);
    EXPECT_EQ(StatHelper::StatInLevel(*set, Key("Armor"), 2)->Value(), 8);

    // Cleared so that the messages checked below stem from the lookups that follow. They name the
    // set, the stat and the full level key.
    testsupport::ClearEngineLog();
    EXPECT_EQ(StatHelper::StatInLevel(*set, Key("Armor"), 1), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Actor Unit: Stat Armor for level Armor.Level1 cannot be found!"));
    // The value form turns a failed lookup into 0, so a caller cannot tell a missing stat from one
    // that is 0 without StatInLevel.
    EXPECT_EQ(StatHelper::StatValueInLevel(*set, Key("Armor"), 3), 0) << "no int property";
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Actor Unit: Stat Armor for level Armor.Level3 cannot be found!"));
    // Writing to a missing level drops the value; the setter does not create the stat.
    StatHelper::SetStatValueInLevel(*set, Key("Armor"), 1, 3);
    EXPECT_FALSE(set->HasProperty(Key("Armor.Level1")));
}

// Subtracts the second set from the first and counts a missing stat as 0: x is 5 - 3 = 2, y is 2 -
// 0 = 2, z is 0 - 4 = -4. Stats of the first set come first, then those found in the second alone,
// and the result takes the id of the first.
TEST(StatHelper, IntDiffSubtractsInTheOrderOfBothSets) {
    const auto a = Set("A", {{"x", 5}, {"y", 2}});
    const auto b = Set("B", {{"x", 3}, {"z", 4}});
    const auto all = StatHelper::IntDiff(*a, *b, [](std::int32_t) { return true; });
    EXPECT_EQ(all->Id(), Key("A"));
    EXPECT_EQ(Texts(*all), (std::vector<std::string>{"x=2", "y=2", "z=-4"}));
    // The predicate receives the difference, not either operand, and decides whether it is kept.
    // Here z = -4 is dropped.
    const auto positive = StatHelper::IntDiff(*a, *b, [](std::int32_t a_d) { return a_d > 0; });
    EXPECT_EQ(Texts(*positive), (std::vector<std::string>{"x=2", "y=2"}));

    // Stats that are no int stats are passed over on both sides; differences wrap around.
    a->AddStat(std::make_shared<kel::stats::StatString>(Key("name"), "A"));
    const auto low = Set("Low", {{"x", std::numeric_limits<std::int32_t>::min()}});
    // The sets are swapped, so a is now subtracted. The smallest int less 5 wraps to 2147483643, y
    // is missing in "Low" and gives 0 - 2 = -2, and "name" leaves no entry.
    const auto wrapped = StatHelper::IntDiff(*low, *a, [](std::int32_t) { return true; });
    EXPECT_EQ(Texts(*wrapped), (std::vector<std::string>{"x=2147483643", "y=-2"}));
}

TEST(StatHelper, AbsAndShallowCopy) {
    const auto set =
        Set("S", {{"a", -3}, {"b", 4}, {"c", std::numeric_limits<std::int32_t>::min()}});
    // Changes the stats in place. The smallest int has no positive counterpart in 32 bits, so it
    // becomes the largest one, 2147483647, and does not stay negative.
    StatHelper::Abs(*set);
    EXPECT_EQ(Texts(*set), (std::vector<std::string>{"a=3", "b=4", "c=2147483647"}));

    // The key list names what to leave out, so a and c remain.
    const auto copy = StatHelper::ShallowCopy(*set, {Key("b")});
    EXPECT_EQ(copy->Id(), Key("S"));
    ASSERT_EQ(copy->Stats().size(), 2U);
    EXPECT_EQ(copy->Stats()[0], set->Stats()[0]) << "the same stat objects";
    // The shared stat now names the copy as its owner although the source set still holds it.
    // Making a shallow copy thus affects the stats of the source.
    EXPECT_EQ(copy->Stats()[0]->Owner(), static_cast<kel::basic::ISignalPublisher*>(copy.get()));
    EXPECT_EQ(StatHelper::ShallowCopy(*set)->Stats().size(), 3U);
}

// The difference is next less current, 5 - 2 = 3, the reverse of IntDiff's first less second. A
// null set counts as one without stats, so 0 - 5 = -5.
TEST(StatHelper, PropertyDiffsCountWhatIsMissingAsZero) {
    const auto current = Set("Current", {{"Range", 2}});
    const auto next = Set("Next", {{"Range", 5}});
    EXPECT_EQ(StatHelper::IntPropertyDiff(Key("Range"), current.get(), next.get()), 3);
    EXPECT_EQ(StatHelper::IntPropertyDiff(Key("Range"), next.get(), nullptr), -5);
    EXPECT_EQ(StatHelper::IntPropertyDiff(Key("Damage"), current.get(), next.get()), 0);

    const auto shown = KObject::Make<StatSet>(Key("Shown"));
    StatHelper::AddIntPropertyDiff(Key("Range"), current.get(), next.get(), *shown);
    // Damage is in neither set, so its difference is 0 and no stat is added; "Shown" ends up with
    // Range alone.
    StatHelper::AddIntPropertyDiff(Key("Damage"), current.get(), next.get(), *shown);
    EXPECT_EQ(Texts(*shown), (std::vector<std::string>{"Range=3"}));
}

}  // namespace
