#pragma once
// ActionState: a proxy that tells whether an action is running. Playing is set when the
// proxy plays the action and cleared when the action completes; the proxy then completes
// too. Stop and Skip reach the action when it can be stopped or skipped (else nothing); a
// stop that does not make the action complete leaves the proxy playing. Its id is the
// action's id.

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class ActionState : public Action,
                    public virtual IActionStoppable,
                    public virtual IActionSkippable {
public:
    // Follows the action's "Completed" from now on.
    explicit ActionState(ActionRef a_proxied);

    // Initialises the action.
    void Init() override;
    // Sets Playing, then plays the action.
    void Play() override;
    void Stop() override;
    void Skip() override;

    [[nodiscard]] bool Playing() const noexcept { return m_playing; }
    [[nodiscard]] const ActionRef& Proxied() const noexcept { return m_proxied; }

private:
    void onProxiedCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    ActionRef m_proxied;
    bool m_playing = false;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionState, "KEL.Lib.Game.ActionSystem.ActionState")
