/*
 * Moves actors between the configurator and the configuration store. Saving collects the actor's
 * equipment categories and ability ids into one insert and writes it; loading picks a stored
 * configuration and has the configurator build the unit first and its slots after that. Both
 * directions meet in the configuration id, which the actor carries in its configuration object or
 * in a tag property, and which decides whether the next save rewrites or inserts.
 */
#include "battlefield/game/unit/UnitConfigurationPersister.h"

#include <utility>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/Keys.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::unit {

using configuration::UnitConfigurationPtr;
using structure::Key;

namespace {

// Tag and ConfigurationIdOf both take the property key from here, so what one writes the other
// finds.
const Key& TagKey() {
    return configuration::Keys::Column().UnitConfigurationKey;
}

}  // namespace

UnitConfigurationPersister::UnitConfigurationPersister(
    UnitConfiguratorPtr a_unitConfigurator, std::shared_ptr<UnitLoader> a_unitLoader,
    std::shared_ptr<configuration::UnitConfigurationDB> a_unitConfigurationDB)
    : m_unitConfigurator(std::move(a_unitConfigurator)),
      m_unitLoader(std::move(a_unitLoader)),
      m_unitConfigurationDB(std::move(a_unitConfigurationDB)) {}

Key UnitConfigurationPersister::ConfigurationIdOf(const Actor& a_actor) {
    // The configuration object wins over the tag, so once Save has set the written configuration,
    // a tag still on the actor no longer decides.
    if (a_actor.UnitConfiguration() != nullptr) {
        return a_actor.UnitConfiguration()->ConfigId();
    }
    if (a_actor.HasProperty(TagKey())) {
        if (const auto tag = basic::TypedProperty<Key>(a_actor.Property(TagKey()))) {
            return tag->Value();
        }
    }
    return Key();
}

void UnitConfigurationPersister::Tag(Actor& a_actor, const Key& a_configId) {
    // A tag that is already there gets the new value in place. A property under this key that does
    // not hold a Key is removed first, to make room for a proper tag.
    if (a_actor.HasProperty(TagKey())) {
        if (const auto tag = basic::TypedProperty<Key>(a_actor.Property(TagKey()))) {
            tag->SetValue(a_configId);
            return;
        }
        (void)a_actor.RemoveProperty(TagKey());
    }
    (void)a_actor.AddProperty(std::make_shared<basic::Property<Key>>(TagKey(), a_configId));
}

UnitConfigurationPtr UnitConfigurationPersister::Save(const ActorPtr& a_actor,
                                                      const std::string& a_name) {
    if (a_actor == nullptr || m_unitConfigurationDB == nullptr) {
        return nullptr;
    }
    // Read before the write: SetUnitConfiguration below changes what ConfigurationIdOf returns,
    // and the tagging step needs to know whether the actor had an id beforehand.
    const Key configId = ConfigurationIdOf(*a_actor);
    configuration::AbstractUnitConfiguration::EquipmentIds equipmentIds;
    for (const crafting::SlotIdPtr& slot : a_actor->SupportedSlots()) {
        const crafting::EquipmentPtr equipment = a_actor->Slot(slot);
        if (equipment == nullptr) {
            continue;
        }
        const resource::ResourceLinksPtr links = equipment->Resources();
        // A piece without links still gets an entry, with an empty key, so the configuration tells
        // an occupied slot from an empty one, which has no entry.
        equipmentIds.Set(slot, links != nullptr ? links->Category() : Key());
    }
    std::vector<Key> abilityIds;
    for (const AbilityPtr& ability : a_actor->Abilities()) {
        abilityIds.push_back(ability->Id());
    }
    configuration::DBInsertUnitConfiguration insert(a_name, a_actor->UnitType(),
                                                    std::move(equipmentIds), std::move(abilityIds));
    if (configId.HasValue()) {
        insert.SetConfigId(configId);
    }
    const UnitConfigurationPtr written = m_unitConfigurationDB->WriteConfiguration(insert);
    if (written == nullptr) {
        return nullptr;
    }
    // Reached only after a successful write, so a failed save leaves the actor's configuration and
    // tag as they were.
    a_actor->SetUnitConfiguration(written);
    if (!configId.HasValue()) {
        Tag(*a_actor, written->ConfigId());
    }
    if (m_unitLoader != nullptr) {
        (void)m_unitLoader->DeleteTemplate(written->ConfigId());
    }
    return written;
}

ActorPtr UnitConfigurationPersister::Load(const Key& a_unitId, const Key& a_unitType,
                                          bool a_newConfiguration) {
    UnitConfigurationPtr configuration;
    if (m_unitConfigurationDB != nullptr) {
        for (const auto& [id, stored] : m_unitConfigurationDB->UnitConfigurations()) {
            // The first match in the store's order wins; further configurations of the same unit
            // type are not considered.
            if (stored->UnitTypeId() == a_unitType) {
                configuration = stored;
                break;
            }
        }
    }
    if (configuration == nullptr) {
        debug::Logger::Error("UnitConfigurationPersister",
                             Format("Configuration for {0} not found", a_unitId));
        return nullptr;
    }
    if (m_unitConfigurator == nullptr ||
        !m_unitConfigurator->LoadUnit(a_unitId, configuration->UnitTableId())) {
        return nullptr;
    }
    for (const auto& [slot, tableId] : configuration->EquipmentTableIds()) {
        (void)m_unitConfigurator->MountEquipment(slot, tableId);
        // Confirming after mounting makes the loaded piece the slot's save point, so a later
        // restore returns to it.
        m_unitConfigurator->ConfirmSlot(slot);
    }
    const ActorPtr current = m_unitConfigurator->Current();
    // Left untagged, an actor that holds no configuration either has an empty id, and its next
    // Save inserts a new configuration instead of rewriting this one.
    if (!a_newConfiguration && current != nullptr) {
        Tag(*current, configuration->ConfigId());
    }
    return current;
}

}  // namespace kel::game::unit
