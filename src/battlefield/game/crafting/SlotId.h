#pragma once
// SlotId: one mount position of a unit or an equipment, made from the slot's key. Equality,
// hash and text are those of the key. Slot ids are shared values: SlotIdPtr, compared with
// IncrementalId::AreEqual (or SlotIdEqual and SlotIdHash in hashed containers).

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

class SlotId : public basic::IncrementalId {
public:
    explicit SlotId(structure::Key a_slot) : IncrementalId(std::move(a_slot)) {}
};

using SlotIdPtr = std::shared_ptr<const SlotId>;
using SlotIdHash = basic::IncrementalIdHash;
using SlotIdEqual = basic::IncrementalIdEqual;

inline SlotIdPtr MakeSlotId(structure::Key a_slot) {
    return std::make_shared<const SlotId>(std::move(a_slot));
}

// True when the list holds a slot id equal to the slot (none is never held).
inline bool ContainsSlot(const std::vector<SlotIdPtr>& a_slots, const SlotIdPtr& a_slot) {
    return a_slot != nullptr &&
           std::any_of(a_slots.begin(), a_slots.end(), [&a_slot](const SlotIdPtr& a_held) {
               return basic::IncrementalId::AreEqual(a_held.get(), a_slot.get());
           });
}

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::SlotId, "KEL.Lib.Game.Crafting.SlotId")
