/*
 * Gives each holder its own DefaultKObject during base construction; the const pointer keeps it
 * for life.
 */
#include "core/structure/KeyHolder.h"

#include "core/basic/KObject.h"

namespace kel::structure {

KeyHolder::KeyHolder()
    : m_kObject(basic::KObject::Make<basic::KObjectBehavior::DefaultKObject>()) {}

}  // namespace kel::structure
