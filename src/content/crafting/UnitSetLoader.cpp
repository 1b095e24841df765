/*
 * Builds a persister from the configurator, the unit loader and the default designs, and uses it
 * to load a default design into the configurator.
 */
#include "content/crafting/UnitSetLoader.h"

#include <utility>

namespace vandrel::crafting {

UnitSetLoader::UnitSetLoader(
    kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
    std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
    std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_defaultUnitConfigurationDB)
    : m_unitConfigurationPersister(std::move(a_unitConfigurator), std::move(a_unitLoader),
                                   std::move(a_defaultUnitConfigurationDB)) {}

// The persister's result is dropped; the unit that was built is found in the configurator.
void UnitSetLoader::LoadDefaultSet(const kel::structure::Key& a_unitId,
                                   const kel::structure::Key& a_setId) {
    (void)m_unitConfigurationPersister.Load(a_unitId, a_setId, true);
}

}  // namespace vandrel::crafting
