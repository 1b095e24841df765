// Requirements: how they follow their equipment (recompute twice, announce once), and the
// Rad cost per level of the basic requirement with its integer wrap, its single-precision
// multiply and its rounding.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battlefield/game/crafting/BasicRequirement.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatInt.h"

namespace {

using battlefieldtest::IntStats;
using battlefieldtest::MakeEquipment;
using battlefieldtest::MakePart;
using battlefieldtest::SignalCounter;
using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::BasicRequirement;
using kel::game::crafting::Equipment;
using kel::structure::Key;

// The ends of the 32-bit range serve both the wrapping rows, where kMin / 4 is -536870912, and the
// clamping cases of RadCostOf.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A requirement that counts its recomputations.
class CountingRequirement : public kel::game::crafting::Requirement {
public:
    // Counts calls of updateStats whatever caused them, whereas SignalCounter counts
    // announcements. Comparing the two tells recomputing from announcing.
    int updates = 0;

protected:
    void updateStats(const kel::basic::BasicSignalParameterPtr&) override { ++updates; }
};

// Follows the two counters through binding, a mount, an added stat and a manual update. The
// recomputations run 1, 3, 4, 5 while the announcements run 0, 1, 2, 2.
TEST(Requirement, AChangeOfTheEquipmentRecomputesTwiceAndIsAnnouncedOnce) {
    const auto requirement = KObject::Make<CountingRequirement>();
    const auto equipment = MakeEquipment("Equipment", {Slot("Slot1")}, requirement);
    EXPECT_EQ(requirement->Id(), Key("Requirement"));
    EXPECT_EQ(requirement->Equipment(), equipment.get());
    ASSERT_EQ(requirement->ConnectedKObjects().size(), 1U);
    EXPECT_EQ(kel::basic::ObjectIdentity(requirement->ConnectedKObjects().front()),
              kel::basic::ObjectIdentity(equipment.get()));
    EXPECT_EQ(requirement->updates, 1) << "once when bound";
    // Attached after the binding, so whatever was signalled while the equipment took its
    // requirement is not part of the count.
    const SignalCounter announced(*requirement, kel::basic::Keys::Signal().ChangedSignal);

    // Mounting takes the recomputations from 1 to 3, yet listeners of the requirement hear a
    // single ChangedSignal.
    ASSERT_TRUE(equipment->Mount(MakePart("Part1", {Slot("Slot1")}), Slot("Slot1")));
    EXPECT_EQ(requirement->updates, 3);
    EXPECT_EQ(announced.Count(), 1);

    // An addition to the equipment's stats is announced on "CountChanged" only.
    equipment->AddStat(std::make_shared<kel::stats::StatInt>(Key("Value"), 1));
    // One recomputation this time, from 3 to 4, because a single signal of the equipment reaches
    // the requirement. It is still passed on as one announcement.
    EXPECT_EQ(requirement->updates, 4);
    EXPECT_EQ(announced.Count(), 2);

    // ManualUpdate recomputes without raising ChangedSignal, so a caller that needs listeners to
    // know has to tell them itself.
    requirement->ManualUpdate();
    EXPECT_EQ(requirement->updates, 5);
    EXPECT_EQ(announced.Count(), 2);
}

// The equipment lists the sets it merges, and the dummy contributes none. A lookup of a Rad cost
// on such equipment finds no property at all, which differs from a cost of 0.
TEST(Requirement, TheDummyComputesNothingAndAddsNothing) {
    const auto equipment = MakeEquipment("Equipment", {Slot("Slot1")},
                                         KObject::Make<kel::game::crafting::DummyRequirement>());
    EXPECT_TRUE(equipment->Requirement()->Stats().empty());
    EXPECT_TRUE(equipment->Sets().empty());
    EXPECT_FALSE(equipment->HasProperty(Key("RadCost.Level1")));
}

// One row of the table: the stats of a single mounted part, the kind of owner, the hero flag that
// picks the coefficient, and the cost expected on each of the three levels.
struct Cost {
    const char* name;
    IntStats stats;        // the part's stats
    std::int32_t actions;  // the owner's "Action"; 0: no owner; -1: an owner without one
    bool hero;
    std::int32_t level1;
    std::int32_t level2;
    std::int32_t level3;
};

class RadCostTest : public ::testing::TestWithParam<Cost> {};

TEST_P(RadCostTest, IsComputedPerLevelFromTheMergedStats) {
    const Cost& c = GetParam();
    const auto requirement = KObject::Make<BasicRequirement>(c.hero);
    const auto equipment = MakeEquipment("Equipment", {Slot("Slot1")}, requirement);
    ASSERT_TRUE(equipment->Mount(MakePart("Part", {Slot("Slot1")}, c.stats), Slot("Slot1")));
    const auto owner = KObject::Make<kel::stats::StatComponent>(Key("Unit"));
    // Both 0 and -1 skip the stat, but -1 still passes the next condition. The equipment then has
    // an owner that lacks "Action", which is a different path from having no owner.
    if (c.actions > 0) {
        owner->AddStat(std::make_shared<kel::stats::StatInt>(Key("Action"), c.actions));
    }
    // The owner arrives after the part is mounted and nothing calls ManualUpdate, so the expected
    // costs also depend on Owned triggering a recomputation.
    if (c.actions != 0) {
        equipment->Owned(owner.get());
    }
    const std::vector<std::int32_t> expected{c.level1, c.level2, c.level3};
    const char* keys[] = {"RadCost.Level1", "RadCost.Level2", "RadCost.Level3"};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(keys[level]);
        // The same key is read from the requirement and from the equipment, since the costs must
        // be visible through the equipment's merged stats as well.
        EXPECT_EQ(requirement->Property<int>(Key(keys[level]))->Value(), expected[level]);
        EXPECT_EQ(equipment->Property<int>(Key(keys[level]))->Value(), expected[level])
            << "the equipment carries the costs";
    }
}

// The rows fit (Armor + RadGain + Damage x Range) x actions x coefficient, rounded up. Damage 3,
// Range 2 and two actions give 12 x 0.25 = 3; one action gives 1.5, so 2. Range scales damage
// alone: Armor 4 beside Range 2 still costs 1. A Range of -2 counts as 0, leaving 4 x 0.25 = 1.
// Doubling 1 << 30 wraps to kMin before the multiply, hence kMin / 4. 16777217 becomes 16777216 as
// a float, so half of it is 8388608 rather than 8388609.
INSTANTIATE_TEST_SUITE_P(
    Table, RadCostTest,
    ::testing::Values(
        Cost{"DamageTimesRangeWithTwoActions",
             {{"Damage.Level1", 3}, {"Range", 2}},
             2,
             false,
             3,
             0,
             0},
        Cost{"OneActionRoundsUp", {{"Damage.Level1", 3}, {"Range", 2}}, 1, false, 2, 0, 0},
        Cost{"NoOwnerCountsOneAction", {{"Damage.Level1", 3}, {"Range", 2}}, 0, false, 2, 0, 0},
        Cost{"AnOwnerWithoutActionsCountsOne",
             {{"Damage.Level1", 3}, {"Range", 2}},
             -1,
             false,
             2,
             0,
             0},
        Cost{"RadGainAloneForAHero", {{"RadGain.Level1", 1}}, 0, true, 1, 0, 0},
        Cost{"EveryLevelHasItsOwnStats",
             {{"Armor.Level1", 4}, {"Armor.Level2", 8}, {"Damage.Level3", 5}, {"Range", 2}},
             0,
             false,
             1,
             2,
             3},
        Cost{"ANegativeRangeCountsAsNone",
             {{"Armor.Level1", 4}, {"Damage.Level1", 3}, {"Range", -2}},
             0,
             false,
             1,
             0,
             0},
        Cost{"ANegativeCostRoundsUp", {{"Armor.Level1", -5}}, 0, false, -1, 0, 0},
        Cost{"TheProductWrapsIn32Bits", {{"Armor.Level1", 1 << 30}}, 2, false, kMin / 4, 0, 0},
        Cost{"TheSumWrapsIn32Bits",
             {{"Armor.Level1", kMax}, {"RadGain.Level1", 1}},
             0,
             false,
             kMin / 4,
             0,
             0},
        Cost{"TheValueBecomesASinglePrecisionFloat",
             {{"Armor.Level1", 16777217}},
             0,
             true,
             8388608,
             0,
             0}),
    [](const auto& a_info) { return a_info.param.name; });

// Calls the static RadCostOf directly, so equipment, owners and merging play no part. Rounding
// goes towards positive infinity: 6 x 0.25 = 1.5 becomes 2, and -5 x 0.25 = -1.25 becomes -1.
TEST(BasicRequirement, TheCostRoundsUpAndStaysInTheIntegerRange) {
    struct Case {
        std::int32_t value;
        float coefficient;
        std::int32_t cost;
    };
    // As a float, kMax is 2147483648, one above the integer range, so even a coefficient of 1
    // needs the result clamped back to kMax. Doubling kMin is clamped to kMin in the same way,
    // while half of kMax fits and gives 1073741824.
    for (const Case& c : std::vector<Case>{{12, 0.25F, 3},
                                           {6, 0.25F, 2},
                                           {-5, 0.25F, -1},
                                           {-6, 0.5F, -3},
                                           {0, 0.5F, 0},
                                           {kMax, 2.0F, kMax},
                                           {kMin, 2.0F, kMin},
                                           {kMax, 1.0F, kMax},
                                           {kMin, 1.0F, kMin},
                                           {kMax, 0.5F, 1073741824}}) {
        SCOPED_TRACE(std::to_string(c.value) + " x " + std::to_string(c.coefficient));
        EXPECT_EQ(BasicRequirement::RadCostOf(c.value, c.coefficient), c.cost);
    }
    // The flag passed to Make selects the coefficient: a hero pays half of the value, others a
    // quarter.
    EXPECT_EQ(KObject::Make<BasicRequirement>(true)->ValueCoefficient(), 0.5F);
    EXPECT_EQ(KObject::Make<BasicRequirement>(false)->ValueCoefficient(), 0.25F);
}

// Walks one requirement through its inputs with Damage 3 and Range 2. The cost goes from 0 to 2 on
// mounting (6 x 0.25 = 1.5), to 3 with a two-action owner (12 x 0.25), and back to 2 when the
// owner is taken away.
TEST(BasicRequirement, CostsFollowPartsAndOwnersAtOnce) {
    const auto requirement = KObject::Make<BasicRequirement>(false);
    const auto equipment = MakeEquipment("Equipment", {Slot("Slot1")}, requirement);
    // Looks the property up afresh on each call, so every check reads the current cost through the
    // equipment and not a value or pointer kept from before.
    const auto level1 = [&] { return equipment->Property<int>(Key("RadCost.Level1"))->Value(); };
    EXPECT_EQ(level1(), 0);
    const auto part = MakePart("Part", {Slot("Slot1")}, {{"Damage.Level1", 3}, {"Range", 2}});
    ASSERT_TRUE(equipment->Mount(part, Slot("Slot1")));
    EXPECT_EQ(level1(), 2);
    const auto owner = KObject::Make<kel::stats::StatComponent>(Key("Unit"));
    owner->AddStat(std::make_shared<kel::stats::StatInt>(Key("Action"), 2));
    equipment->Owned(owner.get());
    EXPECT_EQ(level1(), 3);
    equipment->Owned(nullptr);
    EXPECT_EQ(level1(), 2);
    // The override stands in for the owner's action count, as no owner is set at this point. With
    // four actions the value is 3 x 2 x 4 = 24, and a quarter of it is 6. ManualUpdate follows so
    // that the costs are computed with the new count.
    requirement->OverrideAction(4);
    requirement->ManualUpdate();
    EXPECT_EQ(level1(), 6);
    // Without the part the merged value is 0, and 0 times any action count still costs 0.
    ASSERT_TRUE(equipment->Unmount(part, Slot("Slot1")));
    EXPECT_EQ(level1(), 0);
}

// The cost stats exist as soon as the requirement is made, before any equipment is bound. Their
// index matches the level less one, so Stats()[0] is level 1.
TEST(BasicRequirement, HoldsItsThreeCostStatsInLevelOrder) {
    const auto requirement = KObject::Make<BasicRequirement>(false);
    ASSERT_EQ(requirement->Stats().size(), 3U);
    const char* keys[] = {"RadCost.Level1", "RadCost.Level2", "RadCost.Level3"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requirement->Stats()[i]->Id().FullPath(), keys[i]);
        // Owner() is compared as an ISignalPublisher pointer, hence the cast: a pointer to the
        // whole object and one to a base of it need not be of the same type or address.
        EXPECT_EQ(requirement->Stats()[i]->Owner(),
                  static_cast<kel::basic::ISignalPublisher*>(requirement.get()));
    }
}

}  // namespace
