/*
 * Resolves a behavior's id on demand: a key already kept wins, then the holder set, then one found
 * on the scene object.
 */
#include "core/basic/IdKObjectBehavior.h"

#include "platform/engine/SceneObject.h"

namespace kel::basic {

structure::Key IdKObjectBehavior::Id() const {
    if (m_id.HasValue()) {
        return m_id;
    }
    const structure::KeyHolder* holder = m_keyHolder.Get();
    if (holder == nullptr) {
        holder = Object().GetBehavior<structure::KeyHolder>();
    }
    m_id = holder != nullptr ? holder->Key() : structure::Key::Null();
    return m_id;
}

}  // namespace kel::basic
