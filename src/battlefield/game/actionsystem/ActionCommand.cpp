/*
 * Plays one action on request, reading its reference again after Init because the action can be
 * destroyed by then.
 */
#include "battlefield/game/actionsystem/ActionCommand.h"

#include <utility>

namespace kel::game::actionsystem {

// The base is built first, so the id is read before the reference is moved away.
ActionCommand::ActionCommand(ActionRef a_action, bool a_initOnExecute)
    : basic::AbstractCommand(a_action ? a_action->Id() : structure::Key()),
      m_action(std::move(a_action)),
      m_initOnExecute(a_initOnExecute) {
    setCanExecute(true);
}

bool ActionCommand::Execute() {
    const ActionRef action = m_action;
    if (action.Get() == nullptr) {
        return false;
    }
    if (m_initOnExecute) {
        action->Init();
    }
    if (IAction* played = action.Get()) {
        played->Play();
    }
    return true;
}

}  // namespace kel::game::actionsystem
