// The crafting view of the unit configurator: the current unit shown, parts mounted
// holographic into the unit's slot holders, turned solid on confirm and given back on unmount.

#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/ICameraCraftingControl.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::crafting::MakeSlotId;
using kel::game::crafting::engine::CraftingKBehavior;
using kel::game::crafting::engine::SlotHolder;
using kel::structure::Key;

// Records what the view asks of the crafting camera control, as "call slot".
class CameraControl : public platform::Behavior,
                      public kel::game::crafting::engine::ICameraCraftingControl {
public:
    void ConfigureVirtualSlotCamera(SlotHolder& a_holder) override {
        record("configure", a_holder);
    }
    void OverwriteVirtualSlotCamera(SlotHolder& a_holder) override {
        record("overwrite", a_holder);
    }
    void RemoveOverwrittenSlotCamera(SlotHolder& a_holder) override { record("remove", a_holder); }
    // Kept in the order of the calls, so comparing the whole list also catches extra, missing or
    // swapped calls.
    std::vector<std::string> calls;

private:
    void record(const char* a_call, SlotHolder& a_holder) {
        // The entry uses the full path of the holder's slot id; for the slot Arm this gives
        // "configure Arm".
        calls.push_back(std::string(a_call) + " " + a_holder.SlotId()->Id().FullPath());
    }
};

class UnitConfiguratorViewTest : public battlefieldtest::UnitSceneTest {
protected:
    kel::game::unit::engine::UnitConfiguratorKBehavior* View() {
        auto* view = Engine()
                         .CreateObject("UnitConfigurator")
                         ->AddBehavior<kel::game::unit::engine::UnitConfiguratorKBehavior>();
        // The view follows the configurator from here on. The tests then act on the configurator
        // alone and look at what the view made of it.
        view->SetComponent(Configurator());
        return view;
    }
};

}  // namespace

TEST_F(UnitConfiguratorViewTest,
       APartTurnsHolographicInTheUnitsHolderSolidOnConfirmAndGoesOnUnmount) {
    auto* view = View();
    auto* camera = Engine().CreateObject("CraftingCamera")->AddBehavior<CameraControl>();
    // The control has to be set before the unit is loaded, because the slot cameras are configured
    // during LoadUnit.
    view->SetCameraCraftingControl(camera);
    ASSERT_EQ(view->Configurator(), Configurator());
    ASSERT_TRUE(Configurator()->LoadUnit(Key("Crafted"), CellOf(m_unitModel, "Vuzu.Bestia")));
    // Every slot holder of the unit gets its slot camera; the holders have none nested.
    const std::vector<std::string> configured{"configure Arm", "configure Back"};
    EXPECT_EQ(camera->calls, configured);
    const auto unit = Configurator()->Current();
    ASSERT_EQ(view->CurrentUnit(), unit);
    CraftingKBehavior* body = view->CurrentUnitBehavior();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->Object().ActiveSelf());

    const auto back = MakeSlotId(Key("Back"));
    ASSERT_TRUE(Configurator()->MountEquipment(back, CellOf(m_equipmentModel, "Plate")));
    // The factory finds the view that belongs to the equipment in the slot, so the slot must be
    // filled before this lookup.
    auto* part = dynamic_cast<CraftingKBehavior*>(m_equipmentFactory->Find(unit->Slot(back).get()));
    ASSERT_NE(part, nullptr);
    auto* holo = part->Object().GetBehavior<battlefieldtest::TestHoloSwitch>();
    // Mounting alone is only a preview: one switch to Holo and nothing more until the slot is
    // confirmed.
    EXPECT_EQ(holo->Switches(), std::vector<std::string>{"Holo"});
    ASSERT_NE(part->MountedSlot(), nullptr);
    EXPECT_EQ(part->MountedSlot()->Object().Name(), "Back");
    EXPECT_TRUE(part->Object().ActiveSelf());

    // Confirming adds one switch to Solid and leaves the part in its holder.
    Configurator()->ConfirmSlot(back);
    EXPECT_EQ(holo->Switches(), (std::vector<std::string>{"Holo", "Solid"}));

    ASSERT_TRUE(Configurator()->UnmountEquipment(back));
    // The plate brings no slot holders: no camera of the unit was stood in for, or restored.
    EXPECT_EQ(camera->calls, configured);
    // Unmounting takes the part out of its holder and hides it but keeps its object, so the
    // pointer can still be read here.
    EXPECT_EQ(part->MountedSlot(), nullptr);
    EXPECT_FALSE(part->Object().ActiveSelf());

    // A part whose view has no material switch is reported and left where it is.
    ASSERT_TRUE(
        Configurator()->MountEquipment(MakeSlotId(Key("Arm")), CellOf(m_equipmentModel, "Gun")));
    // No switch maker is set in this test and the gun's view has no switch of its own, so nothing
    // can make the part holographic.
    EXPECT_TRUE(
        testsupport::EngineLogContains("UnitConfiguratorKBehavior cant find partKBehavior"));

    Configurator()->DeselectCurrent();
    // The unit's view is only switched off when deselected; the object stays, which is why body
    // may still be used.
    EXPECT_FALSE(body->Object().ActiveSelf());
    EXPECT_EQ(view->CurrentUnit(), nullptr);
}

TEST_F(UnitConfiguratorViewTest,
       APartWithoutASwitchGetsTheMakersMountsHolographicAndGoesBackSolidUnconfirmed) {
    auto* view = View();
    int made = 0;
    // The maker must be set before the first part is mounted. It captures the counter by
    // reference, so it may only be called while this test runs.
    view->SetHoloSwitchMaker([&made](platform::SceneObject& a_part) -> platform::Behavior* {
        ++made;
        return a_part.AddBehavior<battlefieldtest::TestHoloSwitch>();
    });
    ASSERT_TRUE(Configurator()->LoadUnit(Key("Crafted"), CellOf(m_unitModel, "Vuzu.Bestia")));
    const auto unit = Configurator()->Current();
    const auto arm = MakeSlotId(Key("Arm"));
    ASSERT_TRUE(Configurator()->MountEquipment(arm, CellOf(m_equipmentModel, "Gun")));
    auto* part = dynamic_cast<CraftingKBehavior*>(m_equipmentFactory->Find(unit->Slot(arm).get()));
    ASSERT_NE(part, nullptr);
    // One mount asks the maker exactly once, and the switch it adds stays on the part, where the
    // lookup below finds it.
    EXPECT_EQ(made, 1);
    // The report that the first test expects for the gun must be absent now, so every log line is
    // searched for it.
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("cant find partKBehavior"), std::string::npos) << line;
    }
    ASSERT_NE(part->MountedSlot(), nullptr) << "the previewed part shows on the unit";
    EXPECT_EQ(part->MountedSlot()->Object().Name(), "Arm");
    auto* holo = part->Object().GetBehavior<battlefieldtest::TestHoloSwitch>();
    ASSERT_NE(holo, nullptr);
    // The view's current part is the switch that the maker returned, not the crafting behavior of
    // the part.
    EXPECT_EQ(view->CurrentPartCraftingBehavior(), holo);
    EXPECT_EQ(holo->Switches(), std::vector<std::string>{"Holo"});

    ASSERT_TRUE(Configurator()->UnmountEquipment(arm));
    // No ConfirmSlot was called, so the switch to Solid comes from the unmount itself. Without it
    // the part would still be holographic at its next use.
    EXPECT_EQ(holo->Switches(), (std::vector<std::string>{"Holo", "Solid"}))
        << "a preview given back unconfirmed goes back solid";
    // The plate brings a switch of its own: the maker is not asked.
    ASSERT_TRUE(
        Configurator()->MountEquipment(MakeSlotId(Key("Back")), CellOf(m_equipmentModel, "Plate")));
    EXPECT_EQ(made, 1);
}

TEST_F(UnitConfiguratorViewTest, OnlyAUnitConfiguratorIsShown) {
    auto* view = Engine()
                     .CreateObject("View")
                     ->AddBehavior<kel::game::unit::engine::UnitConfiguratorKBehavior>();
    // A component of another kind is turned away entirely: both the general accessor and the typed
    // one stay null, so the view never holds something it cannot show.
    view->SetComponent(kel::basic::KObject::Make<kel::mvc::KComponent>(Key("Other")));
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_EQ(view->Configurator(), nullptr);
}
