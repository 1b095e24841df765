#include "core/basic/DefaultKObjectBehavior.h"

namespace kel::basic {

using structure::Key;

DefaultKObjectBehavior::DefaultKObjectBehavior()
    : m_kObject(basic::KObject::Make<DefaultKObject>()) {}

const Key& DefaultKObjectBehavior::k_type() {
    static const Key* s_key = new Key("DefaultKObjectBehavior");
    return *s_key;
}

MetaType DefaultKObjectBehavior::Type() const {
    return MetaType(k_type());
}

}  // namespace kel::basic
