#pragma once
// ActionCommand: a command that plays an action. Its id is the action's id and it can
// always execute; executing initialises the action first when asked to, then plays it.
// Its execution state does not change.

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/AbstractCommand.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class ActionCommand : public basic::AbstractCommand {
public:
    ActionCommand(ActionRef a_action, bool a_initOnExecute);

    // Initialises the action when asked to, then plays it; true. False, doing nothing, when
    // the action is none or was destroyed.
    bool Execute() override;

    [[nodiscard]] const ActionRef& Action() const noexcept { return m_action; }
    [[nodiscard]] bool InitOnExecute() const noexcept { return m_initOnExecute; }

private:
    ActionRef m_action;
    bool m_initOnExecute;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionCommand, "KEL.Lib.Game.ActionSystem.ActionCommand")
