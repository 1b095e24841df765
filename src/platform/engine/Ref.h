#pragma once
// Ref<T>: a stored reference to an engine object that reads as none once the object
// has been destroyed (generation-checked, see EngineObject). Cheap to copy; compares
// equal when it names the same object. Raw pointers are fine within one callback;
// anything kept across frames should be a Ref.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/engine/EngineObject.h"

namespace platform {

template <class T>
class Ref {
    static_assert(std::is_base_of_v<EngineObject, T>, "Ref names engine objects only");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // (EngineObject::Id named outright: a behaviour may have an Id of its own.)
    Ref(T* a_object)  // NOLINT(google-explicit-constructor)
        : m_id(a_object != nullptr ? a_object->EngineObject::Id() : ObjectId{}) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& a_other)
        : m_id(a_other.Id()) {}  // NOLINT(google-explicit-constructor)

    // The object, or null once it was destroyed.
    [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(EngineObject::Find(m_id)); }
    [[nodiscard]] explicit operator bool() const noexcept { return Get() != nullptr; }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }

    [[nodiscard]] ObjectId Id() const noexcept { return m_id; }

    template <class U>
    friend bool operator==(const Ref& a_left, const Ref<U>& a_right) noexcept {
        return a_left.Id() == a_right.Id();
    }

private:
    ObjectId m_id;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& a_ref) const noexcept {
        return (static_cast<std::size_t>(a_ref.Id().index) << 32U) ^ a_ref.Id().generation;
    }
};
