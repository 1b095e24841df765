/*
 * Ties a factory timer and its slot connection to the lifetime of one object, and forwards Start
 * and Reset only when a timer was obtained.
 */
#include "core/extension/timer/TimerLease.h"

#include "core/basic/Keys.h"

namespace kel::extension::timer {

TimerLease::TimerLease(float a_interval, basic::SlotDelegate a_slot)
    : m_factory(KTimerFactory::Instance()), m_slot(std::move(a_slot)) {
    if (KTimerFactory* factory = m_factory.Get()) {
        m_timer = factory->Create();
        m_timer->WaitForSeconds(a_interval);
        // The slot is kept in m_slot because the destructor needs it again to disconnect.
        m_timer->Connect(nullptr, basic::Keys::Signal().Completed, m_slot);
    }
}

TimerLease::~TimerLease() {
    if (m_timer == nullptr) {
        return;
    }
    // Others may still share the timer through Timer(), so it is stopped and disconnected even
    // when the factory is already gone.
    m_timer->Reset();
    m_timer->Disconnect(nullptr, basic::Keys::Signal().Completed, m_slot);
    if (KTimerFactory* factory = m_factory.Get()) {
        factory->Release(m_timer.get());
    }
}

void TimerLease::Start(bool a_repeat) const {
    if (m_timer != nullptr) {
        m_timer->Start(a_repeat);
    }
}

void TimerLease::Reset() const {
    if (m_timer != nullptr) {
        m_timer->Reset();
    }
}

}  // namespace kel::extension::timer
