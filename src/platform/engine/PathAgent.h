#pragma once
// PathAgent: walks its object along a planned path (PathRequest.h), a stretch each frame.
//
// SetPath starts a walk from where the object stands, through the path's points in order,
// at Speed() world units per second of scaled time. Each Update moves the object's world
// position on by speed x delta time, past as many points as that reaches, and ends exactly
// on the last point; the Update that reaches it raises OnArrived (never inside SetPath, even
// for a path that ends where the object stands). The agent places the object only: it does
// not turn it. A walk waits while the agent is disabled or its object inactive.

#include <cstddef>
#include <string_view>

#include "platform/engine/Behavior.h"
#include "platform/engine/PathRequest.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

// The rule for walking speeds: finite and not negative. False, with an engine error naming the
// walker, for any other speed.
[[nodiscard]] bool IsWalkingSpeed(float a_unitsPerSecond, std::string_view a_walker);

class PathAgent final : public Behavior {
public:
    // 5 world units per second when added; a negative or non-finite speed is refused with an
    // engine error.
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    void SetSpeed(float a_unitsPerSecond);

    // Walks the path from the next Update on, in place of any walk under way; a path without
    // points stops the agent.
    void SetPath(PlannedPath a_path);
    // Ends the walk where the object stands; the path is forgotten.
    void Stop();

    // The path of the walk under way or last ended on arrival (empty after Stop).
    [[nodiscard]] const PlannedPath& Path() const noexcept { return m_path; }
    // True while a walk is under way.
    [[nodiscard]] bool IsWalking() const noexcept { return m_walking; }
    // True once the last walk reached its end, until the next SetPath or Stop.
    [[nodiscard]] bool ReachedEndOfPath() const noexcept { return m_reached; }
    // The index of the point walked to now (the point count once arrived).
    [[nodiscard]] std::size_t NextPointIndex() const noexcept { return m_next; }

    // Raised in the Update that reaches the last point of a walk.
    [[nodiscard]] WidgetEvent<>& OnArrived() noexcept { return m_onArrived; }

protected:
    void Update() override;

private:
    float m_speed = 5.0F;
    PlannedPath m_path;
    std::size_t m_next = 0;
    bool m_walking = false;
    bool m_reached = false;
    WidgetEvent<> m_onArrived;
};

}  // namespace platform
