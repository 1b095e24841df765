#pragma once
// ActionTargetForwarder: wraps an action so that a target given to the wrapper reaches the
// action, or every action of a collection. Its id is the action's id; it initialises and
// plays the action and completes each time the action does.

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class ActionTargetForwarder : public Action, public virtual target::ITargetReceiver {
public:
    explicit ActionTargetForwarder(ActionRef a_decorated);

    void Init() override;
    void Play() override;
    // A collection: SetTarget on each of its actions that takes targets, all of them; true
    // only when all of them took it (true when none takes targets). Otherwise the action's
    // own SetTarget when it takes targets, else false.
    bool SetTarget(target::ITarget* a_target) override;

    [[nodiscard]] const ActionRef& Decorated() const noexcept { return m_decorated; }

private:
    void onDecoratedCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    ActionRef m_decorated;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionTargetForwarder,
              "KEL.Lib.Game.ActionSystem.ActionTargetForwarder")
