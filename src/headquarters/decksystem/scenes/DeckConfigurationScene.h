#pragma once
// The scene "DeckConfiguration", the deck editor: the editor's view on a canvas of its own (the
// tabs, cards and back button are the crafting window's, in "CraftingUI"; the dialogs and the
// select button come from their systems), the slot markers on the stage of the crafting screens
// (a flat outline each, with the highlight of the current slot, the view of its slot), the
// orthographic camera that shows them, and the scene's entry.

#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::decksystem::scenes {

// The outline of a slot marker and the highlight of the current slot.
inline constexpr platform::Color kSlotMarker{0.45F, 0.48F, 0.55F, 1.0F};
inline constexpr platform::Color kCurrentSlot{0.95F, 0.85F, 0.30F, 1.0F};
// The markers: their number (a hero's type and its three deck slots), where the first stands on
// the screen and how far apart they are, in pixels of the 800 x 600 screen from its bottom-left
// corner, and the size of their outlines.
inline constexpr int kSlotMarkers = 4;
inline constexpr float kFirstMarkerX = 390.0F;
inline constexpr float kMarkerY = 400.0F;
inline constexpr float kMarkerSpacing = 110.0F;
inline constexpr float kMarkerPixels = 84.0F;
inline constexpr float kCurrentPixels = 96.0F;

void BuildDeckConfigurationScene(platform::Scene& a_scene);

// Registers the builder under the names the scene stack loads "DeckConfiguration" by
// (RegisterScreen).
void RegisterDeckConfigurationScene(platform::Engine& a_engine);

}  // namespace vandrel::decksystem::scenes
