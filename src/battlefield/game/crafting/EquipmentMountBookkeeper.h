#pragma once
// EquipmentMountBookkeeper: the slot table of one equipment, one part per slot, in the order
// of the supported slots. A slot id offered twice is offered once (the second is refused).

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/AbstractMountBookkeeper.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/SlotId.h"

namespace kel::game::crafting {

class Equipment;

class EquipmentMountBookkeeper : public AbstractMountBookkeeper<Equipment, EquipmentStatSet> {
public:
    // The table of the equipment's supported slots, all empty.
    EquipmentMountBookkeeper(Equipment* a_parent, std::vector<SlotIdPtr> a_supportedSlots);

    // The part in the slot; none when the slot is empty or not offered.
    [[nodiscard]] EquipmentStatSetPtr Slot(const SlotIdPtr& a_slot) const override;
    // True when the slot is among the supported slots.
    [[nodiscard]] bool SupportsSlot(const SlotIdPtr& a_slot) const override {
        return ContainsSlot(supportedSlots(), a_slot);
    }
    // True when the slot is offered and empty (the part is not looked at).
    [[nodiscard]] bool SupportsSlotMount(const EquipmentStatSetPtr& a_part,
                                         const SlotIdPtr& a_slot) const override;

protected:
    bool addSlot(const SlotIdPtr& a_slot) override;
    bool removeSlotContent(const SlotIdPtr& a_slot) override;
    bool setSlot(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) override;

private:
    using Entry = std::pair<SlotIdPtr, EquipmentStatSetPtr>;

    [[nodiscard]] const Entry* find(const SlotIdPtr& a_slot) const;
    [[nodiscard]] Entry* find(const SlotIdPtr& a_slot) {
        return const_cast<Entry*>(std::as_const(*this).find(a_slot));
    }

    std::vector<Entry> m_slots;
};

}  // namespace kel::game::crafting
