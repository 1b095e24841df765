#pragma once
// Equipment: what a unit carries (Weapon, Armor, EquipmentItem): a stat component that
// offers slots and holds one part per slot. The stats of its parts merge into it by key, and
// it is merged in turn into the unit that mounts it. Its requirement, a stat set of its own,
// turns the merged stats into its Rad cost per level and recomputes on every change.
//
// Every part in the slot table records this equipment, that slot and itself as its mount,
// and its stats are one of the equipment's stat sets; a refused mount or unmount leaves
// table, record and stat sets as they were.
//
// Make equipment with KObject::Make<T>(...): the requirement is bound (Requirement::Init)
// once the equipment is made. Equipment without a requirement is allowed: nothing is bound
// or recomputed then.

#include <memory>
#include <unordered_map>
#include <vector>

#include "battlefield/game/crafting/EquipmentMountBookkeeper.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/MountInterfaces.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/Liveness.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatComponent.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"
#include "platform/engine/Vector.h"

namespace kel::game::crafting {

class EquipmentConfiguration;
class Requirement;

class Equipment : public stats::StatComponent,
                  public IMountHolder<Equipment, EquipmentStatSet>,
                  public resource::IResourceLinkHolder {
public:
    using Mounted = EquipmentMounted;
    using SlotPositionTable =
        std::unordered_map<SlotIdPtr, platform::Vector3, SlotIdHash, SlotIdEqual>;

    // An equipment offering the slots (the array is kept as given), with a "Name" property
    // (Key::Null() at first) and a slot table of empty slots. The configuration and the
    // resource links may be none.
    Equipment(structure::Key a_id, std::vector<SlotIdPtr> a_supportedSlots,
              std::shared_ptr<EquipmentConfiguration> a_configuration,
              resource::ResourceLinksPtr a_resources,
              std::shared_ptr<crafting::Requirement> a_requirement);

    // Takes the id (a squad's merged weapon carries its squad's id, and follows it when the
    // squad is handed out again under another).
    void Reidentify(const structure::Key& a_id);

    // The display name.
    [[nodiscard]] structure::Key Name() const { return m_name->Value(); }
    // Sets the name; the "Name" property emits only when it changes.
    void SetName(const structure::Key& a_name) { m_name->SetValue(a_name); }

    // The unit that mounts the equipment; none while free.
    [[nodiscard]] stats::StatComponent* Owner() const noexcept { return m_owner.Get(); }
    void SetOwner(stats::StatComponent* a_owner) {
        m_owner = basic::Watched<stats::StatComponent>(a_owner);
    }
    // Sets the owner (none when unmounted), then the requirement recomputes the Rad costs.
    void Owned(stats::StatComponent* a_owner);

    [[nodiscard]] const std::shared_ptr<crafting::Requirement>& Requirement() const noexcept {
        return m_requirement;
    }
    // Replaces the requirement as it stands (it is not bound to the equipment).
    void SetRequirement(std::shared_ptr<crafting::Requirement> a_requirement) {
        m_requirement = std::move(a_requirement);
    }
    [[nodiscard]] resource::ResourceLinksPtr Resources() const override { return m_resources; }
    [[nodiscard]] const std::shared_ptr<EquipmentConfiguration>& Configuration() const noexcept {
        return m_configuration;
    }
    void SetConfiguration(std::shared_ptr<EquipmentConfiguration> a_configuration) {
        m_configuration = std::move(a_configuration);
    }

    // The world positions of the slots in the crafting scene.
    [[nodiscard]] const SlotPositionTable& SlotPositions() const noexcept {
        return m_slotPositions;
    }
    // Stores the position of the slot, replacing an earlier one.
    void SetSlotPositions(const SlotIdPtr& a_slot, float a_x, float a_y, float a_z);

    [[nodiscard]] std::vector<SlotIdPtr> SupportedSlots() const override {
        return m_mountBookkeeper->SupportedSlots();
    }
    [[nodiscard]] bool SupportsSlot(const SlotIdPtr& a_slot) const override {
        return m_mountBookkeeper->SupportsSlot(a_slot);
    }
    [[nodiscard]] EquipmentStatSetPtr Slot(const SlotIdPtr& a_slot) const override {
        return m_mountBookkeeper->Slot(a_slot);
    }
    // Mounts the part in the slot and merges its stats, then emits "ChangedSignal". Refused
    // (false, with the warning "Part cannot be added; equipment {0} part {1}") when the slot
    // is not offered or filled, the part does not fit it, is mounted elsewhere, or its stats
    // are in the equipment already.
    bool Mount(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) override;
    // Unmounts the part from the slot and takes its stats out, then emits "ChangedSignal".
    // Refused (false, with the warning "Part cannot be removed; equipment {0} part {1}") when
    // the part is not the slot's content or its stats cannot be removed.
    bool Unmount(const EquipmentStatSetPtr& a_part, const SlotIdPtr& a_slot) override;

protected:
    // Binds the requirement to the equipment.
    void PostConstruct() override;

private:
    void warn(const char* a_format, const EquipmentStatSetPtr& a_part) const;

    basic::Watched<stats::StatComponent> m_owner;
    std::shared_ptr<crafting::Requirement> m_requirement;
    resource::ResourceLinksPtr m_resources;
    std::shared_ptr<EquipmentConfiguration> m_configuration;
    SlotPositionTable m_slotPositions;
    std::unique_ptr<EquipmentMountBookkeeper> m_mountBookkeeper;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_name;
};

using EquipmentPtr = std::shared_ptr<Equipment>;

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::Equipment, "KEL.Lib.Game.Crafting.Equipment")
