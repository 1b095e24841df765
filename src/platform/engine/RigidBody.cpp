/*
 * Keeps a velocity that explosions and gravity change and that each fixed step turns into movement
 * of the object.
 */
#include "platform/engine/RigidBody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {

void RigidBody::AddExplosionForce(float a_force, Vector3 a_center, float a_radius) {
    const Vector3 away = Object().Position() - a_center;
    const float distance = Magnitude(away);
    float falloff = 1.0F;
    if (a_radius > 0.0F) {
        if (distance >= a_radius) {
            return;
        }
        // At distance 4 with radius 10 the falloff is 0.6.
        falloff = 1.0F - distance / a_radius;
    }
    const Vector3 direction =
        distance > 0.0F ? away * (1.0F / distance) : Vector3{0.0F, 1.0F, 0.0F};
    m_velocity = m_velocity + direction * (a_force * falloff / m_mass);
}

void RigidBody::FixedUpdate() {
    const float step = Object().GetEngine().Time().FixedDeltaTime();
    if (m_useGravity) {
        m_velocity = m_velocity + kGravity * step;
    }
    // Moves by the velocity just updated, so gravity acts on the position within the same step.
    Object().SetPosition(Object().Position() + m_velocity * step);
}

}  // namespace platform
