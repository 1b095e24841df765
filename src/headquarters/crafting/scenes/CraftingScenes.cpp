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
    // The world is drawn beneath every canvas: the backdrop frames the stage, where the units
    // of the crafting screens show.
    const ui::scenes::Rect stage = kUnitStage;
    (void)ui::scenes::Panel(*canvas, "Backdrop", {0, 0, 800, stage.y}, kBackdrop);
    (void)ui::scenes::Panel(*canvas, "BackdropTop",
                            {0, stage.y + stage.height, 800, 600 - stage.y - stage.height},
                            kBackdrop);
    (void)ui::scenes::Panel(*canvas, "BackdropLeft", {0, stage.y, stage.x, stage.height},
                            kBackdrop);
    (void)ui::scenes::Panel(
        *canvas, "BackdropRight",
        {stage.x + stage.width, stage.y, 800 - stage.x - stage.width, stage.height}, kBackdrop);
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
