#pragma once
// The value rules of typed properties: which boxed values a property of value type T
// takes (the exact-type rule) and when two values of T are equal.

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/basic/Box.h"

namespace kel::basic::detail {

template <class T>
struct IsSharedPointer : std::false_type {};
template <class U>
struct IsSharedPointer<std::shared_ptr<U>> : std::true_type {
    using Pointee = U;
};

// The boxed value when a property of value type T takes it: the box holds exactly a T;
// a reference must be present, its object exactly of the referenced class (an object of
// a derived class is refused), and a reference to an interface or abstract class is
// always refused. Null otherwise.
template <class T>
const T* ExactValue(const Box& a_value) {
    const T* value = a_value.As<T>();
    if (value == nullptr) {
        return nullptr;
    }
    if constexpr (IsSharedPointer<T>::value) {
        using U = typename IsSharedPointer<T>::Pointee;
        if constexpr (std::is_abstract_v<U>) {
            return nullptr;
        } else {
            if (*value == nullptr) {
                return nullptr;
            }
            if constexpr (std::is_polymorphic_v<U>) {
                if (typeid(**value) != typeid(U)) {
                    return nullptr;
                }
            }
        }
    } else if constexpr (std::is_pointer_v<T>) {
        if (*value == nullptr) {
            return nullptr;
        }
    }
    return value;
}

template <class U>
concept HasPointerEquals = requires(const U& a_left, const U* a_right) {
    { a_left.Equals(a_right) } -> std::convertible_to<bool>;
};

// The default equality of values of T: exact equality for numbers (NaN equals NaN),
// the value's own == otherwise; references are equal when both are absent, never when
// one is, else the same object or, for classes with Equals(const U*), by that.
template <class T>
bool ValueEquals(const T& a_left, const T& a_right) {
    if constexpr (std::is_floating_point_v<T>) {
        return a_left == a_right || (std::isnan(a_left) && std::isnan(a_right));
    } else if constexpr (IsSharedPointer<T>::value) {
        using U = typename IsSharedPointer<T>::Pointee;
        if (a_left == a_right) {
            return true;
        }
        if (a_left == nullptr || a_right == nullptr) {
            return false;
        }
        if constexpr (HasPointerEquals<U>) {
            return a_left->Equals(a_right.get());
        } else {
            return false;
        }
    } else if constexpr (std::equality_comparable<T>) {
        return a_left == a_right;
    } else {
        return &a_left == &a_right;
    }
}

}  // namespace kel::basic::detail
