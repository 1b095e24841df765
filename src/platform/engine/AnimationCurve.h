#pragma once
// AnimationCurve: a value over time, given by keyframes. Between two keys the value follows
// the cubic Hermite segment of their values and tangents (slopes in value per second: the
// left key's out tangent, the right key's in tangent), so keys with zero tangents ease in and
// out and keys whose tangents are the segment's slope make a straight line. Before the first
// key the curve holds the first value, after the last key the last value; a curve without
// keys is 0 everywhere. Keys are kept sorted by time (a later key at an equal time follows
// the earlier one, which makes a step).
//
// ClipCurve names what an animation clip animates with a curve: the object at a path below
// the animated object ("" is the object itself, "Panel/Icon" its child "Panel"'s child
// "Icon", by name, the first of equal names) and one of its properties.

#include <string>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0F;
    float value = 0.0F;
    float inTangent = 0.0F;
    float outTangent = 0.0F;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> a_keys);

    // The value a_value at every time.
    [[nodiscard]] static AnimationCurve Constant(float a_value);
    // A straight line from (a_startTime, a_startValue) to (a_endTime, a_endValue).
    [[nodiscard]] static AnimationCurve Linear(float a_startTime, float a_startValue,
                                               float a_endTime, float a_endValue);
    // From (a_startTime, a_startValue) to (a_endTime, a_endValue), flat at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float a_startTime, float a_startValue,
                                                  float a_endTime, float a_endValue);

    // The value at a time (see the class comment); a time that is not a number gives the
    // first key's value.
    [[nodiscard]] float Evaluate(float a_time) const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return m_keys; }
    // The time of the last key; 0 without keys.
    [[nodiscard]] float EndTime() const noexcept;

private:
    std::vector<Keyframe> m_keys;
};

// The properties an animation clip can animate: the local position and scale of an object
// (one component each), the alpha of the AlphaGroup on it, and its active flag (on at 0.5
// and above).
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    GroupAlpha,
    Active,
};

struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

}  // namespace platform
