#pragma once
// The game's own suites (KEL.Game.Vandrel.Testing): the control suite over a dialog and a button
// driven by the mouse emulator, the requirement figures of equipment built from parts with the
// drive stats "Power", "Torque" and "MIPS", the mounting of such equipment on a unit, the
// configurator manual test (a weapon with an ammunition part, for a person to look at), the
// equipment configuration suite that registers nothing, and the actor action scene behaviour.
//
// The requirement figures. A part's stats ask the equipment for drive:
//   Power p        Torque += 50 + p     (power must be turned)
//   Torque t       MIPS   += 50 + t     (torque must be controlled)
//   MIPS m         Power  += 50 + m     (processing must be fed)
//   Damage.K d     figure(K) += 10 x Range + 5 x (d + Damage.K.PerLevel) / 2
//   Armor.K a      figure(K) += 10 x (a + Armor.K.PerLevel)
// where figure(Energy) is Power, figure(Light) Torque and figure(Heavy) MIPS. A unit that checks
// them mounts equipment only when its own Power, Torque and MIPS reach the figures; mounted,
// the equipment's part stats add to the unit's own.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/crafting/BasicRequirement.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "platform/engine/Behavior.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/Test.h"
#include "selftest/suites/EquipmentFactorySuites.h"
#include "selftest/suites/PlainSuite.h"
#include "ui/ui/engine/DialogKBehavior.h"

namespace vandrel::testing {

// A requirement that computes the Rad costs as the basic one does and the figures "Power",
// "Torque" and "MIPS" above, as int properties of its own (no stats, so they never merge into
// the equipment or the unit).
class DriveRequirement : public kel::game::crafting::BasicRequirement {
public:
    explicit DriveRequirement(bool a_hero);

    [[nodiscard]] std::int32_t Power() const { return m_power->Value(); }
    [[nodiscard]] std::int32_t Torque() const { return m_torque->Value(); }
    [[nodiscard]] std::int32_t MIPS() const { return m_mips->Value(); }

protected:
    void updateStats(const kel::basic::BasicSignalParameterPtr& a_parameter) override;

private:
    std::shared_ptr<kel::basic::SignalizingProperty<std::int32_t>> m_power;
    std::shared_ptr<kel::basic::SignalizingProperty<std::int32_t>> m_torque;
    std::shared_ptr<kel::basic::SignalizingProperty<std::int32_t>> m_mips;
};

// A unit that mounts equipment whose requirement is a DriveRequirement only when its own
// "Power", "Torque" and "MIPS" (0 when it has none) reach the figures; refused, nothing changes.
class DriveCheckingActor : public kel::game::unit::Actor {
public:
    using Actor::Actor;

    bool Mount(const kel::game::crafting::EquipmentPtr& a_equipment,
               const kel::game::crafting::SlotIdPtr& a_slot) override;
};

class TestControlSystemTest : public kel::testing::PlainSuite<kel::testing::SystemTest> {
public:
    void Init() override;

    // Scene data.
    struct Controls {
        platform::SceneObject* MechanicButton = nullptr;
        platform::TextWidget* MechanicButtonStateEntered = nullptr;
        platform::TextWidget* MechanicButtonStatePressed = nullptr;
        platform::TextWidget* MechanicButtonStateReleased = nullptr;
        platform::TextWidget* MechanicButtonStateClicked = nullptr;
        platform::TextWidget* MechanicButtonStateExited = nullptr;
        kel::ui::engine::ApplyRevertDialogKBehavior* Dialog = nullptr;
        platform::SceneObject* DialogCloseButton = nullptr;
        platform::SceneObject* DialogApplyButton = nullptr;
        platform::SceneObject* DialogRevertButton = nullptr;
    };
    void SetControls(const Controls& a_controls);

private:
    platform::Routine testDialog();
    platform::Routine testMechanicButton();
    platform::Routine waitForText(platform::Ref<platform::TextWidget> a_widget,
                                  std::string a_expected);

    platform::Ref<platform::SceneObject> MechanicButton;
    platform::Ref<platform::TextWidget> MechanicButtonStateEntered;
    platform::Ref<platform::TextWidget> MechanicButtonStatePressed;
    platform::Ref<platform::TextWidget> MechanicButtonStateReleased;
    platform::Ref<platform::TextWidget> MechanicButtonStateClicked;
    platform::Ref<platform::TextWidget> MechanicButtonStateExited;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> Dialog;
    platform::Ref<platform::SceneObject> DialogCloseButton;
    platform::Ref<platform::SceneObject> DialogApplyButton;
    platform::Ref<platform::SceneObject> DialogRevertButton;
};

class TestAmatusEquipmentSystemTest : public kel::testing::PlainSuite<kel::testing::SystemTest> {
public:
    TestAmatusEquipmentSystemTest();
    void Init() override;

private:
    void testEquipmentRequirement(kel::testing::TestResult& a_result);
    void testWeaponRequirement(kel::testing::TestResult& a_result);
    void testArmorRequirement(kel::testing::TestResult& a_result);
    void testDamage(kel::testing::TestResult& a_result);

    kel::game::crafting::SlotIdPtr m_slot1;
    kel::game::crafting::SlotIdPtr m_slot2;
    kel::game::crafting::SlotIdPtr m_slot3;
};

class TestUnitConfigurationUnitTest : public kel::testing::PlainSuite<kel::testing::UnitTest> {
public:
    TestUnitConfigurationUnitTest();
    void Init() override;

private:
    void testActorMounting(kel::testing::TestResult& a_result);

    kel::game::crafting::SlotIdPtr m_slot1;
    kel::game::crafting::SlotIdPtr m_slot2;
    kel::game::crafting::SlotIdPtr m_slot3;
    kel::game::crafting::SlotIdPtr m_slotActor;
};

// The configurator manual test: loads the weapon "Weapon.MG" and mounts the ammunition part
// "Part.Weapon.Ammunition.FireBullet" through an equipment configurator that the configurator
// factory on the suite's object makes (and binds to its view below it), for a person to look
// at; it checks nothing. The two entities' resources come from the scene data, as the factory
// suites' do: the links of the models name the entity's "Parameter", "Stat" and template.
class TestArmatusEquipmentConfigurationManualTest
    : public kel::testing::PlainSuite<kel::testing::SystemTest> {
public:
    using MockResourceLinksListModel =
        kel::testing::TestEquipmentConfiguratorUnitTest::MockResourceLinksListModel;

    TestArmatusEquipmentConfigurationManualTest();
    void Init() override;

    // Scene data: the weapon's and the part's resources.
    void SetEntities(kel::testing::FactorySuiteEntity a_weapon,
                     kel::testing::FactorySuiteEntity a_part);

    static const kel::structure::Key& s_weaponMG();
    static const kel::structure::Key& s_equipmentTemplateKey();
    static const kel::structure::Key& s_partAmmuntion();

private:
    void testEquipmentConfigurationSystem(kel::testing::TestResult& a_result);

    kel::game::crafting::SlotIdPtr m_slotAmmunition;
    kel::testing::FactorySuiteEntity m_weapon;
    kel::testing::FactorySuiteEntity m_part;
};

// Registers no test function.
class TestEquipmentConfigurationSystemTest
    : public kel::testing::PlainSuite<kel::testing::SystemTest> {
public:
    void Init() override {}
};

// A scene behaviour for a person to look at a unit's actions (not a suite): when it starts it
// binds a new actor "Gladius1" of the unit type "Council.Gladius" (no slots, no links) to the
// actor view; its four operations, for the scene's buttons, play the first action of their id
// found below the action holder: the weapon attack (given the weapon view and the target), the
// ability's attack (the same), the ability's effect (on the actor view's unit) and the death.
// The actions are collected and initialised once, at the first operation; an action that is not
// found plays nothing.
class ActorActionManualTest : public platform::Behavior {
public:
    void WeaponAttack();
    void AbilityAttack();
    void AbilityApply();
    void Die();

    // Scene data.
    void SetMainActor(kel::game::unit::engine::ActorKBehavior* a_actor) { m_mainActor = a_actor; }
    void SetMainWeapon(kel::game::crafting::engine::WeaponKBehavior* a_weapon) {
        m_mainWeapon = a_weapon;
    }
    void SetTarget(kel::game::map::Node* a_target) { m_target = a_target; }
    void SetActionHolder(platform::SceneObject* a_holder) { m_actionHolder = a_holder; }

protected:
    void Start() override;

private:
    const std::vector<kel::game::actionsystem::engine::ActionKBehavior*>& retrieveActions();
    [[nodiscard]] kel::game::actionsystem::engine::ActionKBehavior* find(
        const kel::structure::Key& a_id);
    void attack(const kel::structure::Key& a_id);

    platform::Ref<kel::game::unit::engine::ActorKBehavior> m_mainActor;
    platform::Ref<kel::game::crafting::engine::WeaponKBehavior> m_mainWeapon;
    platform::Ref<kel::game::map::Node> m_target;
    platform::Ref<platform::SceneObject> m_actionHolder;
    std::vector<platform::Ref<kel::game::actionsystem::engine::ActionKBehavior>> m_actions;
    std::vector<kel::game::actionsystem::engine::ActionKBehavior*> m_live;
    bool m_retrieved = false;
};

}  // namespace vandrel::testing

KEL_TYPE_NAME(vandrel::testing::DriveRequirement, "KEL.Game.Vandrel.Testing.DriveRequirement")
KEL_TYPE_NAME(vandrel::testing::DriveCheckingActor, "KEL.Game.Vandrel.Testing.DriveCheckingActor")
KEL_TYPE_NAME(vandrel::testing::TestControlSystemTest,
              "KEL.Game.Vandrel.Testing.TestControlSystemTest")
KEL_TYPE_NAME(vandrel::testing::TestAmatusEquipmentSystemTest,
              "KEL.Game.Vandrel.Testing.TestAmatusEquipmentSystemTest")
KEL_TYPE_NAME(vandrel::testing::TestUnitConfigurationUnitTest,
              "KEL.Game.Vandrel.Testing.TestUnitConfigurationUnitTest")
KEL_TYPE_NAME(vandrel::testing::TestArmatusEquipmentConfigurationManualTest,
              "KEL.Game.Vandrel.Testing.TestArmatusEquipmentConfigurationManualTest")
KEL_TYPE_NAME(vandrel::testing::ActorActionManualTest,
              "KEL.Game.Vandrel.Testing.ActorActionManualTest")
KEL_TYPE_NAME(vandrel::testing::TestEquipmentConfigurationSystemTest,
              "KEL.Game.Vandrel.Testing.TestEquipmentConfigurationSystemTest")
