/*
 * Looks up an id's list and returns the first entry that still exists, so insertion order decides.
 */
#include "battlefield/game/actionsystem/ActionRandomizer.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

ActionRef ActionRandomizer::Random(const IActionAccess* a_access, const structure::Key& a_id) {
    if (a_access != nullptr) {
        if (const ActionList* list = a_access->Actions().Find(a_id)) {
            for (const ActionRef& action : *list) {
                if (action) {
                    return action;
                }
            }
        }
    }
    // Reached for a missing table, an id without a list, and a list whose actions are all gone.
    debug::Logger::Error("ActionRandomizer",
                         Format("ActionRandomizer: Cannot find Action for {0}", a_id));
    return nullptr;
}

}  // namespace kel::game::actionsystem
