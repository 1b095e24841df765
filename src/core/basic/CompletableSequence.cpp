#include "core/basic/CompletableSequence.h"

#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

MetaType CompletableSequence::Type() const {
    return MetaType(structure::StaticKey<"CompletableSequence">());
}

void CompletableSequence::AddCompletable(CompletableDelegate a_factory) {
    m_completableDelegates.push_back(std::move(a_factory));
}

void CompletableSequence::Execute() {
    if (Running()) {
        return;
    }
    runSteps();
}

void CompletableSequence::runSteps() {
    // Held until the end of this call: completing may drop every other reference.
    const std::shared_ptr<KObject> keep = std::move(m_keepAlive);
    while (!m_completableDelegates.empty()) {
        const CompletableDelegate factory = std::move(m_completableDelegates.front());
        m_completableDelegates.pop_front();
        std::shared_ptr<ICompleteable> step;
        {
            m_stepping = true;
            struct Stepping {
                bool& flag;
                ~Stepping() { flag = false; }
            } stepping{m_stepping};
            if (factory) {
                step = factory();
            }
        }
        if (step == nullptr) {
            debug::Logger::Error(tag(), "a step gave no completable; the next step follows");
            continue;
        }
        if (step->Completed()) {
            continue;
        }
        const ICompleteable* followed = step.get();
        m_stepSlot = SlotDelegate(
            SlotGuard(this),
            [this, followed](const BasicSignalParameterPtr&) { onStepCompleted(followed); });
        m_currentStep = step;
        if (step->Connect(this, Keys::Signal().Completed, m_stepSlot)) {
            m_keepAlive = Self();
        } else {
            // Nothing will tell when this step ends: the sequence stops here.
            m_currentStep.reset();
            m_stepSlot = SlotDelegate();
        }
        return;
    }
    SignalizeComplete();
}

void CompletableSequence::onStepCompleted(const ICompleteable* a_step) {
    if (m_currentStep.get() != a_step) {
        return;
    }
    // Kept until the end of this call: the step is still emitting.
    const std::shared_ptr<ICompleteable> finished = std::move(m_currentStep);
    const SlotDelegate slot = std::move(m_stepSlot);
    m_stepSlot = SlotDelegate();
    finished->Disconnect(this, Keys::Signal().Completed, slot);
    runSteps();
}

bool CompletableSequence::DisconnectedFrom(ISignalPublisher* a_publisher,
                                           const structure::Key& a_signal,
                                           const SlotDelegate& a_slot) {
    const bool result = Completeable::DisconnectedFrom(a_publisher, a_signal, a_slot);
    if (m_currentStep != nullptr &&
        ObjectIdentity(a_publisher) == ObjectIdentity(m_currentStep.get()) &&
        a_slot == m_stepSlot) {
        // The step ended the connection without completing: nothing left to follow. Let
        // go last, since this may be the only reference.
        const std::shared_ptr<ICompleteable> step = std::move(m_currentStep);
        m_stepSlot = SlotDelegate();
        const std::shared_ptr<KObject> keep = std::move(m_keepAlive);
        return result;
    }
    return result;
}

}  // namespace kel::basic
