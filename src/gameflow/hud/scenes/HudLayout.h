#pragma once
// The in-game HUD's layout on an 800 x 600 canvas, as the "GameUI" scene lays it out: the back
// button at the top left, the shown player's name at the top middle, the round countdown at the
// top right, the Rad balance below it, the action bar at the bottom middle (its description
// above a row of pips) and, above the action bar, the build cards in a row (shown in the build
// mode): a card's face selects it, and pushing the handle of its drag strip upwards by
// kBuildDragDistance builds the unit. The function bar's buttons come from the button system, into the shown
// UI's button area. Every pip is a copy of the pip template: the action point field with its
// five markers, flat panels over the whole pip, the current, cancelable and skip ones with a
// button. The colours are the HUD's own, so screenshots can tell the pieces apart.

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

// The build card row and its cards.
inline constexpr vandrel::ui::scenes::Rect kBuildList{140.0F, 290.0F, 520.0F, 150.0F};
inline constexpr float kBuildCardWidth = 100.0F;
inline constexpr float kBuildCardHeight = 150.0F;
inline constexpr float kBuildDragStrip = 36.0F;
inline constexpr float kBuildDragDistance = 90.0F;

// Lays the HUD out below the canvas (a Canvas of reference resolution 800 x 600) and gives
// the window's view, its part views set.
engine::GameWindowKBehavior* BuildHud(platform::SceneObject& a_canvas);

}  // namespace vandrel::hud::scenes
