/*
 * Compares an actor with a unit configuration and duplicates actors. The comparison runs from the
 * configuration id over the slots to the abilities and stops at the first difference. Copying goes
 * through the constructor and Mount, so the copy has slots of its own while the equipment in them
 * is shared with the source.
 */
#include "battlefield/game/unit/UnitConfigurationHelper.h"

#include <algorithm>

#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "core/basic/KObject.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::unit {

using structure::Key;

bool UnitConfigurationHelper::Equals(const ActorPtr& a_actor,
                                     const configuration::UnitConfigurationPtr& a_configuration) {
    if (a_actor == nullptr || a_configuration == nullptr) {
        return false;
    }
    const Key configId = UnitConfigurationPersister::ConfigurationIdOf(*a_actor);
    // HasValue is asked first so that an actor without a configuration id cannot match through two
    // empty ids.
    if (!configId.HasValue() || !(configId == a_configuration->ConfigId())) {
        return false;
    }
    for (const crafting::SlotIdPtr& slot : a_actor->SupportedSlots()) {
        const crafting::EquipmentPtr mounted = a_actor->Slot(slot);
        const Key* configured = a_configuration->EquipmentsIds().Find(slot);
        if (configured == nullptr) {
            if (mounted != nullptr) {
                return false;
            }
            continue;
        }
        if (mounted == nullptr) {
            return false;
        }
        const resource::ResourceLinksPtr links = mounted->Resources();
        // Without a category there is no key to compare, so such a piece counts as fitting
        // whatever key is configured.
        if (links == nullptr || !links->Category().HasValue()) {
            continue;
        }
        if (!configured->HasValue() || !(links->Category() == *configured)) {
            return false;
        }
    }
    const auto& abilities = a_actor->Abilities();
    const auto& listed = a_configuration->AbilityIds();
    // Order does not matter: {A, B} matches {B, A}. The size test catches {A} against {A, B},
    // which the search alone would let through.
    return abilities.size() == listed.size() &&
           std::all_of(abilities.begin(), abilities.end(), [&listed](const AbilityPtr& a_ability) {
               return std::find(listed.begin(), listed.end(), a_ability->Id()) != listed.end();
           });
}

ActorPtr UnitConfigurationHelper::CopyActor(const ActorPtr& a_actor) {
    if (a_actor == nullptr) {
        return nullptr;
    }
    const auto copy = basic::KObject::Make<Actor>(a_actor->Id(), a_actor->UnitType(),
                                                  a_actor->SupportedSlots(), a_actor->Resources());
    copy->SetUnitConfiguration(a_actor->UnitConfiguration());
    for (const crafting::SlotIdPtr& slot : a_actor->SupportedSlots()) {
        if (const crafting::EquipmentPtr equipment = a_actor->Slot(slot)) {
            (void)copy->Mount(equipment, slot);
        }
    }
    return copy;
}

}  // namespace kel::game::unit
