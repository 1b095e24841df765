#pragma once
// SingletonKObjectBehavior<T>: SingletonBehavior for a behaviour that carries a KObject
// (T derives SingletonKObjectBehavior<T> and provides the KObject() accessor). One per
// scene: found in the loaded scenes or made on a new scene object
// "Singleton.<full name of T>"; destroying the instance forgets it.

#include "core/basic/KObjectBehavior.h"
#include "core/structure/detail/BehaviorSingleton.h"

namespace kel::structure {

template <class T>
class SingletonKObjectBehavior : public basic::KObjectBehavior {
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
    SingletonKObjectBehavior() = default;
};

}  // namespace kel::structure
