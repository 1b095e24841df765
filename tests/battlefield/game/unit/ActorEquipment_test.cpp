// Units carrying equipment: mounting with its refusals, unmounting, mount extenders, weapons,
// modifiers on every weapon, and squads with their merged weapon.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/MountInterfaces.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/MultiActor.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "data/DataTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::IntValue;
using battlefieldtest::MakeGear;
using battlefieldtest::MakeModifier;
using battlefieldtest::MakeUnit;
using battlefieldtest::Slot;
using kel::game::crafting::Armor;
using kel::game::crafting::EquipmentPtr;
using kel::game::crafting::Weapon;
using kel::game::unit::Actor;
using kel::game::unit::MultiActor;
using kel::structure::Key;

// The one warning shared by all refusals of a mount, whatever the reason. The text is compared
// with the log, so the leading blank and the spelling belong to it.
const char* const kNotAdded =
    " Actor Unit equipment cannot be added; Slot not supported or Requirements not fullfilled";

// Equipment that brings slots of its own.
class Pack : public kel::game::crafting::Equipment, public kel::game::crafting::IMountExtender {
public:
    using Equipment::Equipment;
};

TEST(ActorMount, AMountMergesTheStatsListsTheWeaponAndOwnsTheEquipment) {
    const auto unit = MakeUnit("Unit", {Slot("Arm")});
    const auto gun = MakeGear("Gun", {Slot("Arm")}, {{"Damage.Level1", 3}, {"Range", 2}});
    // The counter is connected before the mount, so the changes it counts can come only from the
    // calls that follow.
    const battlefieldtest::SignalCounter changes(*unit, kel::basic::Keys::Signal().ChangedSignal);
    ASSERT_TRUE(unit->Mount(gun, Slot("Arm")));
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun);
    EXPECT_EQ(gun->Owner(), unit.get());
    EXPECT_EQ(unit->Equipments(), std::vector<EquipmentPtr>{gun});
    // The gun is in both lists: every mounted piece is an equipment, and a weapon is listed as a
    // weapon as well.
    EXPECT_EQ(unit->Weapons(), std::vector<kel::game::crafting::WeaponPtr>{gun});
    // The stats are read from the unit here and not from the gun, which shows that the gun's
    // values were merged into it.
    EXPECT_EQ(IntValue(*unit, "Damage.Level1"), 3);
    EXPECT_EQ(IntValue(*unit, "Range"), 2);
    // How many signals one mount sends is left open; at least one is required.
    EXPECT_GT(changes.Count(), 0);

    // The plate would fit Arm or Chest, while the unit offers Arm only. A slot must be supported
    // by both sides, so asking for Chest fails although Arm is common to them.
    const auto plate = MakeGear<Armor>("Plate", {Slot("Arm"), Slot("Chest")}, {{"Range", 5}});
    ASSERT_TRUE(unit->AddStatSet(battlefieldtest::IntStatSet("Socket", {})));
    EXPECT_FALSE(unit->Mount(plate, Slot("Chest"))) << "the unit does not offer the slot";
    EXPECT_EQ(unit->Weapons().size(), 1u);
}

TEST(ActorMount, RefusalsWarnTaggedWithTheUnitAndChangeNothing) {
    struct Case {
        const char* name;
        EquipmentPtr equipment;
        const char* slot;
    };
    const auto unit = MakeUnit("Unit", {Slot("Arm"), Slot("Leg")});
    // Fills Arm so that one of the cases finds it occupied. It also gives the state of one
    // equipment, one weapon and one stat set that each refusal has to leave as it is.
    ASSERT_TRUE(unit->Mount(MakeGear("Gun", {Slot("Arm")}), Slot("Arm")));
    // Each row breaks a single condition. Gun2 fits Back but the unit has no such slot, Gun3 is
    // asked into a slot it does not name, Gun4 would fit but Arm is filled, and the last row
    // offers nothing to a free slot.
    const std::vector<Case> cases = {
        {"a slot the unit lacks", MakeGear("Gun2", {Slot("Back")}), "Back"},
        {"a slot the equipment lacks", MakeGear("Gun3", {Slot("Arm")}), "Leg"},
        {"a filled slot", MakeGear("Gun4", {Slot("Arm")}), "Arm"},
        {"no equipment", nullptr, "Leg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ClearEngineLog();
        // Counted before the call and compared afterwards, so each refusal must write exactly one
        // warning.
        const std::size_t before = datatest::LogLines("Warning", "Unit", kNotAdded);
        EXPECT_FALSE(unit->Mount(c.equipment, Slot(c.slot)));
        EXPECT_EQ(datatest::LogLines("Warning", "Unit", kNotAdded), before + 1);
        EXPECT_EQ(unit->Equipments().size(), 1u);
        EXPECT_EQ(unit->Weapons().size(), 1u);
        // The mounted gun was made without any stats and still accounts for one set, so the number
        // of sets follows the number of mounted pieces.
        EXPECT_EQ(unit->Sets().size(), 1u);
        // The row without equipment has no owner to look at.
        if (c.equipment != nullptr) {
            EXPECT_EQ(c.equipment->Owner(), nullptr);
        }
    }
    // Leg was the target of two refused mounts and must still be empty.
    EXPECT_EQ(unit->Slot(Slot("Leg")), nullptr);
}

TEST(ActorMount, UnmountTakesOutOnlyTheSlotsOwnContent) {
    const auto unit = MakeUnit("Unit", {Slot("Arm"), Slot("Leg")});
    const auto gun = MakeGear("Gun", {Slot("Arm")}, {{"Damage.Level1", 3}});
    ASSERT_TRUE(unit->Mount(gun, Slot("Arm")));

    testsupport::ClearEngineLog();
    // Both failures return false but differ in the log: an empty slot stays silent, while a slot
    // that holds something else gives a warning.
    EXPECT_FALSE(unit->Unmount(gun, Slot("Leg"))) << "an empty slot";
    EXPECT_TRUE(testsupport::EngineLog().empty()) << "without a message";

    // The other piece would fit Arm and the slot is filled, so the only thing wrong is that it is
    // not the piece mounted there.
    const auto other = MakeGear("Other", {Slot("Arm")});
    EXPECT_FALSE(unit->Unmount(other, Slot("Arm")));
    EXPECT_EQ(datatest::LogLines("Warning", "Unit", "Actor Unit Equipment Other cannot be removed"),
              1u);
    EXPECT_EQ(unit->Slot(Slot("Arm")), gun) << "the content stays";
    EXPECT_EQ(IntValue(*unit, "Damage.Level1"), 3);

    ASSERT_TRUE(unit->Unmount(gun, Slot("Arm")));
    EXPECT_EQ(unit->Slot(Slot("Arm")), nullptr);
    EXPECT_EQ(gun->Owner(), nullptr);
    EXPECT_TRUE(unit->Equipments().empty());
    EXPECT_TRUE(unit->Weapons().empty());
    // The gun was the only source of this stat, so the property disappears altogether and does not
    // remain with the value 0.
    EXPECT_FALSE(unit->HasProperty(Key("Damage.Level1")));
    // Mounting the same gun again works only if the first unmount cleared both the slot and the
    // owner.
    EXPECT_TRUE(unit->Mount(gun, Slot("Arm"))) << "the slot can be filled again";
}

TEST(ActorMount, AMountExtendersSlotsComeAndGoWithIt) {
    const auto unit = MakeUnit("Unit", {Slot("Back")});
    // The pack names two slots: Back is where it is mounted, and Pod is the one it adds to the
    // unit.
    const auto pack = kel::basic::KObject::Make<Pack>(
        Key("Pack"), std::vector{Slot("Back"), Slot("Pod")}, nullptr, nullptr, nullptr);
    const auto pod = MakeGear("Pod", {Slot("Pod")});
    // The same pod and the same call succeed a few lines later. The only difference is the mounted
    // pack.
    EXPECT_FALSE(unit->Mount(pod, Slot("Pod")));
    ASSERT_TRUE(unit->Mount(pack, Slot("Back")));
    EXPECT_TRUE(unit->SupportsSlot(Slot("Pod")));
    ASSERT_TRUE(unit->Mount(pod, Slot("Pod")));
    // The pod goes out before the pack, because the pack is what provides its slot.
    ASSERT_TRUE(unit->Unmount(pod, Slot("Pod")));
    ASSERT_TRUE(unit->Unmount(pack, Slot("Back")));
    EXPECT_FALSE(unit->SupportsSlot(Slot("Pod")));
    const auto slots = unit->SupportedSlots();
    // The pack names Back as well, yet the unit's own Back has to survive when the pack leaves.
    // Taking out every slot with a matching id would leave the unit with none.
    ASSERT_EQ(slots.size(), 1u) << "one occurrence of each extra slot left again";
    EXPECT_EQ(slots[0]->Id(), Key("Back"));
}

// A unit that takes no weapon.
class Unarmed : public Actor {
public:
    using Actor::Actor;

protected:
    // Mount() asks this hook when the equipment is a weapon. Returning false makes the whole mount
    // fail even though the slot fits and is free.
    bool mountWeapon(const kel::game::crafting::WeaponPtr&) override { return false; }
};

TEST(ActorMount, ARefusedWeaponIsTakenOutOfTheListAndTheStatsAgain) {
    const auto unit = MakeUnit<Unarmed>("Unit", {Slot("Arm")});
    const auto gun = MakeGear("Gun", {Slot("Arm")}, {{"Damage.Level1", 3}});
    // The hook refuses a mount whose slot checks would pass. The checks below cover each trace it
    // could leave: the equipment list, the stat sets, the merged property, the slot and the owner.
    EXPECT_FALSE(unit->Mount(gun, Slot("Arm")));
    EXPECT_TRUE(testsupport::EngineLogContains("Actor Unit cannot mount weapon Gun"));
    EXPECT_TRUE(unit->Equipments().empty());
    EXPECT_TRUE(unit->Sets().empty());
    EXPECT_FALSE(unit->HasProperty(Key("Damage.Level1")));
    EXPECT_EQ(unit->Slot(Slot("Arm")), nullptr);
    EXPECT_EQ(gun->Owner(), nullptr);
}

TEST(ActorMount, ASquadRefusesASecondWeaponOfTheSameIdAndKeepsTheFirst) {
    const auto squad = MakeUnit<MultiActor>("Squad", {Slot("A"), Slot("B")});
    const auto first = MakeGear("Gun", {Slot("A")}, {{"Damage.Level1", 3}});
    // The second gun has its own free slot and differs in damage, so the equal id is the only
    // reason for a refusal.
    const auto second = MakeGear("Gun", {Slot("B")}, {{"Damage.Level1", 4}});
    ASSERT_TRUE(squad->Mount(first, Slot("A")));
    EXPECT_FALSE(squad->Mount(second, Slot("B")));
    // The warning carries the tag MultiActor and not the id of the squad, which appears only in
    // the text.
    EXPECT_EQ(datatest::LogLines("Warning", "MultiActor", "Actor Squad cannot mount weapon Gun"),
              1u);
    EXPECT_EQ(squad->Equipments(), std::vector<EquipmentPtr>{first});
    EXPECT_EQ(squad->Slot(Slot("B")), nullptr);
    // The value stays 3. Had the refused gun been left in the sum, it would be 3 + 4 = 7.
    EXPECT_EQ(IntValue(*squad, "Damage.Level1"), 3) << "the first weapon's stats stay";
    // The merged weapon is checked on its own, since it has stats besides those of the squad.
    EXPECT_EQ(IntValue(*squad->MergedWeapon(), "Damage.Level1"), 3);
}

TEST(ActorModifier, ModifiersGoOnEveryWeaponAndDepleteFromTheLastToTheFirst) {
    const auto unit = MakeUnit("Unit", {Slot("A"), Slot("B")}, nullptr, true);
    const auto left = MakeGear("Left", {Slot("A")}, {{"Damage.Level1", 1}});
    const auto right = MakeGear("Right", {Slot("B")}, {{"Damage.Level1", 10}});
    ASSERT_TRUE(unit->Mount(left, Slot("A")));
    ASSERT_TRUE(unit->Mount(right, Slot("B")));
    // The number after the name is how many depletions a modifier lasts. First and Third end with
    // the first one, and Second has one left.
    const auto first = MakeModifier("First", 1, {{"Damage.Modify", 100}});
    const auto second = MakeModifier("Second", 2, {{"Damage.Modify", 1000}});
    const auto third = MakeModifier("Third", 1, {{"Armor.Modify", 5}});
    // Collects the ids in the order in which the Completed signals arrive. The connected lambda
    // writes to this vector by reference, so it has to live as long as the connections are used.
    std::vector<std::string> completed;
    const auto listener = kel::basic::KObject::Make<battlefieldtest::Listener>();
    for (const auto& modifier : {first, second, third}) {
        modifier->Connect(
            listener.get(), kel::basic::Keys::Signal().Completed,
            kel::basic::SlotDelegate([&completed](const auto& a_parameter) {
                completed.push_back(
                    dynamic_cast<const kel::game::crafting::Modifier*>(a_parameter->Sender())
                        ->Id()
                        .FullPath());
            }));
        unit->AddModifier(modifier);
    }
    EXPECT_TRUE(unit->HasModifier(Key("Second")));
    // Both damage modifiers are added to the weapon's own value: 1 + 100 + 1000 = 1101 on the left
    // and 10 + 100 + 1000 = 1110 on the right. Third changes only the armour.
    EXPECT_EQ(left->Damage(1), 1101);
    EXPECT_EQ(right->Damage(1), 1110);
    EXPECT_EQ(unit->Armor(), 5);
    // The unit sums its weapons with their modifiers included, 1101 + 1110 = 2211, so each damage
    // modifier counts once per weapon.
    EXPECT_EQ(IntValue(*unit, "Damage.Level1"), 2211);

    unit->DepleteModifier();
    // Third completes before First although it was added later. Going from the back, removing an
    // entry does not shift those still to be visited.
    EXPECT_EQ(completed, (std::vector<std::string>{"Third", "First"}));
    ASSERT_EQ(unit->Modifier().size(), 1u);
    EXPECT_EQ(unit->Modifier()[0], second);
    EXPECT_FALSE(unit->HasModifier(Key("First")));
    // Only First has gone from the damage: 1 + 1000 = 1001, and 10 + 1000 = 1010 on the other
    // weapon.
    EXPECT_EQ(left->Damage(1), 1001);
    EXPECT_EQ(right->Damage(1), 1010);
    EXPECT_EQ(unit->Armor(), 0);
}

TEST(Squad, TheWeaponListHoldsOnlyTheMergedWeaponOfMaximumRangeAndSummedDamage) {
    const auto squad = MakeUnit<MultiActor>("Squad", {Slot("A"), Slot("B")});
    // The merged weapon is one lasting object that is updated in place. The test reads this same
    // reference after each mount and unmount.
    const auto& merged = squad->MergedWeapon();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(squad->Weapons(), std::vector<kel::game::crafting::WeaponPtr>{merged});
    // The id, the resource category and the configuration of the merged weapon are all derived
    // from the id of the squad. Its slot list is empty, since it is never mounted itself.
    EXPECT_EQ(merged->Id(), Key("Squad"));
    EXPECT_TRUE(merged->SupportedSlots().empty());
    ASSERT_NE(merged->Resources(), nullptr);
    EXPECT_EQ(merged->Resources()->Category(), Key("Squad"));
    ASSERT_NE(merged->Configuration(), nullptr);
    EXPECT_EQ(merged->Configuration()->ConfigId(), Key("Squad"));
    EXPECT_EQ(merged->Configuration()->EquipmentKey(), Key("Squad"));
    EXPECT_EQ(merged->Configuration()->Name(), "Squad");
    EXPECT_TRUE(merged->Configuration()->Parts().Empty());
    // With nothing mounted the range is 0 and can be read without an error.
    EXPECT_EQ(merged->Range(), 0);

    const auto rifle = MakeGear("Rifle", {Slot("A")}, {{"Damage.Level1", 3}, {"Range", 2}});
    const auto cannon = MakeGear("Cannon", {Slot("B")}, {{"Damage.Level1", 5}, {"Range", 4}});
    ASSERT_TRUE(squad->Mount(rifle, Slot("A")));
    ASSERT_TRUE(squad->Mount(cannon, Slot("B")));
    // Mounted weapons are kept as equipment but do not enter the weapon list, which goes on
    // holding the merged weapon alone.
    EXPECT_EQ(squad->Weapons().size(), 1u);
    EXPECT_EQ(squad->Equipments().size(), 2u);
    // Range takes the larger value, max(2, 4) = 4, while damage is added up, 3 + 5 = 8.
    EXPECT_EQ(merged->Range(), 4);
    EXPECT_EQ(merged->Damage(1), 8);
    // The squad already counts the merged weapon's sum, so adding rifle and cannon once more would
    // give 16.
    EXPECT_EQ(IntValue(*squad, "Damage.Level1"), 8) << "the merged weapon is not counted twice";

    ASSERT_TRUE(squad->Unmount(cannon, Slot("B")));
    // Without the cannon both values are worked out from the rifle alone. A maximum cannot be
    // undone by subtracting, so the remaining weapons have to be looked at again.
    EXPECT_EQ(merged->Range(), 2);
    EXPECT_EQ(merged->Damage(1), 3);

    const auto boost = MakeModifier("Boost", 1, {{"Range.Modify", 7}});
    squad->AddModifier(boost);
    // The maximum rule covers modifiers too: max(2, 7) = 7, not 2 + 7 = 9.
    EXPECT_EQ(merged->Range(), 7);
    EXPECT_EQ(rifle->Range(), 2) << "only the listed weapon takes the modifier";
}

TEST(Squad, TheMergedWeaponFollowsEveryRename) {
    const auto squad = MakeUnit<MultiActor>("Squad", {});
    // The merged weapon exists before anything is mounted or named, and its name is the null key
    // until the squad gets one.
    EXPECT_EQ(squad->MergedWeapon()->Name(), Key::Null());
    squad->SetName(Key("Legion"));
    EXPECT_EQ(squad->MergedWeapon()->Name(), Key("Legion"));
    // The second rename shows that the name is followed continuously and not copied once.
    squad->SetName(Key("Cohort"));
    EXPECT_EQ(squad->MergedWeapon()->Name(), Key("Cohort"));
}

}  // namespace
