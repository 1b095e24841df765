#pragma once
// The battlefield of "Level1" as a person sees it: the lane map spread on the ground (lanes side
// by side, nodes along each lane, slots side by side on each node; see map::engine::PlaceMap),
// every node and slot an outlined world shape, and the cameras the camera mode system switches:
// a virtual camera on every slot (inactive until the slot is shown), the overview rig with its
// camera, the single-target rig, the swipe camera, and the main camera whose brain takes the
// placement of the live one. Units show by their templates' own world shapes and walk to the
// slots they take.
//
// Every camera looks along its frame's Forward (+z, a slot's frame turns with the player) from
// behind and above, steeply enough that the outlines of a lane's nodes, drawn facing the
// screen, stay apart: a slot's camera sees its node near the bottom of the field and the whole
// lane ahead, up to the far entry of the longest lane the level grows (seven nodes, the other
// side's start at the last), every lane in the middle of the screen, clear of the HUD's pieces
// (HudLayout.h) on the reference canvas and on a wider screen; the overview camera stands
// higher over the shown node and sees its neighbours all around.

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace vandrel::hud::scenes {

inline constexpr kel::game::map::engine::MapSpacing kBattlefieldSpacing{6.0F, 5.0F, 1.05F};
// The world widths of the node and slot outlines (a unit's shape is 1 wide).
inline constexpr float kNodeShapeSize = 3.4F;
inline constexpr float kSlotShapeSize = 0.9F;
inline constexpr platform::Color kNodeShape{0.55F, 0.62F, 0.72F, 1.0F};
inline constexpr platform::Color kEntryShape{0.34F, 0.38F, 0.44F, 1.0F};
inline constexpr platform::Color kSlotShape{0.42F, 0.46F, 0.50F, 1.0F};
// The cameras' offsets in the frame of what they look at and their downward pitch in degrees.
inline constexpr platform::Vector3 kSlotCameraOffset{0.0F, 42.0F, -9.0F};
inline constexpr float kSlotCameraPitch = 68.0F;
inline constexpr platform::Vector3 kOverviewCameraOffset{0.0F, 52.0F, -5.0F};
inline constexpr float kOverviewCameraPitch = 74.0F;

// Spreads the built map, adds its shapes, and its cameras below a_root (which stands at the
// origin), and gives the camera mode system over its level.
kel::game::map::engine::CameraModeSystem* BuildBattlefield(
    platform::SceneObject& a_root, const kel::game::map::engine::MapHandles& a_handles);

}  // namespace vandrel::hud::scenes
