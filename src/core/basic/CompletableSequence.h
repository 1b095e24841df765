#pragma once
// CompletableSequence: runs queued steps one after another. Execute calls the oldest
// step factory; when its completable is already complete the next factory runs at
// once, otherwise the sequence follows that completable and goes on when it emits
// Completed. So each factory is called only after the previous step completed, and can
// use what the earlier steps made. The sequence stops following a step once it has
// completed: a step that emits Completed again does not move the sequence. When the
// queue is empty the sequence completes (SignalizeComplete) and emits Completed.
//
// Make it with KObject::Make<CompletableSequence>(). While it waits for a step it keeps
// itself (and that step) alive, so its maker need not hold it; it lets go once complete,
// or when the step it follows ends the connection without completing.

#include <deque>
#include <memory>

#include "core/basic/CompletableDelegate.h"
#include "core/basic/Completeable.h"
#include "core/basic/SlotDelegate.h"

namespace kel::basic {

class CompletableSequence : public Completeable {
public:
    CompletableSequence() = default;

    // A new description with the type key "CompletableSequence".
    [[nodiscard]] MetaType Type() const override;

    // Appends the step factory to the queue.
    void AddCompletable(CompletableDelegate a_factory);
    // Runs the queued steps (see above). Does nothing while a step is running or being
    // made: the sequence goes on by itself when that step completes.
    void Execute();
    // True while the sequence waits for a step or is making one.
    [[nodiscard]] bool Running() const noexcept { return m_stepping || m_currentStep != nullptr; }

    // Forgets the connection; when it was the one to the current step, the sequence stops
    // following that step and lets go of itself.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;

private:
    void runSteps();
    void onStepCompleted(const ICompleteable* a_step);

    std::deque<CompletableDelegate> m_completableDelegates;
    std::shared_ptr<ICompleteable> m_currentStep;  // the step followed, held while followed
    SlotDelegate m_stepSlot;                       // the slot on its Completed signal
    bool m_stepping = false;                       // inside a step factory
    std::shared_ptr<KObject> m_keepAlive;          // while following a step
};

using CompletableSequencePtr = std::shared_ptr<CompletableSequence>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CompletableSequence, "KEL.Lib.Basic.CompletableSequence")
