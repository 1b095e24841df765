#pragma once
// SingletonKObjectBehavior<T>: SingletonBehavior for a behaviour that carries a KObject
// (T derives SingletonKObjectBehavior<T> and provides the KObject() accessor). One per
// scene: found in the loaded scenes or made on a new scene object
// "Singleton.<full name of T>"; destroying the instance forgets it.

#include "core/basic/KObjectBehavior.h"
#include "core/structure/detail/BehaviorSingleton.h"

namespace kel::structure {

template <class T>
class SingletonKObjectBehavior
    : public detail::FoundOrMadeSingleton<T, basic::KObjectBehavior, false> {
protected:
    SingletonKObjectBehavior() = default;
};

}  // namespace kel::structure
