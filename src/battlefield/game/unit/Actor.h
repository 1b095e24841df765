#pragma once
// Actor: the model of one unit on the battlefield, the hero included. A stat component that
// carries equipment in slots, weapons, abilities and timed modifiers, has a level, action
// points per round and a place in a node slot of the map, and announces its death on "Died"
// (Game.Unit.Keys.States; Sender the actor). Its armour stat is also its damage store: damage
// lowers the armour's own (raw) value below 0, and the unit is dead once the total armour
// (raw value plus the armour merged from its stat sets) is 0 or less.
//
// The constructor adds, in this order: "UnitType" (the unit type), "Name" (Key::Null()), the
// stats "Armor" and "Ability.Count" (0), "Level" (1), "Action" (0), "NodeSlot" (none), the
// maximum stat "Range" (0) and the "Died" signal. "Action" takes the value of an "Action" stat
// of a stat set added later (StatComponent's merge of a plain property).
//
// Ownership: the actor holds its equipment, weapons, abilities, modifiers and configuration;
// it watches its faction (the faction holds its units) and the node slot it stands in (an
// engine reference that reads none once the slot is gone). A slot holds its unit.
//
// Refusals return false and log, as the operations below say; nothing is thrown.
//
// Make actors with KObject::Make<Actor>(id, unit type, supported slots, resource links).

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/Modifier.h"
#include "battlefield/game/crafting/MountInterfaces.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/IAbilityHolder.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"
#include "platform/engine/Ref.h"

namespace kel::game::configuration {
class UnitConfiguration;
}

namespace kel::game::map {
class Node;
}

namespace kel::game::unit {

class Actor : public stats::StatComponent,
              public crafting::IMountHolder<Actor, crafting::Equipment>,
              public resource::IResourceLinkHolder,
              public virtual target::ITarget,
              public IAbilityHolder {
public:
    using NodeSlotProperty = basic::SignalizingProperty<platform::Ref<map::NodeSlot>>;

    // A unit of the type offering a copy of the slots, with its resource links (none
    // allowed).
    Actor(structure::Key a_id, const structure::Key& a_unitType,
          const std::vector<crafting::SlotIdPtr>& a_supportedSlots,
          resource::ResourceLinksPtr a_resources);

    // The component id, as the target's id.
    [[nodiscard]] structure::Key Id() const override { return StatComponent::Id(); }

    // The owning side; none for templates and before the faction built the unit, or once
    // the faction is gone.
    [[nodiscard]] FactionPtr Faction() const { return m_faction.lock(); }
    // Sets the owning side.
    void Own(const FactionPtr& a_faction) { m_faction = a_faction; }

    // The configuration the unit was built from; none until set.
    [[nodiscard]] const std::shared_ptr<configuration::UnitConfiguration>& UnitConfiguration()
        const noexcept {
        return m_unitConfiguration;
    }
    void SetUnitConfiguration(std::shared_ptr<configuration::UnitConfiguration> a_configuration) {
        m_unitConfiguration = std::move(a_configuration);
    }

    // The last path the unit moved along; none before its first move.
    [[nodiscard]] const std::optional<map::Path>& CurrentPath() const noexcept {
        return m_currentPath;
    }
    // The slot the unit stands in (it still names the slot the unit died in); none at first,
    // after Reset, or once the slot is gone.
    [[nodiscard]] map::NodeSlot* CurrentSlot() const { return m_currentNodeSlot->Value().Get(); }
    // The node of CurrentSlot; none without a slot.
    [[nodiscard]] map::Node* CurrentNode() const;

    [[nodiscard]] resource::ResourceLinksPtr Resources() const override { return m_resources; }
    [[nodiscard]] const std::vector<crafting::EquipmentPtr>& Equipments() const noexcept {
        return m_equipments;
    }
    // The weapons in mount order (a squad: only its merged weapon).
    [[nodiscard]] const std::vector<crafting::WeaponPtr>& Weapons() const noexcept {
        return m_weapons;
    }
    [[nodiscard]] const std::vector<AbilityPtr>& Abilities() const override { return m_abilities; }
    // The active timed modifiers in the order added.
    [[nodiscard]] const std::vector<crafting::ModifierPtr>& Modifier() const noexcept {
        return m_modifier;
    }

    [[nodiscard]] structure::Key Name() const { return m_name->Value(); }
    // Sets the name; "Name" emits when it changes.
    void SetName(const structure::Key& a_name) { m_name->SetValue(a_name); }
    [[nodiscard]] structure::Key UnitType() const { return m_unitType->Value(); }
    // Action points per round.
    [[nodiscard]] std::int32_t Action() const { return m_action->Value(); }
    // Action points left in the current turn.
    [[nodiscard]] std::int32_t CurrentAction() const noexcept { return m_currentAction; }
    [[nodiscard]] std::int32_t Level() const { return m_level->Value(); }
    // The total armour value.
    [[nodiscard]] std::int32_t Armor() const { return m_armor->Value(); }
    [[nodiscard]] std::int32_t AbilityCount() const { return m_abilityCount->Value(); }

    // True when the total armour is 0 or less.
    [[nodiscard]] bool IsDead() const { return Armor() <= 0; }
    // True when the raw armour is below 0.
    [[nodiscard]] bool HasDamage() const { return m_armor->RawValue() < 0; }
    // The "RadCost" stat at the current level; 0 without it.
    [[nodiscard]] std::int32_t RadCost() const;
    // The per-level stat's value at the level; 0 without it (StatHelper logs its line).
    [[nodiscard]] std::int32_t StatValueInLevel(const structure::Key& a_stat,
                                                std::int32_t a_level) const;

    // False (nothing spent) when fewer than n points are left; else spends them.
    [[nodiscard]] bool PerformAction(std::int32_t a_actions);
    // Refills the points of the turn from "Action".
    void ResetActions();

    // Lowers the raw armour by n (held to the integer range), then runs the death check.
    void AddDamage(std::int32_t a_damage);
    // Raises the raw armour by n, never above 0. No death check.
    void RepairDamage(std::int32_t a_repair);
    // One level up while below Game.Crafting.Constants' MaxLevel; silent otherwise.
    void LevelUp();

    [[nodiscard]] bool SupportsSlot(const crafting::SlotIdPtr& a_slot) const override;
    // A copy of the supported slots, in order.
    [[nodiscard]] std::vector<crafting::SlotIdPtr> SupportedSlots() const override {
        return m_supportedSlots;
    }
    // The equipment mounted in the slot, or none.
    [[nodiscard]] crafting::EquipmentPtr Slot(const crafting::SlotIdPtr& a_slot) const override;
    // Mounts the equipment in the slot, merges its stats, adds a mount extender's slots and
    // makes the unit its owner. False, with a warning, when the unit or the equipment does
    // not offer the slot or the slot is filled, or when the weapon is refused (then the
    // equipment list and the stat sets are as before).
    bool Mount(const crafting::EquipmentPtr& a_equipment,
               const crafting::SlotIdPtr& a_slot) override;
    // Unmounts the slot's content; false, silently, for an empty slot, and with a warning for
    // equipment that is not the slot's content or a removal that fails.
    bool Unmount(const crafting::EquipmentPtr& a_equipment,
                 const crafting::SlotIdPtr& a_slot) override;

    // Appends the ability and owns it; false when an equal ability (same id) is held or the
    // "Ability.Count" limit is reached.
    bool AddAbility(const AbilityPtr& a_ability) override;
    // Clears the abilities, then offers each to AddAbility in order.
    void ReplaceAbilities(const std::vector<AbilityPtr>& a_abilities);

    // Moves along the path into its target slot; false, with an error, when that slot holds
    // a unit (this one included).
    bool Move(const map::Path& a_path);
    // Moves along the two-slot path from the current slot to the slot (without a current
    // slot: the path of that slot alone, which puts the unit there).
    bool Move(map::NodeSlot* a_slot);

    // True when a listed modifier has the id.
    [[nodiscard]] bool HasModifier(const structure::Key& a_id) const;
    // Appends the modifier, puts its weapon stat set on every weapon and its generic stat set
    // on the unit, then runs the death check.
    void AddModifier(const crafting::ModifierPtr& a_modifier);
    // Counts every modifier one round down, last to first, and removes those depleted with
    // their stat sets, then runs the death check.
    void DepleteModifier();

    // Back to the unbuilt state for pool reuse: level 1, no damage, no points, no node slot
    // (the slot is not freed), every modifier depleted and removed. Equipment, weapons,
    // abilities, name, faction, configuration, path and the "Died" connections stay.
    void Reset();
    // Takes the id of a new build: a unit handed out again from the pool is the unit the
    // faction's counter names, never the one it was first made as. The weapons whose ids are
    // made from the unit's take the new one too (reidentifyWeapons). Views bound to the unit
    // keep what they read of the old id until they are bound again.
    void Reidentify(const structure::Key& a_id);

protected:
    // Gives the weapons whose ids are made from the unit's id the unit's id now; the plain
    // unit has none (a mounted weapon's id names its equipment and slot).
    virtual void reidentifyWeapons() {}
    // Takes a mounted weapon; the plain unit lists it. False refuses the mount.
    virtual bool mountWeapon(const crafting::WeaponPtr& a_weapon);
    // Gives back an unmounted weapon; false when it was not taken.
    virtual bool removeWeapon(const crafting::WeaponPtr& a_weapon);

    [[nodiscard]] std::vector<crafting::WeaponPtr>& weapons() noexcept { return m_weapons; }

private:
    using SlotEntry = std::pair<crafting::SlotIdPtr, crafting::EquipmentPtr>;

    // When the total armour is 0 or less: frees the slot while it holds this unit, then
    // emits "Died" (again on every later check).
    void deathCheck();
    // Frees the current slot when it holds this unit.
    void freeCurrentSlot();
    void removeModifierSets(crafting::Modifier& a_modifier);
    [[nodiscard]] std::vector<SlotEntry>::const_iterator findSlot(
        const crafting::SlotIdPtr& a_slot) const;

    std::weak_ptr<unit::Faction> m_faction;
    std::shared_ptr<configuration::UnitConfiguration> m_unitConfiguration;
    std::optional<map::Path> m_currentPath;
    std::shared_ptr<NodeSlotProperty> m_currentNodeSlot;
    std::vector<crafting::SlotIdPtr> m_supportedSlots;
    std::vector<SlotEntry> m_slots;  // in the order the slots were filled
    resource::ResourceLinksPtr m_resources;
    std::vector<crafting::EquipmentPtr> m_equipments;
    std::vector<crafting::WeaponPtr> m_weapons;
    std::vector<AbilityPtr> m_abilities;
    std::vector<crafting::ModifierPtr> m_modifier;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_unitType;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_name;
    std::shared_ptr<basic::SignalizingProperty<std::int32_t>> m_action;
    std::int32_t m_currentAction = 0;
    std::shared_ptr<basic::SignalizingProperty<std::int32_t>> m_level;
    std::shared_ptr<stats::StatInt> m_armor;
    std::shared_ptr<stats::StatInt> m_abilityCount;
    basic::Signal m_onDied;
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Actor, "KEL.Lib.Game.Unit.Actor")
