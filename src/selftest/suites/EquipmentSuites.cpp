/*
 * Checks equipment, parts, mount bookkeeping and requirements on objects built in the tests
 * themselves, without factories or scene data. The slot checks and the mount sequence are
 * templates run on both an equipment and a bare bookkeeper, so the two are held to the same
 * behavior; the caller supplies the check of change signals. Slot ids are mostly made anew for
 * each call, which means that lookups must go by the value of an id and not by its address. Steps
 * within a test build on each other, because mounts and signal counts carry over.
 */
#include "selftest/suites/EquipmentSuites.h"

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentMountBookkeeper.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/stats/StatInt.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"

namespace kel::testing {

using basic::KObject;
using game::crafting::ContainsSlot;
using game::crafting::DummyRequirement;
using game::crafting::Equipment;
using game::crafting::EquipmentStatSetPtr;
using game::crafting::MakeSlotId;
using game::crafting::Part;
using game::crafting::SlotIdPtr;
using structure::Key;

namespace {

// An equipment of the id offering the slots, without configuration or resource links.
std::shared_ptr<Equipment> NewEquipment(
    const Key& a_id, std::vector<SlotIdPtr> a_slots,
    std::shared_ptr<game::crafting::Requirement> a_requirement) {
    return KObject::Make<Equipment>(a_id, std::move(a_slots), nullptr, nullptr,
                                    std::move(a_requirement));
}

std::shared_ptr<Equipment> NewEquipment(const Key& a_id, std::vector<SlotIdPtr> a_slots) {
    // For tests in which the requirement plays no part. A test that needs a particular one passes
    // it to the overload above.
    return NewEquipment(a_id, std::move(a_slots), KObject::Make<DummyRequirement>());
}

// The part starts without stats; a test that needs some adds them before mounting.
std::shared_ptr<Part> NewPart(const Key& a_id, std::vector<SlotIdPtr> a_slots) {
    return KObject::Make<Part>(a_id, std::move(a_slots));
}

// The int value of the object's property under the key (a TestAbort when it has none).
int Value(const basic::IPropertyAccess& a_object, const Key& a_key) {
    // Checked yields a reference or aborts the test, so Value() is not reached on a missing
    // property, and the abort names the key's full path.
    return Checked(a_object.Property<int>(a_key), "The property " + a_key.FullPath()).Value();
}

// The steps of the parts test, over an equipment or its bookkeeper alone.
template <class Holder>
void MountAndUnmountParts(TestResult& a_result, Holder& a_holder, const Key& a_slot1,
                          const Key& a_slot2, const Key& a_part1, const Key& a_part2,
                          const std::function<void(int, const char*)>& a_expectChanges) {
    // These two pointers only go into the parts. The calls below make new ids from the same keys,
    // so the holder has to recognise equal ids that are different objects.
    const SlotIdPtr s1 = MakeSlotId(a_slot1);
    const SlotIdPtr s2 = MakeSlotId(a_slot2);
    const EquipmentStatSetPtr p1 = NewPart(a_part1, {s1});
    // The second part fits both slots. When it is refused on the first slot further down, the
    // cause is the part already there and not a lack of support.
    const EquipmentStatSetPtr p2 = NewPart(a_part2, {s1, s2});
    // Establishes the starting state, so that the later check finds the part there because of the
    // mount.
    a_result.CompareNot(a_holder.Slot(MakeSlotId(a_slot1)), p1, "Part should be NOT on equipment.");
    a_result.Verify(a_holder.Mount(p1, MakeSlotId(a_slot1)), "The part should be mounted.");
    // The expected numbers are running totals, not counts per step: 1 after the first mount, still
    // 1 after the refused one, 2 after the unmount and 3 after the second part is mounted.
    a_expectChanges(1, "Changed singal should be received");
    a_result.Compare(a_holder.Slot(MakeSlotId(a_slot1)), p1, "Part should be on equipment.");
    // The slot is occupied, so the mount must fail without a signal and without displacing the
    // first part, as the next checks confirm.
    a_result.VerifyNot(a_holder.Mount(p2, MakeSlotId(a_slot1)), "The part should not be mounted.");
    a_expectChanges(1, "No Changed singal should be received");
    a_result.Compare(a_holder.Slot(MakeSlotId(a_slot1)), p1, "Part should be on equipment.");
    a_result.CompareNot(a_holder.Slot(MakeSlotId(a_slot2)), p2, "Part should NOT be on equipment.");
    const bool unmounted = a_holder.Unmount(p1, MakeSlotId(a_slot1));
    a_expectChanges(2, "Changed singal should be received");
    a_result.Verify(unmounted, "The part should be unmounted.");
    a_result.CompareNot(a_holder.Slot(MakeSlotId(a_slot1)), p1,
                        "Part should NOT be on equipment anymore.");
    // The same call that was refused before now succeeds, which shows that the unmount really
    // freed the slot.
    a_result.Verify(a_holder.Mount(p2, MakeSlotId(a_slot1)), "The part should be mounted.");
    a_expectChanges(3, "Changed singal should be received");
    a_result.Compare(a_holder.Slot(MakeSlotId(a_slot1)), p2, "Part should be on equipment.");
    // Supporting a slot is not the same as filling it: the part fits the second slot too, but may
    // only appear in the one it was mounted to.
    a_result.CompareNot(a_holder.Slot(MakeSlotId(a_slot2)), p2,
                        "Part2 should NOT be on this slot.");
}

// The slot checks shared by the equipment and the bookkeeper suites.
template <class Holder>
void CheckSlots(TestResult& a_result, const Holder& a_holder, const Key& a_slot1,
                const Key& a_slot2) {
    // The holder must have been built with the first slot only; the second is the counterexample.
    a_result.Verify(a_holder.SupportsSlot(MakeSlotId(a_slot1)), "Slot is not available");
    a_result.VerifyNot(a_holder.SupportsSlot(MakeSlotId(a_slot2)), "Slot should not be available");
    // The list of slots is tested as well as the yes-or-no query, so that the two cannot disagree
    // unnoticed.
    a_result.Verify(ContainsSlot(a_holder.SupportedSlots(), MakeSlotId(a_slot1)),
                    "Slot is not available");
    a_result.VerifyNot(ContainsSlot(a_holder.SupportedSlots(), MakeSlotId(a_slot2)),
                       "Slot should not be available");
}

}  // namespace

// --- TestEquipmentUnitTest ---------------------------------------------------------------

void TestEquipmentUnitTest::Init() {
    using S = TestEquipmentUnitTest;
    addTest(&S::testSlots, "Test if slots are created and available");
    addTest(&S::testParts, "Test if parts can be mount and unmount");
}

void TestEquipmentUnitTest::testSlots(TestResult& a_result) {
    // Only the first slot is offered, as CheckSlots requires.
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1)});
    a_result.Compare(e->Id(), k_equipment, "Id is not correct");
    CheckSlots(a_result, *e, k_slot1, k_slot2);
}

void TestEquipmentUnitTest::testParts(TestResult& a_result) {
    // Both slots are offered here, because the mount sequence also asks what lies in the second
    // one.
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    // The mock is the receiver of the connection and is held in a local so that it lives through
    // the whole sequence.
    const auto mock = KObject::Make<MockKObject>();
    const Counter count = NewCounter();
    // Connected after construction and before the first mount, so the count covers just the
    // changes made by the sequence.
    e->Connect(mock.get(), basic::Keys::Signal().ChangedSignal, CountSlot(count));
    MountAndUnmountParts(a_result, *e, k_slot1, k_slot2, k_part1, k_part2,
                         [&a_result, &count](int a_expected, const char* a_message) {
                             a_result.Compare(*count, a_expected, a_message);
                         });
}

// --- TestPartUnitTest --------------------------------------------------------------------

void TestPartUnitTest::Init() {
    addTest(&TestPartUnitTest::testGenerel, "General tests");
}

void TestPartUnitTest::testGenerel(TestResult& a_result) {
    const auto p = NewPart(k_part1, {MakeSlotId(k_slot1)});
    a_result.Compare(p->Id(), k_part1, "Id is not correct");
    a_result.Verify(p->SupportsSlot(MakeSlotId(k_slot1)), "Slot should be supported.");
    const std::vector<SlotIdPtr> slots = p->SupportedSlots();
    // The emptiness test comes first because front() on an empty vector is undefined. The
    // temporary slot id lives until the end of the full expression, long enough for the raw
    // pointer taken from it.
    a_result.Verify(!slots.empty() && basic::IncrementalId::AreEqual(slots.front().get(),
                                                                     MakeSlotId(k_slot1).get()),
                    "Slot should be in first place.");
    a_result.VerifyNot(p->SupportsSlot(MakeSlotId(k_slot2)), "Slot should NOT be supported.");
}

// --- TestEquipmentStatSetUnitTest --------------------------------------------------------

void TestEquipmentStatSetUnitTest::Init() {
    using S = TestEquipmentStatSetUnitTest;
    addTest(&S::testSlots, "Test if slots are created and available");
    addTest(&S::testMounting, "Test if it can be mounted and unmounted");
}

void TestEquipmentStatSetUnitTest::testSlots(TestResult& a_result) {
    // One set of checks for both constructors, so that a set made from a single slot must behave
    // exactly like one made from a list of one.
    const auto check = [&](const EquipmentStatSetSpecial& a_set) {
        a_result.Verify(a_set.SupportsSlot(MakeSlotId(k_slot1)), "Slot is not available");
        a_result.VerifyNot(a_set.SupportsSlot(MakeSlotId(k_slot2)), "Slot should not be available");
        const std::vector<SlotIdPtr> slots = a_set.SupportedSlots();
        a_result.Compare(slots.size(), std::size_t{1}, "Slot lenght is wrong");
        // A wrong size is recorded above but the lambda goes on, so emptiness is tested again
        // before front() is used.
        a_result.Verify(!slots.empty() && basic::IncrementalId::AreEqual(slots.front().get(),
                                                                         MakeSlotId(k_slot1).get()),
                        "Slot is wrong");
    };
    check(*KObject::Make<EquipmentStatSetSpecial>(k_equipmentStatset,
                                                  std::vector<SlotIdPtr>{MakeSlotId(k_slot1)}));
    // The constructor taking a bare slot id; it has to end up with the same one-element list.
    check(*KObject::Make<EquipmentStatSetSpecial>(k_equipmentStatset, MakeSlotId(k_slot1)));
}

void TestEquipmentStatSetUnitTest::testMounting(TestResult& a_result) {
    const auto e1 = NewEquipment(k_equipment, {MakeSlotId(k_slot1)});
    const auto a = KObject::Make<EquipmentStatSetSpecial>(
        k_equipmentStatset, std::vector<SlotIdPtr>{MakeSlotId(k_slot1)});
    a_result.VerifyNot(a->MountConfig().has_value(), "MountConfig should be null");
    // The second slot is supported neither by the set nor by the equipment. The check after it
    // makes sure that a failed mount leaves no configuration behind.
    a_result.VerifyNot(a->MountTo(e1.get(), MakeSlotId(k_slot2)),
                       "Mount should fail; slot was not supported");
    a_result.VerifyNot(a->MountConfig().has_value(), "MountConfig should be null");
    a_result.Verify(a->MountTo(e1.get(), MakeSlotId(k_slot1)), "Mount should succeed");
    a_result.Verify(a->MountConfig().has_value(), "MountConfig should NOT be null");
    // The optional may only be dereferenced when it has a value, so a failed mount skips the
    // detail checks instead of reading an empty optional.
    if (a->MountConfig().has_value()) {
        const auto& config = *a->MountConfig();
        // Holder and mountable are compared by address, since the configuration must point at
        // these very objects. The slot is compared by value, as the expected id is made anew.
        a_result.Verify(config.Holder() == e1.get(),
                        "MountConfig should contain right Holder value");
        a_result.Verify(config.Mountable() == a.get(),
                        "MountConfig should contain right Mountable value");
        a_result.Verify(
            basic::IncrementalId::AreEqual(config.Slot().get(), MakeSlotId(k_slot1).get()),
            "MountConfig should contain right Slot value");
    }
    // The second equipment offers the right slot and is empty, so the refusal can only come from
    // the set still being mounted on the first.
    const auto e2 = NewEquipment(k_equipment, {MakeSlotId(k_slot1)});
    a_result.VerifyNot(a->MountTo(e2.get(), MakeSlotId(k_slot1)),
                       "Mount should fail; StatSet is allready mounted");
    a_result.Verify(a->UnmountFrom(e1.get(), MakeSlotId(k_slot1)), "Unmount should succeed");
    a_result.VerifyNot(a->MountConfig().has_value(), "MountConfig should be null");
    // Repeats the attempt that was refused before. It succeeds now because the unmount cleared the
    // earlier mount.
    a_result.Verify(a->MountTo(e2.get(), MakeSlotId(k_slot1)),
                    "Mount should succeed; StatSet is empty again");
}

// --- TestEquipmentMountBookkeeperUnitTest ------------------------------------------------

void TestEquipmentMountBookkeeperUnitTest::Init() {
    using S = TestEquipmentMountBookkeeperUnitTest;
    addTest(&S::testSlots, "Test if slots are created and available");
    addTest(&S::testParts, "Test if parts can be mount and unmount");
}

void TestEquipmentMountBookkeeperUnitTest::testSlots(TestResult& a_result) {
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1)});
    // The bookkeeper receives its owner as a raw pointer and its slots as a separate list. The
    // equipment is declared first and therefore destroyed last.
    const game::crafting::EquipmentMountBookkeeper k(e.get(), {MakeSlotId(k_slot1)});
    CheckSlots(a_result, k, k_slot1, k_slot2);
}

void TestEquipmentMountBookkeeperUnitTest::testParts(TestResult& a_result) {
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    // The slot list repeats that of the equipment; both slots are needed for the mount sequence.
    game::crafting::EquipmentMountBookkeeper k(e.get(), {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    // Nothing is connected to a signal here, so the callback ignores the expected counts and only
    // the mount results are checked.
    MountAndUnmountParts(a_result, k, k_slot1, k_slot2, k_part1, k_part2, [](int, const char*) {});
}

// --- TestRequirementUnitTest -------------------------------------------------------------

void TestRequirementUnitTest::Init() {
    addTest(&TestRequirementUnitTest::testGenerel, "Test general behavior of Requirement");
}

void TestRequirementUnitTest::testGenerel(TestResult& a_result) {
    // One counter follows the runs of the behavior, the other the change signals of the
    // requirement; the test depends on keeping them apart.
    const Counter updates = NewCounter();
    const Counter changes = NewCounter();
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    const auto p1 = NewPart(k_part1, {MakeSlotId(k_slot1)});
    const auto p2 = NewPart(k_part2, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    // Mounted before the requirement is bound, so this change appears in neither counter.
    e->Mount(p1, MakeSlotId(k_slot1));
    // The behavior holds its own copy of the shared counter, so its increments are visible to the
    // test.
    const auto r = KObject::Make<RequirementSpecialization>(
        std::make_unique<MockBehavior>([updates] { ++*updates; }));
    // The requirement follows the equipment once bound to it: every change of the equipment
    // recomputes it through both of its subscriptions and announces one change.
    r->Init(*e);
    // The change counter is connected only after Init. It therefore starts at 0, while the update
    // counter already stands at 1 from the binding itself.
    const auto mock = KObject::Make<MockKObject>();
    r->Connect(mock.get(), basic::Keys::Signal().ChangedSignal, CountSlot(changes));
    a_result.Compare(*updates, 1, "Update singal should be received on construction");
    a_result.Compare(*changes, 0, "Changed singal should be received");
    const auto& connected = r->ConnectedKObjects();
    // The list holds pointers to the IKELObject interface and the equipment is of a derived type,
    // so both sides are reduced to their object identity before being compared.
    a_result.Verify(std::any_of(connected.begin(), connected.end(),
                                [&e](const basic::IKELObject* a_object) {
                                    return basic::ObjectIdentity(a_object) ==
                                           basic::ObjectIdentity(e.get());
                                }),
                    "The equipment should be registered");
    // The first part still occupies the first slot, so the second goes to the other one. The
    // single mount takes updates from 1 to 3 and changes from 0 to 1.
    e->Mount(p2, MakeSlotId(k_slot2));
    a_result.Compare(*updates, 3, "Update singal should be received");
    a_result.Compare(*changes, 1, "Changed singal should be received");
    // An unmount counts like a mount: two more updates make 5, one more change makes 2.
    e->Unmount(p1, MakeSlotId(k_slot1));
    a_result.Compare(*updates, 5, "Update singal should be received");
    a_result.Compare(*changes, 2, "Changed singal should be received");
}

// --- TestEquipmentSystemTest -------------------------------------------------------------

void TestEquipmentSystemTest::Init() {
    addTest(&TestEquipmentSystemTest::testEquipmentPartModifierStats,
            "Test creating Equipment and adding Parts");
}

void TestEquipmentSystemTest::testEquipmentPartModifierStats(TestResult& a_result) {
    // This part fits both slots but goes into the first, which leaves the second free for the
    // other part, which fits nowhere else.
    const auto p1 = NewPart(k_part1, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)});
    // The first key gets 10 from each part, while the second key gets 20 from this part only. One
    // key thus tests summing and the other a stat that has nothing to be added to.
    p1->AddStat(std::make_shared<stats::StatInt>(k_value(), 10));
    p1->AddStat(std::make_shared<stats::StatInt>(k_value2(), 20));
    const auto p2 = NewPart(k_part2, {MakeSlotId(k_slot2)});
    p2->AddStat(std::make_shared<stats::StatInt>(k_value(), 10));
    const auto e = NewEquipment(k_equipment, {MakeSlotId(k_slot1), MakeSlotId(k_slot2)},
                                KObject::Make<RequirementSpecialization>());
    a_result.Verify(e->Mount(p1, MakeSlotId(k_slot1)), "The part should be mounted.");
    // The part is converted to the pointer type that Slot() is compared in; the comparison asks
    // for the same object, not for an equal one.
    a_result.Compare(e->Slot(MakeSlotId(k_slot1)), EquipmentStatSetPtr(p1),
                     "Part should be on equipment.");
    a_result.Verify(e->Mount(p2, MakeSlotId(k_slot2)), "The part2 should be mounted.");
    a_result.Compare(e->Slot(MakeSlotId(k_slot2)), EquipmentStatSetPtr(p2),
                     "Part2 should be on equipment.");
    // 10 from the first part plus 10 from the second gives 20. A result of 10 would mean that one
    // part hid the other.
    a_result.Compare(Value(*e, k_value()), 20, "Stat value is not summed");
    // Also 20, but from a single part: mounting the second part must leave a stat it does not have
    // unchanged.
    a_result.Compare(Value(*e, k_value2()), 20, "Stat value is not correct");
}

}  // namespace kel::testing
