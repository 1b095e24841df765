#pragma once
// DestinationFollower: walks its object towards a target object, straight at its current
// world position, a stretch each frame (squad members walk to their sub-slots so).
//
// Each Update moves the object's world position towards the target's by Speed() x scaled
// delta time and ends exactly on it. An Update that ends on the target's position raises
// OnArrived, unless the Update before ended there already (so a target that moved raises it
// again on the next arrival, however short the way). Without a target (none set, or the target
// destroyed) the object stands. The follower places the object only: it does not turn it.

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class DestinationFollower final : public Behavior {
public:
    // 5 world units per second when added; a negative or non-finite speed is refused with an
    // engine error.
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    void SetSpeed(float a_unitsPerSecond);

    // The object walked to, or null.
    [[nodiscard]] SceneObject* Target() const noexcept { return m_target.Get(); }
    // Sets the object to walk to (null: stand); a new target counts as not reached yet.
    void SetTarget(SceneObject* a_target);

    // True when the last Update ended on the target's position.
    [[nodiscard]] bool HasArrived() const noexcept { return m_arrived; }
    // Raised in the Update that reaches the target.
    [[nodiscard]] WidgetEvent<>& OnArrived() noexcept { return m_onArrived; }

protected:
    void Update() override;

private:
    float m_speed = 5.0F;
    Ref<SceneObject> m_target;
    bool m_arrived = false;
    Vector3 m_arrivedAt;  // the target's position at the last Update
    WidgetEvent<> m_onArrived;
};

}  // namespace platform
