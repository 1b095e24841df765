// Mounting parts into equipment: the slot table, the parts' mount records, the merged stats,
// the change signal, the refusals with their warnings and the rollbacks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentMountBookkeeper.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::MakeEquipment;
using battlefieldtest::MakePart;
using battlefieldtest::SignalCounter;
using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::DummyRequirement;
using kel::game::crafting::Equipment;
using kel::game::crafting::EquipmentPtr;
using kel::game::crafting::EquipmentStatSetPtr;
using kel::game::crafting::SlotIdPtr;
using kel::structure::Key;

// The signal whose emissions the tests count to see whether a mount or unmount touched the
// equipment. It is taken from the engine's own key table, so the tests do not spell its text.
const Key& Changed() {
    return kel::basic::Keys::Signal().ChangedSignal;
}

// The id matters beyond this helper: the expected warnings spell it out as "equipment Equipment",
// so a new default would break those texts. A requirement is put in here; the test that needs none
// calls MakeEquipment itself.
EquipmentPtr NewEquipment(std::vector<SlotIdPtr> a_slots, const char* a_id = "Equipment") {
    return MakeEquipment(a_id, std::move(a_slots), KObject::Make<DummyRequirement>());
}

TEST(Equipment, AMountedPartIsInItsSlotRecordsTheMountAndMergesItsStats) {
    const auto equipment = NewEquipment({Slot("Slot1"), Slot("Slot2")});
    const SignalCounter changes(*equipment, Changed());
    const auto part = MakePart("Part1", {Slot("Slot1")}, {{"Value", 10}});
    ASSERT_TRUE(equipment->Mount(part, Slot("Slot1")));  // slot ids compare by key
    // The counter runs on through the whole test without a reset, so later expectations are
    // totals: 1 after this mount, and 3 after the unmount means that the unmount added two.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(equipment->Slot(Slot("Slot1")), part);
    EXPECT_EQ(equipment->Slot(Slot("Slot2")), nullptr);
    // An assertion and not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(part->MountConfig().has_value());
    EXPECT_EQ(part->MountConfig()->Holder(), equipment.get());
    EXPECT_EQ(part->MountConfig()->Mountable(), part.get());
    EXPECT_EQ(part->MountConfig()->Slot()->Id(), Key("Slot1"));
    EXPECT_EQ(equipment->Property<int>(Key("Value"))->Value(), 10);

    ASSERT_TRUE(equipment->Unmount(part, Slot("Slot1")));
    EXPECT_EQ(changes.Count(), 3) << "the merged stat's change, then the unmount's";
    EXPECT_EQ(equipment->Slot(Slot("Slot1")), nullptr);
    EXPECT_FALSE(part->MountConfig().has_value());
    // The part was the sole source of this stat, so the property disappears with it instead of
    // staying behind with the value 0.
    EXPECT_FALSE(equipment->HasProperty(Key("Value")));
    // Mounting once more shows that the unmount cleared both sides: a slot still filled or a part
    // still holding a mount record would each get the mount refused.
    EXPECT_TRUE(equipment->Mount(part, Slot("Slot1")));
}

// One row of the refusal table. The state is built by a function and not stored ready made,
// because it has to be set up on the equipment that the running test has just created.
struct Refusal {
    // Ends up in the test's name, so it must be unique among the rows and use only letters, digits
    // and underscores.
    const char* name;
    // Sets the case up (another equipment, when it needs one, is kept in the second
    // argument) and gives the part and the slot of the refused mount.
    std::function<std::pair<EquipmentStatSetPtr, SlotIdPtr>(Equipment&, EquipmentPtr&)> setUp;
    // Text expected in the engine log. It ends with the id of the refused part, or with Null when
    // there is no part.
    const char* warning;
};

class RefusedMount : public ::testing::TestWithParam<Refusal> {};

// Takes a snapshot of both slots and of the part's mount record once the case is set up, tries the
// mount, then compares. A new row therefore only needs a setup and a warning; the checks are
// shared.
TEST_P(RefusedMount, ChangesNothingAndWarns) {
    const auto equipment = NewEquipment({Slot("Slot1"), Slot("Slot2")});
    // Lives in the test body so that a second equipment outlasts the setup call: the part's record
    // points to it as holder, and that holder is read again after the refusal.
    EquipmentPtr other;
    const auto [part, slot] = GetParam().setUp(*equipment, other);
    // Read after the setup because a row may fill a slot itself. With AFilledSlot this is Part1
    // and not null, and it must still be Part1 at the end.
    const auto before1 = equipment->Slot(Slot("Slot1"));
    const auto before2 = equipment->Slot(Slot("Slot2"));
    // A copy, so it keeps the state from before the attempt. The null test is for the row that
    // passes no part.
    const auto record = part != nullptr ? part->MountConfig() : std::nullopt;
    // Attached after the setup, so the signal of a successful mount made there is not counted
    // against the refused one.
    const SignalCounter changes(*equipment, Changed());
    testsupport::ClearEngineLog();

    EXPECT_FALSE(equipment->Mount(part, slot));
    EXPECT_TRUE(testsupport::EngineLogContains(GetParam().warning));
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(equipment->Slot(Slot("Slot1")), before1);
    EXPECT_EQ(equipment->Slot(Slot("Slot2")), before2);
    if (part != nullptr) {
        // Must hold before the records are read: once both are known to be present or absent
        // together, testing one of them is enough to dereference both.
        ASSERT_EQ(part->MountConfig().has_value(), record.has_value());
        if (record.has_value()) {
            EXPECT_EQ(part->MountConfig()->Holder(), record->Holder());
            EXPECT_EQ(part->MountConfig()->Slot(), record->Slot());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMount,
    ::testing::Values(
        Refusal{"ASlotTheEquipmentDoesNotOffer",
                [](Equipment&, EquipmentPtr&) {
                    // The part fits Slot3, so the refusal comes from the equipment, which has just
                    // Slot1 and Slot2.
                    return std::pair{EquipmentStatSetPtr(MakePart("Part1", {Slot("Slot3")})),
                                     Slot("Slot3")};
                },
                "Part cannot be added; equipment Equipment part Part1"},
        Refusal{"ASlotThePartDoesNotFit",
                [](Equipment&, EquipmentPtr&) {
                    // The reverse of the row above: the equipment has Slot2 and it is free, but
                    // the part lists Slot1 alone.
                    return std::pair{EquipmentStatSetPtr(MakePart("Part1", {Slot("Slot1")})),
                                     Slot("Slot2")};
                },
                "Part cannot be added; equipment Equipment part Part1"},
        Refusal{"AFilledSlot",
                [](Equipment& a_equipment, EquipmentPtr&) {
                    (void)a_equipment.Mount(MakePart("Part1", {Slot("Slot1")}), Slot("Slot1"));
                    // Part2 is unmounted and fits Slot1, which leaves the occupant Part1 as the
                    // one reason to refuse.
                    return std::pair{
                        EquipmentStatSetPtr(MakePart("Part2", {Slot("Slot1"), Slot("Slot2")})),
                        Slot("Slot1")};
                },
                "Part cannot be added; equipment Equipment part Part2"},
        Refusal{"APartMountedInAnotherEquipment",
                [](Equipment&, EquipmentPtr& a_other) {
                    // Slot1 of the equipment under test is free and fits, so what stands in the
                    // way is the part's mount in the other equipment. The warning names the
                    // equipment that was asked, not the one that holds the part.
                    a_other = NewEquipment({Slot("Slot1")}, "Other");
                    EquipmentStatSetPtr part = MakePart("Part1", {Slot("Slot1")});
                    (void)a_other->Mount(part, Slot("Slot1"));
                    return std::pair{part, Slot("Slot1")};
                },
                "Part cannot be added; equipment Equipment part Part1"},
        Refusal{"APartMountedInTheOtherSlot",
                [](Equipment& a_equipment, EquipmentPtr&) {
                    // Slot2 is free and the part fits it, yet a part sits in one slot at a time,
                    // even within one equipment. Moving it takes an unmount first.
                    EquipmentStatSetPtr part = MakePart("Part1", {Slot("Slot1"), Slot("Slot2")});
                    (void)a_equipment.Mount(part, Slot("Slot1"));
                    return std::pair{part, Slot("Slot2")};
                },
                "Part cannot be added; equipment Equipment part Part1"},
        Refusal{"NoPart",
                [](Equipment&, EquipmentPtr&) {
                    return std::pair{EquipmentStatSetPtr(), Slot("Slot1")};
                },
                "Part cannot be added; equipment Equipment part Null"},
        Refusal{"NoSlot",
                [](Equipment&, EquipmentPtr&) {
                    // The warning reads the same as for a wrong slot, since its text names the
                    // equipment and the part but not the slot.
                    return std::pair{EquipmentStatSetPtr(MakePart("Part1", {Slot("Slot1")})),
                                     SlotIdPtr()};
                },
                "Part cannot be added; equipment Equipment part Part1"}),
    [](const auto& a_info) { return a_info.param.name; });

TEST(Equipment, APartWhoseStatsAreMergedAlreadyIsNotLeftInItsSlot) {
    // Stat sets are members by id: a second part of the same id cannot be added.
    const auto equipment = NewEquipment({Slot("Slot1"), Slot("Slot2")});
    ASSERT_TRUE(equipment->Mount(MakePart("Part", {Slot("Slot1")}), Slot("Slot1")));
    const SignalCounter changes(*equipment, Changed());
    // Fits the free Slot2 and has no mount yet, so the slot rules have nothing against it. The
    // refusal comes from merging the stats, and the slot and the record have to be empty again
    // afterwards.
    const auto twin = MakePart("Part", {Slot("Slot2")});
    testsupport::ClearEngineLog();
    EXPECT_FALSE(equipment->Mount(twin, Slot("Slot2")));
    EXPECT_TRUE(
        testsupport::EngineLogContains("Part cannot be added; equipment Equipment part Part"));
    EXPECT_EQ(equipment->Slot(Slot("Slot2")), nullptr);
    EXPECT_FALSE(twin->MountConfig().has_value());
    EXPECT_EQ(changes.Count(), 0);
}

TEST(Equipment, RefusedUnmountsChangeNothingAndWarn) {
    const auto equipment = NewEquipment({Slot("Slot1"), Slot("Slot2")});
    const auto part = MakePart("Part1", {Slot("Slot1")});
    ASSERT_TRUE(equipment->Mount(part, Slot("Slot1")));
    const SignalCounter changes(*equipment, Changed());
    // Could go into Slot1 but was not mounted there, so fitting a slot is not enough to be
    // unmounted from it.
    const auto stranger = MakePart("Part2", {Slot("Slot1")});
    struct Case {
        EquipmentStatSetPtr part;
        SlotIdPtr slot;
        const char* warning;
    };
    // The rows break one condition each: a part that is not the slot's occupant, the right part
    // with the wrong slot, and no part.
    for (const Case& c : std::vector<Case>{
             {stranger, Slot("Slot1"), "Part cannot be removed; equipment Equipment part Part2"},
             {part, Slot("Slot2"), "Part cannot be removed; equipment Equipment part Part1"},
             {nullptr, Slot("Slot1"), "Part cannot be removed; equipment Equipment part Null"}}) {
        SCOPED_TRACE(c.warning);
        // Cleared on each pass, so a row cannot be satisfied by a warning logged earlier.
        testsupport::ClearEngineLog();
        EXPECT_FALSE(equipment->Unmount(c.part, c.slot));
        EXPECT_TRUE(testsupport::EngineLogContains(c.warning));
    }
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(equipment->Slot(Slot("Slot1")), part);
    EXPECT_EQ(part->MountConfig()->Holder(), equipment.get());
}

TEST(Equipment, AnUnmountWhoseStatsCannotBeTakenOutMountsThePartBack) {
    const auto equipment = NewEquipment({Slot("Slot1")});
    const auto part = MakePart("Part1", {Slot("Slot1")});
    ASSERT_TRUE(equipment->Mount(part, Slot("Slot1")));
    // Leaves the equipment half changed: the part is still in Slot1 while its stats are gone, so
    // the unmount fails at the stats and has to restore the slot and the record.
    ASSERT_TRUE(equipment->RemoveStatSet(part));  // someone took its stats out meanwhile
    testsupport::ClearEngineLog();
    EXPECT_FALSE(equipment->Unmount(part, Slot("Slot1")));
    EXPECT_TRUE(
        testsupport::EngineLogContains("Part cannot be removed; equipment Equipment part Part1"));
    EXPECT_EQ(equipment->Slot(Slot("Slot1")), part);
    ASSERT_TRUE(part->MountConfig().has_value());
    EXPECT_EQ(part->MountConfig()->Holder(), equipment.get());
}

// A slot id given twice stays twice in the list, but both entries stand for one place, because ids
// compare by key.
TEST(Equipment, SlotsAreKeptAsGivenAndOfferedOnceEach) {
    const auto equipment = NewEquipment({Slot("B"), Slot("A"), Slot("B")});
    const std::vector<SlotIdPtr> slots = equipment->SupportedSlots();
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[0]->Id(), Key("B"));
    EXPECT_EQ(slots[1]->Id(), Key("A"));
    EXPECT_TRUE(equipment->SupportsSlot(Slot("A")));
    EXPECT_FALSE(equipment->SupportsSlot(Slot("C")));
    EXPECT_FALSE(equipment->SupportsSlot(nullptr));
    ASSERT_TRUE(equipment->Mount(MakePart("Part1", {Slot("B")}), slots[0]));
    // slots[2] is the second B. Part1 went in through slots[0], so B is already filled and this
    // mount fails.
    EXPECT_FALSE(equipment->Mount(MakePart("Part2", {Slot("B")}), slots[2]));

    const auto none = MakePart("Part3", std::vector<SlotIdPtr>{});
    EXPECT_TRUE(none->SupportedSlots().empty());
    // Slot A is free here; a part without slots fits nowhere.
    EXPECT_FALSE(equipment->Mount(none, Slot("A")));
    // This constructor takes one slot id instead of a list and yields a list of one.
    const auto single = KObject::Make<kel::game::crafting::Part>(Key("Part4"), Slot("A"));
    ASSERT_EQ(single->SupportedSlots().size(), 1U);
    EXPECT_TRUE(single->SupportsSlot(Slot("A")));
}

TEST(Equipment, TheBookkeeperAloneKeepsOnePartPerSlot) {
    const auto equipment = NewEquipment({Slot("Slot1"), Slot("Slot2")});
    // Works on a slot table of its own; the equipment is passed as a raw pointer, and its own
    // Mount is not called here.
    kel::game::crafting::EquipmentMountBookkeeper bookkeeper(equipment.get(),
                                                             {Slot("Slot1"), Slot("Slot2")});
    const auto first = MakePart("Part1", {Slot("Slot1")});
    const auto second = MakePart("Part2", {Slot("Slot1"), Slot("Slot2")});
    EXPECT_TRUE(bookkeeper.Mount(first, Slot("Slot1")));
    EXPECT_FALSE(bookkeeper.Mount(second, Slot("Slot1")));
    EXPECT_FALSE(second->MountConfig().has_value());
    // The slot is filled, but by the first part: only the occupant can be taken out.
    EXPECT_FALSE(bookkeeper.Unmount(second, Slot("Slot1")));
    EXPECT_TRUE(bookkeeper.Unmount(first, Slot("Slot1")));
    // Succeeds because the earlier refusal left no record on the second part and the unmount freed
    // the slot.
    EXPECT_TRUE(bookkeeper.Mount(second, Slot("Slot1")));
    EXPECT_EQ(bookkeeper.Slot(Slot("Slot1")), second);
    EXPECT_EQ(bookkeeper.Slot(Slot("Slot2")), nullptr);
    EXPECT_FALSE(equipment->HasProperty(Key("Value")));  // the bookkeeper merges no stats
}

TEST(Equipment, NameSlotPositionsAndAMissingRequirement) {
    const auto equipment = MakeEquipment("Equipment", {Slot("Slot1")}, nullptr);
    // A new equipment has the null key as its name; its id is not used instead.
    EXPECT_EQ(equipment->Name(), Key::Null());
    const SignalCounter renames(*equipment, Key("Name"));
    equipment->SetName(Key("Gun"));
    equipment->SetName(Key("Gun"));
    // Two calls, one signal: setting the name it already has emits nothing.
    EXPECT_EQ(renames.Count(), 1);
    EXPECT_EQ(equipment->Name(), Key("Gun"));

    equipment->SetSlotPositions(Slot("Slot1"), 1, 2, 3);
    equipment->SetSlotPositions(Slot("Slot1"), 4, 5, 6);
    // The second call replaced the first position, so there is one entry with x = 4 and not two.
    ASSERT_EQ(equipment->SlotPositions().size(), 1U);
    EXPECT_EQ(equipment->SlotPositions().at(Slot("Slot1")).x, 4.0F);

    // Without a requirement nothing is bound or recomputed.
    EXPECT_TRUE(equipment->Mount(MakePart("Part1", {Slot("Slot1")}), Slot("Slot1")));
    const auto owner = KObject::Make<kel::stats::StatComponent>(Key("Unit"));
    equipment->Owned(owner.get());
    EXPECT_EQ(equipment->Owner(), owner.get());
    equipment->Owned(nullptr);
    EXPECT_EQ(equipment->Owner(), nullptr);
}

TEST(Weapon, ReadsItsRangeAndItsDamagePerLevel) {
    using kel::game::crafting::Weapon;
    const auto weapon =
        MakeEquipment<Weapon>("Weapon", {Slot("Barrel")}, KObject::Make<DummyRequirement>());
    // Without a range stat the result is 0.
    EXPECT_EQ(weapon->Range(), 0);
    ASSERT_TRUE(weapon->Mount(
        MakePart("Barrel", {Slot("Barrel")},
                 {{"Range", 3}, {"Damage.Level1", 10}, {"Damage.Level3", 30}, {"Damage", 7}}),
        Slot("Barrel")));
    EXPECT_EQ(weapon->Range(), 3);
    EXPECT_EQ(weapon->Damage(1), 10);
    EXPECT_EQ(weapon->Damage(3), 30);
    // Levels 0 and 4 lie outside 1 to 3 and read the plain Damage stat, hence 7.
    EXPECT_EQ(weapon->Damage(0), 7);
    EXPECT_EQ(weapon->Damage(4), 7);
    testsupport::ClearEngineLog();
    // Level 2 is within 1 to 3, but the barrel brings no Damage.Level2. The result is 0 with a log
    // line, not the plain 7, so a missing level stat does not fall back.
    EXPECT_EQ(weapon->Damage(2), 0);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Actor Weapon: Stat Damage for level Damage.Level2 cannot be found!"));
}

}  // namespace
