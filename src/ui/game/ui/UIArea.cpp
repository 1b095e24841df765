/*
 * Resolves an area's key afresh on every call, falling back to a holder on the same object without
 * caching it.
 */
#include "ui/game/ui/UIArea.h"

#include "platform/engine/SceneObject.h"

namespace kel::game::ui {

structure::Key UIArea::Id() const {
    const structure::KeyHolder* holder = m_keyHolder.Get();
    if (holder == nullptr) {
        holder = Object().GetBehavior<structure::KeyHolder>();
    }
    return holder != nullptr ? holder->Key() : structure::Key::Null();
}

}  // namespace kel::game::ui
