#pragma once
// PropertyList: the parameters of a statement and the expected columns of its rows, as
// properties keyed by the parameter's or column alias's key path.

#include <memory>
#include <utility>
#include <vector>

#include "core/basic/IProperty.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"

namespace kel::db {

using PropertyList = std::vector<kel::basic::IPropertyPtr>;

// A new Property<T> under the key, as a list entry.
template <class T>
basic::IPropertyPtr MakeProperty(structure::Key a_key, T a_value) {
    return std::make_shared<kel::basic::Property<T>>(std::move(a_key), std::move(a_value));
}

}  // namespace kel::db
