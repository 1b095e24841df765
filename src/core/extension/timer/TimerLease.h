#pragma once
// TimerLease: a timer of the scene's timer factory held for one owner's life. Made at
// construction with the interval, stopped, its Completed connected to the slot (none, and
// nothing to start, when no factory can be had); on destruction it is stopped, disconnected
// and released from the factory while the factory lives, so the factory's list does not grow
// with owners that went away.

#include <memory>

#include "core/basic/SlotDelegate.h"
#include "core/extension/timer/KTimerFactory.h"
#include "platform/engine/Ref.h"

namespace kel::extension::timer {

class TimerLease {
public:
    TimerLease(float a_interval, basic::SlotDelegate a_slot);
    ~TimerLease();
    TimerLease(const TimerLease&) = delete;
    TimerLease& operator=(const TimerLease&) = delete;

    // The timer; none without a factory.
    [[nodiscard]] const std::shared_ptr<KTimerFactory::Timer>& Timer() const noexcept {
        return m_timer;
    }
    // The timer's Start and Reset; nothing without a timer.
    void Start(bool a_repeat) const;
    void Reset() const;

private:
    platform::Ref<KTimerFactory> m_factory;
    std::shared_ptr<KTimerFactory::Timer> m_timer;
    basic::SlotDelegate m_slot;
};

}  // namespace kel::extension::timer
