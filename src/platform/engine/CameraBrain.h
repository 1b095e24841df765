#pragma once
// CameraBrain: sits on the real camera's object and puts that object at the placement of
// the virtual camera it follows.
//
// The rule: of the live virtual cameras (VirtualCamera.h) of the loaded scenes and the kept
// scene, the one with the highest priority; among equal priorities the most recently
// activated. The brain cuts to it (no blend): every LateUpdate, and at once on UpdateNow, its
// object takes that camera's world position and rotation. With no live virtual camera the
// object stays where it is. Views that place themselves by the camera in Update see the
// placement of the previous frame's LateUpdate.

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/VirtualCamera.h"

namespace platform {

class Engine;

class CameraBrain final : public Behavior {
public:
    // The live virtual camera the rule chooses now, or null.
    [[nodiscard]] static VirtualCamera* Choose(const Engine& a_engine);

    // The virtual camera followed at the last placement, or null (none live then, or gone).
    [[nodiscard]] VirtualCamera* ActiveVirtualCamera() const noexcept { return m_active.Get(); }
    // Chooses and takes the placement at once.
    void UpdateNow();

protected:
    void LateUpdate() override { UpdateNow(); }

private:
    Ref<VirtualCamera> m_active;
};

}  // namespace platform
