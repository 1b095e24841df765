#pragma once
// The scene "CraftingUI": its entry and, on a canvas of its own, the crafting window's view and
// its child views: the stat header along the top beside the back button with the bonus and malus
// panels below it, the tab list, the card list along the bottom (hero, unit type, unit and
// equipment cards, the mounted one marked, and the card that makes a new design), the ability
// frame above it (unit type and editable ability cards), the HUD and the drag area over the
// middle of the screen.

#include "content/ui/scenes/SceneLayout.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::crafting::scenes {

// The frame of a hero card: a warm gold, so a card reads as a card over any picture.
inline constexpr platform::Color kHeroCardFrame{0.78F, 0.62F, 0.22F, 1.0F};
// The strip along the top of the equipment card that is mounted.
inline constexpr platform::Color kMountedMarker{0.95F, 0.80F, 0.20F, 1.0F};
// The stats a previewed part gives (bonus) and takes (malus), one line per stat, left of the
// unit's stage above the abilities.
inline constexpr ui::scenes::Rect kStatBonus{20, 425, 145, 110};
inline constexpr ui::scenes::Rect kStatMalus{175, 425, 145, 110};
inline constexpr platform::Color kBonusText{0.40F, 0.90F, 0.40F, 1.0F};
inline constexpr platform::Color kMalusText{0.95F, 0.30F, 0.25F, 1.0F};

// Where the unit of the crafting screens shows on the 800 x 600 screen, from its bottom-left
// corner: the crafting window's drag area lies over it (above the buttons beside the cards).
inline constexpr ui::scenes::Rect kUnitStage{330, 300, 450, 235};

void BuildCraftingUIScene(platform::Scene& a_scene);

// Registers the builder under "CraftingUI" and its configured names unless registered.
void RegisterCraftingUIScene(platform::Engine& a_engine);

}  // namespace vandrel::crafting::scenes
