/*
 * Keeps two records of the mounted parts in step: the bookkeeper's slot table and the stat sets
 * merged into the component. Mount and Unmount change the table first and the stats second, and
 * undo the table step when the second fails, so the changed signal goes out only after both
 * succeed. The requirement is bound after construction and recomputes when Owned sets a new unit.
 */
#include "battlefield/game/crafting/Equipment.h"

#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Requirement.h"
#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/basic/IProperty.h"
#include "core/debug/Logger.h"
#include "core/mvc/KComponent.h"

namespace kel::game::crafting {

using structure::Key;

Equipment::Equipment(Key a_id, std::vector<SlotIdPtr> a_supportedSlots,
                     std::shared_ptr<EquipmentConfiguration> a_configuration,
                     resource::ResourceLinksPtr a_resources,
                     std::shared_ptr<crafting::Requirement> a_requirement)
    : StatComponent(std::move(a_id)),
      m_requirement(std::move(a_requirement)),
      m_resources(std::move(a_resources)),
      m_configuration(std::move(a_configuration)),
      m_mountBookkeeper(
          std::make_unique<EquipmentMountBookkeeper>(this, std::move(a_supportedSlots))),
      m_name(
          std::make_shared<basic::SignalizingProperty<Key>>(Keys::Stat().Name, Key::Null(), this)) {
    AddProperty(m_name);
}

void Equipment::PostConstruct() {
    StatComponent::PostConstruct();
    if (m_requirement != nullptr) {
        m_requirement->Init(*this);
    }
}

// Without an "Id" property, or when the raw set is refused, the caller is not told.
void Equipment::Reidentify(const Key& a_id) {
    // The component's "Id" is read-only to outsiders; its owner stores the new key raw.
    if (const basic::IPropertyPtr id = Property(mvc::KComponent::k_Keys().Id)) {
        (void)id->RawTrySetValue(kel::Box(a_id));
    }
}

void Equipment::Owned(stats::StatComponent* a_owner) {
    // The owner must be set before the update: BasicRequirement reads the unit's "Action" through
    // Owner(), and the other order would price the equipment for the previous unit.
    SetOwner(a_owner);
    if (m_requirement != nullptr) {
        m_requirement->ManualUpdate();
    }
}

void Equipment::SetSlotPositions(const SlotIdPtr& a_slot, float a_x, float a_y, float a_z) {
    // A null slot is ignored, so it never becomes a key of the table.
    if (a_slot != nullptr) {
        m_slotPositions.insert_or_assign(a_slot, platform::Vector3{a_x, a_y, a_z});
    }
}

bool Equipment::Mount(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) {
    if (m_mountBookkeeper->Mount(a_part, a_slot)) {
        if (AddStatSet(a_part)) {
            emitChangedSignal();
            // Reaching the next step means the slot is filled but the stats were refused;
            // unmounting frees the part again.
            return true;
        }
        (void)m_mountBookkeeper->Unmount(a_part, a_slot);
    }
    warn("Part cannot be added; equipment {0} part {1}", a_part);
    return false;
}

bool Equipment::Unmount(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) {
    if (m_mountBookkeeper->Unmount(a_part, a_slot)) {
        if (RemoveStatSet(a_part)) {
            emitChangedSignal();
            // The slot is already empty here, so mounting the part again restores it after a
            // failed stat removal.
            return true;
        }
        (void)m_mountBookkeeper->Mount(a_part, a_slot);
    }
    warn("Part cannot be removed; equipment {0} part {1}", a_part);
    return false;
}

void Equipment::warn(const char* a_format, const EquipmentStatSetPtr& a_part) const {
    // A null part gets this far because the bookkeeper refuses it, hence the placeholder text.
    debug::Logger::Warning(
        Type().Type(),
        Format(a_format, Id(), a_part != nullptr ? a_part->Id().FullPath() : std::string("Null")));
}

}  // namespace kel::game::crafting
