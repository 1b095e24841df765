/*
 * Hands out the stat, ability type, name part and fuzzy stat key tables, each as a reference to a
 * shared instance; AbilityResourceGenerator builds its categories and names from them.
 */
#include "mechanics/abilities/behavior/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::capability::behavior {

const Keys::StatKeys& Keys::Stat() {
    return structure::Singleton<StatKeys>::Instance();
}
const Keys::AbilityTypeKeys& Keys::AbilityType() {
    return structure::Singleton<AbilityTypeKeys>::Instance();
}
const Keys::NamePartKeys& Keys::NamePart() {
    return structure::Singleton<NamePartKeys>::Instance();
}
const Keys::StatFuzzyKeys& Keys::StatFuzzy() {
    return structure::Singleton<StatFuzzyKeys>::Instance();
}

}  // namespace kel::game::capability::behavior
