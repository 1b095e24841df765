/*
 * Walks an object along a list of points, spending a distance budget of speed times delta time in
 * each Update. SetPath resets the progress and Update carries it on through m_next, the index of
 * the point being approached. Arrival ends the walk and raises the event once; Stop ends it
 * without the event.
 */
#include "platform/engine/PathAgent.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

bool IsWalkingSpeed(float a_unitsPerSecond, std::string_view a_walker) {
    // The finite test also turns away positive infinity, which the comparison would let through.
    // Zero is accepted and makes an agent stand still.
    if (std::isfinite(a_unitsPerSecond) && a_unitsPerSecond >= 0.0F) {
        return true;
    }
    LogError("A " + std::string(a_walker) + "'s speed must be finite and not negative; got " +
             std::to_string(a_unitsPerSecond));
    return false;
}

void PathAgent::SetSpeed(float a_unitsPerSecond) {
    if (IsWalkingSpeed(a_unitsPerSecond, "path agent")) {
        m_speed = a_unitsPerSecond;
    }
}

void PathAgent::SetPath(PlannedPath a_path) {
    m_path = std::move(a_path);
    m_next = 0;
    m_reached = false;
    // An empty path never starts walking, so it raises no arrival and leaves ReachedEndOfPath
    // false.
    m_walking = !m_path.points.empty();
}

void PathAgent::Stop() {
    m_path = {};
    m_next = 0;
    m_walking = false;
    m_reached = false;
}

void PathAgent::Update() {
    if (!m_walking) {
        return;
    }
    SceneObject& object = Object();
    Vector3 position = object.Position();
    float budget = m_speed * GetEngine().Time().DeltaTime();
    while (m_next < m_path.points.size()) {
        const Vector3 point = m_path.points[m_next];
        const float remaining = Distance(position, point);
        // A point exactly at the budget's end counts as reached. With a budget of 0.5 and points
        // 0.2 and then 1.0 further on, the first costs 0.2 and the remaining 0.3 goes towards the
        // second.
        if (remaining > budget) {
            position = MoveTowards(position, point, budget);
            break;
        }
        position = point;
        budget -= remaining;
        ++m_next;
    }
    object.SetPosition(position);
    if (m_next == m_path.points.size()) {
        // The position and both flags are settled before the event, and nothing is touched after
        // it, so a handler can call SetPath or Stop and have its state stand.
        m_walking = false;
        m_reached = true;
        m_onArrived.Invoke();
    }
}

}  // namespace platform
