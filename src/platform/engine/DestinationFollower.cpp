/*
 * Moves an object towards its target's current position and raises an event on arrival. The
 * arrival flag and the goal it was reached at carry over to the next update, which uses both to
 * tell a new arrival from standing still.
 */
#include "platform/engine/DestinationFollower.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PathAgent.h"

namespace platform {

void DestinationFollower::SetSpeed(float a_unitsPerSecond) {
    if (IsWalkingSpeed(a_unitsPerSecond, "destination follower")) {
        m_speed = a_unitsPerSecond;
    }
}

void DestinationFollower::SetTarget(SceneObject* a_target) {
    m_target = a_target;
    m_arrived = false;
}

void DestinationFollower::Update() {
    SceneObject* target = m_target.Get();
    if (target == nullptr) {
        return;
    }
    SceneObject& object = Object();
    const Vector3 goal = target->Position();
    const bool wasThere = m_arrived && m_arrivedAt == goal;
    const Vector3 next =
        MoveTowards(object.Position(), goal, m_speed * GetEngine().Time().DeltaTime());
    object.SetPosition(next);
    // Compared before the placement goes through the parent chain, which may round.
    m_arrived = next == goal;
    m_arrivedAt = goal;
    // The state is stored before the event goes out, so a handler that calls SetTarget keeps its
    // reset of m_arrived.
    if (m_arrived && !wasThere) {
        m_onArrived.Invoke();
    }
}

}  // namespace platform
