#pragma once
// The value rules of the models: when a value or an id counts as none, when a value is
// the very one already held, and when two ids are equal.

#include <memory>
#include <type_traits>

#include "core/basic/PropertyValue.h"
#include "core/structure/Key.h"

namespace kel::mvc::detail {

// True for an absent reference or key; values of other types are never none.
template <class T>
bool IsNone(const T& a_value) {
    if constexpr (basic::detail::IsSharedPointer<T>::value || std::is_pointer_v<T>) {
        return a_value == nullptr;
    } else if constexpr (std::is_same_v<T, structure::Key>) {
        return !a_value.HasValue();
    } else {
        return false;
    }
}

// True when the two are the very same value: the same object for references, equal
// values otherwise.
template <class T>
bool IsSame(const T& a_left, const T& a_right) {
    if constexpr (basic::detail::IsSharedPointer<T>::value || std::is_pointer_v<T>) {
        return a_left == a_right;
    } else {
        return basic::detail::ValueEquals(a_left, a_right);
    }
}

// Model ids compare by their own equality (an id object's Equals, a key's ==).
template <class I>
bool IdEquals(const I& a_left, const I& a_right) {
    return basic::detail::ValueEquals(a_left, a_right);
}

}  // namespace kel::mvc::detail
