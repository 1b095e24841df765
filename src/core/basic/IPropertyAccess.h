#pragma once
// IPropertyAccess: lookup and change of named properties (objects and property
// collections). The typed lookups are built on the untyped Property(key), so every
// implementation (and every forwarding proxy) gets them for free; an implementation that
// overrides Property(key) adds `using IPropertyAccess::Property;` to keep them visible.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/basic/IProperty.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyTypeError.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic {

class IPropertyAccess {
public:
    virtual ~IPropertyAccess() = default;

    // True when a property is held under the key.
    [[nodiscard]] virtual bool HasProperty(const structure::Key& a_key) const = 0;
    // The property under the key; none when missing (after the implementation's message).
    [[nodiscard]] virtual IPropertyPtr Property(const structure::Key& a_key) const = 0;
    // The property's TrySetValue result; false when missing.
    virtual bool TrySetProperty(const structure::Key& a_key, const Box& a_value) = 0;
    // Adds the property under its Id; false when one is already held there.
    virtual bool AddProperty(IPropertyPtr a_property) = 0;
    // Removes the property under the key; false when missing.
    virtual bool RemoveProperty(const structure::Key& a_key) = 0;

    // The property under the key as a Property<T>; none when missing. A property of
    // another value type throws PropertyTypeError.
    template <class T>
    [[nodiscard]] std::shared_ptr<basic::Property<T>> Property(const structure::Key& a_key) const {
        IPropertyPtr found = Property(a_key);
        if (found == nullptr) {
            return nullptr;
        }
        if (found->ValueTypeInfo() != typeid(T)) {
            throw PropertyTypeError(Format("Property {0} of type {1} is not a property of type {2}",
                                           a_key, found->GetValueType(), TypeFullName<T>()));
        }
        return TypedProperty<T>(std::move(found));
    }

    // Sets the typed property's value (a signalizing property emits when it changes);
    // false when missing. T is always given: SetProperty<int>(key, 5).
    template <class T>
    bool SetProperty(const structure::Key& a_key, const std::type_identity_t<T>& a_value) {
        auto typed = Property<T>(a_key);
        if (typed == nullptr) {
            return false;
        }
        typed->SetValue(a_value);
        return true;
    }

protected:
    IPropertyAccess() = default;
    IPropertyAccess(const IPropertyAccess&) = default;
    IPropertyAccess& operator=(const IPropertyAccess&) = default;
};

}  // namespace kel::basic
