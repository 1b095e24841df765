#pragma once
// The menu scenes, laid out on canvases of 800 x 600, each with its entry and its frame view:
//
// - "CampaignSelection": a dark backdrop, a title and the two faction buttons side by side,
//   each a panel of its faction's colour with the faction's name: Council on the left, Vuzu on
//   the right (kCouncilButton, kVuzuButton).
// - "MainMenu": the campaign, multiplayer and crafting buttons stacked in the middle.
// - "CraftingMenu": the deck overview, unit configuration overview and part overview buttons.
// - "FactionSelection": the selection frame with the logo and the two overview buttons, and
//   each faction's player frame with its player button.
//
// The screens the scene stack pushes configured are registered under their configured names.

#include "content/ui/scenes/SceneLayout.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::menu::scenes {

// Where the campaign selection's faction buttons lie, and their colours.
inline constexpr ui::scenes::Rect kCouncilButton{80, 180, 280, 240};
inline constexpr ui::scenes::Rect kVuzuButton{440, 180, 280, 240};
inline constexpr platform::Color kCouncilColor{0.22F, 0.44F, 0.86F, 1.0F};
inline constexpr platform::Color kVuzuColor{0.76F, 0.30F, 0.18F, 1.0F};
inline constexpr platform::Color kBackdrop{0.06F, 0.07F, 0.10F, 1.0F};

void BuildCampaignSelectionScene(platform::Scene& a_scene);
void BuildMainMenuScene(platform::Scene& a_scene);
void BuildCraftingMenuScene(platform::Scene& a_scene);
void BuildFactionSelectionScene(platform::Scene& a_scene);

// Registers the four scenes unless scenes of those names are registered.
void RegisterMenuScenes(platform::Engine& a_engine);

}  // namespace vandrel::menu::scenes
