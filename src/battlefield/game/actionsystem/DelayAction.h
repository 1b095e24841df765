#pragma once
// DelayAction: plays its action after a random delay. Each play draws a delay between the
// shortest and the longest (seconds, both included) and starts the timer; when it fires the
// action is played, and the delay action completes when the action completes. Targets are
// forwarded as by ActionTargetForwarder. It cannot be stopped.
//
// Made while an engine runs; its timer goes with it (see ActionTimer).

#include "battlefield/game/actionsystem/ActionTargetForwarder.h"
#include "battlefield/game/actionsystem/ActionTimer.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class DelayAction : public ActionTargetForwarder {
public:
    DelayAction(ActionRef a_decorated, float a_shortest, float a_longest);

    // Draws the delay and starts the timer.
    void Play() override;

    [[nodiscard]] const ActionTimer& DelayTimer() const noexcept { return m_delayTimer; }

private:
    void onDelayPassed(const basic::BasicSignalParameterPtr& a_parameter);

    ActionTimer m_delayTimer;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::DelayAction, "KEL.Lib.Game.ActionSystem.DelayAction")
