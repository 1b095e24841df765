#include "headquarters/crafting/scenes/CraftingScenes.h"

#include <string>

#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"
#include "content/crafting/engine/OrbitDragInput.h"
#include "content/ui/control/engine/CameraCraftingControlKBehavior.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/crafting/engine/PartHoloSwitch.h"
#include "headquarters/crafting/engine/UnitCraftingWindowKBehavior.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/engine/UnitConfigurationOverviewWindowKBehavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CameraBrain.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/VirtualCamera.h"
#include "platform/engine/WorldShape.h"

namespace vandrel::crafting::scenes {

namespace {

constexpr platform::Color kStageMarker{0.35F, 0.75F, 0.85F, 1.0F};

// Where the default camera stands: behind the stage and a little below it, looking along +z,
// so the unit is seen above the card browser, in the drag area.
constexpr platform::Vector3 kDefaultCameraPosition{0.0F, -0.8F, -5.0F};

}  // namespace

void BuildUnitCraftingBGScene(platform::Scene& a_scene) {
    // The stage is drawn in the world, under every canvas, so no panel covers it: the unit
    // stands at the origin, four markers around it show the turn of the orbit camera, and the
    // main camera takes the place of the live virtual camera of the screen shown.
    platform::SceneObject* stage = a_scene.CreateObject("UnitCraftingStage");
    platform::Engine& engine = stage->GetEngine();
    constexpr float kMarker = 1.6F;
    const platform::Vector3 markers[] = {
        {kMarker, 0.0F, 0.0F}, {-kMarker, 0.0F, 0.0F}, {0.0F, 0.0F, kMarker}, {0.0F, 0.0F, -kMarker}};
    int index = 0;
    for (const platform::Vector3& at : markers) {
        platform::SceneObject* marker =
            engine.CreateObject("StageMarker" + std::to_string(index++), stage);
        marker->SetPosition(at);
        auto* shape = marker->AddBehavior<platform::WorldShape>();
        shape->SetKind(platform::WorldShapeKind::Slot);
        shape->SetColor(kStageMarker);
        shape->SetSize(0.5F);
    }
    platform::SceneObject* mainCamera = engine.CreateObject("UnitCraftingCamera", stage);
    mainCamera->SetPosition(kDefaultCameraPosition);
    mainCamera->AddBehavior<platform::Camera>()->SetMain(true);
    (void)mainCamera->AddBehavior<platform::CameraBrain>();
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

void BuildUnitCraftingScene(platform::Scene& a_scene) {
    // The cameras of the crafting window: the default one behind the stage and the orbit
    // around the unit's point of interest (the stage's origin).
    platform::SceneObject* stage = a_scene.CreateObject("UnitCraftingCameras");
    platform::Engine& engine = stage->GetEngine();
    platform::SceneObject* poi = engine.CreateObject("CameraPOI", stage);
    platform::SceneObject* defaultCamera = engine.CreateObject("DefaultCamera", stage);
    defaultCamera->SetPosition(kDefaultCameraPosition);
    auto* defaultVirtual = defaultCamera->AddBehavior<platform::VirtualCamera>();
    platform::SceneObject* orbitCamera = engine.CreateObject("OrbitCamera", stage);
    auto* orbitVirtual = orbitCamera->AddBehavior<platform::VirtualCamera>();
    auto* orbit = orbitCamera->AddBehavior<platform::OrbitalBody>();
    orbit->SetTarget(poi);
    orbit->SetOffset(kDefaultCameraPosition);
    orbit->HorizontalAxis().inputAxisName.clear();
    engine::OrbitDragInput::ConfigureOrbit(*orbit);
    orbitCamera->SetActive(false);

    auto* cameraView = a_scene.CreateObject("CameraControl")
                           ->AddBehavior<ui::control::engine::CameraCraftingControlKBehavior>();
    cameraView->SetDefaultCamera(defaultVirtual);
    cameraView->SetOrbitCamera(orbitVirtual);
    auto* configuratorView = a_scene.CreateObject("UnitConfigurator")
                                 ->AddBehavior<kel::game::unit::engine::UnitConfiguratorKBehavior>();
    configuratorView->SetCameraPOI(poi);
    configuratorView->SetCameraCraftingControl(cameraView);
    // The game's part templates carry no holo switch: a previewed part gets one of the
    // headquarters' own.
    configuratorView->SetHoloSwitchMaker(&engine::PartHoloSwitch::AddTo);

    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "UnitCraftingCanvas");
    platform::SceneObject* window =
        ui::scenes::Widget(*canvas, "UnitCraftingWindow", {0, 0, 800, 600});
    auto* view = window->AddBehavior<engine::UnitCraftingWindowKBehavior>();
    view->SetCameraControlView(cameraView);
    view->SetUnitConfiguratorView(configuratorView);
    a_scene.CreateObject("UnitCraftingSceneEntry")
        ->AddBehavior<UnitCraftingSceneEntry>()
        ->SetWindowView(view);
}

void RegisterUnitCraftingScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, UnitCraftingSceneEntry::kUnitCrafting(),
                               &BuildUnitCraftingScene);
}

void RegisterCraftingScenes(platform::Engine& a_engine) {
    RegisterCraftingUIScene(a_engine);
    const std::string background = UnitCraftingBGSceneEntry::kUnitCraftingBG().FullPath();
    if (!a_engine.Scenes().IsRegistered(background)) {
        (void)a_engine.Scenes().Register(background, &BuildUnitCraftingBGScene);
    }
}

}  // namespace vandrel::crafting::scenes
