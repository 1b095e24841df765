#pragma once
// IActionCollection: an action made of entries, each an action with the play mode that
// says whether the collection waits for it and how a stop treats it.

#include <vector>

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class IActionCollection : public virtual IAction {
public:
    // The entries' actions in push order (a new list each time).
    [[nodiscard]] virtual std::vector<ActionRef> Actions() const = 0;
    // Appends an entry.
    virtual void Push(ActionRef a_action, ActionPlayMode a_mode) = 0;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::IActionCollection,
              "KEL.Lib.Game.ActionSystem.IActionCollection")
