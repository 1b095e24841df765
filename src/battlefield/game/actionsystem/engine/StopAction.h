#pragma once
// StopAction: an action that stops another. Init, once, follows the other action's
// "Completed"; the stop action completes whenever the other one does. Play is Stop: the
// other action is stopped when it can be, else "StopAction {0} cant stop {1}, as it is not
// stoppable" is logged ({0} and the tag: the own id, {1} the other's id).

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class StopAction : public ActionKBehavior, public virtual IActionStoppable {
public:
    StopAction() = default;

    void Init() override;
    void Play() override;
    void Stop() override;

    // Scene value: the action to stop.
    void SetActionToStop(platform::Ref<ActionKBehavior> a_action) { m_actionToStop = a_action; }
    [[nodiscard]] ActionKBehavior* ActionToStop() const { return m_actionToStop.Get(); }

private:
    void onStoppedCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<ActionKBehavior> m_actionToStop;
    bool m_initialized = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::StopAction,
              "KEL.Lib.Game.ActionSystem.Engine.StopAction")
