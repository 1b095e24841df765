#pragma once
// EquipmentStatSet: one part, a stat set that says which equipment slots it fits and records
// where it is mounted (one place at a time). Its stats merge into the equipment it is
// mounted in. Part is the concrete kind.

#include <optional>
#include <vector>

#include "battlefield/game/crafting/MountInterfaces.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::crafting {

class Equipment;
class EquipmentStatSet;

using EquipmentMounted = Mounted<Equipment, EquipmentStatSet>;

class EquipmentStatSet : public stats::StatSet,
                         public IMountable<Equipment, EquipmentStatSet>,
                         public resource::IResourceLinkHolder {
public:
    [[nodiscard]] const std::optional<EquipmentMounted>& MountConfig() const override {
        return m_mountConfig;
    }
    // Records the mount; false when mounted already or the slot is not supported.
    bool MountTo(Equipment* a_equipment, const SlotIdPtr& a_slot) override;
    // Forgets the mount; false (nothing changed) unless it is recorded for that very
    // equipment and an equal slot.
    bool UnmountFrom(const Equipment* a_equipment, const SlotIdPtr& a_slot) override;
    [[nodiscard]] bool SupportsSlot(const SlotIdPtr& a_slot) const override {
        return ContainsSlot(m_supportedSlots, a_slot);
    }
    // The slots as given at construction.
    [[nodiscard]] std::vector<SlotIdPtr> SupportedSlots() const override {
        return m_supportedSlots;
    }
    [[nodiscard]] resource::ResourceLinksPtr Resources() const override { return m_resources; }

protected:
    EquipmentStatSet(structure::Key a_id, std::vector<SlotIdPtr> a_slots,
                     resource::ResourceLinksPtr a_resources);
    // A part of one slot.
    EquipmentStatSet(structure::Key a_id, SlotIdPtr a_slot, resource::ResourceLinksPtr a_resources);

private:
    std::vector<SlotIdPtr> m_supportedSlots;
    std::optional<EquipmentMounted> m_mountConfig;
    resource::ResourceLinksPtr m_resources;
};

using EquipmentStatSetPtr = std::shared_ptr<EquipmentStatSet>;

// Part: the concrete part. Make parts with KObject::Make<Part>(id, slots, resource links).
class Part : public EquipmentStatSet {
public:
    Part(structure::Key a_id, std::vector<SlotIdPtr> a_slots,
         resource::ResourceLinksPtr a_resources = nullptr)
        : EquipmentStatSet(std::move(a_id), std::move(a_slots), std::move(a_resources)) {}
    Part(structure::Key a_id, SlotIdPtr a_slot, resource::ResourceLinksPtr a_resources = nullptr)
        : EquipmentStatSet(std::move(a_id), std::move(a_slot), std::move(a_resources)) {}
};

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::EquipmentStatSet, "KEL.Lib.Game.Crafting.EquipmentStatSet")
KEL_TYPE_NAME(kel::game::crafting::Part, "KEL.Lib.Game.Crafting.Part")
