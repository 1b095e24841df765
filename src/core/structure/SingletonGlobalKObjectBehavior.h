#pragma once
// SingletonGlobalKObjectBehavior<T>: SingletonKObjectBehavior whose instance survives
// scene loads: a T made by Instance() sits on a scene object
// "Singleton.<full name of T>" kept across scene loads. Destroying the instance forgets
// it; the next Instance() finds or makes another.

#include "core/basic/KObjectBehavior.h"
#include "core/structure/detail/BehaviorSingleton.h"

namespace kel::structure {

template <class T>
class SingletonGlobalKObjectBehavior : public basic::KObjectBehavior {
public:
    // The instance, found or made; several active ones log an error and give the first.
    [[nodiscard]] static T* Instance() {
        return detail::FindOrCreateSingleton<T>(detail::kBehaviorTag, true);
    }
    // Stores the instance; a living one stored already logs an error and is replaced.
    static void SetInstance(T* a_instance) {
        detail::SetSingleton<T>(detail::kBehaviorTag, a_instance);
    }

protected:
    SingletonGlobalKObjectBehavior() = default;
};

}  // namespace kel::structure
