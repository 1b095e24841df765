/*
 * Builds the deck editor's scene in code and registers the builder. Marker positions are laid out
 * in screen pixels and converted to world units, because the markers stand in the world and not on
 * the canvas. The conversion and the camera share one half height, which keeps the markers at
 * their intended pixels. The window view receives the marker views in slot order, and the scene
 * entry receives the window view.
 */
#include "headquarters/decksystem/scenes/DeckConfigurationScene.h"

#include <string>
#include <vector>

#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/engine/DeckConfigurationWindowKBehavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldShape.h"

namespace vandrel::decksystem::scenes {

namespace {

// The camera's half height in world units: one world unit is 300 / kHalfHeight pixels of the
// 600 pixel high screen, whose centre the camera looks at.
constexpr float kHalfHeight = 5.0F;
// With a half height of 5 this is 300 / 5 = 60 pixels per world unit.
constexpr float kPixelsPerUnit = 300.0F / kHalfHeight;

// Moves the origin from the bottom-left corner to the screen's centre and then scales: the first
// marker at (390, 400) lands at (-10 / 60, 100 / 60), about (-0.17, 1.67).
platform::Vector3 WorldOf(float a_x, float a_y) {
    return {(a_x - 400.0F) / kPixelsPerUnit, (a_y - 300.0F) / kPixelsPerUnit, 0.0F};
}

void AddOutline(platform::SceneObject& a_object, float a_pixels, platform::Color a_color) {
    auto* shape = a_object.AddBehavior<platform::WorldShape>();
    shape->SetKind(platform::WorldShapeKind::Slot);
    shape->SetSize(a_pixels / kPixelsPerUnit);
    shape->SetColor(a_color);
}

}  // namespace

void BuildDeckConfigurationScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "DeckConfigurationCanvas");
    platform::SceneObject* window =
        ui::scenes::Widget(*canvas, "DeckConfigurationWindow", {0, 0, 800, 600});
    auto* view = window->AddBehavior<engine::DeckConfigurationWindowKBehavior>();

    std::vector<kel::mvc::engine::KComponentKBehavior*> markers;
    for (int i = 0; i < kSlotMarkers; ++i) {
        platform::SceneObject* marker = a_scene.CreateObject("SlotMarker." + std::to_string(i));
        marker->SetPosition(
            WorldOf(kFirstMarkerX + kMarkerSpacing * static_cast<float>(i), kMarkerY));
        // The outline is 84 / 60 = 1.4 units in size and the highlight 96 / 60 = 1.6, so the
        // highlight reaches past the outline.
        AddOutline(*marker, kMarkerPixels, kSlotMarker);
        // The highlight follows its slot: shown while the slot's tab is the current one.
        platform::SceneObject* current = a_scene.GetEngine().CreateObject("Current", marker);
        AddOutline(*current, kCurrentPixels, kCurrentSlot);
        // The view sits on the highlight and not on the marker, so switching it leaves the outline
        // alone.
        auto* slotView = current->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
        slotView->SetModelMode(true);
        // The position in this vector decides the slot: the window binds view j to slot j.
        markers.push_back(slotView);
    }
    view->SetUnitTypeSlots(std::move(markers));

    platform::SceneObject* camera = a_scene.CreateObject("DeckConfigurationCamera");
    camera->SetPosition({0.0F, 0.0F, -10.0F});
    auto* lens = camera->AddBehavior<platform::Camera>();
    lens->SetMain(true);
    lens->SetOrthographic(true);
    // This must stay the half height used by WorldOf, or the markers would drift from their pixel
    // positions.
    lens->SetOrthographicSize(kHalfHeight);

    a_scene.CreateObject("DeckConfigurationSceneEntry")
        ->AddBehavior<DeckConfigurationSceneEntry>()
        ->SetWindowView(view);
}

void RegisterDeckConfigurationScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, DeckConfigurationSceneEntry::kDeckConfiguration(),
                               &BuildDeckConfigurationScene);
}

}  // namespace vandrel::decksystem::scenes
