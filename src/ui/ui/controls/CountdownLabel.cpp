#include "ui/ui/controls/CountdownLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/basic/Keys.h"

namespace kel::ui::controls {

using extension::timer::KTimerFactory;

CountdownLabel::CountdownLabel(structure::Key a_id, float a_interval, float a_totalTime)
    : Label(std::move(a_id)),
      m_interval(a_interval),
      m_totalTime(a_totalTime),
      m_factory(KTimerFactory::Instance()),
      m_timer(m_factory->Create()),
      m_tickSlot(this, &CountdownLabel::tickSlot) {
    m_timer->WaitForSeconds(a_interval);
    m_timer->Connect(nullptr, basic::Keys::Signal().Completed, m_tickSlot);
}

CountdownLabel::~CountdownLabel() {
    m_timer->Reset();
    m_timer->Disconnect(nullptr, basic::Keys::Signal().Completed, m_tickSlot);
    if (KTimerFactory* factory = m_factory.Get()) {
        factory->Release(m_timer.get());
    }
}

void CountdownLabel::Start() {
    SetObjectEnabled(true);
    m_timer->Reset();
    tick();
}

void CountdownLabel::Hide() {
    SetObjectEnabled(false);
}

void CountdownLabel::tickSlot(const basic::BasicSignalParameterPtr&) {
    tick();
}

void CountdownLabel::tick() {
    // The timer has run since the start; it is never reset between ticks.
    const float elapsed = m_timer->ElapsedTime();
    // Rounded up, so that the first interval shows one second less, not two.
    const int remaining = static_cast<int>(std::max(0.0F, std::ceil(m_totalTime - elapsed)));
    if (remaining >= 1 && m_interval > 0.0F) {
        // Due at the next multiple of the interval after the start.
        m_timer->WaitForSeconds((std::floor(elapsed / m_interval) + 1.0F) * m_interval);
        m_timer->Start(false);
    }
    SetText(std::to_string(remaining));
}

}  // namespace kel::ui::controls
