/*
 * Advances timers by frame time and emits each one whose interval has passed. Create and Release
 * edit the shared list, while Update walks a copy of it and hands the frame's delta to
 * WritableTimer::AddDeltaTime. Connected slots run inside that walk, so they may start, reset,
 * create or release timers.
 */
#include "core/extension/timer/KTimerFactory.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace kel::extension::timer {

void KTimerFactory::Timer::Start(bool a_repeat) noexcept {
    m_repeat = a_repeat;
    m_running = true;
    m_completed = false;
}

void KTimerFactory::Timer::Reset() noexcept {
    m_elapsedTime = 0.0F;
    m_running = false;
    m_completed = false;
}

void KTimerFactory::WritableTimer::AddDeltaTime(float a_deltaTime) {
    m_elapsedTime += a_deltaTime;
    // The comparison is strict, so a timer exactly at its interval waits another frame.
    if (m_interval <= 0.0F || !(m_elapsedTime > m_interval)) {
        return;
    }
    if (m_repeat) {
        // The overshoot is dropped: with interval 1.0 and steps of 0.4, it fires at 1.2 and
        // restarts from 0, not 0.2.
        m_elapsedTime = 0.0F;
    } else {
        m_completed = true;
        m_running = false;
    }
    // Emitting last lets a slot call Start or Reset without its change being overwritten here.
    Emit();
}

std::shared_ptr<KTimerFactory::Timer> KTimerFactory::Create() {
    auto made = std::make_shared<WritableTimer>();
    m_timer.push_back(made);
    return made;
}

void KTimerFactory::Release(const Timer* a_timer) {
    const auto found = std::find_if(m_timer.begin(), m_timer.end(),
                                    [a_timer](const std::shared_ptr<WritableTimer>& a_kept) {
                                        return a_kept.get() == a_timer;
                                    });
    // The flag reaches an Update under way, whose copy still holds the erased timer.
    if (found != m_timer.end()) {
        (*found)->m_released = true;
        m_timer.erase(found);
    }
}

void KTimerFactory::Update() {
    // The copy keeps iteration valid when slots change m_timer, and its shared pointers keep a
    // timer alive through its own Emit.
    const std::vector<std::shared_ptr<WritableTimer>> timers = m_timer;
    const float deltaTime = GetEngine().Time().DeltaTime();
    for (const auto& timer : timers) {
        if (IsDestroyed()) {
            return;  // a slot destroyed the factory: its timers stop
        }
        if (timer->Running() && !timer->m_released) {
            timer->AddDeltaTime(deltaTime);
        }
    }
}

}  // namespace kel::extension::timer
