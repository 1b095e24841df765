#pragma once
// PropertyCollection: a bag of properties by Key, without signals or owner. Database
// rows and resource parameters travel in it. Enumeration gives the properties in the
// order they were added.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/basic/Box.h"
#include "core/basic/IKELType.h"
#include "core/basic/IProperty.h"
#include "core/basic/IPropertyAccess.h"
#include "core/basic/MetaType.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

class PropertyCollection : public virtual IPropertyAccess, public virtual IKELType {
public:
    using const_iterator = std::vector<IPropertyPtr>::const_iterator;

    PropertyCollection() = default;
    // Adds each property in order (a duplicate id is warned about and skipped).
    explicit PropertyCollection(const std::vector<IPropertyPtr>& a_properties);
    PropertyCollection(std::initializer_list<IPropertyPtr> a_properties);
    // Copies share the properties.
    PropertyCollection(const PropertyCollection&) = default;
    PropertyCollection& operator=(const PropertyCollection&) = default;

    // The class-wide type key "PropertyCollection".
    static const structure::Key& k_PropertyCollection() {
        return structure::StaticKey<"PropertyCollection">();
    }

    // True when a property is held under the key.
    [[nodiscard]] bool HasProperty(const structure::Key& a_key) const override;
    // The property; none, with a warning, when missing.
    [[nodiscard]] IPropertyPtr Property(const structure::Key& a_key) const override;
    using IPropertyAccess::Property;
    // The property's TrySetValue result; false when missing.
    bool TrySetProperty(const structure::Key& a_key, const Box& a_value) override;
    // Adds the property; false, with a warning, when its Id is taken. Registers no signal.
    bool AddProperty(IPropertyPtr a_property) override;
    // Removes the property; false, with a warning, when missing.
    bool RemoveProperty(const structure::Key& a_key) override;
    // A new description with the type key "PropertyCollection", no object name.
    [[nodiscard]] MetaType Type() const override;

    // The value of the Property<T> under the key; T's default when the key is missing
    // (after the warning) or the property has another value type.
    template <class T>
    [[nodiscard]] T Value(const structure::Key& a_key) const {
        if (auto typed = TypedProperty<T>(Property(a_key))) {
            return typed->Value();
        }
        return T();
    }

    [[nodiscard]] std::size_t Count() const noexcept { return m_properties.Count(); }
    [[nodiscard]] const_iterator begin() const noexcept { return m_properties.Values().begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return m_properties.Values().end(); }

private:
    OrderedKeyTable<IProperty> m_properties;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::PropertyCollection, "KEL.Lib.Basic.PropertyCollection")
