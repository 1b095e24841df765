/*
 * Turns a unit configuration into an actor by driving the configurator it holds: the unit is
 * loaded first, because equipment is mounted into whatever is Current.
 */
#include "battlefield/game/unit/UnitConfigurationLoader.h"

#include <utility>

namespace kel::game::unit {

UnitConfigurationLoader::UnitConfigurationLoader(UnitConfiguratorPtr a_unitConfigurator)
    : m_unitConfigurator(std::move(a_unitConfigurator)) {}

ActorPtr UnitConfigurationLoader::Load(const structure::Key& a_uniqueId,
                                       const configuration::UnitConfigurationPtr& a_configuration) {
    // Both null tests must stay ahead of LoadUnit, which is called through one pointer with an id
    // read from the other.
    if (m_unitConfigurator == nullptr || a_configuration == nullptr ||
        !m_unitConfigurator->LoadUnit(a_uniqueId, a_configuration->UnitTableId())) {
        return nullptr;
    }
    for (const auto& [slot, tableId] : a_configuration->EquipmentTableIds()) {
        (void)m_unitConfigurator->MountEquipment(slot, tableId);
    }
    return m_unitConfigurator->Current();
}

}  // namespace kel::game::unit
