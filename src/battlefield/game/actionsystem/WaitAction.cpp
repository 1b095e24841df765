/*
 * Turns a timer's expiry into the action's completion: Play starts the timer, its callback
 * completes the action, and Stop resets the timer without going through that callback path.
 */
#include "battlefield/game/actionsystem/WaitAction.h"

#include <utility>

#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

WaitAction::WaitAction(structure::Key a_id, float a_shortest, float a_longest)
    : Action(std::move(a_id)),
      m_waitTimer(a_shortest, a_longest, basic::SlotDelegate::Member<&WaitAction::onWaited>(this)) {
}

void WaitAction::Play() {
    m_waitTimer.Start();
}

void WaitAction::Stop() {
    m_waitTimer.Reset();
}

void WaitAction::onWaited(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem
