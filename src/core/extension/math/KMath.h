#pragma once
// KMath: small numeric helpers.

#include <cmath>
#include <limits>
#include <optional>

#include "core/basic/TypeName.h"
#include "platform/engine/Vector.h"

namespace kel::extension::math {

class KMath {
public:
    KMath() = delete;

    // The smallest positive float (a denormal, about 1.4e-45), not the rounding unit.
    static constexpr float EpsilonFloat = std::numeric_limits<float>::denorm_min();

    // True when |a - b| < EpsilonFloat: only for equal values (never for NaN).
    [[nodiscard]] static bool IsAlmostEqual(float a_left, float a_right) {
        return IsAlmostEqual(a_left, a_right, EpsilonFloat);
    }
    // True when |a - b| is strictly below epsilon.
    [[nodiscard]] static bool IsAlmostEqual(float a_left, float a_right, float a_epsilon) {
        return std::fabs(a_left - a_right) < a_epsilon;
    }

    [[nodiscard]] static platform::Vector3 AddVector(platform::Vector3 a_left,
                                                     platform::Vector3 a_right) {
        return {a_left.x + a_right.x, a_left.y + a_right.y, a_left.z + a_right.z};
    }
    [[nodiscard]] static platform::Vector2 AddVector(platform::Vector2 a_left,
                                                     platform::Vector2 a_right) {
        return {a_left.x + a_right.x, a_left.y + a_right.y};
    }
    // The 2D sum of a's x and y with b (a's z dropped).
    [[nodiscard]] static platform::Vector2 AddVector(platform::Vector3 a_left,
                                                     platform::Vector2 a_right) {
        return {a_left.x + a_right.x, a_left.y + a_right.y};
    }

    // The point projected to screen coordinates by the scene's main camera; none without one.
    [[nodiscard]] static std::optional<platform::Vector3> WorldToScreenPosition(
        platform::Vector3 a_point);
};

}  // namespace kel::extension::math

KEL_TYPE_NAME(kel::extension::math::KMath, "KEL.Lib.Extension.Math.KMath")
