// The crafting screens' two scenes: both load, "CraftingUI" holds the one crafting window view
// with its parts (a captioned back button), and the loaded screen's view binds its own crafting window to it; when a
// second screen binds, the view shows the second's window, and letting that screen go frees
// the view.

#include <gtest/gtest.h>

#include <string>

#include "core/basic/KObject.h"
#include "content/crafting/engine/OrbitDragInput.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "headquarters/crafting/engine/AbstractUnitConfigurationOverviewKBehavior.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::crafting::AbstractUnitConfigurationOverview;
using vandrel::crafting::engine::AbstractUnitConfigurationOverviewKBehavior;

class CraftingScenes : public testsupport::EngineTest {
protected:
    void Load(const char* a_scene) {
        const auto load = Engine().Scenes().LoadSceneAsync(a_scene, platform::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); })) << a_scene;
    }
    AbstractUnitConfigurationOverviewKBehavior* Screen(const char* a_name) {
        return Engine().CreateObject(a_name)->AddBehavior<AbstractUnitConfigurationOverviewKBehavior>();
    }
};

TEST_F(CraftingScenes, TheLoadedScreenBindsItsWindowToTheOneCraftingWindowView) {
    vandrel::crafting::scenes::RegisterCraftingScenes(Engine());
    Load("UnitCraftingBG");
    Load("CraftingUI");
    EXPECT_NE(Engine().FindObjectOfType<vandrel::crafting::UnitCraftingBGSceneEntry>(), nullptr);
    const auto* entry = Engine().FindObjectOfType<vandrel::crafting::CraftingUISceneEntry>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->CraftingWindow(), nullptr);
    // The drag area over the unit feeds the orbit camera's axis.
    const auto* orbitDrag = Engine().FindObjectOfType<vandrel::crafting::engine::OrbitDragInput>();
    ASSERT_NE(orbitDrag, nullptr);
    EXPECT_EQ(orbitDrag->Object().Name(), "DragArea");

    const auto first = KObject::Make<AbstractUnitConfigurationOverview>(Key("First"));
    const auto second = KObject::Make<AbstractUnitConfigurationOverview>(Key("Second"));
    auto* firstView = Screen("FirstScreen");
    firstView->SetComponent(first);
    EXPECT_EQ(entry->CraftingWindow()->Window(), first->CraftingWindow());
    // The back button says what it does.
    std::string backCaption = "-";
    for (const auto* text : Engine().FindObjectsOfType<platform::TextWidget>()) {
        if (text->Object().Name() == "BackButton.Label") {
            backCaption = text->Text();
        }
    }
    EXPECT_EQ(backCaption, "Back");
    auto* secondView = Screen("SecondScreen");
    secondView->SetComponent(second);
    EXPECT_EQ(entry->CraftingWindow()->Window(), second->CraftingWindow());
    firstView->RemoveComponent();
    EXPECT_EQ(entry->CraftingWindow()->Window(), second->CraftingWindow());
    secondView->RemoveComponent();
    EXPECT_EQ(entry->CraftingWindow()->Window(), nullptr);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("no Card View or Header Frame"), std::string::npos) << line;
    }
}

}  // namespace
