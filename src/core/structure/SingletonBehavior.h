#pragma once
// SingletonBehavior<T>: the base of a behaviour that exists once per scene (T derives
// SingletonBehavior<T>). Instance() gives the living instance, else the one active T of
// the loaded scenes, else a T on a new scene object "Singleton.<full name of T>", which
// goes with the scene. Destroying the instance forgets it; the next Instance() looks
// again.

#include "core/structure/detail/BehaviorSingleton.h"
#include "platform/engine/Behavior.h"

namespace kel::structure {

template <class T>
class SingletonBehavior : public platform::Behavior {
public:
    // The instance, found or made; several active ones log an error and give the first.
    [[nodiscard]] static T* Instance() {
        return detail::FindOrCreateSingleton<T>(detail::kBehaviorTag, false);
    }
    // Stores the instance; a living one stored already logs an error and is replaced.
    static void SetInstance(T* a_instance) {
        detail::SetSingleton<T>(detail::kBehaviorTag, a_instance);
    }

protected:
    SingletonBehavior() = default;
};

}  // namespace kel::structure
