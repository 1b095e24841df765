/*
 * Caches a key made from the scene object's name; renaming the object later leaves a non-empty key
 * unchanged.
 */
#include "core/structure/ObjectNameKeyHolder.h"

#include "platform/engine/SceneObject.h"

namespace kel::structure {

structure::Key ObjectNameKeyHolder::Key() const {
    if (m_key.HasValue() && !m_key.IsEmpty()) {
        return m_key;
    }
    m_key = structure::Key(Object().Name());
    return m_key;
}

}  // namespace kel::structure
