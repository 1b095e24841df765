// Units as models: what the constructor adds, armour as the damage store, action points,
// levels, Rad cost and abilities.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::IntStatSet;
using battlefieldtest::MakeUnit;
using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::Constants;
using kel::game::unit::Ability;
using kel::game::unit::Actor;
using kel::structure::Key;

// The unit is made directly, with two slots, a null last argument and no stat set added, so the
// values read below are those a bare unit starts with.
TEST(Actor, TheConstructorAddsTheUnitsPropertiesStatsAndDeathSignal) {
    const auto unit = KObject::Make<Actor>(Key("Gladius.0"), Key("Council.Gladius"),
                                           std::vector{Slot("Arm"), Slot("Back")}, nullptr);
    EXPECT_EQ(unit->UnitType(), Key("Council.Gladius"));
    EXPECT_EQ(unit->Property<Key>(Key("UnitType"))->Value(), Key("Council.Gladius"));
    EXPECT_EQ(unit->Name(), Key::Null());
    EXPECT_EQ(unit->Level(), 1);
    EXPECT_EQ(unit->Action(), 0);
    EXPECT_EQ(unit->CurrentAction(), 0);
    EXPECT_EQ(unit->Armor(), 0);
    EXPECT_EQ(unit->AbilityCount(), 0);
    EXPECT_EQ(unit->CurrentSlot(), nullptr);
    EXPECT_EQ(unit->CurrentNode(), nullptr);
    EXPECT_FALSE(unit->CurrentPath().has_value());
    EXPECT_TRUE(unit->HasProperty(Key("NodeSlot")));
    EXPECT_TRUE(unit->HasSignal(kel::game::unit::Keys::States().Died));
    EXPECT_EQ(unit->Faction(), nullptr);
    EXPECT_EQ(unit->UnitConfiguration(), nullptr);
    std::vector<std::string> stats;
    for (const auto& stat : unit->Stats()) {
        stats.push_back(stat->Id().FullPath());
    }
    // Comparing the whole vector fixes the number of these stats and their order as well as their
    // names. Action is not among them, yet reads as 0 above.
    EXPECT_EQ(stats, (std::vector<std::string>{"Armor", "Ability.Count", "Range"}));

    std::vector<kel::game::crafting::SlotIdPtr> slots = unit->SupportedSlots();
    ASSERT_EQ(slots.size(), 2u);
    slots.clear();
    EXPECT_EQ(unit->SupportedSlots().size(), 2u) << "a copy";
    EXPECT_TRUE(unit->SupportsSlot(Slot("Back")));
    EXPECT_FALSE(unit->SupportsSlot(Slot("Leg")));
    EXPECT_FALSE(unit->SupportsSlot(nullptr));
}

// Armour is not lowered in place: the stat sets give the full value, and damage is kept as a raw
// value of 0 or less added to it. With 5 from Plating, 3 damage makes the raw value -3 and Armor()
// 2.
TEST(Actor, ArmourHoldsTheDamageAsANegativeRawValue) {
    const auto unit = MakeUnit("Unit", {});
    ASSERT_TRUE(unit->AddStatSet(IntStatSet("Plating", {{"Armor", 5}})));
    EXPECT_EQ(unit->Armor(), 5);
    EXPECT_FALSE(unit->HasDamage());
    // The raw value is still 0 here, and repair stops at 0; otherwise an undamaged unit would rise
    // to 9.
    unit->RepairDamage(4);
    EXPECT_EQ(unit->Armor(), 5) << "repair never adds armour";
    unit->AddDamage(3);
    EXPECT_EQ(unit->Armor(), 2);
    EXPECT_TRUE(unit->HasDamage());
    EXPECT_FALSE(unit->IsDead());
    unit->RepairDamage(5);
    EXPECT_EQ(unit->Armor(), 5) << "raw -3 repaired by 5 gives 0";
    EXPECT_FALSE(unit->HasDamage());
    unit->AddDamage(5);
    // Armour of exactly 0 already counts as dead.
    EXPECT_TRUE(unit->IsDead());
    // Damage and repair at the integer limits stay in range.
    unit->AddDamage(2147483647);
    unit->AddDamage(2147483647);
    EXPECT_TRUE(unit->IsDead());
    // Two repairs are needed: from the lowest integer, -2147483648, one repair of 2147483647 still
    // leaves -1. The second brings the raw value to 0 and stops there, so the full 5 shows again.
    unit->RepairDamage(2147483647);
    unit->RepairDamage(2147483647);
    EXPECT_EQ(unit->Armor(), 5);
}

TEST(Actor, TheArmourOfTheCurrentLevelCountsThroughTheConverter) {
    // The constants are set without an object and so are shared between tests; a test that levels
    // a unit up sets them first instead of relying on what ran before it.
    Constants::Init(3, 4);
    const auto unit = MakeUnit("Unit", {}, nullptr, true);
    ASSERT_TRUE(unit->AddStatSet(IntStatSet("Unit", {{"Armor.Level1", 4}, {"Armor.Level2", 9}})));
    EXPECT_EQ(unit->Armor(), 4);
    unit->AddDamage(3);
    EXPECT_EQ(unit->Armor(), 1);
    unit->LevelUp();
    // The damage survives the level change: the raw -3 now applies to the 9 of level 2, which
    // gives 6. Only the base value is swapped.
    EXPECT_EQ(unit->Armor(), 6);
}

// Action() is the amount the stats grant, CurrentAction() what is left to spend. Adding a stat set
// raises only the first; ResetActions() copies it into the second.
TEST(Actor, ActionPointsAreSpentOnlyWhenEnoughAreLeft) {
    const auto unit = MakeUnit("Unit", {});
    EXPECT_TRUE(unit->PerformAction(0)) << "nothing to spend";
    ASSERT_TRUE(unit->AddStatSet(IntStatSet("Engine", {{"Action", 2}})));
    EXPECT_EQ(unit->Action(), 2);
    EXPECT_EQ(unit->CurrentAction(), 0);
    unit->ResetActions();
    EXPECT_EQ(unit->CurrentAction(), 2);
    // A refused action takes nothing, not even the 2 points that were there.
    EXPECT_FALSE(unit->PerformAction(3));
    EXPECT_EQ(unit->CurrentAction(), 2);
    EXPECT_TRUE(unit->PerformAction(2));
    EXPECT_EQ(unit->CurrentAction(), 0);
    // Negative amounts give points back, held to the integer range.
    EXPECT_TRUE(unit->PerformAction(-2147483647 - 1));
    // Giving back 2147483648 points to a current value of 0 would be one more than an integer can
    // hold, so the result stops at 2147483647.
    EXPECT_EQ(unit->CurrentAction(), 2147483647);
}

TEST(Actor, LevelUpStopsAtTheMaximumLevelOfTheConstants) {
    const auto unit = MakeUnit("Unit", {});
    // The counter is set up before the first LevelUp(), so a signal from a refused call would be
    // counted too.
    const battlefieldtest::SignalCounter changes(*unit, Key("Level"));
    Constants::Init(0, 0);
    unit->LevelUp();
    EXPECT_EQ(unit->Level(), 1) << "MaxLevel not set (0)";
    Constants::Init(3, 4);
    for (const int expected : {2, 3, 3, 3}) {
        unit->LevelUp();
        EXPECT_EQ(unit->Level(), expected);
    }
    // Of the five LevelUp() calls only 1 to 2 and 2 to 3 change the level. The refused ones, with
    // the maximum at 0 or already reached, raise no signal.
    EXPECT_EQ(changes.Count(), 2);
}

// The stat read is the name with the level appended: RadCost at level 2 is RadCost.Level2.
// RadCost() uses the current level, StatValueInLevel() the level it is given.
TEST(Actor, RadCostReadsThePerLevelStatAtTheCurrentLevel) {
    Constants::Init(3, 4);
    const auto unit = MakeUnit("Unit", {});
    EXPECT_EQ(unit->RadCost(), 0);
    ASSERT_TRUE(
        unit->AddStatSet(IntStatSet("Costs", {{"RadCost.Level1", 3}, {"RadCost.Level2", 5}})));
    EXPECT_EQ(unit->RadCost(), 3);
    unit->LevelUp();
    EXPECT_EQ(unit->RadCost(), 5);
    // A level without its own stat gives 0; the value of the level below is not carried up.
    EXPECT_EQ(unit->StatValueInLevel(Key("RadCost"), 3), 0);
    EXPECT_EQ(unit->StatValueInLevel(Key("RadCost"), 1), 3);
}

TEST(Actor, AbilitiesAreLimitedByTheirCountAndUniqueById) {
    const auto unit = MakeUnit("Unit", {});
    // Each call makes a new object, so two abilities with the same id are equal by id but not by
    // pointer.
    const auto make = [](const char* a_id) { return KObject::Make<Ability>(Key(a_id), nullptr); };
    const auto nuke = make("Nuke");
    EXPECT_FALSE(unit->AddAbility(nuke)) << "Ability.Count 0";
    ASSERT_TRUE(unit->AddStatSet(IntStatSet("Core", {{"Ability.Count", 2}})));
    EXPECT_EQ(unit->AbilityCount(), 2);
    EXPECT_TRUE(unit->AddAbility(nuke));
    EXPECT_EQ(nuke->Owner(), unit);
    // Only one of the two places is taken at this point, so the refusal comes from the id and not
    // from the limit. Heal still fits afterwards.
    EXPECT_FALSE(unit->AddAbility(make("Nuke"))) << "an equal ability is held";
    EXPECT_FALSE(unit->AddAbility(nullptr));
    EXPECT_TRUE(unit->AddAbility(make("Heal")));
    EXPECT_FALSE(unit->AddAbility(make("Buff"))) << "the limit is reached";

    const auto buff = make("Buff");
    // The old abilities go first, then the list is taken in order under the same rules. The second
    // Buff is skipped without using a place, Stun takes the second one, and Heal finds the limit
    // of 2 reached.
    unit->ReplaceAbilities({buff, make("Buff"), make("Stun"), make("Heal")});
    ASSERT_EQ(unit->Abilities().size(), 2u);
    // A pointer comparison: of two abilities with the same id, the first in the list is kept.
    EXPECT_EQ(unit->Abilities()[0], buff);
    EXPECT_EQ(unit->Abilities()[1]->Id(), Key("Stun"));
    EXPECT_EQ(unit->Abilities()[1]->Owner(), unit);
}

TEST(Ability, ItsConfigurationIdIsTheCategoryOfItsLinks) {
    const auto links = KObject::Make<kel::resource::ResourceLinks>(Key("Council.Nuke"));
    EXPECT_EQ(KObject::Make<Ability>(Key("Nuke.0"), links)->ConfigId(), Key("Council.Nuke"));
    // Without links the result is a key that has no value, so callers can test it with HasValue().
    EXPECT_FALSE(KObject::Make<Ability>(Key("Nuke.1"), nullptr)->ConfigId().HasValue());
}

}  // namespace
