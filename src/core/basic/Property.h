#pragma once
// Property<T>: a typed value stored under a Key.
//
// TrySetValue takes only a boxed value of exactly type T (no numeric conversion, no
// derived class, never none); SetValue stores unconditionally. Subclasses that compute
// their value override Value(); everything that reads the value (ValueObject, ToString,
// the change comparisons and change arguments) reads it through Value().

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/basic/Box.h"
#include "core/basic/IProperty.h"
#include "core/basic/MetaType.h"
#include "core/basic/PropertyValue.h"
#include "core/basic/Text.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

template <class T>
class Property : public IProperty {
public:
    using ValueType = T;

    // Stores the id and the value; nothing else happens.
    Property(structure::Key a_id, T a_value) : m_value(std::move(a_value)), m_id(std::move(a_id)) {}

    // The class-wide type key "Property".
    static const structure::Key& k_Property() { return structure::StaticKey<"Property">(); }

    // The value's text form (the type's full name for a value without one).
    [[nodiscard]] std::string ToString() const override {
        if constexpr (HasText<T>) {
            return ToText(Value());
        } else {
            return TypeFullName<T>();
        }
    }
    [[nodiscard]] const structure::Key& Id() const override { return m_id; }
    [[nodiscard]] RuntimeType GetValueType() const override { return RuntimeType::Of<T>(); }
    [[nodiscard]] const std::type_info& ValueTypeInfo() const noexcept final { return typeid(T); }
    [[nodiscard]] Box ValueObject() const override { return Box(Value()); }
    bool RawTrySetValue(const Box& a_value) override { return storeExact(a_value); }
    // A new description with the type key "Property" and no object name.
    [[nodiscard]] MetaType Type() const override { return MetaType(k_Property()); }

    // The current value.
    [[nodiscard]] virtual T Value() const { return m_value; }
    // Stores a value of exactly type T; false (nothing stored) otherwise.
    bool TrySetValue(const Box& a_value) override { return storeExact(a_value); }
    // Stores the value.
    virtual void SetValue(const T& a_value) { m_value = a_value; }

    // What the table's conversion for T makes of this property; none without one.
    [[nodiscard]] Box ConvertTo(const PropertyConversion& a_conversion) const override {
        const PropertyConversion::Function convert = a_conversion.For(typeid(T));
        return convert != nullptr ? convert(*this) : Box();
    }

    // A new Property<T> of the same id and value; none when T refers to an object.
    [[nodiscard]] std::shared_ptr<IProperty> CopySerialized() const override {
        if constexpr (copiesIndependently()) {
            return std::make_shared<Property<T>>(m_id, Value());
        } else {
            return nullptr;
        }
    }

protected:
    // True when a copied value shares nothing mutable with the original.
    static constexpr bool copiesIndependently() {
        return !detail::IsSharedPointer<T>::value && !std::is_pointer_v<T>;
    }
    // Stores the boxed value when it is exactly a T.
    bool storeExact(const Box& a_value) {
        if (const T* value = detail::ExactValue<T>(a_value)) {
            m_value = *value;
            return true;
        }
        return false;
    }

    T m_value;  // the stored value; subclasses that compute Value() read it directly

private:
    structure::Key m_id;
};

template <class T>
using PropertyPtr = std::shared_ptr<Property<T>>;

// The property as a Property<T>: its value type is checked first, and only a property of
// value type T is cast. None for none and for a property of another value type.
template <class T>
[[nodiscard]] PropertyPtr<T> TypedProperty(IPropertyPtr a_property) noexcept {
    if (a_property == nullptr || a_property->ValueTypeInfo() != typeid(T)) {
        return nullptr;
    }
    return std::static_pointer_cast<Property<T>>(std::move(a_property));
}

}  // namespace kel::basic
