/*
 * Reruns a progress by moving its time window to now.
 */
#include "data/progresssystem/WritableProgress.h"

namespace kel::progresssystem {

void WritableProgress::Restart() {
    m_success = false;
    m_completed = false;
    // Taken before m_startTime is overwritten, or the length would be lost.
    const TimeSpan duration = m_endTime - m_startTime;
    m_startTime = LocalClock::now();
    m_endTime = m_startTime + duration;
    Tick();
}

}  // namespace kel::progresssystem
