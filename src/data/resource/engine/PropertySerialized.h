#pragma once
// The editor records of single properties: AbstractPropertySerialized gives a property
// of its Id; PropertySerialized<T> a Property<T> of its Value.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/IProperty.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"

namespace kel::resource::engine {

class AbstractPropertySerialized {
public:
    virtual ~AbstractPropertySerialized() = default;

    // A new property made from the record; none when the record cannot make one.
    [[nodiscard]] virtual basic::IPropertyPtr CreateProperty() const = 0;

    structure::Key Id;
};

template <class T>
class PropertySerialized : public AbstractPropertySerialized {
public:
    // A new Property<T> of Id and Value.
    [[nodiscard]] basic::IPropertyPtr CreateProperty() const override {
        return std::make_shared<basic::Property<T>>(Id, Value);
    }

    T Value{};
};

using IntPropertySerialized = PropertySerialized<std::int32_t>;
using FloatPropertySerialized = PropertySerialized<float>;
using KeyPropertySerialized = PropertySerialized<structure::Key>;
using KeyArrayPropertySerialized = PropertySerialized<std::vector<structure::Key>>;
using StringPropertySerialized = PropertySerialized<std::string>;
using StringArrayPropertySerialized = PropertySerialized<std::vector<std::string>>;

}  // namespace kel::resource::engine
