#pragma once
// CameraModeSystem: the battlefield camera of a match. It switches between three modes: Node
// (the close virtual camera that every node slot carries somewhere below it), Overview (a rig
// that glides to the node of the slot shown) and Single (a rig placed at one target), and
// drives a temporary camera while the player drags between slots (the swipe).
//
// Cameras are switched by activating and deactivating their scene objects (the engine's
// CameraBrain follows the most recently activated live virtual camera). Almost every operation
// starts with the cleanup: the swipe routine stops, the temporary camera is deactivated and the
// scene's camera shakes stop (ICameraEffectCleanup, when the scene has one).
//
// The glide and the swipe run once per fixed physics step:
// - Glide: d = the rig's distance to the node, t = 0, step = 1 / d; each step moves the rig to
//   Lerp(rig, node, t) and adds step to t; the first step that finds t > 1 ends it. A zero
//   distance ends it at once.
// - Swipe: the speed starts at 0.1; each step: a = |distance|; speed := 0 when a < 0.1, else
//   min(speed + a x acceleration, maximum speed); distance := max(a - acceleration, 0); the
//   camera moves towards the target by speed x the fixed step time. The first step that finds
//   the speed 0 ends it. "moving" stays set until ReturnNodeSlotTransition or a cleanup clears
//   it; while it is set a new NodeSlotTransition only changes target and distance.
//
// A slot without a virtual camera is logged ("NodeCameraMovementSystem: NodeSlot {0} has no
// virtual camera") and the cameras stay as they were. Operations that need a shown slot or a
// rig the scene did not set log an error and change no camera.

#include <cstdint>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/VirtualCamera.h"

namespace kel::game::map::engine {

class CameraModeSystem : public mvc::engine::KComponentKBehavior {
public:
    enum class Mode : std::int32_t { Node = 0, Overview = 1, Single = 2 };

    CameraModeSystem() = default;

    // The class-wide type key "CameraModeSystem" (the tag of its errors).
    static const structure::Key& k_CameraModeSystem() {
        return structure::StaticKey<"CameraModeSystem">();
    }

    // Stores the level.
    void Init(Level* a_level);

    // Cleanup; mode Node; overview rig and single-target camera deactivated; the current slot's
    // camera shown.
    void NodeCameraMode();
    // Cleanup; mode Overview; overview rig activated, single-target camera deactivated; the rig
    // is placed at the current slot's node and turned by Level::RotationFromDirection.
    void OverviewCameraMode(const structure::Key& a_direction);
    // Cleanup; mode Single; the single-target rig is placed at the target's position, turned by
    // Level::RotationFromDirection, and its camera activated.
    void ShowSingleTarget(platform::SceneObject* a_target, const structure::Key& a_direction);
    // Cleanup; the slot becomes current; Overview: the glide to its node starts; Node: its camera
    // is shown; Single: nothing more. A none slot is refused with an error.
    void ShowNodeSlot(NodeSlot* a_slot);
    // Cleanup; nothing without a current slot, or when limited to Left and Right and the
    // direction is neither; else ShowNodeSlot of the first slot of the next node by indices
    // (MapHelper::FindNextNode), when there is one.
    void ShowDirection(const structure::Key& a_direction, bool a_limitToLeftRight);
    // The temporary camera takes the main camera's placement and is activated.
    void BeginNodeSlotTransition();
    // Stores the distance and the target slot's virtual camera (inactive ones included) as the
    // target; starts the swipe unless it runs.
    void NodeSlotTransition(NodeSlot* a_target, float a_distance);
    // Stops the swipe and deactivates the temporary camera.
    void ReturnNodeSlotTransition();

    [[nodiscard]] Mode CameraMode() const noexcept { return m_cameraMode; }
    [[nodiscard]] Level* GetLevel() const { return m_level.Get(); }
    // The slot shown now; none before the first ShowNodeSlot or once destroyed.
    [[nodiscard]] NodeSlot* CurrentNodeSlot() const { return m_currentNodeSlot.Get(); }
    // The virtual camera last activated for a slot; none before.
    [[nodiscard]] platform::VirtualCamera* LastNodeSlotCamera() const {
        return m_lastNodeSlotCamera.Get();
    }
    // The overview rig (scene value).
    [[nodiscard]] platform::SceneObject* OverviewCamera() const {
        return m_overviewCameraParent.Get();
    }
    // The swipe's remaining distance.
    [[nodiscard]] float Distance() const noexcept { return m_distance; }
    // True from the start of a swipe until ReturnNodeSlotTransition or a cleanup.
    [[nodiscard]] bool MovingTmpCamera() const noexcept { return m_moveTmpCamera; }
    // The object the swipe camera moves to; none without a swipe target.
    [[nodiscard]] platform::SceneObject* TmpCameraTarget() const { return m_tmpCameraTarget.Get(); }

    // Scene values.
    void SetOverviewCameraParent(platform::SceneObject* a_rig) { m_overviewCameraParent = a_rig; }
    void SetSingleTargetCameraParent(platform::SceneObject* a_rig) {
        m_singleTargetCameraParent = a_rig;
    }
    void SetSingleTargetCamera(platform::SceneObject* a_camera) { m_singleTargetCamera = a_camera; }
    void SetTmpNodeSlotCamera(platform::SceneObject* a_camera) { m_tmpNodeSlotCamera = a_camera; }
    [[nodiscard]] float Acceleration() const noexcept { return m_acceleration; }
    void SetAcceleration(float a_acceleration) noexcept { m_acceleration = a_acceleration; }
    [[nodiscard]] float MaxSpeed() const noexcept { return m_maxSpeed; }
    void SetMaxSpeed(float a_maxSpeed) noexcept { m_maxSpeed = a_maxSpeed; }

private:
    // Stops the swipe, deactivates the temporary camera and stops the camera shakes.
    void cleanup();
    // Stops the swipe routine and clears "moving".
    void stopSwipe();
    // Shows the current slot's virtual camera (see the class comment).
    void showNodeCamera();
    // Starts the glide of the overview rig to the current slot's node.
    void startGlide();
    platform::Routine glide(float a_step);
    platform::Routine swipe();
    // The current slot, or none with the error naming the operation.
    [[nodiscard]] NodeSlot* shownSlot(const char* a_operation) const;

    Mode m_cameraMode = Mode::Node;
    platform::Ref<Level> m_level;
    platform::Ref<NodeSlot> m_currentNodeSlot;
    platform::Ref<platform::VirtualCamera> m_lastNodeSlotCamera;
    platform::Ref<platform::SceneObject> m_overviewCameraParent;
    platform::Ref<platform::SceneObject> m_singleTargetCameraParent;
    platform::Ref<platform::SceneObject> m_singleTargetCamera;
    platform::Ref<platform::SceneObject> m_tmpNodeSlotCamera;
    platform::Ref<platform::SceneObject> m_tmpCameraTarget;
    float m_distance = 0.0F;
    bool m_moveTmpCamera = false;
    float m_acceleration = 4.0F;
    float m_maxSpeed = 40.0F;
    platform::RoutineHandle m_swipeRoutine;
};

}  // namespace kel::game::map::engine

KEL_TYPE_NAME(kel::game::map::engine::CameraModeSystem, "KEL.Lib.Game.Map.Engine.CameraModeSystem")
