#pragma once
// KTimerFactory: the per-scene singleton that turns frame time into timed events. Code asks
// it for a Timer (Create), sets the interval (WaitForSeconds), starts it and connects a
// slot to it. Once per frame the factory adds the scaled frame time to every running timer,
// in creation order, over a copy of its list (timers made during the step wait for the next
// frame); a timer fires when its elapsed time exceeds its interval, at most once per frame.
//
// Each user makes its timer once and reuses it with Reset and Start. A timer stays in the
// list until its user releases it (Release) or the factory goes with its scene; a user that
// goes away before its scene releases its timer, so the list does not grow with them.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/SingletonBehavior.h"

namespace kel::extension::timer {

class KTimerFactory : public structure::SingletonBehavior<KTimerFactory> {
public:
    class WritableTimer;

    // A signal that fires when its interval has passed; the timer itself is the sender.
    class Timer : public basic::Signal, public virtual basic::ICompleteable {
    public:
        // Seconds accumulated since the last reset or repeat.
        [[nodiscard]] float ElapsedTime() const noexcept { return m_elapsedTime; }
        [[nodiscard]] bool Running() const noexcept { return m_running; }
        // Seconds; 0 or less (the initial -1) never fires.
        [[nodiscard]] float Interval() const noexcept { return m_interval; }
        // True once a one-shot timer fired (until Start or Reset).
        [[nodiscard]] bool Completed() const override { return m_completed; }
        [[nodiscard]] bool Repeat() const noexcept { return m_repeat; }

        // Sets the interval; a running timer is measured against it from the next frame on.
        void WaitForSeconds(float a_seconds) noexcept { m_interval = a_seconds; }
        // Runs the timer (once, or repeatedly), keeping its elapsed time.
        void Start(bool a_repeat) noexcept;
        // Stops the timer and clears its elapsed time and completion.
        void Reset() noexcept;

    protected:
        Timer() = default;

        float m_elapsedTime = 0.0F;
        bool m_running = false;
        float m_interval = -1.0F;
        bool m_completed = false;
        bool m_repeat = false;
    };

    // The form the factory keeps: a Timer that can be advanced.
    class WritableTimer : public Timer {
    public:
        WritableTimer() = default;

        // Adds the time; when it then exceeds a positive interval, a repeating timer starts
        // over from 0 and a one-shot timer completes (keeping its elapsed time), and the
        // timer emits.
        void AddDeltaTime(float a_deltaTime);

    private:
        friend class KTimerFactory;
        bool m_released = false;  // taken out of the factory's list
    };

    KTimerFactory() = default;

    // A new timer (interval -1, stopped, not completed, not repeating, elapsed 0), advanced
    // from the next frame step on.
    std::shared_ptr<Timer> Create();

    // Takes the timer out of the list: it is no longer advanced (also not by a frame step under
    // way). Nothing for a timer this factory does not keep.
    void Release(const Timer* a_timer);

    // The number of timers the factory keeps.
    [[nodiscard]] std::size_t TimerCount() const noexcept { return m_timer.size(); }

protected:
    // The frame step.
    void Update() override;

private:
    std::vector<std::shared_ptr<WritableTimer>> m_timer;
};

}  // namespace kel::extension::timer

KEL_TYPE_NAME(kel::extension::timer::KTimerFactory, "KEL.Lib.Extension.Timer.KTimerFactory")
KEL_TYPE_NAME(kel::extension::timer::KTimerFactory::Timer,
              "KEL.Lib.Extension.Timer.KTimerFactory.Timer")
KEL_TYPE_NAME(kel::extension::timer::KTimerFactory::WritableTimer,
              "KEL.Lib.Extension.Timer.KTimerFactory.WritableTimer")
