/*
 * Builds the two scenes of a match in code. The level scene holds the map, its cameras and the
 * level entry; the UI scene holds the HUD, mini map, end dialog, target views and gesture area,
 * gathered by a GameUISceneEntry. Neither builder calls the other: the level entry gets a function
 * that looks for the UI entry when it is called and asks it for the in-game UI. The size of the
 * map comes from the stored match configuration, which must therefore be in place before the level
 * scene is built.
 */
#include "gameflow/hud/scenes/GameScenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "content/crafting/CraftingController.h"
#include "content/ui/engine/ControlFactories.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/BattlefieldLayout.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "gameflow/hud/scenes/TargetViewLayout.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"

namespace vandrel::hud::scenes {

namespace {

namespace layout = vandrel::ui::scenes;

constexpr platform::Color kDialog{0.12F, 0.14F, 0.20F, 1.0F};
constexpr platform::Color kReturn{0.20F, 0.45F, 0.30F, 1.0F};
constexpr platform::Color kOutcomeIcon{0.32F, 0.38F, 0.50F, 1.0F};
// The one see-through colour of this group: at an alpha of 0.85 the battlefield shows faintly
// behind the panel.
constexpr platform::Color kMiniMap{0.08F, 0.10F, 0.14F, 0.85F};
constexpr platform::Color kMapText{0.90F, 0.90F, 0.90F, 1.0F};
// Below the canvases of every other screen.
constexpr int kGestureSortOrder = -100;

// One cell of the mini map: a lane column's tile, number or name, or a player's marker.
constexpr float kMapCell = 24.0F;
constexpr float kMapSpacing = 3.0F;
// Lane names and node numbers may shrink from this size to fit; a player marker's text does not
// ask for that.
constexpr int kMapTextSize = 12;
// The mini map's panel is 240 high, less a margin of 6 at each end. A cell and its gap take 27, so
// eight cells fit (8 * 24 + 7 * 3 = 213) and a ninth would not (240).
constexpr float kMapHeight = 228.0F;

// The common base of the mini map's templates: a square cell with a renderer. The rect is returned
// so that a caller can change the size, as BuildMapLane does.
platform::RectTransform* MapCell(platform::SceneObject& a_root) {
    auto* rect = a_root.AddBehavior<platform::RectTransform>();
    rect->SetSizeDelta({kMapCell, kMapCell});
    a_root.AddBehavior<platform::WidgetRenderer>();
    return rect;
}

void BuildMapLane(platform::SceneObject& a_root) {
    auto* rect = MapCell(a_root);
    // Replaces the square size from MapCell, since a lane is a whole column that stacks its cells
    // from top to bottom.
    rect->SetSizeDelta({kMapCell, kMapHeight});
    a_root.AddBehavior<platform::VerticalStackLayout>()->SetSpacing(kMapSpacing);
}

void BuildMapTile(platform::SceneObject& a_root) {
    MapCell(a_root);
    a_root.AddBehavior<platform::ImageWidget>();
}

// A lane's name or a node's number, on one line, shrunk to fit its cell whole.
void BuildMapText(platform::SceneObject& a_root) {
    MapCell(a_root);
    auto* text = a_root.AddBehavior<platform::TextWidget>();
    text->SetFontSize(kMapTextSize);
    text->SetColor(kMapText);
    text->SetBestFit(true);
    text->SetWordWrap(false);
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
}

void BuildMapMarker(platform::SceneObject& a_root) {
    MapCell(a_root);
    a_root.AddBehavior<platform::ImageWidget>();
    // The text gets an object of its own below the marker, whose root already carries the image.
    platform::SceneObject* label = a_root.GetEngine().CreateObject("Initial", &a_root);
    auto* rect = label->AddBehavior<platform::RectTransform>();
    // Anchors in opposite corners with a size delta of zero stretch the label over the whole
    // marker, so it follows the marker's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    label->AddBehavior<platform::WidgetRenderer>();
    label->AddBehavior<platform::TextWidget>()->SetFontSize(kMapTextSize);
}

// Makes one row of the end dialog's list, 400 wide like the list itself. The icon takes the first
// 30, then comes a gap of 6, and the text fills the rest (36 + 364 = 400).
void BuildOutcomeRow(platform::SceneObject& a_root) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({400.0F, 30.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* view = a_root.AddBehavior<kel::ui::engine::IconLabelKBehavior>();
    platform::SceneObject* icon =
        layout::Panel(a_root, "Outcome.Icon", {0, 0, 30, 30}, kOutcomeIcon);
    view->SetImageView(icon->AddBehavior<kel::ui::engine::ImageKBehavior>());
    view->SetLabelView(layout::Caption(a_root, "Outcome.Text", {36, 0, 364, 30}, 16));
}

// The end dialog in the middle of the canvas: its message, the outcome list and the return
// button; hidden until the end of the match.
engine::GameEndDialogKBehavior* BuildEndDialog(platform::SceneObject& a_canvas) {
    // Centred on the 800 by 600 canvas: 160 + 480 / 2 = 400 and 120 + 360 / 2 = 300. The PinTo
    // below ties the frame to that middle, so the two should be changed together.
    platform::SceneObject* frame =
        layout::Panel(a_canvas, "GameEndWindow", {160, 120, 480, 360}, kDialog);
    auto* view = frame->AddBehavior<engine::GameEndDialogKBehavior>();
    view->SetMessageLabel(layout::Caption(*frame, "Message", {20, 290, 440, 50}, 28));
    // The part index must be the one the view's getter list uses, or the list would be bound to
    // the wrong element.
    view->SetPartView(engine::GameEndDialogKBehavior::OutcomeList,
                      layout::ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                                       platform::VerticalStackLayout>(
                          *frame, "OutcomeList", {40, 90, 400, 190}, 4.0F,
                          std::make_shared<platform::Template>("OutcomeRow", &BuildOutcomeRow)));
    platform::SceneObject* apply =
        layout::Panel(*frame, "ApplyTextButton", {160, 20, 160, 50}, kReturn);
    apply->AddBehavior<platform::ButtonWidget>();
    auto* applyView = apply->AddBehavior<kel::ui::engine::TextButtonKBehavior>();
    // Leaves a margin of 8 on both sides of the button's 160 (8 + 144 + 8).
    applyView->SetLabelView(layout::Caption(*apply, "ApplyTextButton.Label", {8, 0, 144, 50}, 20));
    view->SetApplyButton(applyView);
    layout::PinTo(*frame, {0.5F, 0.5F});
    frame->SetActive(false);
    return view;
}

// The mini map at the left of the canvas, between the back button and the action bar: a dark
// panel, its select button over the whole of it, holding the lane columns side by side and the
// number column after them. It is built over the level when the in-game UI starts.
minimap::engine::MiniMapKBehavior* BuildMiniMap(platform::SceneObject& a_canvas) {
    platform::SceneObject* frame =
        layout::Panel(a_canvas, "MiniMap", {10, 150, 120, 240}, kMiniMap);
    frame->AddBehavior<platform::ButtonWidget>();
    auto* button = frame->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    auto* view = frame->AddBehavior<minimap::engine::MiniMapKBehavior>();
    view->SetSelectButtonView(button);
    // Inset by 6 on each side of the 120 by 240 panel. Four columns fit the width of 108 (4 * 24 +
    // 3 * 3 = 105), which is three lanes and the number column; more would run past it.
    platform::SceneObject* lanes = layout::Widget(*frame, "MiniMapLanes", {6, 6, 108, kMapHeight});
    lanes->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(kMapSpacing);
    view->SetLaneLayout(lanes);
    // A template is a name with a build function, so these lines only tell the view how to make
    // its columns and cells; the cells themselves come later.
    view->SetLaneTemplate(std::make_shared<platform::Template>("MiniMapLane", &BuildMapLane));
    const auto tile = std::make_shared<platform::Template>("MiniMapNode", &BuildMapTile);
    view->SetNodeTemplate(tile);
    // Looks the same as a node's tile, but has its own template so that the view can treat the two
    // apart.
    view->SetNodeConnectionTemplate(
        std::make_shared<platform::Template>("MiniMapConnectionNode", &BuildMapTile));
    view->SetFactionLabel(std::make_shared<platform::Template>("MiniMapPlayer", &BuildMapMarker));
    // One template serves both the node numbers and the lane names, so a change to BuildMapText
    // shows in both.
    const auto text = std::make_shared<platform::Template>("MiniMapText", &BuildMapText);
    view->SetNodeLabel(text);
    view->SetLaneLabel(text);
    return view;
}

// The battlefield's drags and swipes: a clear panel over the whole screen on a canvas of its
// own, drawn and hit below every other canvas, so that only what no button takes reaches it.
kel::ui::engine::TouchEventRecognizerKBehavior* BuildGestureArea(platform::Scene& a_scene) {
    platform::SceneObject* canvas = layout::ScreenCanvas(a_scene, "GameUI.Gestures");
    // Sort order works between canvases, which is why the gesture area cannot simply be a panel on
    // the HUD's canvas.
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(kGestureSortOrder);
    // An alpha of zero hides the panel, yet it is still there to take touches.
    platform::SceneObject* area =
        layout::Panel(*canvas, "TouchRecognizer", {0, 0, 800, 600}, platform::Color{0, 0, 0, 0});
    area->AddBehavior<kel::ui::engine::DraggableKBehavior>();
    return area->AddBehavior<kel::ui::engine::TouchEventRecognizerKBehavior>();
}

}  // namespace

// The lane map of the match stored under "GameConfiguration": the lane map's own layout,
// grown so that every start position of the match's map is on it (a start at node 6 needs
// lanes of seven nodes), within kMaxLayout.
kel::game::map::engine::MapLayout LevelLayout() {
    constexpr kel::game::map::engine::MapLayout kMaxLayout{5, 12, 5, {}};
    kel::game::map::engine::MapLayout layout;
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const kel::structure::Key& key = configuration::GameConfiguration::kGameConfiguration();
    // With no store or no match stored, the scene is still built, on the default layout.
    if (store == nullptr || !store->ContainsConfig(key)) {
        return layout;
    }
    const auto stored = store->RetrieveConfig<configuration::GameConfigurationPtr>(key);
    // The key can be present and still hold a null configuration or one without a map, so both are
    // tested before the start positions are read.
    if (stored == nullptr || stored->MapConfiguration() == nullptr) {
        return layout;
    }
    for (const kel::game::map::Position& start : stored->MapConfiguration()->StartPositions()) {
        // Indices count from zero, hence the + 1. The current value is the lower bound, so the
        // layout never shrinks: a start at node 6 raises nodes to 7, and a later one at node 2
        // leaves it there. Starts beyond the maximum are cut to it. std::clamp needs its lower
        // bound to be no greater than the upper, so the default layout must lie within kMaxLayout.
        layout.lanes = std::clamp(start.LaneIndex + 1, layout.lanes, kMaxLayout.lanes);
        layout.nodes = std::clamp(start.NodeIndex + 1, layout.nodes, kMaxLayout.nodes);
        layout.slots = std::clamp(start.NodeSlotIndex + 1, layout.slots, kMaxLayout.slots);
    }
    return layout;
}

// Builds the map, then the battlefield over the same handles, then the entry. The handles are
// local to this call, so whatever is needed later has to be passed on here, as the level and the
// camera system are.
void BuildLevelScene(platform::Scene& a_scene) {
    kel::game::map::engine::MapHandles handles;
    kel::game::map::engine::BuildMap(a_scene, LevelLayout(), handles);
    kel::game::map::engine::CameraModeSystem* cameras =
        BuildBattlefield(*a_scene.CreateObject("Battlefield"), handles);
    auto* entry = a_scene.CreateObject("LevelSceneEntry")->AddBehavior<level::LevelSceneEntry>();
    entry->SetLevel(handles.level.Get());
    platform::Engine* engine = &a_scene.GetEngine();
    // The function below keeps this Ref and asks it for the camera system when it runs, instead of
    // holding the bare pointer from now.
    const platform::Ref<kel::game::map::engine::CameraModeSystem> camera(cameras);
    // Runs when the entry asks, not now, so the UI scene may be loaded after this one. It gives
    // null while no GameUISceneEntry exists, and the one who calls it must allow for that. The
    // engine is held by plain pointer and so must outlive the entry.
    entry->SetGameUISource([engine, camera]() -> std::shared_ptr<level::IGameUIController> {
        auto* gameUI = engine->FindObjectOfType<GameUISceneEntry>();
        if (gameUI == nullptr) {
            return nullptr;
        }
        // Without a crafting controller the in-game UI is still made, with a null sprite manager.
        const auto* crafting = vandrel::crafting::CraftingController::Instance();
        return gameUI->GameUI(camera.Get(),
                              crafting != nullptr ? crafting->UnitSpriteRM() : nullptr);
    });
}

// Builds the views first and hands them to the entry at the end, as the entry only collects
// pointers to them. The gesture area gets a canvas of its own, while the other parts are built
// from the shared "GameUI" canvas, the end dialog last.
void BuildGameUIScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = layout::ScreenCanvas(a_scene, "GameUI");
    kel::ui::engine::TouchEventRecognizerKBehavior* gestures = BuildGestureArea(a_scene);
    kel::resource::engine::TemplateComponentFactory* targetViews = BuildTargetViews(*canvas);
    engine::GameWindowKBehavior* window = BuildHud(*canvas);
    minimap::engine::MiniMapKBehavior* miniMap = BuildMiniMap(*canvas);
    engine::GameEndDialogKBehavior* end = BuildEndDialog(*canvas);
    // This is the object the level scene's function searches for by type; without it the match
    // gets no in-game UI.
    auto* entry = a_scene.CreateObject("GameUISceneEntry")->AddBehavior<GameUISceneEntry>();
    entry->SetViews(window, miniMap, end);
    entry->SetTargetViews(targetViews);
    entry->SetGestureView(gestures);
}

// Registers the builders under the names that the two entries define; no scene is built by this
// call itself.
void RegisterMatchScenes(platform::Engine& a_engine) {
    layout::RegisterScreen(a_engine, level::LevelSceneEntry::kLevel1(), &BuildLevelScene);
    layout::RegisterScreen(a_engine, GameUISceneEntry::kGameUI(), &BuildGameUIScene);
}

}  // namespace vandrel::hud::scenes
