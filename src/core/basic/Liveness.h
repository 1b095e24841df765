#pragma once
// Liveness: how a back reference learns that its object is gone, without owning it.
//
// The owner keeps a LivenessToken and hands out its Handle(), a weak handle that expires
// when the token ends (End(), or the owner's destruction). A watcher keeps a Watched<T>:
// the plain pointer together with that handle, read through Get(), which gives none once
// the object is gone. Main thread only; nothing locks.

#include <concepts>
#include <memory>

namespace kel::basic {

// An object that can tell whether it is still alive: Liveness() gives a weak handle
// that expires when the object goes away.
template <class T>
concept HasLiveness = requires(const T& a_object) {
    { a_object.Liveness() } -> std::convertible_to<std::weak_ptr<const void>>;
};

class LivenessToken {
public:
    LivenessToken() noexcept = default;
    // A copy belongs to another owner: it starts with a token of its own.
    LivenessToken(const LivenessToken&) noexcept {}
    LivenessToken& operator=(const LivenessToken&) noexcept { return *this; }
    ~LivenessToken() = default;

    // The handle watchers keep; made on first use. None once the token has ended.
    [[nodiscard]] std::weak_ptr<const void> Handle() const {
        ensure();
        return m_token;
    }
    // A shared reference to the object that owns nothing and lives as long as the token;
    // none once the token has ended. Keep it only for the call it is passed to.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Share(T* a_object) const {
        ensure();
        return m_token != nullptr ? std::shared_ptr<T>(m_token, a_object) : nullptr;
    }
    // Ends the token: every handle given out expires now, and no new one is made.
    void End() noexcept {
        m_ended = true;
        m_token.reset();
    }
    [[nodiscard]] bool Ended() const noexcept { return m_ended; }

private:
    void ensure() const {
        if (m_token == nullptr && !m_ended) {
            m_token = std::make_shared<const char>('\0');
        }
    }

    mutable std::shared_ptr<const void> m_token;
    bool m_ended = false;
};

template <class T>
class Watched {
public:
    // Watches nothing: Get() gives none.
    Watched() noexcept = default;
    // Watches the object through its own Liveness(); none watches nothing.
    template <class U>
    requires HasLiveness<U> && std::convertible_to<U*, T*>
    explicit Watched(U* a_object)
        : m_object(a_object),
          m_life(a_object != nullptr ? std::weak_ptr<const void>(a_object->Liveness())
                                     : std::weak_ptr<const void>()) {}
    // Watches the object through the given handle.
    Watched(T* a_object, std::weak_ptr<const void> a_life) noexcept
        : m_object(a_object), m_life(std::move(a_life)) {}

    // The object while its handle lives; none once it is gone or when nothing is watched.
    [[nodiscard]] T* Get() const noexcept { return m_life.expired() ? nullptr : m_object; }
    [[nodiscard]] explicit operator bool() const noexcept { return Get() != nullptr; }
    // True when an object was given, alive or not.
    [[nodiscard]] bool IsSet() const noexcept { return m_object != nullptr; }
    // Watches nothing from now on.
    void Reset() noexcept {
        m_object = nullptr;
        m_life.reset();
    }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace kel::basic
