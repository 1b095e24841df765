/*
 * Links the wrapper to the inner system's "Completed": the signal reaches a private slot, which
 * calls the virtual onInnerCompleted, so a derived class can change the reaction without
 * connecting anything itself.
 */
#include "mechanics/match/ForwardingInputSystem.h"

#include <utility>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::match {

ForwardingInputSystem::ForwardingInputSystem(game::input::IInputSystemPtr a_inner)
    : m_inner(std::move(a_inner)) {
    (void)addSignal(basic::Keys::Signal().Completed, m_completed);
}

void ForwardingInputSystem::PostConstruct() {
    // An inner system that publishes no signals stays unconnected, and onInnerCompleted then never
    // runs through this slot.
    if (auto* publisher = dynamic_cast<basic::ISignalPublisher*>(m_inner.get())) {
        (void)publisher->Connect(
            this, basic::Keys::Signal().Completed,
            basic::SlotDelegate::Member<&ForwardingInputSystem::onInnerCompletedSlot>(this));
    }
}

void ForwardingInputSystem::onInnerCompletedSlot(const basic::BasicSignalParameterPtr&) {
    onInnerCompleted();
}

}  // namespace kel::match
