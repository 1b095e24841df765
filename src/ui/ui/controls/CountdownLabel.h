#pragma once
// CountdownLabel: a label that counts whole seconds down from a total, on a timer of the
// scene's timer factory (made at construction; the factory needs a running engine). Each
// tick adds the time the timer really ran, overshoot included, and shows the remaining
// seconds rounded up: with a total of 30 the label shows 30 at the start, then 29, ...,
// 1 and 0, where the timer stays stopped.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SlotDelegate.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/structure/Key.h"
#include "ui/ui/Label.h"

namespace kel::ui::controls {

class CountdownLabel : public ui::Label {
public:
    CountdownLabel(structure::Key a_id, float a_interval, float a_totalTime);
    ~CountdownLabel() override;
    CountdownLabel(const CountdownLabel&) = delete;
    CountdownLabel& operator=(const CountdownLabel&) = delete;

    // Shows the label and counts from the total again (the first tick takes what the timer
    // had run so far).
    void Start();
    // Hides the label (ObjectEnabled false); the count goes on.
    void Hide();

private:
    void tickSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void tick();

    float m_totalTime;
    float m_currentTime = 0.0F;
    std::shared_ptr<extension::timer::KTimerFactory::Timer> m_timer;
    basic::SlotDelegate m_tickSlot;
};

using CountdownLabelPtr = std::shared_ptr<CountdownLabel>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::CountdownLabel, "KEL.Lib.UI.Controls.CountdownLabel")
