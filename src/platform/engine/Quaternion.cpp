#include "platform/engine/Quaternion.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kHalfRadiansPerDegree = std::numbers::pi_v<float> / 360.0F;

}  // namespace

Quaternion Quaternion::AngleAxis(float a_degrees, Vector3 a_axis) {
    const float length = Magnitude(a_axis);
    if (length == 0.0F) {
        return Identity();
    }
    const float half = a_degrees * kHalfRadiansPerDegree;
    const float s = std::sin(half) / length;
    return {a_axis.x * s, a_axis.y * s, a_axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float a_x, float a_y, float a_z) {
    return AngleAxis(a_y, {0.0F, 1.0F, 0.0F}) * AngleAxis(a_x, {1.0F, 0.0F, 0.0F}) *
           AngleAxis(a_z, {0.0F, 0.0F, 1.0F});
}

Quaternion Inverse(const Quaternion& a_rotation) {
    const float norm = a_rotation.x * a_rotation.x + a_rotation.y * a_rotation.y +
                       a_rotation.z * a_rotation.z + a_rotation.w * a_rotation.w;
    if (norm == 0.0F) {
        return Quaternion::Identity();
    }
    return {-a_rotation.x / norm, -a_rotation.y / norm, -a_rotation.z / norm, a_rotation.w / norm};
}

}  // namespace platform
