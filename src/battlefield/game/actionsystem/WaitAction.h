#pragma once
// WaitAction: an action that completes after a random wait. Each play draws a wait between
// the shortest and the longest (seconds, both included) and starts the timer from zero; the
// action completes when the timer fires (its elapsed time exceeds the drawn wait). Stop
// resets the timer and does not complete the action.
//
// Made while an engine runs; its timer goes with it (see ActionTimer).

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/ActionTimer.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

class WaitAction : public Action, public virtual IActionStoppable {
public:
    WaitAction(structure::Key a_id, float a_shortest, float a_longest);

    // Does nothing.
    void Init() override {}
    // Draws the wait and starts the timer.
    void Play() override;
    // Resets the timer (elapsed 0, not running, not completed); the action does not complete.
    void Stop() override;

    [[nodiscard]] const ActionTimer& WaitTimer() const noexcept { return m_waitTimer; }

private:
    void onWaited(const basic::BasicSignalParameterPtr& a_parameter);

    ActionTimer m_waitTimer;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::WaitAction, "KEL.Lib.Game.ActionSystem.WaitAction")
