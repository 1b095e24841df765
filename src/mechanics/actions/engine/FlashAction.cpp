/*
 * Runs one routine per placed copy, which waits, gives the copy back and then completes the
 * action.
 */
#include "mechanics/actions/engine/FlashAction.h"

namespace kel::game::actionsystem::engine {

void FlashAction::instantiated(structure::engine::SceneObjectPoolEntry& a_entry) {
    (void)StartRoutine(flash(platform::Ref<structure::engine::SceneObjectPoolEntry>(&a_entry)));
}

platform::Routine FlashAction::flash(
    platform::Ref<structure::engine::SceneObjectPoolEntry> a_entry) {
    co_yield platform::WaitForSeconds{m_duration};
    // The copy may be gone after the wait; completion still follows, so listeners are not left
    // waiting.
    if (structure::engine::SceneObjectPoolEntry* entry = a_entry.Get()) {
        entry->ReturnToPool();
    }
    complete();
}

}  // namespace kel::game::actionsystem::engine
