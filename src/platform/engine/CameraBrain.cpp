/*
 * Picks one live virtual camera by scanning them all and copies its world placement onto the
 * brain's object.
 */
#include "platform/engine/CameraBrain.h"

#include "platform/engine/Engine.h"

namespace platform {

VirtualCamera* CameraBrain::Choose(const Engine& a_engine) {
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* camera : a_engine.FindObjectsOfType<VirtualCamera>()) {
        if (!camera->IsLive()) {
            continue;
        }
        // With priorities 10, 20, 20 the first 20 replaces the 10, and the second wins only if it
        // was activated later.
        if (chosen == nullptr || camera->Priority() > chosen->Priority() ||
            (camera->Priority() == chosen->Priority() &&
             camera->ActivationOrder() > chosen->ActivationOrder())) {
            chosen = camera;
        }
    }
    return chosen;
}

void CameraBrain::UpdateNow() {
    VirtualCamera* chosen = Choose(GetEngine());
    // Stored before the null check, so a previously followed camera is forgotten when none is
    // live.
    m_active = chosen;
    if (chosen == nullptr) {
        return;
    }
    SceneObject& object = Object();
    object.SetPosition(chosen->Object().Position());
    object.SetRotation(chosen->Object().Rotation());
}

}  // namespace platform
