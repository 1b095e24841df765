/*
 * Gives access to the key tables through one shared instance per table, so the returned references
 * can be used without copying the keys.
 */
#include "battlefield/game/actionsystem/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::actionsystem {

const Keys::ActionKeys& Keys::ActionStates() {
    return structure::Singleton<ActionKeys>::Instance();
}
const Keys::ActionsKeys& Keys::Actions() {
    return structure::Singleton<ActionsKeys>::Instance();
}
const Keys::AbilityActionsKeys& Keys::AbilityActions() {
    return structure::Singleton<AbilityActionsKeys>::Instance();
}

}  // namespace kel::game::actionsystem
