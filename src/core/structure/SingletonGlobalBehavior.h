#pragma once
// SingletonGlobalBehavior<T>: the base of a behaviour that exists once per run and
// survives scene loads (T derives SingletonGlobalBehavior<T>). Instance() gives the
// living instance, else the one active T of the loaded scenes, else a T on a new scene
// object "Singleton.<full name of T>" kept across scene loads.
//
// Once a T has been destroyed (normally at application quit) the class refuses to make
// another for the rest of the run: Instance() warns and gives none, so callers check.

#include <atomic>
#include <string>

#include "core/basic/TypeName.h"
#include "core/debug/Logger.h"
#include "core/structure/detail/BehaviorSingleton.h"
#include "platform/engine/Behavior.h"

namespace kel::structure {

template <class T>
class SingletonGlobalBehavior : public platform::Behavior {
public:
    // The instance, found or made; none, with a warning, once a T was destroyed.
    [[nodiscard]] static T* Instance() {
        if (detail::StoredSingletonDestroyed<T>()) {
            quitting().store(true);
        }
        if (quitting().load()) {
            debug::Logger::Warning(detail::kGlobalTag,
                                   "[Singleton] Instance '" + TypeFullName<T>() +
                                       "' already destroyed on application quit. Won't create "
                                       "again - returning null.");
            return nullptr;
        }
        return detail::FindOrCreateSingleton<T>(detail::kGlobalTag, true);
    }

    // True once a T was destroyed.
    [[nodiscard]] static bool ApplicationIsQuitting() { return quitting().load(); }

    ~SingletonGlobalBehavior() override { quitting().store(true); }

protected:
    SingletonGlobalBehavior() = default;

private:
    static std::atomic<bool>& quitting() {
        static std::atomic<bool> s_applicationIsQuitting{false};
        return s_applicationIsQuitting;
    }
};

}  // namespace kel::structure
