#pragma once
// IProperty: a value stored under a Key, seen without its value type. Properties are
// shared objects (held by std::shared_ptr): objects, collections, bindings and change
// arguments may all refer to the same property.
//
// Every property is a Property<T> (only Property<T> can derive from IProperty), with T
// its value type; TypedProperty<T> relies on this.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/basic/Box.h"
#include "core/basic/IKELType.h"
#include "core/basic/PropertyConversion.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic {

class IProperty : public virtual IKELType, public std::enable_shared_from_this<IProperty> {
public:
    IProperty(const IProperty&) = delete;
    IProperty& operator=(const IProperty&) = delete;

    // The key the property is stored under; never changes.
    [[nodiscard]] virtual const structure::Key& Id() const = 0;
    // The value type of the property (not the run-time type of its current value).
    [[nodiscard]] virtual RuntimeType GetValueType() const = 0;
    // The value type's type_info: the cheap form of GetValueType, for typed lookups.
    [[nodiscard]] virtual const std::type_info& ValueTypeInfo() const noexcept = 0;
    // The current value, boxed.
    [[nodiscard]] virtual Box ValueObject() const = 0;
    // Stores a value of exactly the value type, without comparing and without any
    // notification; false (nothing stored) for any other value or none.
    virtual bool RawTrySetValue(const Box& a_value) = 0;
    // Stores a value of exactly the value type under the property's own rules; false
    // when nothing changed.
    virtual bool TrySetValue(const Box& a_value) = 0;
    // An independent copy of the same kind, id and value; none when the value cannot
    // be copied independently (a reference to an object).
    [[nodiscard]] virtual std::shared_ptr<IProperty> CopySerialized() const = 0;

    // The property converted to V by V's conversion table (PropertyConversion.h), when what
    // the table makes is exactly a V; V's default (none) otherwise. For V = stats::IStatPtr:
    // a new stat of the property's kind (stats/PropertyConverter.h).
    template <class V>
    [[nodiscard]] V Convert() const {
        const Box converted = ConvertTo(PropertyConversionTo(std::type_identity<V>{}));
        const V* value = converted.As<V>();
        return value != nullptr ? *value : V{};
    }
    // The type-erased core of Convert<V>: what the table's conversion for this property's
    // value type makes, boxed; none when the table has none.
    [[nodiscard]] virtual Box ConvertTo(const PropertyConversion& a_conversion) const = 0;

private:
    template <class T>
    friend class Property;
    IProperty() = default;
};

using IPropertyPtr = std::shared_ptr<IProperty>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IProperty, "KEL.Lib.Basic.IProperty")
