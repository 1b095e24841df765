/*
 * Switches the battlefield view between cameras by activating scene objects, and moves two of them
 * over time with routines. The mode and the current slot are the shared state: the mode methods
 * set the first, ShowNodeSlot sets the second and then reacts according to the mode. ShowDirection
 * only finds a neighbouring slot and hands it to ShowNodeSlot. A drag runs apart from this as
 * BeginNodeSlotTransition, repeated NodeSlotTransition calls and ReturnNodeSlotTransition. A slot
 * has to be shown before the node or overview mode can place its view.
 */
#include "battlefield/game/map/engine/CameraModeSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Vector.h"
#include "ui/ui/engine/ICameraEffectCleanup.h"

namespace kel::game::map::engine {

using structure::Key;

namespace {

const Key& MovementTag() {
    return structure::StaticKey<"NodeCameraMovementSystem">();
}

// The slot's own virtual camera: the first one on it or below it, inactive ones included.
platform::VirtualCamera* SlotCamera(const NodeSlot& a_slot) {
    return a_slot.Object().GetBehaviorInChildren<platform::VirtualCamera>(true);
}

void LogNoCamera(const NodeSlot& a_slot) {
    debug::Logger::Error(
        MovementTag(),
        Format("NodeCameraMovementSystem: NodeSlot {0} has no virtual camera", a_slot.Id()));
}

}  // namespace

void CameraModeSystem::Init(Level* a_level) {
    m_level = a_level;
}

void CameraModeSystem::NodeCameraMode() {
    cleanup();
    m_cameraMode = Mode::Node;
    platform::SetActive(m_overviewCameraParent, false);
    platform::SetActive(m_singleTargetCamera, false);
    showNodeCamera();
}

void CameraModeSystem::OverviewCameraMode(const Key& a_direction) {
    cleanup();
    // The mode and the active cameras change before the slot is looked up. Without a current slot
    // the overview is therefore on, with its rig where it last stood, and a later ShowNodeSlot
    // glides it from there.
    m_cameraMode = Mode::Overview;
    platform::SetActive(m_overviewCameraParent, true);
    platform::SetActive(m_singleTargetCamera, false);
    platform::SceneObject* rig = m_overviewCameraParent.Get();
    NodeSlot* slot = shownSlot("OverviewCameraMode");
    Node* node = slot != nullptr ? slot->Parent() : nullptr;
    if (rig == nullptr || node == nullptr) {
        return;
    }
    // Here the rig jumps to the node at once; the glide is used only when the slot changes while
    // the overview is on.
    rig->SetPosition(node->Object().Position());
    rig->SetRotation(Level::RotationFromDirection(a_direction));
}

void CameraModeSystem::ShowSingleTarget(platform::SceneObject* a_target, const Key& a_direction) {
    cleanup();
    m_cameraMode = Mode::Single;
    platform::SceneObject* rig = m_singleTargetCameraParent.Get();
    if (a_target == nullptr || rig == nullptr) {
        debug::Logger::Error(k_CameraModeSystem(),
                             "CameraModeSystem cannot show a single target: no target or no rig");
        return;
    }
    rig->SetPosition(a_target->Position());
    rig->SetRotation(Level::RotationFromDirection(a_direction));
    // The camera is activated after its rig is placed and turned, so it doesn't go live at the
    // previous target's position.
    platform::SetActive(m_singleTargetCamera, true);
}

void CameraModeSystem::ShowNodeSlot(NodeSlot* a_slot) {
    // The cleanup comes before the null test, so even a refused call ends a running swipe. The
    // current slot and the mode stay as they were.
    cleanup();
    if (a_slot == nullptr) {
        debug::Logger::Error(k_CameraModeSystem(), "CameraModeSystem cannot show a NodeSlot none");
        return;
    }
    m_currentNodeSlot = a_slot;
    switch (m_cameraMode) {
        case Mode::Overview:
            startGlide();
            break;
        case Mode::Node:
            showNodeCamera();
            break;
        case Mode::Single:
            // In Single mode the view stays on its target, but the slot is remembered and is the
            // one a later NodeCameraMode or OverviewCameraMode uses.
            break;
    }
}

void CameraModeSystem::ShowDirection(const Key& a_direction, bool a_limitToLeftRight) {
    cleanup();
    NodeSlot* slot = m_currentNodeSlot.Get();
    if (slot == nullptr) {
        return;
    }
    const Keys::DirectionKeys& directions = Keys::Direction();
    if (a_limitToLeftRight && a_direction != directions.Left && a_direction != directions.Right) {
        return;
    }
    Node* next = MapHelper::FindNextNode(a_direction, slot->Parent());
    if (next == nullptr) {
        return;
    }
    const std::vector<NodeSlot*> slots = next->NodeSlots();
    if (!slots.empty()) {
        ShowNodeSlot(slots.front());
    }
}

void CameraModeSystem::BeginNodeSlotTransition() {
    platform::SceneObject* camera = m_tmpNodeSlotCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // Taking over the main camera's placement before activation lets the drag start from the
    // present view. Without a main camera the temporary one is activated where it last stood.
    if (const platform::Camera* mainCamera = platform::Engine::Current().MainCamera()) {
        camera->SetPosition(mainCamera->Object().Position());
        camera->SetRotation(mainCamera->Object().Rotation());
    }
    camera->SetActive(true);
}

void CameraModeSystem::NodeSlotTransition(NodeSlot* a_target, float a_distance) {
    if (a_target == nullptr) {
        return;
    }
    platform::VirtualCamera* targetCamera = SlotCamera(*a_target);
    // The slot's camera is looked up before anything is stored, so a slot without one leaves a
    // running swipe with its old target and distance.
    if (targetCamera == nullptr) {
        LogNoCamera(*a_target);
        return;
    }
    m_distance = a_distance;
    m_tmpCameraTarget = &targetCamera->Object();
    // One routine serves the whole drag. It reads m_distance and m_tmpCameraTarget anew in each
    // step, so the values stored above are enough to redirect it; a second routine would move the
    // camera twice per step.
    if (m_moveTmpCamera) {
        return;
    }
    m_moveTmpCamera = true;
    m_swipeRoutine = StartRoutine(swipe());
}

void CameraModeSystem::ReturnNodeSlotTransition() {
    stopSwipe();
    platform::SetActive(m_tmpNodeSlotCamera, false);
}

void CameraModeSystem::cleanup() {
    stopSwipe();
    platform::SetActive(m_tmpNodeSlotCamera, false);
    if (auto* effects = platform::Engine::Current().FindObjectOfType<ui::engine::ICameraEffectCleanup>()) {
        effects->Cleanup();
    }
}

void CameraModeSystem::stopSwipe() {
    StopRoutine(m_swipeRoutine);
    // Clearing the handle and the flag together lets the next NodeSlotTransition start a fresh
    // routine.
    m_swipeRoutine = {};
    m_moveTmpCamera = false;
}

void CameraModeSystem::showNodeCamera() {
    cleanup();
    NodeSlot* slot = shownSlot("NodeCameraMode");
    if (slot == nullptr) {
        return;
    }
    platform::VirtualCamera* camera = SlotCamera(*slot);
    if (camera == nullptr) {
        LogNoCamera(*slot);
        return;
    }
    // The new camera goes on before the old one goes off, so there is no moment with neither
    // active. Activation is unconditional because startGlide may have switched off this same
    // camera while leaving it stored as the last one.
    camera->Object().SetActive(true);
    platform::VirtualCamera* last = m_lastNodeSlotCamera.Get();
    // When the same slot is shown again, last equals camera, and deactivating it would turn off
    // the camera just activated.
    if (last != nullptr && last != camera) {
        last->Object().SetActive(false);
    }
    m_lastNodeSlotCamera = camera;
}

void CameraModeSystem::startGlide() {
    if (platform::VirtualCamera* last = m_lastNodeSlotCamera.Get()) {
        last->Object().SetActive(false);
    }
    cleanup();
    // Ends an earlier glide; otherwise two of them would move the same rig when slots are changed
    // quickly.
    StopAllRoutines();
    platform::SceneObject* rig = m_overviewCameraParent.Get();
    NodeSlot* slot = shownSlot("The overview glide");
    Node* node = slot != nullptr ? slot->Parent() : nullptr;
    if (rig == nullptr || node == nullptr) {
        return;
    }
    const float distance = platform::Distance(rig->Position(), node->Object().Position());
    // A rig standing on the node has nowhere to glide (and 1 / 0 would be no step).
    if (!(distance > 0.0F)) {
        return;
    }
    (void)StartRoutine(glide(1.0F / distance));
}

platform::Routine CameraModeSystem::glide(float a_step) {
    float t = 0.0F;
    for (;;) {
        co_yield platform::WaitForFixedStep{};
        platform::SceneObject* rig = m_overviewCameraParent.Get();
        // The slot is read anew after each wait, since it may have changed or been destroyed in
        // the meantime.
        const NodeSlot* slot = m_currentNodeSlot.Get();
        const Node* node = slot != nullptr ? slot->Parent() : nullptr;
        if (t > 1.0F || rig == nullptr || node == nullptr) {
            co_return;
        }
        // The blend starts from the rig's present position, not from where the glide began, so the
        // rig closes in faster than t suggests. From distance 4 the step is 0.25: t = 0, 0.25,
        // 0.5, 0.75 and 1 leave 4, 3, 1.5, 0.375 and 0, and the next step finds t = 1.25 and ends.
        rig->SetPosition(platform::Lerp(rig->Position(), node->Object().Position(), t));
        t += a_step;
    }
}

platform::Routine CameraModeSystem::swipe() {
    float speed = 0.1F;
    for (;;) {
        co_yield platform::WaitForFixedStep{};
        if (!(speed > 0.0F)) {
            co_return;
        }
        // The sign of the distance is dropped: the direction of travel comes from the target's
        // position alone.
        const float remaining = std::abs(m_distance);
        // With acceleration 4, maximum speed 40 and distance 10, the first step gives min(0.1 +
        // 40, 40) = 40 and leaves distance 6. The next two steps also run at 40 and leave 2 and 0.
        // The fourth sets the speed to 0, and the fifth ends the routine.
        speed = remaining < 0.1F ? 0.0F : std::min(speed + remaining * m_acceleration, m_maxSpeed);
        m_distance = std::max(remaining - m_acceleration, 0.0F);
        platform::SceneObject* camera = m_tmpNodeSlotCamera.Get();
        const platform::SceneObject* target = m_tmpCameraTarget.Get();
        if (camera != nullptr && target != nullptr) {
            const platform::Vector3 towards =
                platform::Normalized(target->Position() - camera->Position());
            // Speed is in units per second, so it is scaled by the fixed step time to get the
            // distance moved in this step.
            camera->SetPosition(camera->Position() +
                                towards *
                                    (speed * platform::Engine::Current().Time().FixedDeltaTime()));
        }
    }
}

NodeSlot* CameraModeSystem::shownSlot(const char* a_operation) const {
    NodeSlot* slot = m_currentNodeSlot.Get();
    // A slot destroyed after it was shown also reads as null here and gives the same error as one
    // never shown.
    if (slot == nullptr) {
        debug::Logger::Error(
            k_CameraModeSystem(),
            Format("CameraModeSystem: {0} needs a NodeSlot shown first", a_operation));
    }
    return slot;
}

}  // namespace kel::game::map::engine
