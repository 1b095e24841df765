/*
 * Projects by moving the point into the camera's own axes, scaling it so the view's edges lie at
 * -1 and 1, then stretching that range over the screen.
 */
#include "platform/engine/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {

Vector3 Camera::WorldToScreenPoint(Vector3 a_world) const {
    const SceneObject& object = Object();
    const Vector3 view = Inverse(object.Rotation()) * (a_world - object.Position());
    const ScreenInfo& screen = GetEngine().Screen();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    const float aspect = width / height;
    float nx = 0.0F;
    float ny = 0.0F;
    if (m_orthographic) {
        nx = m_orthographicSize == 0.0F ? 0.0F : view.x / (m_orthographicSize * aspect);
        ny = m_orthographicSize == 0.0F ? 0.0F : view.y / m_orthographicSize;
    } else if (view.z != 0.0F) {
        // Dividing by 360 halves the angle while converting it to radians: 60 degrees gives
        // tan(30°), about 0.577, so at depth 10 the half height is about 5.77.
        const float halfHeight =
            std::tan(m_fieldOfView * std::numbers::pi_v<float> / 360.0F) * view.z;
        nx = view.x / (halfHeight * aspect);
        ny = view.y / halfHeight;
    }
    return {(nx + 1.0F) * 0.5F * width, (ny + 1.0F) * 0.5F * height, view.z};
}

}  // namespace platform
