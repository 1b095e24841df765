/*
 * Turns a range of times into single timer runs, each Start drawing afresh and restarting the same
 * factory timer.
 */
#include "battlefield/game/actionsystem/ActionTimer.h"

#include <algorithm>
#include <limits>

#include "core/basic/Keys.h"
#include "platform/engine/Engine.h"

namespace kel::game::actionsystem {

using extension::timer::KTimerFactory;

// m_factory is declared before m_timer, so it is set by the time Create is called on it.
ActionTimer::ActionTimer(float a_shortest, float a_longest, const basic::SlotDelegate& a_onFired)
    : m_factory(KTimerFactory::Instance()),
      m_timer(m_factory->Create()),
      m_times(a_shortest, a_longest) {
    m_timer->Connect(nullptr, basic::Keys::Signal().Completed, a_onFired);
}

ActionTimer::~ActionTimer() {
    // The factory is only watched and may be gone before this timer.
    if (KTimerFactory* factory = m_factory.Get()) {
        factory->Release(m_timer.get());
    }
}

void ActionTimer::Start() {
    const float drawn = platform::Engine::Current().Random().Range(m_times.first, m_times.second);
    m_timer->Reset();
    // For times 0 and 0 the draw is 0, raised here to the smallest positive float.
    m_timer->WaitForSeconds(std::max(drawn, std::numeric_limits<float>::denorm_min()));
    m_timer->Start(false);
}

void ActionTimer::Reset() {
    m_timer->Reset();
}

}  // namespace kel::game::actionsystem
