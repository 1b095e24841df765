#pragma once
// Camera: a behaviour that looks along its object's forward axis (+z) and projects
// world positions to screen points. The main camera is the first camera marked main
// that is active and enabled (Engine::MainCamera).

#include "platform/engine/Behavior.h"
#include "platform/engine/Vector.h"

namespace platform {

class Camera final : public Behavior {
public:
    // Marks this camera as a main camera candidate (false when added).
    void SetMain(bool a_main) noexcept { m_main = a_main; }
    [[nodiscard]] bool IsMain() const noexcept { return m_main; }

    // Vertical field of view in degrees (60 when added).
    [[nodiscard]] float FieldOfView() const noexcept { return m_fieldOfView; }
    void SetFieldOfView(float a_degrees) noexcept { m_fieldOfView = a_degrees; }
    // Orthographic projection with the half height in world units (off, 5 when added).
    [[nodiscard]] bool Orthographic() const noexcept { return m_orthographic; }
    void SetOrthographic(bool a_orthographic) noexcept { m_orthographic = a_orthographic; }
    [[nodiscard]] float OrthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float a_halfHeight) noexcept { m_orthographicSize = a_halfHeight; }

    // The screen point of a world position: x and y in pixels of the engine's screen, origin at
    // the bottom-left corner, z the distance in front of the camera along its forward axis.
    // A point on the camera's plane (z = 0) of a perspective camera maps to the screen centre.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 a_world) const;

private:
    bool m_main = false;
    float m_fieldOfView = 60.0F;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0F;
};

}  // namespace platform
