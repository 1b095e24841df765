#pragma once
// The engine's rotation: a quaternion (x, y, z, w). Equality is exact, component by
// component. Angles are in degrees; the engine's axes are x right, y up, z forward.

#include "platform/engine/Vector.h"

namespace platform {

struct Quaternion {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 1.0F;

    // No rotation: (0, 0, 0, 1).
    static constexpr Quaternion Identity() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    // A rotation of a_degrees about a_axis (the axis need not be normalised; a zero axis
    // gives no rotation).
    static Quaternion AngleAxis(float a_degrees, Vector3 a_axis);
    // The rotation by z degrees about the z axis, then x about the x axis, then y about the
    // y axis.
    static Quaternion Euler(float a_x, float a_y, float a_z);
    // The rotation that turns the z axis onto a_forward and the y axis as near a_up as it can;
    // the identity for a zero forward. An up along the forward is replaced by the rotation
    // that takes the z axis straight onto the forward.
    static Quaternion LookRotation(Vector3 a_forward, Vector3 a_up = {0.0F, 1.0F, 0.0F});

    friend bool operator==(const Quaternion&, const Quaternion&) = default;
    // The rotation a_right followed by a_left.
    friend Quaternion operator*(const Quaternion& a_left, const Quaternion& a_right) {
        return {a_left.w * a_right.x + a_left.x * a_right.w + a_left.y * a_right.z -
                    a_left.z * a_right.y,
                a_left.w * a_right.y + a_left.y * a_right.w + a_left.z * a_right.x -
                    a_left.x * a_right.z,
                a_left.w * a_right.z + a_left.z * a_right.w + a_left.x * a_right.y -
                    a_left.y * a_right.x,
                a_left.w * a_right.w - a_left.x * a_right.x - a_left.y * a_right.y -
                    a_left.z * a_right.z};
    }
    // The vector rotated.
    friend Vector3 operator*(const Quaternion& a_rotation, Vector3 a_vector) {
        const Vector3 axis{a_rotation.x, a_rotation.y, a_rotation.z};
        const Vector3 t = Cross(axis, a_vector) * 2.0F;
        return a_vector + t * a_rotation.w + Cross(axis, t);
    }
};

// The opposite rotation (the identity for a zero quaternion).
Quaternion Inverse(const Quaternion& a_rotation);

inline float Dot(const Quaternion& a_left, const Quaternion& a_right) {
    return a_left.x * a_right.x + a_left.y * a_right.y + a_left.z * a_right.z +
           a_left.w * a_right.w;
}

// The rotation scaled to length 1; the identity for a zero quaternion.
Quaternion Normalized(const Quaternion& a_rotation);

// The angle in degrees, in [0, 180], of the rotation that turns a_from onto a_to (both
// taken as unit rotations).
float Angle(const Quaternion& a_from, const Quaternion& a_to);

// The normalised linear interpolation from a_from to a_to at t (clamped to [0, 1]), along the
// shorter way round.
Quaternion Lerp(const Quaternion& a_from, const Quaternion& a_to, float a_t);

// The rotation about the vertical axis only (pitch and roll 0) that faces the way the
// rotation's forward (z axis) points, seen from above; the identity when it points straight
// up or down.
Quaternion YawOf(const Quaternion& a_rotation);

}  // namespace platform
