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
// high above, nearly straight down, so that the outlines of a lane's nodes, drawn facing the
// screen, stay apart: a slot's camera sees its node near the bottom of the field and the whole
// lane ahead, up to the far entry of the longest lane the level grows (seven nodes, the other
// side's start at the last), the lanes spread over the width between the HUD's pieces and clear
// of them (HudLayout.h) on the reference canvas and on a wider screen; the overview camera
// stands higher over the shown node and sees its neighbours all around.

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace vandrel::hud::scenes {

// Lanes far apart, so the field spreads over the width between the HUD's pieces; a node's
// three slots side by side fill its outline, each slot wide enough for the unit standing on it
// (unit::engine::kUnitShapeSize) and its label.
inline constexpr kel::game::map::engine::MapSpacing kBattlefieldSpacing{16.0F, 5.0F, 1.4F};
// The world widths of the node and slot outlines.
inline constexpr float kNodeShapeSize = 4.4F;
inline constexpr float kSlotShapeSize = 1.36F;
static_assert(kel::game::unit::engine::kUnitShapeSize < kSlotShapeSize &&
                  kSlotShapeSize < kBattlefieldSpacing.slot &&
                  3.0F * kBattlefieldSpacing.slot < kNodeShapeSize,
              "a unit fills its slot's outline, the slots stand apart inside their node's");
inline constexpr platform::Color kNodeShape{0.55F, 0.62F, 0.72F, 1.0F};
inline constexpr platform::Color kEntryShape{0.34F, 0.38F, 0.44F, 1.0F};
inline constexpr platform::Color kSlotShape{0.42F, 0.46F, 0.50F, 1.0F};
// The cameras' offsets in the frame of what they look at and their downward pitch in degrees.
inline constexpr platform::Vector3 kSlotCameraOffset{0.0F, 53.0F, 0.0F};
inline constexpr float kSlotCameraPitch = 80.0F;
inline constexpr platform::Vector3 kOverviewCameraOffset{0.0F, 66.0F, -6.0F};
inline constexpr float kOverviewCameraPitch = 78.0F;

// Spreads the built map, adds its shapes, and its cameras below a_root (which stands at the
// origin), and gives the camera mode system over its level.
kel::game::map::engine::CameraModeSystem* BuildBattlefield(
    platform::SceneObject& a_root, const kel::game::map::engine::MapHandles& a_handles);

}  // namespace vandrel::hud::scenes
