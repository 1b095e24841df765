// The crafting view of the unit configurator: the current unit shown, parts mounted
// holographic into the unit's slot holders, turned solid on confirm and given back on unmount.

#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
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
using kel::structure::Key;

class UnitConfiguratorViewTest : public battlefieldtest::UnitSceneTest {
protected:
    kel::game::unit::engine::UnitConfiguratorKBehavior* View() {
        auto* view = Engine().CreateObject("UnitConfigurator")
                         ->AddBehavior<kel::game::unit::engine::UnitConfiguratorKBehavior>();
        view->SetComponent(Configurator());
        return view;
    }
};

}  // namespace

TEST_F(UnitConfiguratorViewTest, APartTurnsHolographicInTheUnitsHolderSolidOnConfirmAndGoesOnUnmount) {
    auto* view = View();
    ASSERT_EQ(view->Configurator(), Configurator());
    ASSERT_TRUE(Configurator()->LoadUnit(Key("Crafted"), CellOf(m_unitModel, "Vuzu.Bestia")));
    const auto unit = Configurator()->Current();
    ASSERT_EQ(view->CurrentUnit(), unit);
    CraftingKBehavior* body = view->CurrentUnitBehavior();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->Object().ActiveSelf());

    const auto back = MakeSlotId(Key("Back"));
    ASSERT_TRUE(Configurator()->MountEquipment(back, CellOf(m_equipmentModel, "Plate")));
    auto* part = dynamic_cast<CraftingKBehavior*>(m_equipmentFactory->Find(unit->Slot(back).get()));
    ASSERT_NE(part, nullptr);
    auto* holo = part->Object().GetBehavior<battlefieldtest::TestHoloSwitch>();
    EXPECT_EQ(holo->Switches(), std::vector<std::string>{"Holo"});
    ASSERT_NE(part->MountedSlot(), nullptr);
    EXPECT_EQ(part->MountedSlot()->Object().Name(), "Back");
    EXPECT_TRUE(part->Object().ActiveSelf());

    Configurator()->ConfirmSlot(back);
    EXPECT_EQ(holo->Switches(), (std::vector<std::string>{"Holo", "Solid"}));

    ASSERT_TRUE(Configurator()->UnmountEquipment(back));
    EXPECT_EQ(part->MountedSlot(), nullptr);
    EXPECT_FALSE(part->Object().ActiveSelf());

    // A part whose view has no material switch is reported and left where it is.
    ASSERT_TRUE(Configurator()->MountEquipment(MakeSlotId(Key("Arm")), CellOf(m_equipmentModel, "Gun")));
    EXPECT_TRUE(testsupport::EngineLogContains("UnitConfiguratorKBehavior cant find partKBehavior"));

    Configurator()->DeselectCurrent();
    EXPECT_FALSE(body->Object().ActiveSelf());
    EXPECT_EQ(view->CurrentUnit(), nullptr);
}

TEST_F(UnitConfiguratorViewTest, OnlyAUnitConfiguratorIsShown) {
    auto* view = Engine().CreateObject("View")->AddBehavior<kel::game::unit::engine::UnitConfiguratorKBehavior>();
    view->SetComponent(kel::basic::KObject::Make<kel::mvc::KComponent>(Key("Other")));
    EXPECT_EQ(view->KComponent(), nullptr);
    EXPECT_EQ(view->Configurator(), nullptr);
}
