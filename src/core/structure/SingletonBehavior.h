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
class SingletonBehavior : public detail::FoundOrMadeSingleton<T, platform::Behavior, false> {
protected:
    SingletonBehavior() = default;
};

}  // namespace kel::structure
