#pragma once
// The in-game HUD's layout on the in-game canvas (reference resolution 800 x 600), as the
// "GameUI" scene lays it out around the battlefield, which the level's cameras show in the
// middle: along the top the back button at the left with the shown player's name beside it,
// the round countdown at the right with the Rad view below it (the balance, the cost of what
// is chosen, the selected unit's gain with the drag strip whose handle pushed upwards collects
// it); along the bottom the action bar at the left (its description above a row of pips),
// beside the shown UI's button area, where the function bar's buttons come from the button
// system, with the level-up button above its right end and, in the level-up mode, the drag
// strip that confirms it above that; above the bottom row, in the build mode, the build cards
// in a row, in the ability mode the ability cards in the same place: a card's face selects it,
// and pushing the handle of its drag strip upwards by kBuildDragDistance confirms it (builds
// the unit, performs the ability). The pieces keep to their corners of the canvas on a screen
// of any shape, so the middle stays free for the field. Every pip is a copy of the pip
// template: the action point field with its five markers, flat panels over the whole pip, the
// current, cancelable and skip ones with a button. The colours are the HUD's own, so
// screenshots can tell the pieces apart.

#include "content/ui/scenes/SceneLayout.h"
#include "gameflow/hud/engine/HudViews.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::hud::scenes {

inline constexpr platform::Color kBackButton{0.55F, 0.12F, 0.12F, 1.0F};
inline constexpr platform::Color kActionBar{0.10F, 0.12F, 0.20F, 1.0F};
inline constexpr platform::Color kPipNormal{0.45F, 0.45F, 0.50F, 1.0F};
inline constexpr platform::Color kPipDepleted{0.20F, 0.20F, 0.22F, 1.0F};
inline constexpr platform::Color kPipCurrent{0.95F, 0.95F, 0.95F, 1.0F};
inline constexpr platform::Color kPipCancelable{0.95F, 0.55F, 0.10F, 1.0F};
inline constexpr platform::Color kPipSkip{0.10F, 0.80F, 0.90F, 1.0F};
inline constexpr platform::Color kBuildCard{0.20F, 0.30F, 0.55F, 1.0F};
inline constexpr platform::Color kBuildDrag{0.14F, 0.18F, 0.30F, 1.0F};
inline constexpr platform::Color kBuildDragHandle{0.85F, 0.75F, 0.20F, 1.0F};
inline constexpr platform::Color kLevelUpButton{0.45F, 0.30F, 0.60F, 1.0F};

// Where the pieces stand on the reference canvas.
inline constexpr vandrel::ui::scenes::Rect kBackButtonRect{10.0F, 550.0F, 90.0F, 40.0F};
inline constexpr vandrel::ui::scenes::Rect kPlayerNameRect{110.0F, 555.0F, 220.0F, 34.0F};
inline constexpr vandrel::ui::scenes::Rect kCountdownRect{700.0F, 555.0F, 90.0F, 34.0F};
// The Rad view: the balance at its top, the cost below it, the gain with its drag strip below.
inline constexpr vandrel::ui::scenes::Rect kRadViewRect{600.0F, 400.0F, 190.0F, 146.0F};
inline constexpr float kRadGainDragDistance = 60.0F;
// The level-up button above the shown UI's button area at the right, its drag strip (shown in
// the level-up mode) above it.
inline constexpr vandrel::ui::scenes::Rect kLevelUpButtonRect{672.0F, 72.0F, 106.0F, 40.0F};
inline constexpr vandrel::ui::scenes::Rect kLevelUpDragRect{672.0F, 120.0F, 106.0F, 36.0F};
inline constexpr float kLevelUpDragDistance = 60.0F;
// Wide enough for five points, one of them big; the shown UI's button area begins at 330.
inline constexpr vandrel::ui::scenes::Rect kActionBarRect{10.0F, 10.0F, 318.0F, 110.0F};

// The build card row and its cards, above the action bar and the function bar.
inline constexpr vandrel::ui::scenes::Rect kBuildList{140.0F, 128.0F, 520.0F, 150.0F};
inline constexpr float kBuildCardWidth = 100.0F;
inline constexpr float kBuildCardHeight = 150.0F;
inline constexpr float kBuildDragStrip = 36.0F;
inline constexpr float kBuildDragDistance = 90.0F;

// Lays the HUD out below the canvas (a Canvas of reference resolution 800 x 600) and gives
// the window's view, its part views set.
engine::GameWindowKBehavior* BuildHud(platform::SceneObject& a_canvas);

}  // namespace vandrel::hud::scenes
