/*
 * Gives a built lane map its look and its cameras. The map is spread first, then nodes, entries
 * and slots get outlines and each slot a camera, and last come the rigs that the camera mode
 * system switches between. The system is told its rigs and cameras before its Init takes the
 * level, and it is returned so that the level scene can pass it to the in-game UI.
 */
#include "gameflow/hud/scenes/BattlefieldLayout.h"

#include <string>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CameraBrain.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/VirtualCamera.h"
#include "platform/engine/WorldShape.h"

namespace vandrel::hud::scenes {

namespace {

using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::game::map::engine::MapHandles;

// Nodes and slots share one shape kind and differ only in size and colour.
void AddOutline(platform::SceneObject& a_object, float a_size, platform::Color a_color) {
    auto* shape = a_object.AddBehavior<platform::WorldShape>();
    shape->SetKind(platform::WorldShapeKind::Slot);
    shape->SetSize(a_size);
    shape->SetColor(a_color);
}

// A virtual camera below a_parent at the offset, pitched down; inactive unless a_active.
platform::SceneObject* AddCamera(platform::SceneObject& a_parent, const std::string& a_name,
                                 platform::Vector3 a_offset, float a_pitch, bool a_active) {
    platform::SceneObject* camera = a_parent.GetEngine().CreateObject(a_name, &a_parent);
    camera->SetLocalPosition(a_offset);
    // Offset and pitch are relative to the parent, so the camera moves and turns with it. A pitch
    // of 90 would look straight down; from 53 up at 80 degrees the middle of the view meets the
    // ground about 9.3 ahead (53 / tan 80).
    camera->SetLocalRotation(platform::Quaternion::AngleAxis(a_pitch, {1.0F, 0.0F, 0.0F}));
    (void)camera->AddBehavior<platform::VirtualCamera>();
    camera->SetActive(a_active);
    return camera;
}

void AddNodeViews(Node* a_node, platform::Color a_color) {
    // Lets the caller pass an unset node or a missing entry straight in.
    if (a_node == nullptr) {
        return;
    }
    AddOutline(a_node->Object(), kNodeShapeSize, a_color);
    // A node with three slots ends up with four outlines, its own included, and three inactive
    // cameras.
    for (NodeSlot* slot : a_node->Object().GetBehaviorsInChildren<NodeSlot>(true)) {
        AddOutline(slot->Object(), kSlotShapeSize, kSlotShape);
        (void)AddCamera(slot->Object(), "SlotCamera", kSlotCameraOffset, kSlotCameraPitch, false);
    }
}

}  // namespace

kel::game::map::engine::CameraModeSystem* BuildBattlefield(platform::SceneObject& a_root,
                                                           const MapHandles& a_handles) {
    platform::Engine& engine = a_root.GetEngine();
    kel::game::map::engine::PlaceMap(a_handles, kBattlefieldSpacing);
    for (std::size_t l = 0; l < a_handles.nodes.size(); ++l) {
        for (const auto& node : a_handles.nodes[l]) {
            AddNodeViews(node.Get(), kNodeShape);
        }
        AddNodeViews(a_handles.BeginEntry(static_cast<int>(l)), kEntryShape);
        AddNodeViews(a_handles.EndEntry(static_cast<int>(l)), kEntryShape);
    }

    auto* cameras = engine.CreateObject("Cameras", &a_root)
                        ->AddBehavior<kel::game::map::engine::CameraModeSystem>();
    platform::SceneObject* overview = engine.CreateObject("OverviewRig", &a_root);
    (void)AddCamera(*overview, "OverviewCamera", kOverviewCameraOffset, kOverviewCameraPitch, true);
    // The camera below is active and its rig is not, so switching the rig on is enough to show it.
    overview->SetActive(false);
    cameras->SetOverviewCameraParent(overview);
    // The reverse of the overview: this rig stays active and its camera starts inactive, with the
    // same offset and pitch as a slot's camera.
    platform::SceneObject* single = engine.CreateObject("SingleTargetRig", &a_root);
    cameras->SetSingleTargetCameraParent(single);
    cameras->SetSingleTargetCamera(
        AddCamera(*single, "SingleTargetCamera", kSlotCameraOffset, kSlotCameraPitch, false));
    cameras->SetTmpNodeSlotCamera(
        AddCamera(*engine.CreateObject("SwipeCameraRig", &a_root), "SwipeCamera", {}, 0.0F, false));
    // Runs once the rigs and cameras above are set, so the system has them when it takes the
    // level.
    cameras->Init(a_handles.level.Get());

    // Until a virtual camera goes live the main camera looks at the middle of the first nodes.
    platform::SceneObject* main = engine.CreateObject("MainCamera", &a_root);
    main->SetPosition(kSlotCameraOffset);
    main->SetRotation(platform::Quaternion::AngleAxis(kSlotCameraPitch, {1.0F, 0.0F, 0.0F}));
    main->AddBehavior<platform::Camera>()->SetMain(true);
    (void)main->AddBehavior<platform::CameraBrain>();
    return cameras;
}

}  // namespace vandrel::hud::scenes
