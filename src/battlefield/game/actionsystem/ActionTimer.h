#pragma once
// ActionTimer: the timer of a timed action (WaitAction, DelayAction): a timer of the scene's
// timer factory, made once with the action and released from the factory when the action
// goes away. Each Start draws a time uniformly between the shortest and the longest time,
// both included, from the engine's random source, and runs the timer once from zero; it
// fires once its elapsed time exceeds the drawn time. A drawn time of zero (or less) ends
// at the first frame step that adds time (the factory's timers never fire at zero).
//
// Made while an engine runs (the factory is a per-scene behaviour).

#include <memory>
#include <utility>

#include "core/basic/SlotDelegate.h"
#include "core/extension/timer/KTimerFactory.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem {

class ActionTimer {
public:
    // A timer of the times (seconds) whose firing calls the slot.
    ActionTimer(float a_shortest, float a_longest, const basic::SlotDelegate& a_onFired);
    // Releases the timer from its factory (when the factory still exists).
    ~ActionTimer();
    ActionTimer(const ActionTimer&) = delete;
    ActionTimer& operator=(const ActionTimer&) = delete;

    // Draws a time and runs the timer from zero, once.
    void Start();
    // Stops the timer: elapsed 0, not running, not completed.
    void Reset();

    [[nodiscard]] const extension::timer::KTimerFactory::Timer& Timer() const noexcept {
        return *m_timer;
    }
    // The shortest and the longest time.
    [[nodiscard]] std::pair<float, float> Times() const noexcept { return m_times; }

private:
    platform::Ref<extension::timer::KTimerFactory> m_factory;
    std::shared_ptr<extension::timer::KTimerFactory::Timer> m_timer;
    std::pair<float, float> m_times;
};

}  // namespace kel::game::actionsystem
