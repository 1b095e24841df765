/*
 * Makes the carried object during construction and builds a fresh type description on each call.
 */
#include "core/basic/DefaultKObjectBehavior.h"

namespace kel::basic {

using structure::Key;

DefaultKObjectBehavior::DefaultKObjectBehavior()
    : m_kObject(basic::KObject::Make<DefaultKObject>()) {}

MetaType DefaultKObjectBehavior::Type() const {
    return MetaType(k_type());
}

}  // namespace kel::basic
