// The level-based stat converter: mirrored per-level stats at the target's level or a fixed
// one, following stats and levels, and detaching.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::unit::LevelBasedStatConverter;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;

// A target with a signalizing "Level" (unless told otherwise) and int stats.
struct Target {
    // Without a level the a_level argument goes unused and the level member stays null, so a test
    // that passes false must not touch it.
    explicit Target(std::int32_t a_level, bool a_withLevel = true)
        : set(KObject::Make<StatSet>(Key("Target"))) {
        if (a_withLevel) {
            // The test keeps its own pointer to the property, so a later SetValue changes the very
            // object that stands in the set.
            level = std::make_shared<kel::basic::SignalizingProperty<std::int32_t>>(
                Key("Level"), a_level, set.get());
            set->AddProperty(level);
        }
    }
    // Hands the stat back so that a test can change its value or remove it later. The level is
    // part of the key, as in "Damage.Level2".
    std::shared_ptr<StatInt> Add(const char* a_key, std::int32_t a_value) const {
        auto stat = std::make_shared<StatInt>(Key(a_key), a_value);
        EXPECT_TRUE(set->AddStat(stat));
        return stat;
    }
    std::shared_ptr<StatSet> set;
    std::shared_ptr<kel::basic::SignalizingProperty<std::int32_t>> level;
};

// With a_toSelf the mirrored stats are kept in the converter, otherwise they are added to the
// target's set.
std::shared_ptr<LevelBasedStatConverter> Converter(const Target& a_target, bool a_toSelf = true,
                                                   std::vector<Key> a_keys = {Key("Damage")}) {
    return KObject::Make<LevelBasedStatConverter>(a_target.set, std::move(a_keys), 3, a_toSelf);
}

// The number -1000 stands for a missing mirrored stat. No test uses it as a stat value, so a
// missing stat fails the comparison instead of dereferencing null.
std::int32_t Mirrored(const LevelBasedStatConverter& a_converter, const char* a_key) {
    const auto stat = a_converter.MirroredStat(Key(a_key));
    return stat != nullptr ? stat->Value() : -1000;
}

TEST(LevelBasedStatConverter, MirrorsTheTargetsLevelAndKeepsTheValueWhereALevelIsMissing) {
    const Target target(2);
    target.Add("Damage.Level1", 4);
    target.Add("Damage.Level2", 6);
    const auto converter = Converter(target);
    EXPECT_EQ(converter->Id().FullPath(), "ActorLevelBasedStatConverter");
    EXPECT_EQ(Mirrored(*converter, "Damage"), 6);
    ASSERT_TRUE(converter->HasProperty(Key("Damage"))) << "kept in the converter";
    EXPECT_FALSE(target.set->HasProperty(Key("Damage")));

    // Level 3 has no stat, so the mirror stays at 6 from level 2 rather than vanishing or falling
    // to zero. The step to level 1 then shows that the converter still follows the level after
    // such a gap.
    target.level->SetValue(3);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 6) << "no Damage.Level3";
    target.level->SetValue(1);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 4);
}

TEST(LevelBasedStatConverter, FollowsValueChangesAndStatsAddedLater) {
    const Target target(1);
    // The keys are listed Armor first, while the stats arrive Damage first. The check at the end
    // expects Damage first, so the order of this list does not decide the order of the mirrored
    // stats.
    const auto converter = Converter(target, true, {Key("Armor"), Key("Damage")});
    EXPECT_EQ(converter->MirroredStat(Key("Damage")), nullptr) << "nothing to mirror yet";
    const auto damage = target.Add("Damage.Level1", 3);
    target.Add("Armor.Level1", 8);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 3);
    EXPECT_EQ(Mirrored(*converter, "Armor"), 8);
    damage->SetValue(5);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 5);
    // The mirrored stats stand in the converter in the order of their keys.
    ASSERT_EQ(converter->Stats().size(), 2u);
    EXPECT_EQ(converter->Stats()[0]->Id().FullPath(), "Damage");
    EXPECT_EQ(converter->Stats()[1]->Id().FullPath(), "Armor");
}

TEST(LevelBasedStatConverter, AnOverrideFixesTheLevelUntilItIsLifted) {
    const Target target(2);
    target.Add("Damage.Level1", 4);
    target.Add("Damage.Level2", 6);
    const auto converter = Converter(target);
    // The target is at level 2, so a mirror of 4 can only come from the fixed level 1.
    converter->OverrideLevel(1);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 4);
    // The level goes to 3 and back because setting 2 at once would be no change. It ends at 2,
    // where a converter without an override would show 6.
    target.level->SetValue(3);
    target.level->SetValue(2);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 4) << "level changes are ignored";
    // A level of -1 lifts the override. The mirror is read anew at once from the target's current
    // level 2, without waiting for the next level change.
    converter->OverrideLevel(-1);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 6);
}

TEST(LevelBasedStatConverter, ATargetWithoutLevelIsReadAtLevelOneAndAPlainLevelAsItIs) {
    // The 0 is ignored here, as no level property is added. Both stats exist, so the value tells
    // which level was read: 4 for level 1, 6 for level 2.
    const Target target(0, false);
    target.Add("Damage.Level1", 4);
    target.Add("Damage.Level2", 6);
    EXPECT_EQ(Mirrored(*Converter(target), "Damage"), 4);

    const Target plain(0, false);
    // This is a Property, not a SignalizingProperty, so the converter can read its 2 but has no
    // change to listen for. With only "Damage.Level2" present, reading at level 1 would give
    // -1000.
    plain.set->AddProperty(std::make_shared<kel::basic::Property<std::int32_t>>(Key("Level"), 2));
    plain.Add("Damage.Level2", 6);
    // Cleared here so that the check for an empty log covers just the converter made next.
    testsupport::ClearEngineLog();
    EXPECT_EQ(Mirrored(*Converter(plain), "Damage"), 6);
    EXPECT_TRUE(testsupport::EngineLog().empty()) << "nothing to follow, nothing to report";
}

TEST(LevelBasedStatConverter, RemovingEveryPerLevelStatRemovesTheMirroredStat) {
    for (const bool toSelf : {true, false}) {
        SCOPED_TRACE(toSelf ? "kept in the converter" : "added to the target");
        const Target target(1);
        const auto first = target.Add("Damage.Level1", 4);
        const auto second = target.Add("Damage.Level2", 6);
        const auto converter = Converter(target, toSelf);
        // The converter is itself a StatSet, so one reference serves both modes. It binds to the
        // object in use without copying it.
        const StatSet& holder = toSelf ? *converter : *target.set;
        EXPECT_TRUE(holder.HasProperty(Key("Damage")));
        // The stat of the current level goes first. The mirror outlives it because "Damage.Level2"
        // still exists under the same base key, and goes only with the last one.
        EXPECT_TRUE(target.set->RemoveStat(first));
        EXPECT_TRUE(holder.HasProperty(Key("Damage"))) << "one level is left";
        EXPECT_TRUE(target.set->RemoveStat(second));
        EXPECT_FALSE(holder.HasProperty(Key("Damage")));
        EXPECT_EQ(converter->MirroredStat(Key("Damage")), nullptr);
    }
}

TEST(LevelBasedStatConverter, APerLevelStatThatComesBackIsFollowedAgain) {
    const Target target(1);
    target.Add("Damage.Level2", 1);  // keeps the mirrored stat while level 1 is away
    const auto first = target.Add("Damage.Level1", 4);
    const auto converter = Converter(target);
    EXPECT_TRUE(target.set->RemoveStat(first));
    // A new object under the old key. The 9 shows that it was read on arrival, and the later 11
    // that the converter listens to this object and not just to the removed one.
    const auto again = target.Add("Damage.Level1", 9);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 9);
    again->SetValue(11);
    EXPECT_EQ(Mirrored(*converter, "Damage"), 11);
}

TEST(LevelBasedStatConverter, ConvertNoneOnlyDetachesAndKeepsTheTarget) {
    for (const bool toSelf : {true, false}) {
        SCOPED_TRACE(toSelf ? "kept in the converter" : "added to the target");
        const Target target(1);
        const auto damage = target.Add("Damage.Level1", 4);
        const auto converter = Converter(target, toSelf);
        // Held here because the converter drops the stat on detaching, and its value is still to
        // be read afterwards.
        const auto mirrored = converter->MirroredStat(Key("Damage"));
        converter->Convert(nullptr);
        EXPECT_EQ(converter->Target(), target.set);
        EXPECT_EQ(converter->MirroredStat(Key("Damage")), nullptr);
        EXPECT_FALSE(converter->HasProperty(Key("Damage")));
        EXPECT_FALSE(target.set->HasProperty(Key("Damage")));
        // Neither a changed value nor a new per-level stat may bring the mirror back to life: the
        // held stat stays at 4 while the source is 7.
        damage->SetValue(7);
        target.Add("Damage.Level2", 1);
        EXPECT_EQ(mirrored->Value(), 4) << "no longer followed";
        EXPECT_TRUE(converter->Stats().empty());
        converter->RemoveActor();  // detached already: nothing happens
        // Target() still returned this set after the detaching, yet converting to it must attach
        // again. A shortcut for an unchanged target would break this. The mirror starts from the
        // present 7, not from the 4 it had before.
        converter->Convert(target.set);
        EXPECT_EQ(Mirrored(*converter, "Damage"), 7);
    }
}

}  // namespace
