#pragma once
// PropertyObject: a KObject holding the properties of a collection (signalizing ones also
// become its signals).

#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"

namespace kel::basic {

class PropertyObject : public KObject {
public:
    // Adds every property of the collection, in enumeration order.
    explicit PropertyObject(const PropertyCollection& a_collection);

    // A new description with the type key "PropertyObject", no object name.
    [[nodiscard]] MetaType Type() const override;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::PropertyObject, "KEL.Lib.Basic.PropertyObject")
