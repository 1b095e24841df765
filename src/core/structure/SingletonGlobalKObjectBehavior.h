#pragma once
// SingletonGlobalKObjectBehavior<T>: SingletonKObjectBehavior whose instance survives
// scene loads: a T made by Instance() sits on a scene object
// "Singleton.<full name of T>" kept across scene loads. Destroying the instance forgets
// it; the next Instance() finds or makes another.

#include "core/basic/KObjectBehavior.h"
#include "core/structure/detail/BehaviorSingleton.h"

namespace kel::structure {

template <class T>
class SingletonGlobalKObjectBehavior
    : public detail::FoundOrMadeSingleton<T, basic::KObjectBehavior, true> {
protected:
    SingletonGlobalKObjectBehavior() = default;
};

}  // namespace kel::structure
