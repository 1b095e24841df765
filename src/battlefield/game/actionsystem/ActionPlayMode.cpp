/*
 * Gives a play mode its readable name by a plain switch.
 */
#include "battlefield/game/actionsystem/ActionPlayMode.h"

namespace kel::game::actionsystem {

std::string ToString(ActionPlayMode a_mode) {
    switch (a_mode) {
        case ActionPlayMode::Wait:
            return "Wait";
        case ActionPlayMode::NonWaiting:
            return "NonWaiting";
        case ActionPlayMode::Optional:
            return "Optional";
        case ActionPlayMode::OptionalSkip:
            return "OptionalSkip";
        case ActionPlayMode::OptionalRevert:
            return "OptionalRevert";
    }
    // The switch has no default, so a compiler can warn of an unnamed mode; a value such as 7
    // comes out as "7".
    return std::to_string(static_cast<std::int32_t>(a_mode));
}

}  // namespace kel::game::actionsystem
