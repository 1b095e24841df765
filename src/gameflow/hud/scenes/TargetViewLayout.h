#pragma once
// The battlefield's target views on the in-game canvas, as the "GameUI" scene lays them out: a
// row above the build cards in which the target selection's offers line up (the nodes to move
// to, the units to attack or to aim an ability at, the lanes, the units of the overview): a
// view's overview part is the button a person taps to choose it, a frame of the overview colour
// around a clear middle, so the node or unit it stands over stays in sight; a node's or lane's
// frame has its name on a strip along its bottom edge, a unit's is a small square around the
// unit (the field's label names it); while it is
// chosen its detail part shows instead, framed in the selected colour (an overview unit's frame
// takes its side's colour). A view the offer hides (its parts off) cannot be tapped. While
// the world has a main camera (the level's), each view stands over its target on screen, so a
// person taps the node or unit where it stands; without one the views line up in the row.
// The arrows at the screen edge have no picture.
//
// BuildTargetViews gives the template factory the target selection makes its views with.

#include "content/ui/scenes/SceneLayout.h"
#include "data/resource/engine/TemplateComponentFactory.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::hud::scenes {

inline constexpr platform::Color kTargetView{0.30F, 0.22F, 0.40F, 1.0F};
inline constexpr platform::Color kTargetSelected{0.20F, 0.75F, 0.35F, 1.0F};
inline constexpr vandrel::ui::scenes::Rect kTargetRow{140.0F, 448.0F, 450.0F, 40.0F};
inline constexpr float kTargetViewWidth = 84.0F;
// The frame's width and the height of the name strip along its bottom edge.
inline constexpr float kTargetFrameWidth = 3.0F;
inline constexpr float kTargetNameStrip = 13.0F;
// A unit's view is a square frame around the unit whose half is narrower than the slots of a
// node stand apart on the screen, so that a tap on a unit of a crowded node chooses that unit.
inline constexpr float kUnitTargetViewSize = 18.0F;

kel::resource::engine::TemplateComponentFactory* BuildTargetViews(platform::SceneObject& a_canvas);

}  // namespace vandrel::hud::scenes
