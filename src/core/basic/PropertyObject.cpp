#include "core/basic/PropertyObject.h"

namespace kel::basic {

PropertyObject::PropertyObject(const PropertyCollection& a_collection) {
    for (const IPropertyPtr& property : a_collection) {
        AddProperty(property);
    }
}

MetaType PropertyObject::Type() const {
    static const structure::Key* s_key = new structure::Key("PropertyObject");
    return MetaType(*s_key);
}

}  // namespace kel::basic
