/*
 * Records where a part is mounted in one optional: empty means free, filled means mounted. MountTo
 * and UnmountFrom change just this record on the part's side; the equipment's slot table is
 * separate and must be kept in step by the caller.
 */
#include "battlefield/game/crafting/EquipmentStatSet.h"

#include <utility>

#include "battlefield/game/crafting/Equipment.h"

namespace kel::game::crafting {

EquipmentStatSet::EquipmentStatSet(structure::Key a_id, std::vector<SlotIdPtr> a_slots,
                                   resource::ResourceLinksPtr a_resources)
    : StatSet(std::move(a_id)),
      m_supportedSlots(std::move(a_slots)),
      m_resources(std::move(a_resources)) {}

EquipmentStatSet::EquipmentStatSet(structure::Key a_id, SlotIdPtr a_slot,
                                   resource::ResourceLinksPtr a_resources)
    : EquipmentStatSet(std::move(a_id), std::vector<SlotIdPtr>{std::move(a_slot)},
                       std::move(a_resources)) {}

bool EquipmentStatSet::MountTo(Equipment* a_equipment, const SlotIdPtr& a_slot) {
    // A mounted part must be unmounted before it can move, even to another slot of the same
    // equipment.
    if (m_mountConfig.has_value() || a_equipment == nullptr || !SupportsSlot(a_slot)) {
        return false;
    }
    m_mountConfig.emplace(a_equipment, this, a_slot);
    return true;
}

bool EquipmentStatSet::UnmountFrom(const Equipment* a_equipment, const SlotIdPtr& a_slot) {
    // The record is tested first because Holder and Slot are read through it.
    if (!m_mountConfig.has_value() || a_equipment == nullptr ||
        m_mountConfig->Holder() != a_equipment ||
        !basic::IncrementalId::AreEqual(m_mountConfig->Slot().get(), a_slot.get())) {
        return false;
    }
    m_mountConfig.reset();
    return true;
}

}  // namespace kel::game::crafting
