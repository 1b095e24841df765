#include "headquarters/crafting/scenes/CraftingScenes.h"

#include <string>

#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/engine/UnitConfigurationOverviewWindowKBehavior.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::crafting::scenes {

namespace {

constexpr platform::Color kBackdrop{0.08F, 0.09F, 0.12F, 1.0F};

}  // namespace

void BuildUnitCraftingBGScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "UnitCraftingBGCanvas");
    (void)ui::scenes::Panel(*canvas, "Backdrop", {0, 0, 800, 600}, kBackdrop);
    (void)a_scene.CreateObject("UnitCraftingBGSceneEntry")->AddBehavior<UnitCraftingBGSceneEntry>();
}

void BuildUnitConfigurationOverviewScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas =
        ui::scenes::ScreenCanvas(a_scene, "UnitConfigurationOverviewCanvas");
    platform::SceneObject* window = ui::scenes::Widget(
        *canvas, "UnitConfigurationOverviewWindow", {0, 0, 800, 600});
    auto* view = window->AddBehavior<engine::UnitConfigurationOverviewWindowKBehavior>();
    a_scene.CreateObject("UnitConfigurationOverviewSceneEntry")
        ->AddBehavior<UnitConfigurationOverviewSceneEntry>()
        ->SetWindowView(view);
}

void RegisterUnitConfigurationOverviewScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(
        a_engine, UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview(),
        &BuildUnitConfigurationOverviewScene);
}

void RegisterCraftingScenes(platform::Engine& a_engine) {
    RegisterCraftingUIScene(a_engine);
    const std::string background = UnitCraftingBGSceneEntry::kUnitCraftingBG().FullPath();
    if (!a_engine.Scenes().IsRegistered(background)) {
        (void)a_engine.Scenes().Register(background, &BuildUnitCraftingBGScene);
    }
}

}  // namespace vandrel::crafting::scenes
