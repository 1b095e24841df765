#include "ui/ui/controls/CountdownLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/basic/Keys.h"

namespace kel::ui::controls {

using extension::timer::KTimerFactory;

CountdownLabel::CountdownLabel(structure::Key a_id, float a_interval, float a_totalTime)
    : Label(std::move(a_id)),
      m_totalTime(a_totalTime),
      m_timer(KTimerFactory::Instance()->Create()),
      m_tickSlot(this, &CountdownLabel::tickSlot) {
    m_timer->WaitForSeconds(a_interval);
    m_timer->Connect(nullptr, basic::Keys::Signal().Completed, m_tickSlot);
}

CountdownLabel::~CountdownLabel() {
    // The factory keeps its timers for its life: stop this one and take the slot back.
    m_timer->Reset();
    m_timer->Disconnect(nullptr, basic::Keys::Signal().Completed, m_tickSlot);
}

void CountdownLabel::Start() {
    SetObjectEnabled(true);
    m_currentTime = 0.0F;
    tick();
}

void CountdownLabel::Hide() {
    SetObjectEnabled(false);
}

void CountdownLabel::tickSlot(const basic::BasicSignalParameterPtr&) {
    tick();
}

void CountdownLabel::tick() {
    m_currentTime += m_timer->ElapsedTime();
    m_timer->Reset();
    // Rounded up, so that the first interval shows one second less, not two.
    const int remaining = static_cast<int>(std::max(0.0F, std::ceil(m_totalTime - m_currentTime)));
    if (remaining >= 1) {
        m_timer->Start(false);
    }
    SetText(std::to_string(remaining));
}

}  // namespace kel::ui::controls
