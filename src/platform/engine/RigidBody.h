#pragma once
// RigidBody: the engine's physics stand-in for a loose part, a small impulse integrator.
// Each fixed step it adds gravity to its velocity (when it uses gravity), then moves its
// object's world position by velocity x fixed step. It does not turn, collide or rest:
// headless scenes need parts that fly apart and can be put back, nothing more.

#include "platform/engine/Behavior.h"
#include "platform/engine/Vector.h"

namespace platform {

class RigidBody final : public Behavior {
public:
    // The engine's gravity, (0, -9.81, 0) world units per second squared.
    static constexpr Vector3 kGravity{0.0F, -9.81F, 0.0F};

    [[nodiscard]] float Mass() const noexcept { return m_mass; }
    // A mass that is not positive is taken as 1.
    void SetMass(float a_mass) noexcept { m_mass = a_mass > 0.0F ? a_mass : 1.0F; }
    [[nodiscard]] bool UseGravity() const noexcept { return m_useGravity; }
    void SetUseGravity(bool a_useGravity) noexcept { m_useGravity = a_useGravity; }
    [[nodiscard]] Vector3 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector3 a_velocity) noexcept { m_velocity = a_velocity; }

    // An explosion impulse: the velocity changes by (force x falloff / mass) away from the
    // centre, where the falloff is 1 - distance / radius (nothing at or beyond the radius; no
    // falloff when the radius is not positive). A body on the centre is pushed straight up.
    void AddExplosionForce(float a_force, Vector3 a_center, float a_radius);

protected:
    void FixedUpdate() override;

private:
    float m_mass = 1.0F;
    bool m_useGravity = true;
    Vector3 m_velocity;
};

}  // namespace platform
