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

}  // namespace platform
