/*
 * Keeps a unit's state in stats and properties and changes it through mounting, modifiers, damage
 * and movement. Equipment and modifiers act by merging stat sets, so the total armour can fall
 * without a hit; AddDamage, AddModifier and DepleteModifier therefore all end in deathCheck. A
 * mount is recorded in the equipment list, the slot list and, for a weapon, through mountWeapon,
 * and Unmount takes back the same records. Move keeps the unit's slot reference and the slot's
 * occupant in step.
 */
#include "battlefield/game/unit/Actor.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/SaturatedSum.h"
#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"

namespace kel::game::unit {

using crafting::EquipmentPtr;
using crafting::SlotIdPtr;
using crafting::WeaponPtr;
using detail::SaturatedSum;
using structure::Key;

namespace {

// The last part of the object's dotted type name ("Actor", "MultiActor").
std::string ShortTypeName(const Actor& a_actor) {
    // typeid of a reference to a polymorphic object yields the dynamic type, so a derived unit
    // logs under its own name.
    const std::string name = TypeFullName(typeid(a_actor));
    // In "KEL.Lib.Game.Unit.Actor" the last dot is at index 17, which leaves "Actor"; a name
    // without a dot is returned whole.
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos ? name.substr(dot + 1) : name;
}

// Compares addresses, not ids, and takes out at most one entry.
template <class T>
bool EraseFirst(std::vector<std::shared_ptr<T>>& a_list, const T* a_entry) {
    const auto found = std::find_if(
        a_list.begin(), a_list.end(),
        [a_entry](const std::shared_ptr<T>& a_held) { return a_held.get() == a_entry; });
    if (found == a_list.end()) {
        return false;
    }
    a_list.erase(found);
    return true;
}

}  // namespace

Actor::Actor(Key a_id, const Key& a_unitType, const std::vector<SlotIdPtr>& a_supportedSlots,
             resource::ResourceLinksPtr a_resources)
    : StatComponent(std::move(a_id)),
      m_currentNodeSlot(std::make_shared<NodeSlotProperty>(map::Keys::Type().NodeSlot,
                                                           platform::Ref<map::NodeSlot>(), this)),
      m_supportedSlots(a_supportedSlots),
      m_resources(std::move(a_resources)),
      m_onDied(this) {
    const crafting::Keys::StatKeys& stat = crafting::Keys::Stat();
    m_unitType = std::make_shared<basic::SignalizingProperty<Key>>(crafting::Keys::Type().UnitType,
                                                                   a_unitType, this);
    AddProperty(m_unitType);
    m_name = std::make_shared<basic::SignalizingProperty<Key>>(stat.Name, Key::Null(), this);
    AddProperty(m_name);
    // The raw value starts at 0, so IsDead is true until a stat set brings armour.
    m_armor = std::make_shared<stats::StatInt>(stat.Armor, 0, this);
    AddStat(m_armor);
    // This is the limit that AddAbility checks, not a count of held abilities: while it is 0,
    // every ability is refused.
    m_abilityCount = std::make_shared<stats::StatInt>(stat.AbilityCount, 0, this);
    AddStat(m_abilityCount);
    m_level = std::make_shared<basic::SignalizingProperty<std::int32_t>>(stat.Level, 1, this);
    AddProperty(m_level);
    m_action = std::make_shared<basic::SignalizingProperty<std::int32_t>>(stat.Action, 0, this);
    AddProperty(m_action);
    AddProperty(m_currentNodeSlot);
    AddStat(std::make_shared<stats::StatIntMax>(stat.Range, 0, this));
    addSignal(Keys::States().Died, m_onDied);
}

map::Node* Actor::CurrentNode() const {
    const map::NodeSlot* slot = CurrentSlot();
    return slot != nullptr ? slot->Parent() : nullptr;
}

std::int32_t Actor::RadCost() const {
    return StatValueInLevel(crafting::Keys::Stat().RadCost, Level());
}

std::int32_t Actor::StatValueInLevel(const Key& a_stat, std::int32_t a_level) const {
    return crafting::StatHelper::StatValueInLevel(*this, a_stat, a_level);
}

bool Actor::PerformAction(std::int32_t a_actions) {
    // Calculated in 64 bits so that the subtraction cannot overflow. With 2 points left, a cost of
    // 3 gives -1 and is refused, while a cost of 2 gives 0 and is paid.
    const std::int64_t left = std::int64_t{m_currentAction} - a_actions;
    if (left < 0) {
        return false;
    }
    m_currentAction = SaturatedSum(left, 0);
    return true;
}

void Actor::ResetActions() {
    // Overwrites instead of adding, so points left over from the last turn are not carried along.
    m_currentAction = Action();
}

void Actor::AddDamage(std::int32_t a_damage) {
    // With 10 merged armour and a raw value of 0, 4 damage gives raw -4 and total 6; 6 more gives
    // total 0, which is death. The damage is widened before it is negated because the lowest
    // 32-bit integer has no positive counterpart in 32 bits.
    m_armor->SetValue(SaturatedSum(m_armor->RawValue(), -std::int64_t{a_damage}));
    deathCheck();
}

void Actor::RepairDamage(std::int32_t a_repair) {
    // The cap keeps repair from adding armour beyond the merged amount: raw -4 repaired by 10
    // becomes 0, not 6.
    m_armor->SetValue(std::min(SaturatedSum(m_armor->RawValue(), a_repair), 0));
}

void Actor::LevelUp() {
    if (Level() < crafting::Constants::MaxLevel()) {
        m_level->SetValue(Level() + 1);
    }
}

void Actor::deathCheck() {
    if (!IsDead()) {
        return;
    }
    // A slot of "Died" may drop the last reference to this unit (its faction lets it go).
    const std::shared_ptr<basic::KObject> self = Self();
    // Freed before the signal goes out, so that slots of "Died" find the place already given up.
    freeCurrentSlot();
    m_onDied.Emit();
}

void Actor::freeCurrentSlot() {
    map::NodeSlot* slot = CurrentSlot();
    // A dead unit still names its last slot, which another unit may hold by now; the occupant test
    // keeps that one in place.
    if (slot != nullptr && slot->Actor().get() == this) {
        slot->Free();
    }
}

bool Actor::SupportsSlot(const SlotIdPtr& a_slot) const {
    return crafting::ContainsSlot(m_supportedSlots, a_slot);
}

std::vector<Actor::SlotEntry>::const_iterator Actor::findSlot(const SlotIdPtr& a_slot) const {
    return std::find_if(m_slots.begin(), m_slots.end(), [&a_slot](const SlotEntry& a_entry) {
        // Unmount uses the same comparison for the supported slots, so both agree on which slot
        // ids are equal.
        return basic::IncrementalId::AreEqual(a_entry.first.get(), a_slot.get());
    });
}

EquipmentPtr Actor::Slot(const SlotIdPtr& a_slot) const {
    const auto found = findSlot(a_slot);
    return found != m_slots.end() ? found->second : nullptr;
}

bool Actor::Mount(const EquipmentPtr& a_equipment, const SlotIdPtr& a_slot) {
    // These tests come before the first change, so a refusal here leaves nothing to undo. The null
    // test must stay ahead of the call on the equipment.
    if (a_equipment == nullptr || !SupportsSlot(a_slot) || !a_equipment->SupportsSlot(a_slot) ||
        Slot(a_slot) != nullptr) {
        debug::Logger::Warning(Id(),
                               Format(" Actor {0} equipment cannot be added; Slot not supported or "
                                      "Requirements not fullfilled",
                                      Id()));
        return false;
    }
    m_equipments.push_back(a_equipment);
    // A set equal to a member (same id) is not added; only an added set is taken out again.
    const bool statsAdded = AddStatSet(a_equipment);
    if (const auto weapon = std::dynamic_pointer_cast<crafting::Weapon>(a_equipment)) {
        // mountWeapon is virtual and a derived unit may refuse the weapon. The slot list, the
        // supported slots and the owner are still untouched here, so only the list entry and the
        // stat set have to be taken back.
        if (!mountWeapon(weapon)) {
            debug::Logger::Warning(ShortTypeName(*this),
                                   Format("Actor {0} cannot mount weapon {1}", Id(), weapon->Id()));
            (void)EraseFirst(m_equipments, a_equipment.get());
            if (statsAdded) {
                (void)RemoveStatSet(a_equipment);
            }
            return false;
        }
    }
    // Extra slots are appended even when the unit already offers an equal one: own {A} and extra
    // {A, B} give {A, A, B}. Unmount relies on these duplicates to leave the unit's own slot in
    // place.
    if (const auto* extender = dynamic_cast<const crafting::IMountExtender*>(a_equipment.get())) {
        const std::vector<SlotIdPtr> extra = extender->SupportedSlots();
        m_supportedSlots.insert(m_supportedSlots.end(), extra.begin(), extra.end());
    }
    a_equipment->Owned(this);
    m_slots.emplace_back(a_slot, a_equipment);
    emitChangedSignal();
    return true;
}

bool Actor::Unmount(const EquipmentPtr& a_equipment, const SlotIdPtr& a_slot) {
    // The iterator is used again for the erase below, so m_slots must not change in between.
    const auto found = findSlot(a_slot);
    if (found == m_slots.end()) {
        return false;
    }
    const auto warn = [this, &a_equipment] {
        debug::Logger::Warning(Id(), Format("Actor {0} Equipment {1} cannot be removed", Id(),
                                            a_equipment != nullptr ? a_equipment->Id() : Key()));
        return false;
    };
    if (found->second != a_equipment) {
        return warn();
    }
    // Each later removal stands on the left of &&, so it runs even when an earlier one has failed;
    // with the operands swapped it would be skipped.
    bool removed = RemoveStatSet(a_equipment);
    removed = EraseFirst(m_equipments, a_equipment.get()) && removed;
    if (const auto weapon = std::dynamic_pointer_cast<crafting::Weapon>(a_equipment)) {
        removed = removeWeapon(weapon) && removed;
    }
    if (!removed) {
        return warn();
    }
    a_equipment->Owned(nullptr);
    m_slots.erase(found);
    if (const auto* extender = dynamic_cast<const crafting::IMountExtender*>(a_equipment.get())) {
        // Takes out one equal entry for each extra slot: {A, A, B} less A and B leaves {A}, the
        // slot the unit offered before the mount.
        for (const SlotIdPtr& slot : extender->SupportedSlots()) {
            const auto own = std::find_if(
                m_supportedSlots.begin(), m_supportedSlots.end(), [&slot](const SlotIdPtr& a_held) {
                    return basic::IncrementalId::AreEqual(a_held.get(), slot.get());
                });
            if (own != m_supportedSlots.end()) {
                m_supportedSlots.erase(own);
            }
        }
    }
    emitChangedSignal();
    return true;
}

// An override needs a matching removeWeapon, because Unmount reports failure when that returns
// false.
bool Actor::mountWeapon(const WeaponPtr& a_weapon) {
    m_weapons.push_back(a_weapon);
    return true;
}

bool Actor::removeWeapon(const WeaponPtr& a_weapon) {
    return EraseFirst(m_weapons, a_weapon.get());
}

bool Actor::AddAbility(const AbilityPtr& a_ability) {
    // The size is cast to a signed type so that a negative limit refuses everything; in an
    // unsigned comparison it would turn into a huge one. With a limit of 2, the third ability
    // fails as 2 >= 2.
    if (a_ability == nullptr ||
        std::any_of(
            m_abilities.begin(), m_abilities.end(),
            [&a_ability](const AbilityPtr& a_held) { return a_held->Equals(a_ability.get()); }) ||
        static_cast<std::int64_t>(m_abilities.size()) >= AbilityCount()) {
        return false;
    }
    m_abilities.push_back(a_ability);
    a_ability->Own(SelfAs<Actor>());
    return true;
}

void Actor::ReplaceAbilities(const std::vector<AbilityPtr>& a_abilities) {
    // Clearing first makes room under the limit and lets a new ability reuse an old id. With a
    // limit of 2 and three different abilities, the first two are kept.
    m_abilities.clear();
    for (const AbilityPtr& ability : a_abilities) {
        (void)AddAbility(ability);
    }
}

bool Actor::Move(const map::Path& a_path) {
    map::NodeSlot* target = a_path.Target();
    if (target == nullptr || target->Occupied()) {
        debug::Logger::Error(Id(), Format("Actor {0} can not occupy node slot {1}; it is not free",
                                          Id(), target != nullptr ? target->Id() : Key()));
        return false;
    }
    // Must run before the property changes, because freeCurrentSlot finds the old slot through it;
    // afterwards it would look at the target and leave the old slot occupied.
    freeCurrentSlot();
    m_currentPath = a_path;
    m_currentNodeSlot->SetValue(platform::Ref<map::NodeSlot>(target));
    target->Occupy(SelfAs<Actor>());
    return true;
}

bool Actor::Move(map::NodeSlot* a_slot) {
    map::NodeSlot* current = CurrentSlot();
    // Make may yield no path, which ends in false; otherwise the overload for paths does the move,
    // with its test for a free target.
    const std::optional<map::Path> path =
        current != nullptr ? map::Path::Make(current, a_slot)
                           : map::Path::Make(std::vector<map::NodeSlot*>{a_slot});
    return path.has_value() && Move(*path);
}

bool Actor::HasModifier(const Key& a_id) const {
    return std::any_of(
        m_modifier.begin(), m_modifier.end(),
        [&a_id](const crafting::ModifierPtr& a_modifier) { return a_modifier->Id() == a_id; });
}

void Actor::AddModifier(const crafting::ModifierPtr& a_modifier) {
    if (a_modifier == nullptr) {
        return;
    }
    m_modifier.push_back(a_modifier);
    for (const WeaponPtr& weapon : m_weapons) {
        (void)weapon->AddStatSet(a_modifier->WeaponStatSet());
    }
    (void)AddStatSet(a_modifier->GenericStatSet());
    // The generic set can lower the total armour, so a modifier may kill without damage: 5 merged
    // armour and a set of -5 make 0.
    deathCheck();
}

void Actor::removeModifierSets(crafting::Modifier& a_modifier) {
    // A weapon mounted after the modifier was added need not hold its set, so the results are
    // ignored.
    for (const WeaponPtr& weapon : m_weapons) {
        (void)weapon->RemoveStatSet(a_modifier.WeaponStatSet());
    }
    (void)RemoveStatSet(a_modifier.GenericStatSet());
}

void Actor::DepleteModifier() {
    // The test reads i before lowering it: size 3 visits 2, 1 and 0. Going backwards, an erase at
    // i shifts only entries that have had their turn.
    for (std::size_t i = m_modifier.size(); i-- > 0;) {
        if (i >= m_modifier.size()) {
            continue;  // a slot of an earlier modifier's "Completed" shortened the list
        }
        // Holds its own reference, so the modifier outlives its removal from the list and can
        // still name its stat sets.
        const crafting::ModifierPtr modifier = m_modifier[i];
        modifier->NextRound();
        // NextRound may have led to changes in the list, so the position is checked again;
        // otherwise the erase could hit another modifier.
        if (modifier->Depleted() && i < m_modifier.size() && m_modifier[i] == modifier) {
            m_modifier.erase(m_modifier.begin() + static_cast<std::ptrdiff_t>(i));
            removeModifierSets(*modifier);
        }
    }
    // Losing a set that raised the armour can kill: raw -4 with 10 merged is 6, and without a
    // modifier's 7 it is -1.
    deathCheck();
}

void Actor::Reidentify(const structure::Key& a_id) {
    // The component's "Id" is read-only to outsiders; its owner stores the new key raw.
    if (const basic::IPropertyPtr id = Property(mvc::KComponent::k_Keys().Id)) {
        (void)id->RawTrySetValue(kel::Box(a_id));
    }
    m_type.reset();  // a type description names its object
    // Has to follow the id change, since overrides build the weapon ids from the unit's current
    // id.
    reidentifyWeapons();
}

void Actor::Reset() {
    m_level->SetValue(1);
    m_armor->SetValue(0);
    m_currentAction = 0;
    m_currentNodeSlot->SetValue(platform::Ref<map::NodeSlot>());
    // The list is emptied before any modifier is depleted, so code that runs during Deplete finds
    // none listed. The clear is needed because a moved-from vector has unspecified contents.
    const std::vector<crafting::ModifierPtr> modifiers = std::move(m_modifier);
    m_modifier.clear();
    for (const crafting::ModifierPtr& modifier : modifiers) {
        modifier->Deplete();
        // No death check follows, so the armour lost here does not emit "Died" for a unit on its
        // way back to the pool.
        removeModifierSets(*modifier);
    }
}

}  // namespace kel::game::unit
