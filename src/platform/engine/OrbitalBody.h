#pragma once
// OrbitalBody: the body of a virtual camera that circles a target object about the world up
// axis. Its horizontal axis holds the angle in degrees; the camera's object stands at the
// target's world position plus the offset turned by that angle about the up axis, looking at
// the target. At angle 0 the offset points as it is given (by default behind the target,
// (0, 0, -radius) raised by the height), so the angle is the signed angle about the up axis from
// the back direction (0, 0, -1) to where the camera stands (AngleOf).
//
// Each Update, before placing the object: when the axis has an input axis name, its input value
// is read from the engine's input axis of that name; then the angle grows by the input value
// times the gain (InputValueGain: degrees per unit of input, whatever the frame's length, so a
// drag turns the camera by its length) or times the speed and the frame's scaled time
// (MaxSpeed: degrees a second at full input). The angle is kept in (-180, 180]. Without a target
// nothing is placed; the axis still turns.

#include <string>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace platform {

// The orbit's horizontal axis.
struct OrbitAxis {
    enum class SpeedMode { MaxSpeed, InputValueGain };

    // Degrees.
    float value = 0.0F;
    // The engine's input axis the input value is read from; empty: the input value is kept.
    std::string inputAxisName = "Horizontal";
    float inputAxisValue = 0.0F;
    SpeedMode speedMode = SpeedMode::MaxSpeed;
    // Degrees a second at full input (MaxSpeed) or degrees per unit of input (InputValueGain).
    float speed = 300.0F;
};

class OrbitalBody final : public Behavior {
public:
    // The signed angle in degrees about the world up axis from (0, 0, -1) to the horizontal
    // projection of the direction; 0 for a vertical direction.
    [[nodiscard]] static float AngleOf(Vector3 a_direction);

    [[nodiscard]] OrbitAxis& HorizontalAxis() noexcept { return m_axis; }
    [[nodiscard]] const OrbitAxis& HorizontalAxis() const noexcept { return m_axis; }

    // The object circled; none when unset or destroyed.
    [[nodiscard]] SceneObject* Target() const noexcept { return m_target.Get(); }
    void SetTarget(SceneObject* a_target) { m_target = a_target; }
    // Where the camera stands from the target at angle 0 ((0, 1, -5) when added).
    [[nodiscard]] Vector3 Offset() const noexcept { return m_offset; }
    void SetOffset(Vector3 a_offset) noexcept { m_offset = a_offset; }

    // Reads the input, turns the axis and places the object (what each Update does).
    void Step();
    // Places the object at the axis's angle without turning it.
    void Place();

protected:
    void Update() override { Step(); }

private:
    OrbitAxis m_axis;
    Ref<SceneObject> m_target;
    Vector3 m_offset{0.0F, 1.0F, -5.0F};
};

}  // namespace platform
