#pragma once
// The kinds of equipment: Weapon (with its range and its damage per level), Armor and
// EquipmentItem. The game's equipment factory picks the kind from the equipment type key.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "core/basic/TypeName.h"

namespace kel::game::crafting {

class Weapon : public Equipment {
public:
    using Equipment::Equipment;

    // The value of the int stat "Range" (merged from the parts); 0 without one.
    [[nodiscard]] std::int32_t Range() const;
    // The value of the damage stat of the level ("Damage.Level1" to "Damage.Level3"; the
    // plain "Damage" for any other level); 0, with StatHelper's information line, without it.
    [[nodiscard]] std::int32_t Damage(std::int32_t a_level) const;
};

class Armor : public Equipment {
public:
    using Equipment::Equipment;
};

class EquipmentItem : public Equipment {
public:
    using Equipment::Equipment;
};

using WeaponPtr = std::shared_ptr<Weapon>;

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::Weapon, "KEL.Lib.Game.Crafting.Weapon")
KEL_TYPE_NAME(kel::game::crafting::Armor, "KEL.Lib.Game.Crafting.Armor")
KEL_TYPE_NAME(kel::game::crafting::EquipmentItem, "KEL.Lib.Game.Crafting.EquipmentItem")
