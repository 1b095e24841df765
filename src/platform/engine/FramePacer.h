#pragma once
// FramePacer: when a host's next frame is due, so that frames come at most at the target
// rate. Frames are due on a schedule of their own, one interval after the one before, so
// the rate holds however the waits round (a sleep that wakes early or late is made up by
// the next wait) and however long each frame took. A frame that starts more than one
// interval late (a stall, a display that blocked) starts a new schedule instead of
// being followed by a burst.

#include <algorithm>

namespace platform {

class FramePacer {
public:
    // How long to wait, in seconds from `a_now`, before the next frame is due (0 for the
    // first frame and for a late one).
    [[nodiscard]] double Wait(double a_now) const noexcept {
        return m_started ? std::max(0.0, m_due - a_now) : 0.0;
    }
    // A frame starts at `a_now` (seconds), the next one due one `a_interval` later; the time
    // since the start of the frame before (the interval for the first).
    double Begin(double a_now, double a_interval) noexcept {
        const double elapsed = m_started ? a_now - m_last : a_interval;
        if (!m_started || a_now - m_due >= a_interval) {
            m_due = a_now + a_interval;
        } else {
            m_due += a_interval;
        }
        m_last = a_now;
        m_started = true;
        return elapsed;
    }

private:
    bool m_started = false;
    double m_due = 0.0;
    double m_last = 0.0;
};

}  // namespace platform
