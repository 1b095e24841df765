/*
 * Checks that a StatSet holds its stats in order as properties, owns them, and tells listeners
 * about stats that come, go or change. Adding a stat makes the set its owner and repeats the
 * stat's later changes on the set's own signal; removing it undoes both. Refused calls must leave
 * the stats untouched and send no signal, so several tests connect their Recorder only after the
 * set-up, to count nothing but the step under test.
 */
#include "core/stats/StatSet.h"

#include <gtest/gtest.h>

#include <memory>

#include "StatTestSupport.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/stats/StatInt.h"

using kel::basic::KObject;
using kel::stats::IStatPtr;
using kel::stats::StatCountChangedSignalParameter;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;
using stattest::LogHasExactly;
using stattest::Recorder;

namespace {

std::shared_ptr<StatInt> Int(const char* a_id, int a_value = 0) {
    return std::make_shared<StatInt>(Key(a_id), a_value);
}

const Key& CountChanged() {
    return kel::basic::Keys::Signal().CountChanged;
}
// Carries value changes of the held stats, whereas CountChanged tells of stats that come and go.
const Key& ChangedSignal() {
    return kel::basic::Keys::Signal().ChangedSignal;
}

// The one stat and the direction of a CountChanged argument.
void ExpectCountChange(const kel::basic::BasicSignalParameterPtr& a_argument,
                       const IStatPtr& a_stat, bool a_added, const StatSet* a_set) {
    // The cast gives null for an argument of another kind. The ASSERT then leaves only this
    // helper, and the calling test goes on.
    const auto* change = dynamic_cast<const StatCountChangedSignalParameter*>(a_argument.get());
    ASSERT_NE(change, nullptr);
    ASSERT_EQ(change->Changed().size(), 1u);
    EXPECT_EQ(change->Changed()[0], a_stat);
    EXPECT_EQ(change->Added(), a_added);
    EXPECT_EQ(change->Sender(), static_cast<const kel::basic::ISignalPublisher*>(a_set));
}

}  // namespace

TEST(StatSet, AddStatHoldsTheStatAsPropertyOwnsItAndAnnouncesIt) {
    Recorder counts;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    set->Connect(subscriber.get(), CountChanged(), counts.Slot());
    const auto value = Int("Value");
    const auto value2 = Int("Value2");

    EXPECT_TRUE(set->AddStat(value));
    EXPECT_TRUE(set->AddStat(value2));
    ASSERT_EQ(set->Stats().size(), 2u);
    EXPECT_EQ(set->Stats()[0], value);
    EXPECT_EQ(set->Stats()[1], value2);
    // The property found under the id is the stat itself and not a copy of it.
    EXPECT_EQ(set->Property(Key("Value")), value->AsProperty());
    EXPECT_TRUE(set->HasSignal(Key("Value")));
    EXPECT_EQ(value->Owner(), static_cast<kel::basic::ISignalPublisher*>(set.get()));
    ASSERT_EQ(counts.Count(), 2u);
    ExpectCountChange(counts.arguments[0], value, true, set.get());
}

TEST(StatSet, AddStatRefusesATakenIdAndNothing) {
    Recorder counts;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    const auto value = Int("Value");
    set->AddStat(value);
    set->Connect(subscriber.get(), CountChanged(), counts.Slot());

    // A different stat under a taken id is refused, and so are the held stat itself and a null
    // pointer below. The size stays 1 and no signal goes out.
    EXPECT_FALSE(set->AddStat(Int("Value")));
    EXPECT_TRUE(
        LogHasExactly("cant add property Value to Noname.StatSet; Property already present"));
    EXPECT_FALSE(set->AddStat(value));
    EXPECT_FALSE(set->AddStat(nullptr));
    EXPECT_EQ(set->Stats().size(), 1u);
    EXPECT_EQ(counts.Count(), 0u);
}

TEST(StatSet, ChangesOfHeldStatsRepeatOnChangedSignalUntilTheyAreRemoved) {
    Recorder changes;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    set->Connect(subscriber.get(), ChangedSignal(), changes.Slot());
    const auto value = Int("Value");
    const auto value2 = Int("Value2");
    set->AddStat(value);
    set->AddStat(value2);

    value->SetValue(1);
    value->SetValue(2);
    value2->SetValue(1);
    ASSERT_EQ(changes.Count(), 3u);
    // Index 1 is the second change of the first stat, from 1 to 2; the third argument comes from
    // the other stat.
    EXPECT_EQ(changes.ValueAt<int>(1), 2);
    EXPECT_EQ(changes.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(set.get()));

    EXPECT_TRUE(set->RemoveStat(value));
    // The removed stat's change is no longer repeated, but the one of the stat still held is, so
    // the count goes from 3 to 4 and not to 5.
    value->SetValue(4);
    value2->SetValue(3);
    EXPECT_EQ(changes.Count(), 4u);
}

TEST(StatSet, RemoveStatDropsTheStatGivesUpOwnershipAndAnnouncesIt) {
    Recorder counts;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    const auto value = Int("Value");
    const auto value2 = Int("Value2");
    set->AddStat(value);
    set->AddStat(value2);
    // Both adds are over by now, so the one recorded argument can only be the removal.
    set->Connect(subscriber.get(), CountChanged(), counts.Slot());

    EXPECT_TRUE(set->RemoveStat(value));
    EXPECT_FALSE(set->HasProperty(Key("Value")));
    EXPECT_FALSE(set->HasSignal(Key("Value")));
    ASSERT_EQ(set->Stats().size(), 1u);
    EXPECT_EQ(set->Stats()[0], value2);
    EXPECT_EQ(value->Owner(), nullptr);
    ASSERT_EQ(counts.Count(), 1u);
    ExpectCountChange(counts.arguments[0], value, false, set.get());

    // A second removal is logged and returns false, and it must not announce anything.
    EXPECT_FALSE(set->RemoveStat(value));
    EXPECT_TRUE(
        LogHasExactly("cant remove property Value from Noname.StatSet; Property not found"));
    EXPECT_EQ(counts.Count(), 1u);
}

TEST(StatSet, RemoveStatRefusesAStatWhoseIdAnotherStatHolds) {
    Recorder counts;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    const auto held = Int("Value", 1);
    set->AddStat(held);
    set->Connect(subscriber.get(), CountChanged(), counts.Slot());

    // This stat has the id of the held one but is another object. Removal has to compare the stats
    // themselves; going by the id alone would drop the held stat.
    EXPECT_FALSE(set->RemoveStat(Int("Value", 2)));
    EXPECT_TRUE(testsupport::EngineLogContains("another stat is held under its id"));
    EXPECT_EQ(set->Property(Key("Value")), held->AsProperty());
    ASSERT_EQ(set->Stats().size(), 1u);
    EXPECT_EQ(set->Stats()[0], held);
    EXPECT_EQ(counts.Count(), 0u);
    EXPECT_TRUE(set->RemoveStat(held));
}

TEST(StatSet, RemoveStatByIdRemovesTheFirstStatOfThatId) {
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    const auto value = Int("Value");
    // Added first so that the search by id has to pass a stat that does not match.
    set->AddStat(Int("Value2"));
    set->AddStat(value);
    EXPECT_TRUE(set->RemoveStat(Key("Value")));
    EXPECT_FALSE(set->HasProperty(Key("Value")));
    EXPECT_EQ(set->Stats().size(), 1u);

    // The log is emptied first because the check below expects no entry at all. Removal by an
    // unknown id fails silently, while removal by stat leaves a message.
    testsupport::ClearEngineLog();
    EXPECT_FALSE(set->RemoveStat(Key("Value")));
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST(StatSet, ASetThatGoesAwayGivesUpTheStatsItOwns) {
    const auto owned = Int("Value");
    const auto ownedElsewhere = Int("Value2");
    auto other = KObject::Make<StatSet>(Key("Other"));
    {
        auto set = KObject::Make<StatSet>(Key("StatSet"));
        set->AddStat(owned);
        set->AddStat(ownedElsewhere);
        // The second set takes over as owner while the first one still holds the stat.
        other->AddStat(ownedElsewhere);
    }
    EXPECT_EQ(owned->Owner(), nullptr);
    // A set going away may only clear the ownership that is still its own. Clearing it for each
    // held stat would leave this one without an owner although the other set has it.
    EXPECT_EQ(ownedElsewhere->Owner(), static_cast<kel::basic::ISignalPublisher*>(other.get()));
}

TEST(StatSet, TheTypeIsStatSetWithTheDefaultObjectName) {
    auto set = KObject::Make<StatSet>(Key("Unit"));
    // The type is the same whatever id the set was made with.
    EXPECT_EQ(set->Type().Type(), Key("StatSet"));
    EXPECT_EQ(set->Type().ObjectName().FullPath(), "Noname.StatSet");
    EXPECT_EQ(set->Id(), Key("Unit"));
}
