/*
 * Builds, normalises, compares and blends rotations. Euler and YawOf are built from AngleAxis,
 * while LookRotation goes through FromBasis or, when no sideways direction can be found,
 * FromForward. Input of zero length is caught before each division and gives the identity, or an
 * angle of 0.
 */
#include "platform/engine/Quaternion.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// A quaternion holds the sine and cosine of half the angle, so the halving is folded into the
// conversion: 90 degrees becomes about 0.785, which is 45 degrees in radians.
constexpr float kHalfRadiansPerDegree = std::numbers::pi_v<float> / 360.0F;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The rotation of the orthonormal basis (right, up, forward) as its columns.
Quaternion FromBasis(Vector3 a_right, Vector3 a_up, Vector3 a_forward) {
    const float m00 = a_right.x;
    const float m01 = a_up.x;
    const float m02 = a_forward.x;
    const float m10 = a_right.y;
    const float m11 = a_up.y;
    const float m12 = a_forward.y;
    const float m20 = a_right.z;
    const float m21 = a_up.z;
    const float m22 = a_forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by; a root near
    // zero would magnify rounding errors. No rotation has trace 3, so s is 0.25 and w is 1. A half
    // turn about y has trace -1 and m11 = 1, so the third branch gives s = 4 and y = 1.
    if (trace > 0.0F) {
        const float s = 0.5F / std::sqrt(trace + 1.0F);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25F / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0F * std::sqrt(1.0F + m00 - m11 - m22);
        q = {0.25F * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0F * std::sqrt(1.0F + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25F * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0F * std::sqrt(1.0F + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25F * s, (m10 - m01) / s};
    }
    return Normalized(q);
}

// The shortest rotation that takes the z axis onto the unit vector.
Quaternion FromForward(Vector3 a_forward) {
    const Vector3 z{0.0F, 0.0F, 1.0F};
    const float dot = Dot(z, a_forward);
    // Near the opposite direction both the cross product and 1 + dot shrink to zero and leave
    // nothing to normalise. Any half turn about an axis across z will do; this one is about y.
    if (dot < -0.999999F) {
        return {0.0F, 1.0F, 0.0F, 0.0F};
    }
    const Vector3 axis = Cross(z, a_forward);
    // The cross product and 1 + dot are the half-angle sine and cosine under one common factor,
    // which normalising removes. Onto the x axis this gives (0, 1, 0, 1), scaled to (0, 0.707, 0,
    // 0.707): 90 degrees about y.
    return Normalized(Quaternion{axis.x, axis.y, axis.z, 1.0F + dot});
}

}  // namespace

Quaternion Quaternion::AngleAxis(float a_degrees, Vector3 a_axis) {
    const float length = Magnitude(a_axis);
    if (length == 0.0F) {
        return Identity();
    }
    const float half = a_degrees * kHalfRadiansPerDegree;
    // Dividing here normalises the axis in the same step as the scaling.
    const float s = std::sin(half) / length;
    return {a_axis.x * s, a_axis.y * s, a_axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float a_x, float a_y, float a_z) {
    // The right factor of a product acts first, so the order of these factors sets the order of
    // the turns.
    return AngleAxis(a_y, {0.0F, 1.0F, 0.0F}) * AngleAxis(a_x, {1.0F, 0.0F, 0.0F}) *
           AngleAxis(a_z, {0.0F, 0.0F, 1.0F});
}

Quaternion Quaternion::LookRotation(Vector3 a_forward, Vector3 a_up) {
    const Vector3 forward = Normalized(a_forward);
    if (forward == Vector3::Zero()) {
        return Identity();
    }
    // Up cross forward gives right: y cross z is x. An up that is zero or parallel to the forward
    // leaves no direction here.
    const Vector3 right = Normalized(Cross(a_up, forward));
    if (right == Vector3::Zero()) {
        return FromForward(forward);
    }
    // The up is worked out again from the other two axes, so the basis is orthonormal even when
    // a_up leans towards the forward.
    return FromBasis(right, Cross(forward, right), forward);
}

Quaternion Normalized(const Quaternion& a_rotation) {
    const float length = std::sqrt(Dot(a_rotation, a_rotation));
    // Written as a negation so that a NaN length also gives the identity.
    if (!(length > 0.0F)) {
        return Quaternion::Identity();
    }
    const float f = 1.0F / length;
    return {a_rotation.x * f, a_rotation.y * f, a_rotation.z * f, a_rotation.w * f};
}

float Angle(const Quaternion& a_from, const Quaternion& a_to) {
    // In double and over the norms: the cosine of half a degree is within 4e-5 of 1, and a
    // float rotation's norm is off 1 by about as much as a hundredth of a degree.
    auto dot = [](const Quaternion& a_a, const Quaternion& a_b) {
        return static_cast<double>(a_a.x) * a_b.x + static_cast<double>(a_a.y) * a_b.y +
               static_cast<double>(a_a.z) * a_b.z + static_cast<double>(a_a.w) * a_b.w;
    };
    const double norms = std::sqrt(dot(a_from, a_from) * dot(a_to, a_to));
    if (!(norms > 0.0)) {
        return 0.0F;
    }
    // A quaternion and its negative are the same rotation, so the sign is dropped, which keeps the
    // angle within 180. Rounding can lift the cosine just above 1, where acos gives NaN, hence the
    // clamp below.
    const double cosine = std::fabs(dot(a_from, a_to)) / norms;
    return static_cast<float>(2.0 * std::acos(cosine >= 1.0 ? 1.0 : cosine) * kDegreesPerRadian);
}

Quaternion Lerp(const Quaternion& a_from, const Quaternion& a_to, float a_t) {
    const float t = a_t < 0.0F ? 0.0F : (a_t > 1.0F ? 1.0F : a_t);
    // Negating one end keeps its rotation but picks the shorter arc. At t = 1 the result can
    // therefore be the negative of a_to, which turns the same way yet fails the exact ==.
    const float sign = Dot(a_from, a_to) < 0.0F ? -1.0F : 1.0F;
    const float u = 1.0F - t;
    const float v = t * sign;
    return Normalized({a_from.x * u + a_to.x * v, a_from.y * u + a_to.y * v,
                       a_from.z * u + a_to.z * v, a_from.w * u + a_to.w * v});
}

Quaternion YawOf(const Quaternion& a_rotation) {
    const Vector3 forward = a_rotation * Vector3{0.0F, 0.0F, 1.0F};
    if (forward.x == 0.0F && forward.z == 0.0F) {
        return Quaternion::Identity();
    }
    // The x comes first so that yaw is measured from the z axis: a forward of (1, 0, 0) gives 90
    // degrees.
    const double yaw = std::atan2(forward.x, forward.z) * kDegreesPerRadian;
    return Quaternion::AngleAxis(static_cast<float>(yaw), {0.0F, 1.0F, 0.0F});
}

Quaternion Inverse(const Quaternion& a_rotation) {
    const float norm = a_rotation.x * a_rotation.x + a_rotation.y * a_rotation.y +
                       a_rotation.z * a_rotation.z + a_rotation.w * a_rotation.w;
    if (norm == 0.0F) {
        return Quaternion::Identity();
    }
    // The norm is the squared length, so this also inverts rotations that are not unit: w = 2
    // alone gives 4, then w = 0.5.
    return {-a_rotation.x / norm, -a_rotation.y / norm, -a_rotation.z / norm, a_rotation.w / norm};
}

}  // namespace platform
