#pragma once
// UniqueEquipmentSlotId: names an equipment instance per unit slot (and a part instance per
// equipment slot). Id(equipment key, slot) is a key named after the equipment key's full
// path, with the equipment key's hash (explicit, not registered) and the slot's key as
// namespace: its full path is the slot's path, "." and the equipment's path.
//
// By key equality two such ids of one equipment in different slots differ (their namespaces
// differ), while each equals the bare equipment key (same hash, one side without
// namespace). That equality is not transitive, so these keys never go into a hashed
// container together with keys compared by another rule.

#include "battlefield/game/crafting/SlotId.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

class UniqueEquipmentSlotId {
public:
    UniqueEquipmentSlotId() = delete;

    // The id of the equipment in the slot; a slot that is none gives a key without
    // namespace (the equipment key's path and hash).
    [[nodiscard]] static structure::Key Id(const structure::Key& a_equipment,
                                           const SlotIdPtr& a_slot);
};

}  // namespace kel::game::crafting
