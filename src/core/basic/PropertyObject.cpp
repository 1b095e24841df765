/*
 * Fills a KObject by passing each of the collection's property references to AddProperty, without
 * copying the properties themselves.
 */
#include "core/basic/PropertyObject.h"

#include "core/structure/StaticKey.h"

namespace kel::basic {

PropertyObject::PropertyObject(const PropertyCollection& a_collection) {
    for (const IPropertyPtr& property : a_collection) {
        AddProperty(property);
    }
}

MetaType PropertyObject::Type() const {
    return MetaType(structure::StaticKey<"PropertyObject">());
}

}  // namespace kel::basic
