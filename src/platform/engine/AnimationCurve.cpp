/*
 * Builds keyframe curves and evaluates them at a time. The factories differ only in the tangents
 * they give their keys, and all go through the constructor, whose sorting Evaluate depends on for
 * its binary search. Evaluate settles the empty curve and times outside the keys first, so the
 * interpolation has a key on both sides.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> a_keys) : m_keys(std::move(a_keys)) {
    // Stable, so keys at an equal time keep their given order, which decides the direction of a
    // step.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a_left, const Keyframe& a_right) {
                         return a_left.time < a_right.time;
                     });
}

AnimationCurve AnimationCurve::Constant(float a_value) {
    return AnimationCurve({Keyframe{0.0F, a_value, 0.0F, 0.0F}});
}

AnimationCurve AnimationCurve::Linear(float a_startTime, float a_startValue, float a_endTime,
                                      float a_endValue) {
    const float span = a_endTime - a_startTime;
    // Equal times would divide by zero; flat tangents are used instead.
    const float slope = span != 0.0F ? (a_endValue - a_startValue) / span : 0.0F;
    return AnimationCurve({Keyframe{a_startTime, a_startValue, slope, slope},
                           Keyframe{a_endTime, a_endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float a_startTime, float a_startValue, float a_endTime,
                                         float a_endValue) {
    return AnimationCurve({Keyframe{a_startTime, a_startValue, 0.0F, 0.0F},
                           Keyframe{a_endTime, a_endValue, 0.0F, 0.0F}});
}

float AnimationCurve::EndTime() const noexcept {
    return m_keys.empty() ? 0.0F : m_keys.back().time;
}

float AnimationCurve::Evaluate(float a_time) const {
    if (m_keys.empty()) {
        return 0.0F;
    }
    // A NaN compares false with each key, so the search below would return the end and be
    // dereferenced.
    if (std::isnan(a_time) || a_time <= m_keys.front().time) {
        return m_keys.front().value;
    }
    if (a_time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // The first key after the time; the segment is [right - 1, right].
    const auto right = std::upper_bound(
        m_keys.begin(), m_keys.end(), a_time,
        [](float a_value, const Keyframe& a_key) { return a_value < a_key.time; });
    const Keyframe& to = *right;
    const Keyframe& from = *(right - 1);
    const float span = to.time - from.time;
    if (!(span > 0.0F)) {
        return to.value;
    }
    const float s = (a_time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: at s = 0.25 h01 is 0.15625, so an ease from 0 to 10 gives 1.5625 there,
    // where a line gives 2.5.
    const float h00 = 2.0F * s3 - 3.0F * s2 + 1.0F;
    const float h10 = s3 - 2.0F * s2 + s;
    const float h01 = -2.0F * s3 + 3.0F * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
           h11 * span * to.inTangent;
}

}  // namespace platform
