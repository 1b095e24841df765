/*
 * Gives access to the key tables through one shared instance per table, so callers can hold
 * references instead of copying keys.
 */
#include "battlefield/game/target/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::target {

const Keys::SystemKeys& Keys::System() {
    return structure::Singleton<SystemKeys>::Instance();
}
const Keys::ViewPartKeys& Keys::ViewPart() {
    return structure::Singleton<ViewPartKeys>::Instance();
}
const Keys::ViewKeys& Keys::View() {
    return structure::Singleton<ViewKeys>::Instance();
}

}  // namespace kel::game::target
