/*
 * Keeps the slots as a vector of slot and part pairs, where a null part means an empty slot.
 * Reading, mounting and clearing all go through find, a linear search by slot id. The protected
 * methods report a refused change by returning false and leave the table as it was.
 */
#include "battlefield/game/crafting/EquipmentMountBookkeeper.h"

#include <algorithm>

#include "battlefield/game/crafting/Equipment.h"

namespace kel::game::crafting {

EquipmentMountBookkeeper::EquipmentMountBookkeeper(Equipment* a_parent,
                                                   std::vector<SlotIdPtr> a_supportedSlots)
    : AbstractMountBookkeeper(a_parent, std::move(a_supportedSlots)) {
    // Has to run in this body: m_slots, which addSlot fills, does not exist until the base
    // constructor is done.
    addSupportedSlots();
}

const EquipmentMountBookkeeper::Entry* EquipmentMountBookkeeper::find(
    const SlotIdPtr& a_slot) const {
    const auto found =
        std::find_if(m_slots.begin(), m_slots.end(), [&a_slot](const Entry& a_entry) {
            // Compares ids, not pointers, so another SlotId object with an equal id finds the same
            // entry.
            return basic::IncrementalId::AreEqual(a_entry.first.get(), a_slot.get());
        });
    return found != m_slots.end() ? &*found : nullptr;
}

EquipmentStatSetPtr EquipmentMountBookkeeper::Slot(const SlotIdPtr& a_slot) const {
    const Entry* entry = find(a_slot);
    return entry != nullptr ? entry->second : nullptr;
}

bool EquipmentMountBookkeeper::SupportsSlotMount(const EquipmentStatSetPtr&,
                                                 const SlotIdPtr& a_slot) const {
    const Entry* entry = find(a_slot);
    return entry != nullptr && entry->second == nullptr;
}

bool EquipmentMountBookkeeper::addSlot(const SlotIdPtr& a_slot) {
    if (a_slot == nullptr || find(a_slot) != nullptr) {
        return false;
    }
    // Growing the vector can move its entries, so a pointer from find must not be kept across this
    // call.
    m_slots.emplace_back(a_slot, nullptr);
    return true;
}

bool EquipmentMountBookkeeper::removeSlotContent(const SlotIdPtr& a_slot) {
    Entry* entry = find(a_slot);
    if (entry == nullptr || entry->second == nullptr) {
        return false;
    }
    entry->second = nullptr;
    return true;
}

bool EquipmentMountBookkeeper::setSlot(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) {
    if (!SupportsSlotMount(a_part, a_slot)) {
        return false;
    }
    // find cannot give null here, because SupportsSlotMount has just found the entry.
    find(a_slot)->second = a_part;
    return true;
}

}  // namespace kel::game::crafting
