/*
 * Checks the clock's settings before storing them and turns the frame rate into a step length.
 */
#include "platform/engine/FrameTime.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace platform {

void FrameTime::SetFixedDeltaTime(float a_seconds) {
    // The negated comparison also refuses NaN; the old length then stays in force.
    if (!(a_seconds > 0.0F) || !std::isfinite(a_seconds)) {
        LogError("The fixed step length must be positive; got " + std::to_string(a_seconds));
        return;
    }
    m_fixedDeltaTime = a_seconds;
}

void FrameTime::SetTimeScale(float a_scale) {
    if (!(a_scale >= 0.0F) || !std::isfinite(a_scale)) {
        LogError("The time scale must not be negative; got " + std::to_string(a_scale));
        return;
    }
    m_timeScale = a_scale;
}

double FrameTime::DefaultFrameTime() const noexcept {
    // A rate of 50 gives 0.02 s; the initial -1 gives 1/60 s.
    return m_targetFrameRate > 0 ? 1.0 / m_targetFrameRate : 1.0 / 60.0;
}

}  // namespace platform
