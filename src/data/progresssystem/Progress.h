#pragma once
// Progress: a task of one type that takes real time. It runs from its start to its end
// date-time and completes when a tick finds the local wall clock at or past its end
// (successfully), when it is told to succeed, or when it is cancelled (without success). It
// announces its completion through its signal under Basic.Keys.Signal Completed.
//
// Make it with KObject::Make<WritableProgress>(...): the store and the controller hand out
// writable progresses only.

#include <cstdint>
#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"

namespace kel::progresssystem {

class Progress : public basic::KObject, public virtual basic::ICompleteable {
public:
    // A running progress of the type, making the id, from start to end; registers its
    // Completed signal.
    Progress(structure::Key a_id, structure::Key a_typeKey, DateTime a_startTime,
             DateTime a_endTime);

    // A new description with the type key "Progress".
    [[nodiscard]] basic::MetaType Type() const override;

    // True once completed, with or without success.
    [[nodiscard]] bool Completed() const override { return m_completed; }
    // What is being made.
    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    // The progress type.
    [[nodiscard]] const structure::Key& TypeKey() const noexcept { return m_typeKey; }
    // True when it completed by running out or by Succeed; false while running and after
    // Cancel.
    [[nodiscard]] bool Success() const noexcept { return m_success; }
    // The elapsed share of the duration at the last tick: 0 before the first tick, exactly 1
    // once a tick completed it.
    [[nodiscard]] float ValueNormalized() const noexcept { return m_valueNormalized; }
    // ValueNormalized times 100, truncated toward zero (0 for an undefined share; limited to
    // the range of the result).
    [[nodiscard]] std::int32_t Percentage() const noexcept;
    // End minus now at the last tick; zero before the first tick, negative once the end has
    // passed.
    [[nodiscard]] TimeSpan TimeLeft() const noexcept { return m_timeLeft; }
    [[nodiscard]] DateTime StartTime() const noexcept { return m_startTime; }
    [[nodiscard]] DateTime EndTime() const noexcept { return m_endTime; }

    // Measures the progress against the current local time; a tick at or past the end
    // completes it with success. A completed progress is left alone.
    void Tick();
    // Completes with success at once (also when already completed).
    void Succeed();
    // Completes without success at once (also when already completed).
    void Cancel();

protected:
    // Sets the flags and emits Completed, holding the object across the emission.
    void complete(bool a_success);

    structure::Key m_id;
    structure::Key m_typeKey;
    bool m_success = false;
    bool m_completed = false;
    float m_valueNormalized = 0.0F;
    TimeSpan m_timeLeft{0};
    DateTime m_startTime;
    DateTime m_endTime;

private:
    basic::Signal m_completedSignal;
};

using ProgressPtr = std::shared_ptr<Progress>;

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::Progress, "KEL.Lib.ProgressSystem.Progress")
