/*
 * Checks how a StatComponent merges the stats of the sets added to it into one aggregate per id,
 * and how it takes them apart again. The tests build sets, add them to a component and then read
 * the merged values, the lists of stats and sets, or the change arguments caught by a Recorder.
 * Removing a set has to undo just what adding it did, so many tests walk through both directions.
 * The later ones make components members of other components, up to cycles, where the point is
 * lifetime as well as values.
 */
#include "core/stats/StatComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StatTestSupport.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/basic/Property.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatString.h"

using kel::basic::KObject;
using kel::stats::IStat;
using kel::stats::Stat;
using kel::stats::StatComponent;
using kel::stats::StatInt;
using kel::stats::StatIntMax;
using kel::stats::StatSet;
using kel::stats::StatSetPtr;
using kel::stats::StatString;
using kel::structure::Key;
using stattest::Recorder;

namespace {

std::shared_ptr<StatInt> Int(const char* a_id, int a_value = 0) {
    return std::make_shared<StatInt>(Key(a_id), a_value);
}

// The result of AddStat is not checked here, so a repeated id in the list would leave a set with
// fewer stats than were passed. Give each stat its own id.
StatSetPtr SetOf(const char* a_id, std::initializer_list<std::shared_ptr<StatInt>> a_stats) {
    auto set = KObject::Make<StatSet>(Key(a_id));
    for (const auto& stat : a_stats) {
        set->AddStat(stat);
    }
    return set;
}

// The looked-up property is dereferenced unchecked, so call this only for an id that the component
// holds as an int property.
int IntValue(const StatComponent& a_component, const char* a_id) {
    return a_component.Property<int>(Key(a_id))->Value();
}

}  // namespace

TEST(StatComponent, AddingASetMergesEveryStatAndRemovingItUnmergesThem) {
    auto set = SetOf("StatSet", {Int("Value"), Int("Value2"), Int("Value3")});
    auto component = KObject::Make<StatComponent>(Key(""));

    EXPECT_TRUE(component->AddStatSet(set));
    // A second add of the same set is refused, and the single entry in Sets further down shows
    // that it is held once.
    EXPECT_FALSE(component->AddStatSet(set));
    for (const char* id : {"Value", "Value2", "Value3"}) {
        EXPECT_TRUE(component->HasProperty(Key(id))) << id;
    }
    EXPECT_EQ(component->Stats().size(), 3u);
    ASSERT_EQ(component->Sets().size(), 1u);

    EXPECT_TRUE(component->RemoveStatSet(set));
    for (const char* id : {"Value", "Value2", "Value3"}) {
        EXPECT_FALSE(component->HasProperty(Key(id))) << id;
    }
    EXPECT_TRUE(component->Stats().empty());
    EXPECT_TRUE(component->Sets().empty());
    // Once removed, the set is no member any more, so another removal reports false.
    EXPECT_FALSE(component->RemoveStatSet(set));
}

TEST(StatComponent, MembersStatsOfOneIdSumInOneAggregate) {
    auto first = SetOf("First", {Int("Damage", 3)});
    auto second = SetOf("Second", {Int("Damage", 4)});
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    component->AddStatSet(first);
    component->AddStatSet(second);
    ASSERT_EQ(component->Stats().size(), 1u);
    // Both sets bring their own Damage stat, but the component holds one aggregate for the id,
    // which reads 3 + 4 = 7.
    EXPECT_EQ(IntValue(*component, "Damage"), 7);
    // The aggregate belongs to the component, not to either of the sets whose stats feed it.
    EXPECT_EQ(component->Stats()[0]->Owner(),
              static_cast<kel::basic::ISignalPublisher*>(component.get()));

    // This takes only the 3 of the first set out and leaves 4. The second removal empties the
    // aggregate, and its property then leaves the component as well.
    component->RemoveStatSet(first);
    EXPECT_EQ(IntValue(*component, "Damage"), 4);
    component->RemoveStatSet(second);
    EXPECT_FALSE(component->HasProperty(Key("Damage")));
}

TEST(StatComponent, AnOwnStatAddedFirstDecidesTheAggregatesKindAndGoesWithTheLastMember) {
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    // The component's own stat is in place before any set arrives, so it becomes the aggregate for
    // Armor. The sets bring plain StatInts, which would sum to 11; reading 9 shows that the
    // maximum rule of the own stat is at work.
    component->AddStat(std::make_shared<StatIntMax>(Key("Armor"), 0));
    auto light = SetOf("Light", {Int("Armor", 2)});
    auto heavy = SetOf("Heavy", {Int("Armor", 9)});
    component->AddStatSet(light);
    component->AddStatSet(heavy);
    EXPECT_EQ(IntValue(*component, "Armor"), 9);

    component->RemoveStatSet(heavy);
    EXPECT_EQ(IntValue(*component, "Armor"), 2);
    // The own stat goes with its last sub-stat, even though it came in through AddStat and not
    // through a set.
    component->RemoveStatSet(light);
    EXPECT_FALSE(component->HasProperty(Key("Armor")));
}

TEST(StatComponent, StatsAddedToOrRemovedFromAMemberFollowAtOnce) {
    Recorder counts;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    auto set = SetOf("StatSet", {Int("Value", 1)});
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    component->AddStatSet(set);
    // Connected after the set was merged, so the arrival of Value is not counted and the recorder
    // starts at zero.
    component->Connect(subscriber.get(), kel::basic::Keys::Signal().CountChanged, counts.Slot());

    const auto added = Int("Range", 5);
    // The stat is added to the set, not to the component. The component has to follow its members
    // and merge the newcomer without another AddStatSet.
    set->AddStat(added);
    EXPECT_EQ(IntValue(*component, "Range"), 5);
    EXPECT_EQ(counts.Count(), 1u);

    set->RemoveStat(added);
    EXPECT_FALSE(component->HasProperty(Key("Range")));
    EXPECT_EQ(counts.Count(), 2u);

    // A set that is no member any more is not followed.
    component->RemoveStatSet(set);
    set->AddStat(Int("Speed", 1));
    EXPECT_FALSE(component->HasProperty(Key("Speed")));
}

TEST(StatComponent, APlainPropertyTakesTheMembersValueOnceAndIsNotLinked) {
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    // Name is held as a plain property and not as a stat, so it cannot act as an aggregate with
    // sub-stats. It takes over the value when the set is added and has no tie to the stat
    // afterwards.
    component->AddProperty(
        std::make_shared<kel::basic::Property<std::string>>(Key("Name"), std::string()));
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    const auto name = std::make_shared<StatString>(Key("Name"), "a");
    set->AddStat(name);

    component->AddStatSet(set);
    EXPECT_EQ(component->Property<std::string>(Key("Name"))->Value(), "a");
    name->SetValue("b");
    EXPECT_EQ(component->Property<std::string>(Key("Name"))->Value(), "a");
    EXPECT_TRUE(component->RemoveStatSet(set));
    // The property was there before the set, so removing the set must not take it away.
    EXPECT_TRUE(component->HasProperty(Key("Name")));
}

TEST(StatComponent, ChangesOfMemberStatsReachListenersOfTheAggregateUntilTheSetIsRemoved) {
    Recorder changes;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    // Kept in a variable so that the test can change the stat after it has been merged.
    const auto value = Int("Value");
    auto set = SetOf("StatSet", {value, Int("Value2")});
    auto component = KObject::Make<StatComponent>(Key(""));
    component->AddStatSet(set);
    // An aggregate's signal goes by the id of the stat, so this listens to Value and hears nothing
    // of Value2.
    component->Connect(subscriber.get(), Key("Value"), changes.Slot());

    value->SetValue(10);
    ASSERT_EQ(changes.Count(), 1u);
    EXPECT_EQ(changes.ValueAt<int>(0), 10);
    // The argument comes from the aggregate, so it names the component as sender and not the set
    // that owns the changed stat.
    EXPECT_EQ(changes.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(component.get()));

    component->RemoveStatSet(set);  // the sub-stat's removal is a change too
    EXPECT_EQ(changes.Count(), 2u);
    value->SetValue(100);
    EXPECT_EQ(changes.Count(), 2u);

    // Added again, the set makes a new aggregate nobody listens to.
    component->AddStatSet(set);
    // The listener was tied to the aggregate that went away with the set. The new one reads 1000,
    // yet the count stays at 2.
    value->SetValue(1000);
    EXPECT_EQ(changes.Count(), 2u);
    EXPECT_EQ(IntValue(*component, "Value"), 1000);
}

TEST(StatComponent, RemovingAnAggregatePropertyByHandDoesNotMakeRemoveStatSetFail) {
    auto set = SetOf("StatSet", {Int("Value"), Int("Value2")});
    auto component = KObject::Make<StatComponent>(Key(""));
    component->AddStatSet(set);
    // The aggregate disappears while its set is still a member. The later RemoveStatSet has to
    // cope with the gap, succeed, and still clear Value2.
    EXPECT_TRUE(component->RemoveProperty(Key("Value")));
    EXPECT_FALSE(component->HasProperty(Key("Value")));
    EXPECT_TRUE(component->RemoveStatSet(set));
    EXPECT_FALSE(component->HasProperty(Key("Value2")));
}

TEST(StatComponent, AStatWithoutEmptyAggregateIsNotMergedAndTheSetStaysAMember) {
    auto set = KObject::Make<StatSet>(Key("StatSet"));
    set->AddStat(std::make_shared<Stat<float>>(Key("Speed"), 1.0F));
    set->AddStat(Int("Value", 2));
    auto component = KObject::Make<StatComponent>(Key(""));

    // The result speaks of membership only: it is true although Speed could not be merged. The
    // skipped stat is logged and does not stop Value from being merged.
    EXPECT_TRUE(component->AddStatSet(set));
    EXPECT_TRUE(stattest::LogHasExactly("cant create empty for Speed"));
    EXPECT_FALSE(component->HasProperty(Key("Speed")));
    EXPECT_EQ(IntValue(*component, "Value"), 2);
    EXPECT_EQ(component->Sets().size(), 1u);
}

TEST(StatComponent, MembershipComparesByIdAndRemovalActsOnTheHeldMember) {
    const auto value = Int("Value", 3);
    auto member = SetOf("Body", {value});
    // Another object with the same id as the member, but with the value 8, so that a mix-up of the
    // two would show in the numbers.
    auto twin = SetOf("Body", {Int("Value", 8)});
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    component->AddStatSet(member);

    EXPECT_FALSE(component->AddStatSet(twin));
    EXPECT_EQ(IntValue(*component, "Value"), 3);

    // The twin only serves to name the member. The stats of the held set are the ones to unmerge;
    // working on the twin's stats instead would leave the 3 behind in the aggregate.
    EXPECT_TRUE(component->RemoveStatSet(twin));
    EXPECT_TRUE(component->Sets().empty());
    EXPECT_FALSE(component->HasProperty(Key("Value")));
    EXPECT_EQ(value->SlotCount(), 1u);  // only its own set's repetition is left
    member->AddStat(Int("Range", 1));
    EXPECT_FALSE(component->HasProperty(Key("Range")));
}

TEST(StatComponent, ANestedComponentsChangesTravelUpToTheOuterAggregate) {
    const auto leaf = Int("Damage", 1);
    auto weapon = SetOf("Weapon", {leaf});
    // A component can itself be added where a set is expected, which is what makes nesting
    // possible.
    auto equipment = KObject::Make<StatComponent>(Key("Equipment"));
    equipment->AddStatSet(weapon);
    auto body = SetOf("Body", {Int("Damage", 10)});
    auto unit = KObject::Make<StatComponent>(Key("Unit"));
    unit->AddStatSet(body);
    unit->AddStatSet(equipment);
    EXPECT_EQ(IntValue(*unit, "Damage"), 11);

    Recorder changes;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    unit->Connect(subscriber.get(), Key("Damage"), changes.Slot());
    // The change climbs two levels: the aggregate in equipment goes from 1 to 5, and the one in
    // unit from 11 to 10 + 5 = 15. The outer listener hears of it once, with the outer sum.
    leaf->SetValue(5);
    EXPECT_EQ(IntValue(*unit, "Damage"), 15);
    ASSERT_EQ(changes.Count(), 1u);
    EXPECT_EQ(changes.ValueAt<int>(0), 15);
}

TEST(StatComponent, MergingAStatTheComponentHoldsItselfIsRefused) {
    const auto value = Int("Value", 2);
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    component->AddStat(value);
    // The set holds the very object that the component already uses as its stat for Value. Merging
    // would make that stat its own sub-stat, so it is refused and the value stays 2 instead of
    // doubling, while the set still becomes a member.
    auto set = SetOf("StatSet", {value});
    EXPECT_TRUE(component->AddStatSet(set));
    EXPECT_TRUE(testsupport::EngineLogContains("it is the stat itself or one of its parents"));
    EXPECT_EQ(IntValue(*component, "Value"), 2);
}

TEST(StatComponent, TheTypeIsStatComponent) {
    auto component = KObject::Make<StatComponent>(Key("Unit"));
    EXPECT_EQ(component->Type().Type(), Key("StatComponent"));
    EXPECT_EQ(component->Type().ObjectName().FullPath(), "Noname.StatComponent");
}

TEST(StatComponent, ComponentsAddedToEachOtherDoNotKeepEachOtherAlive) {
    auto armor = Int("Armor", 2);
    auto unit = KObject::Make<StatComponent>(Key("Unit"));
    unit->AddStat(armor);
    auto squad = KObject::Make<StatComponent>(Key("Squad"));
    squad->AddStat(Int("Range", 4));
    ASSERT_TRUE(unit->AddStatSet(squad));
    ASSERT_TRUE(squad->AddStatSet(unit));  // the back reference
    EXPECT_EQ(IntValue(*unit, "Range"), 4);
    EXPECT_EQ(IntValue(*squad, "Armor"), 2);
    // The back reference counts as a full member in the list, although it does not keep the unit
    // alive.
    EXPECT_EQ(squad->Sets().size(), 1u);

    // Held by the unit, the squad outlives its own handle.
    const std::weak_ptr<StatComponent> squadAlive = squad;
    squad.reset();
    ASSERT_FALSE(squadAlive.expired());

    const std::weak_ptr<StatComponent> unitAlive = unit;
    // The test's handle was the last owner of the unit. Its destruction also drops its hold on the
    // squad, so both go. Two owning references would have kept the pair alive for good.
    unit.reset();
    EXPECT_TRUE(unitAlive.expired());
    EXPECT_TRUE(squadAlive.expired());
}

TEST(StatComponent, AMemberHeldWeaklyThatGoesAwayLeavesTheComponent) {
    const struct {
        const char* name;
        bool bySelf;  // the component is its own member
    } cases[] = {{"two components", false}, {"a component and itself", true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto squad = KObject::Make<StatComponent>(Key("Squad"));
        squad->AddStat(Int("Range", 4));
        auto unit = KObject::Make<StatComponent>(Key("Unit"));
        unit->AddStat(Int("Armor", 2));
        if (testCase.bySelf) {
            // A component that owned itself would survive the reset of the only outside handle.
            ASSERT_TRUE(squad->AddStatSet(squad));
            squad.reset();
            continue;  // LeakSanitizer sees a component kept alive by itself
        }
        unit->AddStatSet(squad);
        squad->AddStatSet(unit);
        unit->AddStat(Int("Speed", 3));  // followed through the back reference too
        EXPECT_EQ(IntValue(*squad, "Speed"), 3);

        unit.reset();  // only the squad's back reference was left
        // The squad is still held by its own handle and has to notice the loss. Both Armor, merged
        // when the unit was added, and Speed, which followed later, must leave with the unit.
        EXPECT_TRUE(squad->Sets().empty());
        EXPECT_FALSE(squad->HasProperty(Key("Armor")));
        EXPECT_FALSE(squad->HasProperty(Key("Speed")));
    }
}
