/*
 * Puts a timer between Play and the inherited forwarding: Play only starts the timer, and its
 * firing plays the wrapped action.
 */
#include "battlefield/game/actionsystem/DelayAction.h"

#include <utility>

#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

DelayAction::DelayAction(ActionRef a_decorated, float a_shortest, float a_longest)
    : ActionTargetForwarder(std::move(a_decorated)),
      m_delayTimer(a_shortest, a_longest,
                   basic::SlotDelegate::Member<&DelayAction::onDelayPassed>(this)) {}

void DelayAction::Play() {
    m_delayTimer.Start();
}

void DelayAction::onDelayPassed(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // The qualified call skips this class's own Play, which would start the delay again.
    ActionTargetForwarder::Play();
}

}  // namespace kel::game::actionsystem
