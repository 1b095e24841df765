/*
 * Turns the stats of mounted parts into a demand for Power, Torque and MIPS, keeps a unit from
 * mounting equipment whose demand it cannot meet, and tests both, along with dialog and button
 * controls, loading through a configurator and the playing of actions. Part stats pass through
 * IntOf into DriveRequirement::updateStats, and DriveCheckingActor::Mount compares the resulting
 * figures with the unit's own. The requirement and mounting tests build their equipment and parts
 * afresh and share only slot ids. The control, configurator and action suites depend on scene
 * objects or entities handed to them, so these must be set before they run.
 */
#include "selftest/suites/GameSuites.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/ConfiguratorFactory.h"
#include "core/basic/IncrementalId.h"
#include "core/mvc/TableId.h"
#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "core/mvc/ComponentProperties.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/stats/StatString.h"
#include "data/resource/ResourceLinks.h"
#include "selftest/TestAbort.h"
#include "selftest/TestResult.h"
#include "selftest/emulation/MouseEmulator.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"
#include "selftest/suites/TextWaits.h"

namespace vandrel::testing {

using kel::basic::KObject;
using kel::game::crafting::Equipment;
using kel::game::crafting::EquipmentPtr;
using kel::game::crafting::MakeSlotId;
using kel::game::crafting::Part;
using kel::game::crafting::SlotIdPtr;
using kel::structure::Key;
using kel::testing::Checked;
using kel::testing::Counter;
using kel::testing::CountSlot;
using kel::testing::MouseEmulator;
using kel::testing::NewCounter;
using kel::testing::TestResult;
using platform::Routine;

namespace {

// One budget for both kinds of wait in the control suite: a text to appear and the dialog to
// close.
constexpr float kWaitBudget = 1.0F;

// The figure a damage or armour kind asks for.
struct Kind {
    // Completes the stat keys "Damage." and "Armor.", so it must match the spelling used in the
    // parts.
    const char* name;
    // A getter instead of a Key, which lets the table below be constexpr.
    const Key& (*figure)();
};
// The key is made on the first call and the same object is returned afterwards, so the reference
// stays valid and no other static has to be initialised before it.
const Key& PowerKey() {
    static const Key key("Power");
    return key;
}
const Key& TorqueKey() {
    static const Key key("Torque");
    return key;
}
const Key& MIPSKey() {
    static const Key key("MIPS");
    return key;
}
// Energy stats ask for Power, Light for Torque and Heavy for MIPS. A new kind needs a row here,
// and a new figure also needs a branch where updateStats picks the sum.
constexpr Kind kKinds[] = {{"Energy", &PowerKey}, {"Light", &TorqueKey}, {"Heavy", &MIPSKey}};

// The int value of the object's property under the key; 0 when it has none.
std::int32_t IntOf(const kel::basic::IPropertyAccess& a_object, const Key& a_key) {
    // A stat that is absent and one that is 0 read the same, which lets updateStats treat both as
    // "asks for nothing" and lets a unit without drive figures count as having 0.
    if (!a_object.HasProperty(a_key)) {
        return 0;
    }
    const auto property = a_object.Property<std::int32_t>(a_key);
    return property != nullptr ? property->Value() : 0;
}

// A part of the id for the one slot holding one int stat per pair (and the stats given).
std::shared_ptr<Part> PartWith(const char* a_id, const SlotIdPtr& a_slot,
                               std::initializer_list<std::pair<const char*, int>> a_stats) {
    // The part supports just the given slot, so a caller has to mount it there. Each call makes
    // new stats, so no two parts share a value.
    auto part = KObject::Make<Part>(Key(a_id), a_slot);
    for (const auto& [key, value] : a_stats) {
        part->AddStat(std::make_shared<kel::stats::StatInt>(Key(key), value));
    }
    return part;
}

// An equipment of kind E with the key Key::Null(), the slots, no configuration, no links and a
// drive requirement for a non-hero.
template <class E>
std::shared_ptr<E> NewEquipment(std::vector<SlotIdPtr> a_slots) {
    return KObject::Make<E>(Key::Null(), std::move(a_slots), nullptr, nullptr,
                            KObject::Make<DriveRequirement>(false));
}

// The requirement's int property of the key.
std::int32_t Figure(const Equipment& a_equipment, const Key& a_key) {
    return IntOf(Checked(a_equipment.Requirement().get(), "the equipment's requirement"), a_key);
}

// Gives the unit its own drive figures: a stat set of its own among its members, so they stay
// when equipment leaves (an aggregate goes with its last member, the unit's own stat too).
void SetDrive(kel::game::unit::Actor& a_unit, std::int32_t a_mips, std::int32_t a_power,
              std::int32_t a_torque) {
    // The parameters run MIPS, Power, Torque, unlike the Power, Torque, MIPS order used elsewhere.
    // All three are plain integers, so a swapped call would still compile.
    auto own = KObject::Make<kel::stats::StatSet>(Key("Drive"));
    own->AddStat(std::make_shared<kel::stats::StatInt>(MIPSKey(), a_mips));
    own->AddStat(std::make_shared<kel::stats::StatInt>(PowerKey(), a_power));
    own->AddStat(std::make_shared<kel::stats::StatInt>(TorqueKey(), a_torque));
    (void)a_unit.AddStatSet(own);
}

}  // namespace

// --- DriveRequirement ----------------------------------------------------------------------

DriveRequirement::DriveRequirement(bool a_hero)
    : BasicRequirement(a_hero),
      m_power(kel::mvc::AddSignalizingProperty<std::int32_t>(*this, PowerKey(), 0)),
      m_torque(kel::mvc::AddSignalizingProperty<std::int32_t>(*this, TorqueKey(), 0)),
      m_mips(kel::mvc::AddSignalizingProperty<std::int32_t>(*this, MIPSKey(), 0)) {}

// Recomputes the three figures from nothing on each call instead of adjusting them, so a part that
// has left its slot simply no longer counts. The base class runs first. With no equipment, or with
// empty slots only, all three end at 0.
void DriveRequirement::updateStats(const kel::basic::BasicSignalParameterPtr& a_parameter) {
    BasicRequirement::updateStats(a_parameter);
    std::int32_t power = 0;
    std::int32_t torque = 0;
    std::int32_t mips = 0;
    // The call is to the inherited member. Inside this class that name hides the type of the same
    // name, which is why the type is written out in full.
    if (const kel::game::crafting::Equipment* equipment = Requirement::Equipment()) {
        for (const SlotIdPtr& slot : equipment->SupportedSlots()) {
            const auto part = equipment->Slot(slot);
            // A supported slot may be empty, such as the actor slot in testActorMounting, and then
            // asks for nothing.
            if (part == nullptr) {
                continue;
            }
            // Holds the current part by reference, so it is usable only within this pass of the
            // loop.
            const auto stat = [&part](const std::string& a_key) {
                return IntOf(*part, Key(a_key.c_str()));
            };
            // The plain figures feed each other in a ring: Power on a part asks for Torque, Torque
            // for MIPS and MIPS for Power. The base of 50 is added once per part and only for a
            // stat that is not 0. A part with Power 5 asks for 50 + 5 = 55 Torque.
            if (const std::int32_t p = stat("Power"); p != 0) {
                torque += 50 + p;
            }
            if (const std::int32_t t = stat("Torque"); t != 0) {
                mips += 50 + t;
            }
            if (const std::int32_t m = stat("MIPS"); m != 0) {
                power += 50 + m;
            }
            // Damage and armour of one kind add up in the same demand, so a part carrying both
            // asks for their total.
            for (const Kind& kind : kKinds) {
                std::int32_t asked = 0;
                const std::string damage = std::string("Damage.") + kind.name;
                if (const std::int32_t d = stat(damage); d != 0) {
                    // Range counts only beside damage, and once for each damage kind on the part.
                    // The product is taken before the integer division, which drops a half: damage
                    // 5, per level 3 and Range 2 give 20 + 5 * 8 / 2 = 40, while a damage sum of 5
                    // gives 25 / 2 = 12.
                    asked += 10 * stat("Range") + 5 * (d + stat(damage + ".PerLevel")) / 2;
                }
                const std::string armor = std::string("Armor.") + kind.name;
                // Armour takes neither Range nor halving: 3 with 1 per level asks for 10 * 4 = 40.
                // A per-level stat without its base stat asks for nothing, here and for damage.
                if (const std::int32_t a = stat(armor); a != 0) {
                    asked += 10 * (a + stat(armor + ".PerLevel"));
                }
                // The conditional yields the chosen variable itself, so the addition lands in that
                // sum. Any key other than Power and Torque falls to MIPS.
                const Key& figure = kind.figure();
                (figure == PowerKey() ? power : figure == TorqueKey() ? torque : mips) += asked;
            }
        }
    }
    // The properties signal their changes, so they get the finished totals only; adding to them
    // inside the loop would expose partial sums to listeners.
    m_power->SetValue(power);
    m_torque->SetValue(torque);
    m_mips->SetValue(mips);
}

// --- DriveCheckingActor --------------------------------------------------------------------

bool DriveCheckingActor::Mount(const EquipmentPtr& a_equipment, const SlotIdPtr& a_slot) {
    // Null equipment, a missing requirement and a requirement of another type all leave this null.
    // The drive check is then skipped and Actor::Mount decides alone.
    const auto* drive = dynamic_cast<const DriveRequirement*>(
        a_equipment != nullptr ? a_equipment->Requirement().get() : nullptr);
    // Each figure has to reach its demand by itself, and a surplus in one does not make up for
    // another. Equality is enough: a unit with Torque 55 may mount equipment that asks for 55.
    if (drive != nullptr && (IntOf(*this, PowerKey()) < drive->Power() ||
                             IntOf(*this, TorqueKey()) < drive->Torque() ||
                             IntOf(*this, MIPSKey()) < drive->MIPS())) {
        kel::debug::Logger::Warning(
            "DriveCheckingActor",
            kel::Format("{0} cannot drive {1}: it needs Power {2}, Torque {3} and MIPS {4}", Id(),
                        a_equipment->Id(), drive->Power(), drive->Torque(), drive->MIPS()));
        // Leaves before the base class is called, so a refused mount changes nothing on the unit.
        return false;
    }
    return Actor::Mount(a_equipment, a_slot);
}

// --- TestControlSystemTest -----------------------------------------------------------------

void TestControlSystemTest::SetControls(const Controls& a_controls) {
    // The routines read these members while they run, so the controls have to be set before the
    // suite starts.
    MechanicButton = a_controls.MechanicButton;
    MechanicButtonStateEntered = a_controls.MechanicButtonStateEntered;
    MechanicButtonStatePressed = a_controls.MechanicButtonStatePressed;
    MechanicButtonStateReleased = a_controls.MechanicButtonStateReleased;
    MechanicButtonStateClicked = a_controls.MechanicButtonStateClicked;
    MechanicButtonStateExited = a_controls.MechanicButtonStateExited;
    Dialog = a_controls.Dialog;
    DialogCloseButton = a_controls.DialogCloseButton;
    DialogApplyButton = a_controls.DialogApplyButton;
    DialogRevertButton = a_controls.DialogRevertButton;
}

// Both tests are coroutines that span several frames, hence addTestRoutine in place of the addTest
// used by the other suites.
void TestControlSystemTest::Init() {
    addTestRoutine(&TestControlSystemTest::testDialog, "Test Dialog");
    addTestRoutine(&TestControlSystemTest::testMechanicButton,
                   "Test MechanicButton and Animation");
}

// Each call takes a result of its own through NextResult, so the five button states are reported
// separately.
Routine TestControlSystemTest::waitForText(platform::Ref<platform::TextWidget> a_widget,
                                           std::string a_expected) {
    return kel::testing::WaitForText(NextResult(), std::move(a_widget), std::move(a_expected),
                                     kWaitBudget);
}

// Clicks the close, revert and apply buttons in turn and expects each of them to disable the
// dialog. The rounds share one dialog, so each later round has to enable it again first.
Routine TestControlSystemTest::testDialog() {
    const platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> dialog = Dialog;
    const std::pair<const char*, platform::Ref<platform::SceneObject>> rounds[] = {
        {"CloseButton", DialogCloseButton},
        {"RevertButton", DialogRevertButton},
        {"ApplyButton", DialogApplyButton}};
    // The first round uses the dialog as it finds it, so the dialog must be enabled when the test
    // begins.
    bool first = true;
    for (const auto& [name, button] : rounds) {
        // A missing view aborts the test here, while the wait below counts a missing view as
        // closed.
        const kel::ui::DialogPtr& model = Checked(dialog.Get(), "Dialog").Dialog();
        if (!first) {
            Checked(model.get(), "the dialog's model").SetObjectEnabled(true);
        }
        first = false;
        // The pointer has to be over the button before the press, and the release has to follow
        // there, for the three steps to make a click.
        Routine move = MouseEmulator::WaitForMoveToObject(button);
        co_yield std::move(move);
        Routine down = MouseEmulator::WaitForLeftButtonDown();
        co_yield std::move(down);
        Routine up = MouseEmulator::WaitForLeftButtonUp();
        co_yield std::move(up);
        // Read right after the click, before the wait, because the message has to be complete when
        // it is handed to WaitFor. It therefore reports the state at the click.
        const bool enabled = model != nullptr && model->ObjectEnabled();
        std::string message = kel::Format(
            "Enabled is not equal ({0}); current Enabled is {1} expected Enabled is {2}", name,
            enabled ? "True" : "False", "False");
        // Looks the view up again on each check, since closing may destroy it between two frames.
        // A destroyed view, a missing model and a disabled one all count as closed.
        Routine closed = NextResult().WaitFor(
            [dialog] {
                const auto* view = dialog.Get();
                return view == nullptr || view->Dialog() == nullptr ||
                       !view->Dialog()->ObjectEnabled();
            },
            std::move(message), kWaitBudget);
        co_yield std::move(closed);
    }
}

// Walks the button through one full visit of the pointer. Each state has a text widget of its own,
// so a state can still be checked after the button has moved on to the next.
Routine TestControlSystemTest::testMechanicButton() {
    Routine move = MouseEmulator::WaitForMoveToObject(MechanicButton);
    co_yield std::move(move);
    // Waiting here makes sure the button has noticed the pointer before the press begins.
    Routine entered = waitForText(MechanicButtonStateEntered, "Entered");
    co_yield std::move(entered);
    Routine down = MouseEmulator::WaitForLeftButtonDown();
    co_yield std::move(down);
    // Holds the button down for a second, so that press and release do not fall together.
    co_yield platform::WaitForSeconds{1.0};
    Routine up = MouseEmulator::WaitForLeftButtonUp();
    co_yield std::move(up);
    // Checked after the release, together with the two states that follow it; the widget is
    // expected to still show its text by then.
    Routine pressed = waitForText(MechanicButtonStatePressed, "Pressed");
    co_yield std::move(pressed);
    Routine released = waitForText(MechanicButtonStateReleased, "Released");
    co_yield std::move(released);
    Routine clicked = waitForText(MechanicButtonStateClicked, "Clicked");
    co_yield std::move(clicked);
    // Moves the pointer off the button without pressing. The distance must exceed what is left of
    // the button in that direction, or "Exited" will not appear.
    MouseEmulator::MoveBy(0, -100);
    Routine exited = waitForText(MechanicButtonStateExited, "Exited");
    co_yield std::move(exited);
}

// --- TestAmatusEquipmentSystemTest ---------------------------------------------------------

TestAmatusEquipmentSystemTest::TestAmatusEquipmentSystemTest()
    : m_slot1(MakeSlotId(Key("Slot1"))),
      m_slot2(MakeSlotId(Key("Slot2"))),
      m_slot3(MakeSlotId(Key("Slot3"))) {}

void TestAmatusEquipmentSystemTest::Init() {
    addTest(&TestAmatusEquipmentSystemTest::testEquipmentRequirement,
            "Test the Requirement calculation of Equipment");
    addTest(&TestAmatusEquipmentSystemTest::testWeaponRequirement,
            "Test the Requirement calculation of Weapon");
    addTest(&TestAmatusEquipmentSystemTest::testArmorRequirement,
            "Test the Requirement calculation of Armor");
    addTest(&TestAmatusEquipmentSystemTest::testDamage,
            "Test damage of weapons and the usage of BasicShootCommand");
}

// Fills one equipment slot by slot, so each check also covers what the earlier parts left behind.
// The stats "Health.PerLevel", "Action" and "Rad.PerTurn" are not read by the requirement and must
// not shift a figure.
void TestAmatusEquipmentSystemTest::testEquipmentRequirement(TestResult& a_result) {
    const auto e = NewEquipment<Equipment>({m_slot1, m_slot2, m_slot3});
    (void)e->Mount(PartWith("powerPart", m_slot1, {{"Power", 5}, {"Health.PerLevel", 5}}),
                   m_slot1);
    // Power 5 on the part asks for 50 + 5 Torque.
    a_result.Compare(Figure(*e, TorqueKey()), 55, "Torque requirement is not correct");
    (void)e->Mount(PartWith("torquePart", m_slot2, {{"Torque", 5}, {"Action", 1}}), m_slot2);
    // Torque 5 on the part asks for 55 MIPS and leaves the Torque demand to the power part alone.
    a_result.Compare(Figure(*e, MIPSKey()), 55, "Mips requirement is not correct");
    a_result.Compare(Figure(*e, TorqueKey()), 55, "Torque requirement should not be changed");
    (void)e->Mount(PartWith("mipsPart", m_slot3, {{"MIPS", 10}, {"Rad.PerTurn", 10}}), m_slot3);
    // MIPS 10 closes the ring with 50 + 10 = 60 Power.
    a_result.Compare(Figure(*e, PowerKey()), 60, "Torque requirement is not correct");
    a_result.Compare(Figure(*e, TorqueKey()), 55, "Torque requirement should not be changed");
    (void)e->Mount(PartWith("powerPart2", m_slot1, {{"Power", 5}, {"Health.PerLevel", 5}}),
                   m_slot1);
    // Slot 1 was already filled. Were both power parts counted, the demand would be 110.
    a_result.Compare(Figure(*e, TorqueKey()), 55,
                     "Torque requirement should not be changed; mount should fail");
    a_result.Compare(Figure(*e, TorqueKey()), 55, "Torque requirement should not be changed");
}

// Each part carries one damage kind, so each demand comes from a single part and can be worked out
// alone.
void TestAmatusEquipmentSystemTest::testWeaponRequirement(TestResult& a_result) {
    const auto w = NewEquipment<kel::game::crafting::Weapon>({m_slot1, m_slot2, m_slot3});
    (void)w->Mount(PartWith("energyDamagePart", m_slot1,
                            {{"Damage.Energy", 5}, {"Range", 2}, {"Damage.Energy.PerLevel", 3}}),
                   m_slot1);
    // Range gives 10 * 2 = 20 and damage 5 * (5 + 3) / 2 = 20, all of it Power.
    a_result.Compare(Figure(*w, PowerKey()), 40, "Power requirement is not correct");
    a_result.Compare(Figure(*w, TorqueKey()), 0, "Torque requirement should not be changed");
    a_result.Compare(Figure(*w, MIPSKey()), 0, "Torque requirement should not be changed");
    (void)w->Mount(PartWith("lightDamagePart", m_slot2,
                            {{"Damage.Light", 5}, {"Range", 1}, {"Damage.Light.PerLevel", 1}}),
                   m_slot2);
    // 10 * 1 + 5 * (5 + 1) / 2 = 25.
    a_result.Compare(Figure(*w, TorqueKey()), 25, "Torque requirement is not correct");
    (void)w->Mount(PartWith("heavyDamagePart", m_slot3,
                            {{"Damage.Heavy", 5}, {"Range", 2}, {"Damage.Heavy.PerLevel", 1}}),
                   m_slot3);
    // The same damage as the light part with one more Range: 20 + 15 = 35.
    a_result.Compare(Figure(*w, MIPSKey()), 35, "MIPS requirement is not correct");
}

// As for weapons, each part has one kind, but the demand is ten times base plus per level.
void TestAmatusEquipmentSystemTest::testArmorRequirement(TestResult& a_result) {
    const auto a = NewEquipment<kel::game::crafting::Armor>({m_slot1, m_slot2, m_slot3});
    (void)a->Mount(
        PartWith("energyArmorPart", m_slot1, {{"Armor.Energy", 3}, {"Armor.Energy.PerLevel", 1}}),
        m_slot1);
    // 10 * (3 + 1) = 40.
    a_result.Compare(Figure(*a, PowerKey()), 40, "Power requirement is not correct");
    a_result.Compare(Figure(*a, TorqueKey()), 0, "Torque requirement should not be changed");
    a_result.Compare(Figure(*a, MIPSKey()), 0, "Torque requirement should not be changed");
    (void)a->Mount(
        PartWith("lightArmorPart", m_slot2, {{"Armor.Light", 2}, {"Armor.Light.PerLevel", 2}}),
        m_slot2);
    // 10 * (2 + 2) = 40, the same amount as for Power but from the light part.
    a_result.Compare(Figure(*a, TorqueKey()), 40, "Torque requirement is not correct");
    a_result.Compare(Figure(*a, PowerKey()), 40, "Power requirement should not be changed");
    (void)a->Mount(
        PartWith("heavyArmorPart", m_slot3, {{"Armor.Heavy", 3}, {"Armor.Heavy.PerLevel", 3}}),
        m_slot3);
    // 10 * (3 + 3) = 60; the two earlier demands have to stay at 40.
    a_result.Compare(Figure(*a, MIPSKey()), 60, "MIPS requirement is not correct");
    a_result.Compare(Figure(*a, PowerKey()), 40, "Power requirement should not be changed");
    a_result.Compare(Figure(*a, TorqueKey()), 40, "Torque requirement should not be changed");
}

void TestAmatusEquipmentSystemTest::testDamage(TestResult& /*a_result*/) {}

// --- TestUnitConfigurationUnitTest ---------------------------------------------------------

TestUnitConfigurationUnitTest::TestUnitConfigurationUnitTest()
    : m_slot1(MakeSlotId(Key("Slot1"))),
      m_slot2(MakeSlotId(Key("Slot2"))),
      m_slot3(MakeSlotId(Key("Slot3"))),
      m_slotActor(MakeSlotId(Key("SlotActor"))) {}

void TestUnitConfigurationUnitTest::Init() {
    addTest(&TestUnitConfigurationUnitTest::testActorMounting,
            "Test the mount of Equipment to Actor");
}

// Follows one equipment through a refused mount, an accepted one, a changed part stat, a part
// leaving and the equipment leaving. The steps build on each other, so their order matters.
void TestUnitConfigurationUnitTest::testActorMounting(TestResult& a_result) {
    // The equipment lists the actor slot beside its part slots, because that is the slot it will
    // occupy on the unit.
    const auto e = NewEquipment<Equipment>({m_slot1, m_slot2, m_slot3, m_slotActor});
    const auto powerPart = PartWith("powerPart", m_slot1, {{"Power", 5}, {"Health.PerLevel", 5}});
    powerPart->AddStat(std::make_shared<kel::stats::StatString>(Key("Name"), "Armatus"));
    (void)e->Mount(powerPart, m_slot1);
    const auto torquePart = PartWith("torquePart", m_slot2, {{"Torque", 5}, {"Action", 1}});
    (void)e->Mount(torquePart, m_slot2);
    const auto torquePart2 = PartWith("torquePart2", m_slot3, {{"Torque", 10}});
    (void)e->Mount(torquePart2, m_slot3);

    const auto u = KObject::Make<DriveCheckingActor>(
        Key("Unit"), Key("Type"), std::vector<SlotIdPtr>{m_slotActor},
        KObject::Make<kel::resource::ResourceLinks>(Key("Category")));
    // The parts ask for 55 Torque, 0 Power and 55 + 60 = 115 MIPS, while the new unit has no drive
    // figures and so counts as 0.
    a_result.VerifyNot(u->Mount(e, m_slotActor),
                       "Should not be mounted, as requirements are not fulfilled!");
    // Copied before the mount, since the later checks add to these values and the stat changed
    // below also feeds the demand.
    const std::int32_t m = Figure(*e, MIPSKey());
    const std::int32_t p = Figure(*e, PowerKey());
    const std::int32_t t = Figure(*e, TorqueKey());
    // Gives the unit exactly what is asked, which tests the lower limit of the check in Mount.
    SetDrive(*u, m, p, t);

    const auto mock = KObject::Make<kel::testing::MockKObject>();
    // Connected only after the refused mount and SetDrive, so neither of them is counted.
    const Counter changes = NewCounter();
    u->Connect(mock.get(), kel::basic::Keys::Signal().ChangedSignal, CountSlot(changes));
    a_result.Verify(u->Mount(e, m_slotActor),
                    "Should be mounted, as requirements are fulfilled!");
    // The unit announces this mount with four changes (its slot and the merged stats).
    a_result.Verify(*changes > 0, "Mount Changed signal should be received");
    // The part's text "Name" reaches neither the equipment nor the unit, whose names are keys.
    const auto sums = [&](std::int32_t a_torque) {
        a_result.VerifyProperty<std::int32_t>(*u, PowerKey(), p + 5, "Power not found or wrong");
        a_result.VerifyProperty<std::int32_t>(*u, Key("Health.PerLevel"), 5,
                                              "HealthPerLevel not found or wrong");
        a_result.VerifyProperty<std::int32_t>(*u, TorqueKey(), t + a_torque,
                                              "Torque not found or wrong");
        a_result.VerifyProperty<std::int32_t>(*u, Key("Action"), 1, "Action not found or wrong");
    };
    // The torque parts bring 5 and 10, so the unit shows 55 + 15 = 70. Power is 0 + 5.
    sums(15);

    const Counter torqueSignals = NewCounter();
    u->Connect(mock.get(), TorqueKey(), CountSlot(torqueSignals));
    // A copy of the count so far, against which the later signals are measured.
    const int before = *changes;
    // Raises this part from 5 to 10 while it sits in mounted equipment, so the change has to
    // travel from part to equipment to unit.
    Checked(torquePart->Property<std::int32_t>(TorqueKey()), "torquePart's Torque").SetValue(10);
    // One changed stat must reach the unit as exactly one signal, both for the key and for the
    // unit as a whole.
    a_result.Compare(*torqueSignals, 1, "SetValue Changed signal should be received");
    a_result.Compare(*changes, before + 1, "SetValue Changed signal should be received");
    // The two torque parts now bring 10 each, hence 55 + 20 = 75.
    a_result.Compare(IntOf(*u, TorqueKey()), t + 20, "Property should be changed");

    (void)e->Unmount(torquePart2, m_slot3);
    // Only the raised part is left, so its 10 remains.
    sums(10);
    (void)u->Unmount(e, m_slotActor);
    // One signal beyond "before" came from SetValue, so this asks for at least two more from the
    // two unmounts.
    a_result.Verify(before + 2 < *changes, "unit Unmount Changed signal should be received");
    // With the equipment gone, the unit is back to the figures SetDrive gave it.
    a_result.VerifyProperty<std::int32_t>(*u, PowerKey(), p, "Power not found or wrong");
    // The unit's "Health.PerLevel" came from the equipment alone and leaves with it.
    a_result.Compare(IntOf(*u, Key("Health.PerLevel")), 0, "HealthPerLevel not found or wrong");
    a_result.VerifyProperty<std::int32_t>(*u, TorqueKey(), t, "Torque not found or wrong");
    // Ends the counting connections before the test's locals go out of scope.
    mock->DisconnectEstablishedConnections();
}

// --- TestArmatusEquipmentConfigurationManualTest -------------------------------------------

namespace {

// The three-link set of an entity, filled with its resources (the factory suites' links).
class EntityLinks : public kel::testing::FactorySuiteLinks {
public:
    // Setting the entity on construction lets Of be called directly on a temporary.
    explicit EntityLinks(kel::testing::FactorySuiteEntity a_entity) {
        SetEntity(std::move(a_entity));
    }
    [[nodiscard]] kel::resource::ResourceLinksPtr Of(const Key& a_entity) const {
        // Weapon and part use the same template key; only the entity key differs.
        return threeLinkSet(a_entity,
                            TestArmatusEquipmentConfigurationManualTest::s_equipmentTemplateKey());
    }
};

}  // namespace

const Key& TestArmatusEquipmentConfigurationManualTest::s_weaponMG() {
    static const Key key("Weapon.MG");
    return key;
}
const Key& TestArmatusEquipmentConfigurationManualTest::s_equipmentTemplateKey() {
    static const Key key("EquipmentConfigurator.Template");
    return key;
}
const Key& TestArmatusEquipmentConfigurationManualTest::s_partAmmuntion() {
    static const Key key("Part.Weapon.Ammunition.FireBullet");
    return key;
}

TestArmatusEquipmentConfigurationManualTest::TestArmatusEquipmentConfigurationManualTest()
    : m_slotAmmunition(MakeSlotId(Key("Part.Weapon.Ammunition"))) {}

void TestArmatusEquipmentConfigurationManualTest::SetEntities(
    kel::testing::FactorySuiteEntity a_weapon, kel::testing::FactorySuiteEntity a_part) {
    // Kept for the test, which hands copies to EntityLinks, so the entities are still there for
    // another run.
    m_weapon = std::move(a_weapon);
    m_part = std::move(a_part);
}

void TestArmatusEquipmentConfigurationManualTest::Init() {
    addTest(&TestArmatusEquipmentConfigurationManualTest::testEquipmentConfigurationSystem,
            "Test the mount of Equipment to Actor via unit configuration system");
}

// Loads a weapon through the configurator and then mounts an ammunition part on it. Mock list
// models supply the links in place of real lists.
void TestArmatusEquipmentConfigurationManualTest::testEquipmentConfigurationSystem(
    TestResult& /*a_result*/) {
    auto& factory = Checked(Object().GetBehavior<kel::game::crafting::engine::ConfiguratorFactory>(),
                            "the configurator factory");
    // The factory is initialised before it is asked for a configurator.
    factory.Init();
    const auto equipment = KObject::Make<MockResourceLinksListModel>();
    const auto parts = KObject::Make<MockResourceLinksListModel>();
    const auto configurator = factory.Create<kel::game::crafting::EquipmentConfigurator>(
        kel::basic::MakeIncrementalId(Key("EquipmentConfigurator")));
    // Both models have to be attached before the load and mount calls that draw on them.
    Checked(configurator.get(), "the equipment configurator").InitModels(equipment, parts, nullptr);
    // The links are placed in the model before the call that needs them. The temporary ends with
    // this statement, but the link set is held by the pointer it returned.
    equipment->NextReturned = EntityLinks(m_weapon).Of(s_weaponMG());
    (void)configurator->LoadEquipment(s_weaponMG(), kel::mvc::MakeTableId(0, 0));
    // The part comes second because it needs a loaded weapon to be mounted on.
    parts->NextReturned = EntityLinks(m_part).Of(s_partAmmuntion());
    (void)configurator->MountPart(m_slotAmmunition, kel::mvc::MakeTableId(0, 0));
}

// --- ActorActionManualTest ----------------------------------------------------------------

using kel::game::actionsystem::ActionRef;
using kel::game::actionsystem::ActionSequenceSystem;
using kel::game::actionsystem::engine::ActionKBehavior;

// Gives the main actor's view a bare unit, without slots or links, so that the actions have an
// actor to work on. Without a view nothing happens.
void ActorActionManualTest::Start() {
    if (auto* actor = m_mainActor.Get()) {
        actor->SetComponent(KObject::Make<kel::game::unit::Actor>(
            Key("Gladius1"), vandrel::unit::Keys::Type().Gladius, std::vector<SlotIdPtr>{},
            nullptr));
    }
}

// Collects the actions once and returns those that still exist. The result is a member that the
// next call clears and refills, so a caller must not keep the reference or call this again while
// looping over it.
const std::vector<ActionKBehavior*>& ActorActionManualTest::retrieveActions() {
    if (!m_retrieved) {
        // Set before the holder is looked up, so a missing holder is not searched for again and
        // the list stays empty.
        m_retrieved = true;
        if (platform::SceneObject* holder = m_actionHolder.Get()) {
            for (ActionKBehavior* action : holder->GetBehaviorsInChildren<ActionKBehavior>(true)) {
                // Runs once per action, since this branch is entered only once.
                action->Init();
                m_actions.emplace_back(action);
            }
        }
    }
    // Rebuilt on each call because an action may have been destroyed since the last one; its
    // reference then yields null and is left out.
    m_live.clear();
    for (const auto& action : m_actions) {
        if (ActionKBehavior* live = action.Get()) {
            m_live.push_back(live);
        }
    }
    return m_live;
}

// The first action with the id wins when several share it; null means none is alive under that id.
ActionKBehavior* ActorActionManualTest::find(const Key& a_id) {
    for (ActionKBehavior* action : retrieveActions()) {
        if (action->Id() == a_id) {
            return action;
        }
    }
    return nullptr;
}

// Prepares the action in a fixed order: weapon, then target, then play. An unknown id, or a weapon
// that cannot be set, ends it quietly.
void ActorActionManualTest::attack(const Key& a_id) {
    ActionKBehavior* action = find(a_id);
    if (action == nullptr) {
        return;
    }
    const auto withWeapon = kel::game::actionsystem::CombatActionSequenceSystem::SetWeapon(
        ActionRef(action), m_mainWeapon.Get());
    if (withWeapon == nullptr) {
        return;
    }
    (void)ActionSequenceSystem::SetActionTarget(ActionRef(withWeapon), m_target.Get());
    // Plays the action that SetWeapon returned and not the one found, so the weapon and target set
    // above apply.
    withWeapon->Play();
}

void ActorActionManualTest::WeaponAttack() {
    attack(kel::game::actionsystem::Keys::Actions().WeaponAttack);
}

void ActorActionManualTest::AbilityAttack() {
    // The key comes from the ability actions, so this finds another action than WeaponAttack does,
    // though both take the same path from there.
    attack(kel::game::actionsystem::Keys::AbilityActions().WeaponAttack);
}

void ActorActionManualTest::AbilityApply() {
    ActionKBehavior* action = find(kel::game::actionsystem::Keys::AbilityActions().ApplyEffect);
    const auto* view = m_mainActor.Get();
    // A view may have no controller yet; the action then stays unplayed.
    const auto* controller = view != nullptr ? view->Controller() : nullptr;
    if (action == nullptr || controller == nullptr) {
        return;
    }
    // The target is the main actor's own unit, not m_target as in attack, so the effect falls on
    // the one who uses it.
    const auto applied = ActionSequenceSystem::SetActionTarget(ActionRef(action), controller->Actor());
    applied->Play();
}

void ActorActionManualTest::Die() {
    // Needs neither weapon nor target, so the action found is played as it is.
    if (ActionKBehavior* action = find(kel::game::actionsystem::Keys::Actions().Die)) {
        action->Play();
    }
}

}  // namespace vandrel::testing
