#pragma once
// ActionRandomizer: picks the action to play for an id from an action table. There is no
// random choice: the first action registered under the id that still exists.

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

struct ActionRandomizer {
    // The first live action under the id; none, with the error "ActionRandomizer: Cannot
    // find Action for {0}" (tag "ActionRandomizer"), when the table is none or has none.
    [[nodiscard]] static ActionRef Random(const IActionAccess* a_access,
                                          const structure::Key& a_id);
};

}  // namespace kel::game::actionsystem
