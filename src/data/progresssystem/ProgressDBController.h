#pragma once
// ProgressDBController: keeps the progresses of one store and ticks them. On construction it
// reads the store, starts a repeating timer of 1.0 s on frame time (KTimerFactory) and ticks
// every progress once at once, so a progress whose end passed while the program was closed
// completes, with success, before anybody listens. At most one progress of a type runs at a
// time; the first progress of a type in list order is the one the type's operations concern.
//
// Make it with KObject::Make<ProgressDBController>(store) while an engine runs.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"
#include "data/progresssystem/Progress.h"
#include "data/progresssystem/ProgressDB.h"
#include "data/progresssystem/WritableProgress.h"

namespace kel::progresssystem {

class ProgressDBController : public basic::KObject {
public:
    // Reads the store, starts the timer and ticks every progress once.
    explicit ProgressDBController(std::shared_ptr<ProgressDB> a_progressDB);

    // A new description with the type key "ProgressManager".
    [[nodiscard]] basic::MetaType Type() const override;

    // True when a progress of the type is held, running or completed.
    [[nodiscard]] bool HasProgress(const structure::Key& a_type) const;
    // True when the first progress of the type exists and has not completed.
    [[nodiscard]] bool IsProgressing(const structure::Key& a_type) const;
    // The first progress of the type; none, with the error "Cant find Progress for type {0}",
    // when there is none.
    [[nodiscard]] ProgressPtr Retrieve(const structure::Key& a_type) const;
    // Starts a progress of the type and writes its row; it is first ticked by the next timer
    // tick. None, with a logged error, while a progress of the type runs.
    ProgressPtr Start(const structure::Key& a_id, const structure::Key& a_type,
                      DateTime a_startTime, DateTime a_endTime);
    // Start from now for the duration.
    ProgressPtr StartNow(const structure::Key& a_id, const structure::Key& a_type,
                         TimeSpan a_duration);
    // Runs the first progress of the type again from now for its duration and writes its new
    // times; false, with a logged error, when there is none.
    bool Restart(const structure::Key& a_type);
    // Removes the first progress of the type (list and row) and cancels it when it had not
    // completed. With none there, the error of Retrieve and nothing else.
    void Delete(const structure::Key& a_type);
    // Removes this very progress (list and row) and cancels it when it had not completed;
    // false, doing nothing, when it is not held.
    bool Delete(const ProgressPtr& a_progress);

    // Stops ticking for good: the timer stops and is let go; the progresses stay as they are.
    void Stop();

    // The held progresses, in order of reading and then of starting.
    [[nodiscard]] const std::vector<WritableProgressPtr>& Progresses() const noexcept {
        return m_progresses;
    }
    // The store.
    [[nodiscard]] const std::shared_ptr<ProgressDB>& Store() const noexcept { return m_progressDB; }

private:
    // The first held progress of the type, or none (nothing logged).
    [[nodiscard]] WritableProgressPtr find(const structure::Key& a_type) const;
    // Ticks every held progress, over a copy of the list.
    void tick();
    void onTimer(const basic::BasicSignalParameterPtr& a_parameter);

    const float m_timerInterval = 1.0F;  // seconds between ticks

    std::shared_ptr<ProgressDB> m_progressDB;
    std::vector<WritableProgressPtr> m_progresses;
    std::shared_ptr<extension::timer::KTimerFactory::Timer> m_timer;
};

using ProgressDBControllerPtr = std::shared_ptr<ProgressDBController>;

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::ProgressDBController,
              "KEL.Lib.ProgressSystem.ProgressDBController")
