#pragma once
// PropertyConversion: how properties become values of one target type V, the table behind
// IProperty::Convert<V>(). It holds one conversion per value type of the source property.
//
// The layer that defines V gives its table by declaring, in V's namespace,
//     const PropertyConversion& PropertyConversionTo(std::type_identity<V>);
// which Convert<V> finds by argument-dependent lookup; for any other V the table is empty
// and Convert<V> gives V's default. So a low layer converts to the types of higher ones
// without seeing them.

#include <typeinfo>
#include <utility>
#include <vector>

#include "core/basic/Box.h"

namespace kel::basic {

class IProperty;

class PropertyConversion {
public:
    // Makes the target value, boxed, from a property of the value type it was added for;
    // none when it makes nothing.
    using Function = Box (*)(const IProperty&);

    // Adds the conversion of properties whose value type is T (the first one added stays).
    template <class T>
    PropertyConversion& Add(Function a_convert) {
        if (For(typeid(T)) == nullptr) {
            m_functions.emplace_back(&typeid(T), a_convert);
        }
        return *this;
    }
    // The conversion of properties of this value type; none when there is none.
    [[nodiscard]] Function For(const std::type_info& a_valueType) const noexcept {
        for (const auto& [type, convert] : m_functions) {
            if (*type == a_valueType) {
                return convert;
            }
        }
        return nullptr;
    }

    // The empty table, made once and never destroyed.
    [[nodiscard]] static const PropertyConversion& None() {
        static const PropertyConversion* s_none = new PropertyConversion();
        return *s_none;
    }

private:
    std::vector<std::pair<const std::type_info*, Function>> m_functions;
};

// The table for a target type whose layer gives none: empty.
template <class V>
[[nodiscard]] const PropertyConversion& PropertyConversionTo(std::type_identity<V>) {
    return PropertyConversion::None();
}

}  // namespace kel::basic
