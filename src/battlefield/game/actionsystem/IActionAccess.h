#pragma once
// IActionAccess: a read-only table of actions by action id, each id with the list of the
// actions registered under it in insertion order (weapons, actor views and abilities
// expose their actions this way). The ids keep the order in which they first appeared.

#include <vector>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

using ActionList = std::vector<ActionRef>;
using ActionTable = basic::OrderedKeyTable<ActionList>;

class IActionAccess {
public:
    virtual ~IActionAccess() = default;
    // The table.
    [[nodiscard]] virtual const ActionTable& Actions() const = 0;

protected:
    IActionAccess() = default;
    IActionAccess(const IActionAccess&) = default;
    IActionAccess& operator=(const IActionAccess&) = default;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::IActionAccess, "KEL.Lib.Game.ActionSystem.IActionAccess")
