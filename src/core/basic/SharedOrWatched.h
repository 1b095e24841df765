#pragma once
// SharedOrWatched<T>: a reference that holds a model object by its shared reference, or
// watches an object it must not own (an engine behaviour, which its scene object owns)
// through that object's liveness handle (see Liveness.h). Get() gives the object, or none
// once a watched object is gone. Two references are equal when they name the same object
// (its most-derived address), held or watched, alive or not.
//
// Made from a std::shared_ptr it holds; made from a plain pointer to a type with
// Liveness() it watches. So a behaviour is passed as a pointer, a model object as its
// shared reference. Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/basic/Liveness.h"

namespace kel::basic {

template <class T>
class SharedOrWatched {
public:
    SharedOrWatched() noexcept = default;
    SharedOrWatched(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    // Holds the object.
    template <class U>
    requires std::convertible_to<U*, T*> SharedOrWatched(std::shared_ptr<U> a_object)  // NOLINT
        : m_held(std::move(a_object)), m_identity(identityOf(m_held.get())) {}
    // Watches the object through its own Liveness(); none watches nothing.
    template <class U>
    requires std::convertible_to<U*, T*> && HasLiveness<U> SharedOrWatched(U* a_object)  // NOLINT
        : m_watched(a_object),
          m_life(a_object != nullptr ? std::weak_ptr<const void>(a_object->Liveness())
                                     : std::weak_ptr<const void>()),
          m_identity(identityOf(a_object)) {}
    // The object; none when nothing is named or a watched object is gone.
    [[nodiscard]] T* Get() const noexcept {
        if (m_held != nullptr) {
            return m_held.get();
        }
        return m_life.expired() ? nullptr : m_watched;
    }
    T* operator->() const noexcept { return Get(); }
    [[nodiscard]] explicit operator bool() const noexcept { return Get() != nullptr; }
    // The object seen through another of its interfaces; none when it has not that one.
    template <class I>
    [[nodiscard]] I* As() const {
        return dynamic_cast<I*>(Get());
    }

    // The shared reference of a held object; none for a watched one.
    [[nodiscard]] const std::shared_ptr<T>& Held() const noexcept { return m_held; }
    // True when an object was given, alive or not.
    [[nodiscard]] bool IsSet() const noexcept { return m_identity != nullptr; }
    // The most-derived address of the object given (none for nothing); kept after it is gone.
    [[nodiscard]] const void* Identity() const noexcept { return m_identity; }

    // True when both name the same object.
    template <class U>
    friend bool operator==(const SharedOrWatched& a_left,
                           const SharedOrWatched<U>& a_right) noexcept {
        return a_left.Identity() == a_right.Identity();
    }

private:
    template <class U>
    static const void* identityOf(const U* a_object) noexcept {
        if constexpr (std::is_polymorphic_v<U>) {
            return a_object != nullptr ? dynamic_cast<const void*>(a_object) : nullptr;
        } else {
            return a_object;
        }
    }

    std::shared_ptr<T> m_held;
    T* m_watched = nullptr;
    std::weak_ptr<const void> m_life;
    const void* m_identity = nullptr;
};

}  // namespace kel::basic
