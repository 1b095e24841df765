/*
 * Chooses a text form for a value at compile time. HasText admits a type through
 * detail::Printable, and ToText then takes the first matching branch, so the order of its branches
 * decides the result. Pointers, smart pointers and optionals recurse into what they hold, which
 * lets nested wrappers print as their innermost value.
 */
#pragma once
// Text forms of values, as every message of the system prints them: a truth value
// prints "True" or "False", an absent reference or optional prints as empty text, a
// class prints its ToString(), numbers print in their shortest round-trip form.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kel {

namespace detail {
std::string FloatingText(double a_value, bool a_single);

// Tested on a const reference, so a ToString() that is not const does not count.
template <class T>
concept HasMemberToString = requires(const T& a_value) {
    { a_value.ToString() } -> std::convertible_to<std::string>;
};
// The call is unqualified, so argument-dependent lookup finds a ToString declared beside the type.
template <class T>
concept HasFreeToString = requires(const T& a_value) {
    { ToString(a_value) } -> std::convertible_to<std::string>;
};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Keep this list in step with the branches of ToText: a type admitted here without a branch there
// falls through to the enum case and fails to compile.
template <class V>
struct Printable {
    static constexpr bool value = std::is_arithmetic_v<V> ||
                                  std::is_convertible_v<const V&, std::string_view> ||
                                  HasMemberToString<V> || HasFreeToString<V> || std::is_enum_v<V>;
};
// A wrapper is printable exactly when its content is, so HasText rejects a pointer to a type
// without text.
template <class T>
struct Printable<std::shared_ptr<T>> : Printable<std::remove_cv_t<T>> {};
template <class T, class D>
struct Printable<std::unique_ptr<T, D>> : Printable<std::remove_cv_t<T>> {};
template <class T>
struct Printable<std::optional<T>> : Printable<T> {};
// Character pointers qualify as strings themselves; other pointers depend on the pointee.
template <class T>
struct Printable<T*> {
    static constexpr bool value =
        std::is_convertible_v<T*, std::string_view> || Printable<std::remove_cv_t<T>>::value;
};
}  // namespace detail

// True when values of T have a text form.
template <class T>
concept HasText = detail::Printable<std::remove_cvref_t<T>>::value;

// The text form of a value.
template <class T>
requires HasText<T> std::string ToText(const T& a_value) {
    using V = std::remove_cvref_t<T>;
    // Must precede the integral branch, since bool is integral and would print as 1 or 0.
    if constexpr (std::is_same_v<V, bool>) {
        return a_value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return a_value;
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        // Building a string_view from a null character pointer is undefined, so null is turned
        // into empty text first.
        if constexpr (std::is_pointer_v<V>) {
            return a_value == nullptr ? std::string() : std::string(std::string_view(a_value));
        } else {
            return std::string(std::string_view(a_value));
        }
    } else if constexpr (std::is_same_v<V, char>) {
        // Also ahead of the integral branch: 'A' prints as A, while a std::uint8_t of 65 prints as
        // 65.
        return std::string(1, a_value);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(a_value);
    } else if constexpr (std::is_floating_point_v<V>) {
        // The flag remembers that the value was a float, which the widening to double would
        // otherwise hide.
        return detail::FloatingText(static_cast<double>(a_value), std::is_same_v<V, float>);
    } else if constexpr (detail::HasMemberToString<V>) {
        return a_value.ToString();
    } else if constexpr (detail::HasFreeToString<V>) {
        return ToString(a_value);
    } else if constexpr (detail::IsSmartPointer<V>::value || std::is_pointer_v<V>) {
        // Reached only after the string test, so a character pointer prints its whole text and not
        // its first character.
        return a_value == nullptr ? std::string() : ToText(*a_value);
    } else if constexpr (detail::IsOptional<V>::value) {
        return a_value.has_value() ? ToText(*a_value) : std::string();
    } else {
        // Only enums without a ToString arrive here; an enumerator of value 2 prints as 2.
        return std::to_string(static_cast<std::underlying_type_t<V>>(a_value));
    }
}

}  // namespace kel
