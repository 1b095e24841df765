#pragma once
// PropertyHelper: finds a column's property in a row read from a database.

#include <memory>

#include "core/basic/IProperty.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"
#include "data/db/PropertyList.h"

namespace kel::db::exension {

class PropertyHelper {
public:
    // The first property of the row whose Id equals the key; none when there is none.
    [[nodiscard]] static kel::basic::IPropertyPtr FindProperty(const structure::Key& a_key,
                                                               const PropertyList& a_row);

    // The same property as a Property<T>; none when it is missing or holds another type.
    template <class T>
    [[nodiscard]] static std::shared_ptr<kel::basic::Property<T>> FindProperty(
        const structure::Key& a_key, const PropertyList& a_row) {
        return std::dynamic_pointer_cast<kel::basic::Property<T>>(FindProperty(a_key, a_row));
    }
};

}  // namespace kel::db::exension
