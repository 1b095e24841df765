#pragma once
// The engine's plain 2D and 3D vectors. Equality is exact, component by component
// (no tolerance), so a property set to an equal vector reports no change.

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    friend bool operator==(const Vector2&, const Vector2&) = default;
    friend Vector2 operator+(Vector2 a_left, Vector2 a_right) {
        return {a_left.x + a_right.x, a_left.y + a_right.y};
    }
    friend Vector2 operator-(Vector2 a_left, Vector2 a_right) {
        return {a_left.x - a_right.x, a_left.y - a_right.y};
    }
    friend Vector2 operator*(Vector2 a_vector, float a_factor) {
        return {a_vector.x * a_factor, a_vector.y * a_factor};
    }
};

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    static constexpr Vector3 Zero() { return {0.0F, 0.0F, 0.0F}; }
    static constexpr Vector3 One() { return {1.0F, 1.0F, 1.0F}; }

    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(Vector3 a_left, Vector3 a_right) {
        return {a_left.x + a_right.x, a_left.y + a_right.y, a_left.z + a_right.z};
    }
    friend Vector3 operator-(Vector3 a_left, Vector3 a_right) {
        return {a_left.x - a_right.x, a_left.y - a_right.y, a_left.z - a_right.z};
    }
    friend Vector3 operator-(Vector3 a_vector) { return {-a_vector.x, -a_vector.y, -a_vector.z}; }
    friend Vector3 operator*(Vector3 a_vector, float a_factor) {
        return {a_vector.x * a_factor, a_vector.y * a_factor, a_vector.z * a_factor};
    }
    friend Vector3 operator*(float a_factor, Vector3 a_vector) { return a_vector * a_factor; }
};

// Component-wise product.
inline Vector3 Scale(Vector3 a_left, Vector3 a_right) {
    return {a_left.x * a_right.x, a_left.y * a_right.y, a_left.z * a_right.z};
}

// Component-wise quotient; a zero divisor gives 0 in that component.
inline Vector3 InverseScale(Vector3 a_value, Vector3 a_divisor) {
    auto divide = [](float a_a, float a_b) { return a_b == 0.0F ? 0.0F : a_a / a_b; };
    return {divide(a_value.x, a_divisor.x), divide(a_value.y, a_divisor.y),
            divide(a_value.z, a_divisor.z)};
}

inline float Dot(Vector3 a_left, Vector3 a_right) {
    return a_left.x * a_right.x + a_left.y * a_right.y + a_left.z * a_right.z;
}

inline Vector3 Cross(Vector3 a_left, Vector3 a_right) {
    return {a_left.y * a_right.z - a_left.z * a_right.y,
            a_left.z * a_right.x - a_left.x * a_right.z,
            a_left.x * a_right.y - a_left.y * a_right.x};
}

inline float Magnitude(Vector3 a_vector) {
    return std::sqrt(Dot(a_vector, a_vector));
}

inline float Distance(Vector3 a_from, Vector3 a_to) {
    return Magnitude(a_to - a_from);
}

// The vector scaled to length 1; a zero vector stays zero.
inline Vector3 Normalized(Vector3 a_vector) {
    const float length = Magnitude(a_vector);
    return length > 0.0F ? a_vector * (1.0F / length) : Vector3::Zero();
}

// The point at t between the two, t clamped to [0, 1].
inline Vector3 Lerp(Vector3 a_from, Vector3 a_to, float a_t) {
    const float t = a_t < 0.0F ? 0.0F : (a_t > 1.0F ? 1.0F : a_t);
    return a_from + (a_to - a_from) * t;
}

// The spherical interpolation at t (clamped to [0, 1]): the direction turns from a_from's to
// a_to's and the length goes linearly from one to the other. With a zero vector, or
// directions (nearly) opposite, it is the linear interpolation.
inline Vector3 Slerp(Vector3 a_from, Vector3 a_to, float a_t) {
    const float t = a_t < 0.0F ? 0.0F : (a_t > 1.0F ? 1.0F : a_t);
    const float fromLength = Magnitude(a_from);
    const float toLength = Magnitude(a_to);
    if (!(fromLength > 0.0F) || !(toLength > 0.0F)) {
        return Lerp(a_from, a_to, t);
    }
    const Vector3 from = a_from * (1.0F / fromLength);
    const Vector3 to = a_to * (1.0F / toLength);
    const float dot = Dot(from, to);
    if (dot < -0.9999F) {
        return Lerp(a_from, a_to, t);
    }
    const float length = fromLength + (toLength - fromLength) * t;
    if (dot > 0.9999F) {
        return Normalized(Lerp(from, to, t)) * length;
    }
    const float angle = std::acos(dot);
    const float sine = std::sin(angle);
    const Vector3 direction =
        from * (std::sin((1.0F - t) * angle) / sine) + to * (std::sin(t * angle) / sine);
    return direction * length;
}

// The point at most a_maxDistance from a_current on the way to a_target; the target itself
// once it is that near (so a walk ends exactly on it). A negative distance does not move.
inline Vector3 MoveTowards(Vector3 a_current, Vector3 a_target, float a_maxDistance) {
    const Vector3 way = a_target - a_current;
    const float length = Magnitude(way);
    if (length <= a_maxDistance) {
        return a_target;
    }
    if (!(a_maxDistance > 0.0F)) {
        return a_current;
    }
    return a_current + way * (a_maxDistance / length);
}

inline float Magnitude(Vector2 a_vector) {
    return std::sqrt(a_vector.x * a_vector.x + a_vector.y * a_vector.y);
}

// The angle in degrees that turns a_from onto a_to, in [-180, 180], positive counter-clockwise
// (so from (1, 0) to (0, 1) is 90); 0 when either is zero.
inline float SignedAngle(Vector2 a_from, Vector2 a_to) {
    const float cross = a_from.x * a_to.y - a_from.y * a_to.x;
    const float dot = a_from.x * a_to.x + a_from.y * a_to.y;
    if (cross == 0.0F && dot == 0.0F) {
        return 0.0F;
    }
    constexpr float kDegreesPerRadian = 57.29577951308232F;
    return std::atan2(cross, dot) * kDegreesPerRadian;
}

}  // namespace platform
