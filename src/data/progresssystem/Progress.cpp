#include "data/progresssystem/Progress.h"

#include <cmath>
#include <limits>

#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::progresssystem {

Progress::Progress(structure::Key a_id, structure::Key a_typeKey, DateTime a_startTime,
                   DateTime a_endTime)
    : m_id(std::move(a_id)),
      m_typeKey(std::move(a_typeKey)),
      m_startTime(a_startTime),
      m_endTime(a_endTime),
      m_completedSignal(this) {
    addSignal(basic::Keys::Signal().Completed, m_completedSignal);
}

basic::MetaType Progress::Type() const {
    return basic::MetaType(structure::StaticKey<"Progress">());
}

std::int32_t Progress::Percentage() const noexcept {
    const float scaled = m_valueNormalized * 100.0F;
    if (std::isnan(scaled)) {
        return 0;
    }
    // The float nearest to the int limits lies outside the range, so compare before the cast.
    constexpr float kLimit = 2147483648.0F;
    if (scaled >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (scaled <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

void Progress::Tick() {
    if (m_completed) {
        return;
    }
    const DateTime now = LocalClock::now();
    m_timeLeft = m_endTime - now;
    const auto elapsed = static_cast<float>((now - m_startTime).count());
    const auto duration = static_cast<float>((m_endTime - m_startTime).count());
    m_valueNormalized = elapsed / duration;
    if (std::isnan(m_valueNormalized)) {
        // A progress of no duration ticked at its very start: nothing has elapsed yet.
        m_valueNormalized = 0.0F;
    }
    if (m_valueNormalized >= 1.0F) {
        m_valueNormalized = 1.0F;
        complete(true);
    }
}

void Progress::Succeed() {
    complete(true);
}

void Progress::Cancel() {
    complete(false);
}

void Progress::complete(bool a_success) {
    m_success = a_success;
    m_completed = true;
    // A listener may drop the last other reference to this progress.
    const std::shared_ptr<KObject> keep = Self();
    m_completedSignal.Emit();
}

}  // namespace kel::progresssystem
