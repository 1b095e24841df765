/*
 * Builds the one weapon a squad fights with and keeps it in step with the squad. The constructor
 * creates it and puts it in the inherited weapon list; from then on mounting and removing only
 * change the stat sets merged into it, never the list. The squad's name and id reach it
 * separately, the name through a signal connection and the id through an override.
 */
#include "battlefield/game/unit/MultiActor.h"

#include <memory>
#include <utility>

#include "battlefield/game/crafting/BasicRequirement.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/StatInt.h"

namespace kel::game::unit {

using structure::Key;

namespace {

// The merged weapon's equipment configuration: the squad's id as id and equipment key, its
// full path as name, no parts.
std::shared_ptr<crafting::EquipmentConfiguration> MergedConfiguration(const Key& a_squad) {
    return std::make_shared<crafting::EquipmentConfiguration>(a_squad, a_squad, a_squad.FullPath());
}

}  // namespace

MultiActor::MultiActor(Key a_id, const Key& a_unitType,
                       const std::vector<crafting::SlotIdPtr>& a_supportedSlots,
                       resource::ResourceLinksPtr a_resources)
    : Actor(std::move(a_id), a_unitType, a_supportedSlots, std::move(a_resources)) {
    m_mergedWeapon = basic::KObject::Make<crafting::Weapon>(
        Id(), std::vector<crafting::SlotIdPtr>{}, MergedConfiguration(Id()),
        basic::KObject::Make<resource::ResourceLinks>(Id()),
        basic::KObject::Make<crafting::BasicRequirement>(false));
    m_mergedWeapon->SetName(Name());
    // The name set above is the one at construction; this connection carries later renames over.
    Connect(this, crafting::Keys::Stat().Name,
            basic::SlotDelegate::Member<&MultiActor::onNameChangedSlot>(this));
    // Starting at 0 as a maximum, ranges of 3 and 5 merge to 5 and not to 8.
    m_mergedWeapon->AddStat(std::make_shared<stats::StatIntMax>(crafting::Keys::Stat().Range, 0));
    weapons().push_back(m_mergedWeapon);
}

bool MultiActor::mountWeapon(const crafting::WeaponPtr& a_weapon) {
    return m_mergedWeapon->AddStatSet(a_weapon);
}

bool MultiActor::removeWeapon(const crafting::WeaponPtr& a_weapon) {
    return m_mergedWeapon->RemoveStatSet(a_weapon);
}

void MultiActor::reidentifyWeapons() {
    m_mergedWeapon->Reidentify(Id());
    // The configuration is built from the squad's id, so a new id calls for a new configuration.
    m_mergedWeapon->SetConfiguration(MergedConfiguration(Id()));
}

void MultiActor::onNameChangedSlot(const basic::BasicSignalParameterPtr&) {
    m_mergedWeapon->SetName(Name());
}

}  // namespace kel::game::unit
