#pragma once
// Full type names: the dotted names ("KEL.Lib.Basic.KObject") that messages and
// singleton object names print for a type.
//
// A type declares its name next to its definition, at global scope:
//     KEL_TYPE_NAME(kel::basic::KObject, "KEL.Lib.Basic.KObject")
// TypeFullName<T>() gives the declared name (a type without one gives its C++ name).
// TypeFullName(typeid(x)) looks a name up at run time; it knows every type whose
// TypeFullName<T>() has been asked for (the object factory asks for each type it
// makes) and otherwise gives the C++ name.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace kel::basic {
class IKELType;
}

namespace kel {

// The declared full name of T; specialized by KEL_TYPE_NAME.
template <class T>
struct TypeName;

namespace detail {
template <class T>
concept HasDeclaredTypeName = requires {
    { TypeName<T>::value } -> std::convertible_to<std::string_view>;
};
// Records the full name of a type for the run-time lookup; returns the name.
std::string_view RegisterTypeName(const std::type_info& a_type, std::string_view a_name);
// The readable C++ name of a type.
std::string CppTypeName(const std::type_info& a_type);
}  // namespace detail

// The full name of T: its declared name, else its C++ name.
template <class T>
std::string TypeFullName() {
    if constexpr (detail::HasDeclaredTypeName<T>) {
        static const std::string_view s_name =
            detail::RegisterTypeName(typeid(T), TypeName<T>::value);
        return std::string(s_name);
    } else {
        return detail::CppTypeName(typeid(T));
    }
}

// The full name of a run-time type: its declared name when known, else its C++ name.
std::string TypeFullName(const std::type_info& a_type);

// A run-time type, as properties report their value type and factories are asked for a
// kind: compares by type identity and prints its full name.
class RuntimeType {
public:
    template <class T>
    static RuntimeType Of() {
        return RuntimeType(typeid(T), TypeFullName<T>(), &isInstance<T>);
    }

    [[nodiscard]] const std::type_info& Info() const noexcept { return *m_info; }
    [[nodiscard]] const std::string& FullName() const noexcept { return m_name; }
    [[nodiscard]] std::string ToString() const { return m_name; }
    // True when the object is of this type or of a type derived from it; false for none and
    // for a type that is no object-model class.
    [[nodiscard]] bool IsInstance(const basic::IKELType* a_object) const {
        return a_object != nullptr && m_isInstance(a_object);
    }

    friend bool operator==(const RuntimeType& a_left, const RuntimeType& a_right) noexcept {
        return *a_left.m_info == *a_right.m_info;
    }

private:
    using InstanceTest = bool (*)(const basic::IKELType*);

    RuntimeType(const std::type_info& a_info, std::string a_name, InstanceTest a_isInstance)
        : m_info(&a_info), m_name(std::move(a_name)), m_isInstance(a_isInstance) {}

    template <class T>
    static bool isInstance([[maybe_unused]] const basic::IKELType* a_object) {
        if constexpr (std::is_class_v<T> && std::is_base_of_v<basic::IKELType, T>) {
            return dynamic_cast<const T*>(a_object) != nullptr;
        } else {
            return false;
        }
    }

    const std::type_info* m_info;
    std::string m_name;
    InstanceTest m_isInstance;
};

}  // namespace kel

// Declares the full name of a type; use at global scope next to the type.
#define KEL_TYPE_NAME(TYPE, NAME)                       \
    template <>                                         \
    struct kel::TypeName<TYPE> {                        \
        static constexpr std::string_view value = NAME; \
    };
