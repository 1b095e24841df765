#pragma once
// CountdownLabel: a label that counts whole seconds down from a total, on a timer of the
// scene's timer factory (made at construction; the factory needs a running engine). The
// count is measured from the start: the timer runs on from Start without being reset, and
// each tick is due at the next multiple of the interval after the start, so the lateness of
// one tick (a frame fires a timer only once its interval is exceeded) never adds up over the
// next ones. The label shows the remaining seconds rounded up: with a total of 30 it shows
// 30 at the start, then 29, ..., 1 and 0, where the timer stays stopped. The label releases
// its timer from the factory when it goes away.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SlotDelegate.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Label.h"

namespace kel::ui::controls {

class CountdownLabel : public ui::Label {
public:
    CountdownLabel(structure::Key a_id, float a_interval, float a_totalTime);
    ~CountdownLabel() override;
    CountdownLabel(const CountdownLabel&) = delete;
    CountdownLabel& operator=(const CountdownLabel&) = delete;

    // Shows the label and counts from the total again, from now.
    void Start();
    // Hides the label (ObjectEnabled false); the count goes on.
    void Hide();

private:
    void tickSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Shows the seconds left after the time run since the start and, while some are left,
    // waits for the next tick.
    void tick();

    float m_interval;
    float m_totalTime;
    platform::Ref<extension::timer::KTimerFactory> m_factory;
    std::shared_ptr<extension::timer::KTimerFactory::Timer> m_timer;
    basic::SlotDelegate m_tickSlot;
};

using CountdownLabelPtr = std::shared_ptr<CountdownLabel>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::CountdownLabel, "KEL.Lib.UI.Controls.CountdownLabel")
