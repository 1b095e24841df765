#pragma once
// VirtualCamera: a placement a camera can take (the node-slot, overview, single-target and
// crafting cameras of the scenes). It does not draw: a CameraBrain on the real camera's
// object takes the placement of the live virtual camera it chooses.
//
// A virtual camera is live while it is enabled on an object active in the hierarchy, so
// activating and deactivating its scene object switches it on and off. Each time it goes
// live it takes the next number of one process-wide activation count, so the most recently
// activated camera is the one with the highest ActivationOrder().
//
// Searching: Engine::FindObjectsOfType<VirtualCamera>() finds the cameras on active objects;
// SceneObject::GetBehaviorInChildren<VirtualCamera>(true) and GetBehaviorsInChildren(true)
// also find those on inactive objects (a slot's camera before it is first shown).

#include <cstdint>

#include "platform/engine/Behavior.h"

namespace platform {

class VirtualCamera final : public Behavior {
public:
    // The camera with the higher priority wins (0 when added).
    [[nodiscard]] int Priority() const noexcept { return m_priority; }
    void SetPriority(int a_priority) noexcept { m_priority = a_priority; }
    // True while enabled on an object active in the hierarchy.
    [[nodiscard]] bool IsLive() const noexcept { return IsActiveAndEnabled(); }
    // The activation count when it last went live (0 before it ever did).
    [[nodiscard]] std::uint64_t ActivationOrder() const noexcept { return m_activationOrder; }

protected:
    void OnEnable() override;

private:
    int m_priority = 0;
    std::uint64_t m_activationOrder = 0;
};

}  // namespace platform
