/*
 * Passes the equipment's hash on unchanged, so ids of one equipment in different slots differ only
 * by namespace.
 */
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"

namespace kel::game::crafting {

using structure::Key;

Key UniqueEquipmentSlotId::Id(const Key& a_equipment, const SlotIdPtr& a_slot) {
    return Key(a_equipment.FullPath(), a_equipment.Hash(),
               a_slot != nullptr ? a_slot->Id() : Key());
}

}  // namespace kel::game::crafting
