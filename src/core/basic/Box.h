#pragma once
// Box: an untyped value, the C++ form of a value passed as "object".
//
// A box is empty ("none") or holds one value of an exact type. Type tests are exact
// (a boxed int32 is not an int64, no numeric conversion). Equality follows the rules
// of untyped values: both empty are equal; values of different types are never equal;
// values compare with their own ==, where a reference (shared_ptr, raw pointer)
// compares by identity and NaN equals NaN. Boxes are immutable and cheap to copy.

#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/basic/Text.h"

namespace kel {

class Box {
public:
    Box() noexcept = default;

    // Boxes a value; texts box as std::string.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Box>)
        Box(T&& a_value)  // NOLINT: implicit, like passing a value as "object"
        : m_value(MakeModel(std::forward<T>(a_value))) {}

    // True when the box holds a value.
    [[nodiscard]] bool HasValue() const noexcept { return m_value != nullptr; }
    explicit operator bool() const noexcept { return HasValue(); }

    // The exact type of the held value (typeid(void) when empty).
    [[nodiscard]] const std::type_info& Type() const noexcept {
        return m_value ? m_value->Type() : typeid(void);
    }

    // True when the box holds a value of exactly type T.
    template <class T>
    [[nodiscard]] bool Is() const noexcept {
        return m_value && m_value->Type() == typeid(T);
    }

    // The held value when it is exactly a T, else null.
    template <class T>
    [[nodiscard]] const T* As() const noexcept {
        return Is<T>() ? &static_cast<const Model<T>*>(m_value.get())->value : nullptr;
    }

    // The held T; throws std::bad_cast when the box holds something else.
    template <class T>
    [[nodiscard]] const T& Get() const {
        if (const T* value = As<T>()) {
            return *value;
        }
        throw std::bad_cast();
    }

    // The text form of the held value (empty text when empty).
    [[nodiscard]] std::string ToString() const { return m_value ? m_value->Text() : std::string(); }

    friend bool operator==(const Box& a_left, const Box& a_right) noexcept {
        if (a_left.m_value == a_right.m_value) {
            return true;
        }
        if (!a_left.m_value || !a_right.m_value) {
            return false;
        }
        return a_left.m_value->Type() == a_right.m_value->Type() &&
               a_left.m_value->Equals(*a_right.m_value);
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        [[nodiscard]] virtual const std::type_info& Type() const noexcept = 0;
        [[nodiscard]] virtual bool Equals(const Concept& a_other) const noexcept = 0;
        [[nodiscard]] virtual std::string Text() const = 0;
    };

    template <class T>
    struct Model final : Concept {
        template <class U>
        explicit Model(U&& a_value) : value(std::forward<U>(a_value)) {}
        [[nodiscard]] const std::type_info& Type() const noexcept override { return typeid(T); }
        [[nodiscard]] bool Equals(const Concept& a_other) const noexcept override {
            const T& other = static_cast<const Model<T>&>(a_other).value;
            if constexpr (std::is_floating_point_v<T>) {
                return value == other || (std::isnan(value) && std::isnan(other));
            } else if constexpr (std::equality_comparable<T>) {
                return value == other;
            } else {
                return &value == &other;
            }
        }
        [[nodiscard]] std::string Text() const override {
            if constexpr (HasText<T>) {
                return ToText(value);
            } else {
                return std::string();
            }
        }
        T value;
    };

    template <class T>
    static std::shared_ptr<const Concept> MakeModel(T&& a_value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_convertible_v<const V&, std::string_view> &&
                      !std::is_same_v<V, std::string>) {
            return std::make_shared<const Model<std::string>>(
                std::string(std::string_view(a_value)));
        } else {
            return std::make_shared<const Model<V>>(std::forward<T>(a_value));
        }
    }

    std::shared_ptr<const Concept> m_value;
};

}  // namespace kel
