/*
 * Turns an angle by the axis input and places the object on a circle around its target. Step reads
 * the input, adds the turn, wraps the angle and then calls Place, which derives position and
 * rotation afresh from the angle, the offset and the target's current position. Place can also be
 * called alone after the angle, offset or target was changed by hand.
 */
#include "platform/engine/OrbitalBody.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"

namespace platform {

namespace {

constexpr Vector3 kUp{0.0F, 1.0F, 0.0F};

// The angle in (-180, 180].
float Wrapped(float a_degrees) {
    // fmod keeps the sign of its first operand, leaving a value between -360 and 360 that one
    // correction brings into range: 190 becomes -170, and -540 becomes -180 and then 180.
    float wrapped = std::fmod(a_degrees, 360.0F);
    if (wrapped > 180.0F) {
        wrapped -= 360.0F;
    } else if (wrapped <= -180.0F) {
        wrapped += 360.0F;
    }
    return wrapped;
}

}  // namespace

float OrbitalBody::AngleOf(Vector3 a_direction) {
    // Without a horizontal part there is no angle to measure.
    if (std::abs(a_direction.x) < 1e-6F && std::abs(a_direction.z) < 1e-6F) {
        return 0.0F;
    }
    // Turning (0, 0, -1) by t about the up axis gives (-sin t, 0, -cos t); 0 - x keeps a zero
    // positive, so straight ahead is 180, not -180.
    return static_cast<float>(std::atan2(0.0F - a_direction.x, 0.0F - a_direction.z) * 180.0 /
                              std::numbers::pi);
}

void OrbitalBody::Step() {
    if (!m_axis.inputAxisName.empty()) {
        m_axis.inputAxisValue = GetEngine().Input().GetAxis(m_axis.inputAxisName);
    }
    // With MaxSpeed, full input at speed 300 over a 0.02 second frame turns 6 degrees; with
    // InputValueGain an input of 0.5 at speed 2 turns 1 degree in any frame.
    const float turn = m_axis.speedMode == OrbitAxis::SpeedMode::InputValueGain
                           ? m_axis.inputAxisValue * m_axis.speed
                           : m_axis.inputAxisValue * m_axis.speed * GetEngine().Time().DeltaTime();
    m_axis.value = Wrapped(m_axis.value + turn);
    Place();
}

void OrbitalBody::Place() {
    SceneObject* target = m_target.Get();
    if (target == nullptr) {
        return;
    }
    const Vector3 centre = target->Position();
    // The default offset (0, 1, -5) at angle 90 becomes (-5, 1, 0); the height is untouched by a
    // turn about the up axis.
    const Vector3 position = centre + Quaternion::AngleAxis(m_axis.value, kUp) * m_offset;
    Object().SetPosition(position);
    Object().SetRotation(Quaternion::LookRotation(centre - position, kUp));
}

}  // namespace platform
