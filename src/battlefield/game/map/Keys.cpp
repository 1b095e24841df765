/*
 * Reaches each of the map's key tables through Singleton, so that callers share one set of keys
 * instead of building their own.
 */
#include "battlefield/game/map/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::map {

const Keys::MapTypeKeys& Keys::Type() {
    return structure::Singleton<MapTypeKeys>::Instance();
}
const Keys::DirectionKeys& Keys::Direction() {
    return structure::Singleton<DirectionKeys>::Instance();
}
const Keys::BehaviorKeys& Keys::Behavior() {
    return structure::Singleton<BehaviorKeys>::Instance();
}

}  // namespace kel::game::map
