/*
 * Returns each key table by const reference from one shared instance per table type, so callers
 * all read the same keys and can't change them, and no accessor depends on another having run.
 */
#include "battlefield/game/unit/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::unit {

const Keys::PlayerKeys& Keys::Player() {
    return structure::Singleton<PlayerKeys>::Instance();
}
const Keys::FactionKeys& Keys::Faction() {
    return structure::Singleton<FactionKeys>::Instance();
}
const Keys::TypeKeys& Keys::Type() {
    return structure::Singleton<TypeKeys>::Instance();
}
const Keys::ConfigurationKeys& Keys::Configuration() {
    return structure::Singleton<ConfigurationKeys>::Instance();
}
const Keys::UnitStates& Keys::States() {
    return structure::Singleton<UnitStates>::Instance();
}

}  // namespace kel::game::unit
