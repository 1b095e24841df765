// Units on the map: moves into free slots only, the death check with its repeated "Died",
// and the reset for pool reuse.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/DataTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::IntStatSet;
using battlefieldtest::MakeGear;
using battlefieldtest::MakeModifier;
using battlefieldtest::MakeUnit;
using battlefieldtest::SignalCounter;
using battlefieldtest::Slot;
using kel::game::map::NodeSlot;
using kel::game::map::Path;
using kel::structure::Key;

// Adds the key of the Died signal to the map fixture. The map is not loaded here; each test calls
// LoadMap() itself before it asks for slots.
class ActorOnMapTest : public battlefieldtest::MapTest {
protected:
    const Key& died() const { return kel::game::unit::Keys::States().Died; }
};

TEST_F(ActorOnMapTest, MovingTakesTheTargetSlotAndFreesTheOldOne) {
    const auto& map = LoadMap();
    const auto unit = MakeUnit("Unit", {});
    // Counts how often the unit reports a new slot. The three successful moves below must give
    // exactly three reports.
    const SignalCounter slotChanges(*unit, Key("NodeSlot"));
    NodeSlot* start = map.SlotAt(1, 0, 0);
    ASSERT_TRUE(unit->Move(start)) << "without a slot the unit is put there";
    EXPECT_EQ(unit->CurrentSlot(), start);
    EXPECT_EQ(unit->CurrentNode(), map.NodeAt(1, 0));
    EXPECT_EQ(start->Actor(), unit);
    ASSERT_TRUE(unit->CurrentPath().has_value());
    // A unit that was just put down has a path holding only its starting place, which counts as
    // length 1.
    EXPECT_EQ(unit->CurrentPath()->Lenght(), 1);

    // Starts in node 0 of lane 1 and goes through node 1 to node 2. Make() returns an optional, so
    // the result is checked before it is used.
    const std::optional<Path> path =
        Path::Make(start, std::vector{map.NodeAt(1, 1), map.NodeAt(1, 2)});
    ASSERT_TRUE(path.has_value());
    ASSERT_TRUE(unit->Move(*path));
    EXPECT_FALSE(start->Occupied());
    // The path names nodes only; the unit ends in slot 0 of the last one.
    EXPECT_EQ(unit->CurrentSlot(), map.SlotAt(1, 2, 0));
    EXPECT_EQ(map.SlotAt(1, 2, 0)->Actor(), unit);
    EXPECT_FALSE(map.SlotAt(1, 1, 0)->Occupied()) << "slots between are not touched";
    // The move distance counts steps and not places: three nodes, two steps.
    EXPECT_EQ(unit->CurrentPath()->MoveDistance(), 2);

    // A move within the same node counts as a full move. The new path starts at slot 0, which the
    // unit is leaving.
    ASSERT_TRUE(unit->Move(map.SlotAt(1, 2, 2)));
    EXPECT_EQ(unit->CurrentPath()->Start(), map.SlotAt(1, 2, 0));
    EXPECT_EQ(slotChanges.Count(), 3);
}

TEST_F(ActorOnMapTest, MovingIntoAnOccupiedSlotItsOwnIncludedIsRefused) {
    const auto& map = LoadMap();
    const auto unit = MakeUnit("Unit", {});
    const auto other = MakeUnit("Other", {});
    ASSERT_TRUE(unit->Move(map.SlotAt(0, 0, 0)));
    ASSERT_TRUE(other->Move(map.SlotAt(0, 1, 1)));
    struct Case {
        const char* name;
        NodeSlot* target;
        const char* message;
    };
    // A unit's own slot is occupied by the unit itself, so staying in place is refused like any
    // other filled slot and with the same message.
    for (const Case& c : {Case{"another unit's", map.SlotAt(0, 1, 1),
                               "Actor Unit can not occupy node slot Slot1; it is not free"},
                          Case{"its own", map.SlotAt(0, 0, 0),
                               "Actor Unit can not occupy node slot Slot0; it is not free"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(unit->Move(c.target));
        EXPECT_EQ(datatest::LogLines("Error", "Unit", c.message), 1u);
        // A refused move must leave both units and both slots as they were, so the old slot may
        // not be freed before the target has been accepted.
        EXPECT_EQ(unit->CurrentSlot(), map.SlotAt(0, 0, 0));
        EXPECT_EQ(map.SlotAt(0, 0, 0)->Actor(), unit);
        EXPECT_EQ(map.SlotAt(0, 1, 1)->Actor(), other);
    }
}

TEST_F(ActorOnMapTest, APathWhoseTargetSlotIsGoneIsRefused) {
    const auto& map = LoadMap();
    const auto unit = MakeUnit("Unit", {});
    ASSERT_TRUE(unit->Move(map.SlotAt(0, 0, 0)));
    const auto path = kel::game::map::Path::Make(map.SlotAt(0, 0, 0), map.SlotAt(0, 1, 0));
    ASSERT_TRUE(path.has_value());
    // The slot is destroyed after the path was made, so the move meets a path that was valid when
    // it was built but whose target no longer exists.
    Engine().DestroyImmediate(&map.SlotAt(0, 1, 0)->Object());
    EXPECT_FALSE(unit->Move(*path));
    // There is no slot left to take a name from, so the message has nothing between "slot" and the
    // semicolon.
    EXPECT_EQ(
        datatest::LogLines("Error", "Unit", "Actor Unit can not occupy node slot ; it is not free"),
        1u);
    EXPECT_EQ(unit->CurrentSlot(), map.SlotAt(0, 0, 0));
}

TEST_F(ActorOnMapTest, TheDeathCheckOfEachCallFreesTheSlotAndEmitsDiedEveryTime) {
    const auto& map = LoadMap();
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*kill)(kel::game::unit::Actor&);
    };
    const std::vector<Case> cases = {
        {"AddDamage", [](kel::game::unit::Actor& a_unit) { a_unit.AddDamage(4); }},
        {"AddModifier",
         [](kel::game::unit::Actor& a_unit) {
             // The modifier takes the whole armour away: 4 - 4 = 0, without any damage being
             // dealt.
             a_unit.AddModifier(MakeModifier("Shred", 2, {{"Armor.Modify", -4}}));
         }},
        {"DepleteModifier",
         [](kel::game::unit::Actor& a_unit) {
             // The shield lifts the armour to 4 + 6 = 10, so 6 damage leaves 4. When it runs out,
             // 4 - 6 = -2 and the unit dies by the depletion alone.
             a_unit.AddModifier(MakeModifier("Shield", 1, {{"Armor.Modify", 6}}));
             a_unit.AddDamage(6);
             // Makes sure that the damage has not killed the unit already; otherwise the case
             // would not test DepleteModifier().
             ASSERT_FALSE(a_unit.IsDead());
             a_unit.DepleteModifier();
         }},
    };
    int lane = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unit = MakeUnit("Unit", {}, nullptr, true);
        ASSERT_TRUE(unit->AddStatSet(IntStatSet("Hull", {{"Armor.Level1", 4}})));
        // Each case takes a lane of its own, 0 to 2, because the slot stays occupied by the second
        // unit when a case ends.
        NodeSlot* slot = map.SlotAt(lane++, 2, 1);
        ASSERT_TRUE(unit->Move(slot));
        // The local counter hides the fixture method of the same name, hence the call through
        // this.
        const SignalCounter died(*unit, this->died());
        c.kill(*unit);
        EXPECT_TRUE(unit->IsDead());
        EXPECT_EQ(died.Count(), 1);
        EXPECT_FALSE(slot->Occupied());
        // The link is cut on one side only: the slot is free for others while the dead unit goes
        // on naming it.
        EXPECT_EQ(unit->CurrentSlot(), slot) << "still names the slot it died in";

        // A unit that took the slot since is not thrown out by a repeated death check.
        const auto next = MakeUnit("Next", {});
        ASSERT_TRUE(next->Move(slot));
        // Three more calls, each with its own death check, raise the count from 1 to 4. Damage is
        // not required: the modifier has no stats at all.
        unit->AddDamage(1);
        unit->AddModifier(MakeModifier("Again", 1, {}));
        unit->DepleteModifier();
        EXPECT_EQ(died.Count(), 4);
        // The dead unit still names this slot, so a check that freed it blindly would remove the
        // new occupant.
        EXPECT_EQ(slot->Actor(), next);
    }
}

TEST_F(ActorOnMapTest, AUnitWithoutArmourIsDeadButDiesOnlyAtItsFirstCheck) {
    LoadMap();
    const auto unit = MakeUnit("Unit", {});
    const SignalCounter died(*unit, this->died());
    // IsDead() only looks at the armour, which is 0 without any stat set. Asking sends no signal.
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(died.Count(), 0);
    // Damage of 0 changes nothing but still runs the check, and that is what sends Died.
    unit->AddDamage(0);
    EXPECT_EQ(died.Count(), 1);
}

TEST_F(ActorOnMapTest, ResetReturnsAPooledUnitToItsUnbuiltState) {
    const auto& map = LoadMap();
    kel::game::crafting::Constants::Init(3, 4);
    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player0());
    const auto unit = MakeUnit("Unit", {Slot("Arm")}, side, true);
    ASSERT_TRUE(unit->AddStatSet(
        IntStatSet("Hull", {{"Armor.Level1", 9}, {"Action", 2}, {"Ability.Count", 1}})));
    const auto gun = MakeGear("Gun", {Slot("Arm")}, {{"Damage.Level1", 3}});
    ASSERT_TRUE(unit->Mount(gun, Slot("Arm")));
    const auto ability = kel::basic::KObject::Make<kel::game::unit::Ability>(Key("Nuke"), nullptr);
    ASSERT_TRUE(unit->AddAbility(ability));
    unit->SetName(Key("Gladius"));
    // Connected before the reset, so the last check can show whether the connection outlives it.
    const SignalCounter died(*unit, this->died());
    NodeSlot* slot = map.SlotAt(1, 1, 0);
    ASSERT_TRUE(unit->Move(slot));
    // From here on every value that Reset() must restore is moved away from its starting point;
    // otherwise the checks could pass without the reset doing anything.
    unit->LevelUp();
    unit->ResetActions();
    unit->AddDamage(2);
    const auto boost = MakeModifier("Boost", 3, {{"Damage.Modify", 10}});
    unit->AddModifier(boost);
    // The modifier would last three depletions, so a Completed signal after the reset cannot come
    // from its normal end.
    const SignalCounter boostCompleted(*boost, Key("Completed"));
    // The gun's own 3 plus the boost of 10.
    ASSERT_EQ(gun->Damage(1), 13);

    unit->Reset();
    EXPECT_EQ(unit->Level(), 1);
    EXPECT_FALSE(unit->HasDamage());
    EXPECT_EQ(unit->Armor(), 9);
    EXPECT_EQ(unit->CurrentAction(), 0);
    // The unit forgets its slot, but the slot still holds the unit. Freeing the slot is left to
    // whoever calls Reset().
    EXPECT_EQ(unit->CurrentSlot(), nullptr);
    EXPECT_EQ(slot->Actor(), unit) << "the slot itself is not freed";
    EXPECT_TRUE(unit->Modifier().empty());
    EXPECT_EQ(boostCompleted.Count(), 1);
    EXPECT_TRUE(boost->Depleted());
    // The boost is gone from the weapon as well, not just from the unit's list: 13 - 10 = 3.
    EXPECT_EQ(gun->Damage(1), 3);
    // What stays.
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun);
    EXPECT_EQ(unit->Weapons().size(), 1u);
    EXPECT_EQ(unit->Abilities(), std::vector<kel::game::unit::AbilityPtr>{ability});
    EXPECT_EQ(unit->Name(), Key("Gladius"));
    EXPECT_EQ(unit->Faction(), side);
    // The path stays even though the current slot is null, so a path is no sign that the unit
    // stands on the map.
    EXPECT_TRUE(unit->CurrentPath().has_value());
    // The action stat comes from the hull and stays at 2, while the current action count above
    // went to 0.
    EXPECT_EQ(unit->Action(), 2);
    // Exactly the full armour of 9, so the unit dies here only. A count of 1 also shows that the
    // reset itself sent no Died.
    unit->AddDamage(9);
    EXPECT_EQ(died.Count(), 1) << "the Died connections stay";
}

}  // namespace
