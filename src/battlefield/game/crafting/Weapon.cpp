/*
 * Reads both figures from the weapon's own stats on every call; a missing range passes silently, a
 * missing damage stat is logged.
 */
#include "battlefield/game/crafting/Weapon.h"

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"

namespace kel::game::crafting {

std::int32_t Weapon::Range() const {
    const auto range = StatHelper::IntProperty(*this, Keys::Stat().Range);
    return range != nullptr ? range->Value() : 0;
}

std::int32_t Weapon::Damage(std::int32_t a_level) const {
    return StatHelper::StatValueInLevel(*this, Keys::Stat().Damage, a_level);
}

}  // namespace kel::game::crafting
