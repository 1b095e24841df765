#pragma once
// UnitSetLoader: starts a new unit on the unit crafting screen from the default design of its
// unit type: the configurator's Current becomes that design's unit, every slot mounted and
// confirmed, as a new design (not tagged with the default design's id, so saving it writes a
// design of the player's own).

#include <memory>

#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace vandrel::crafting {

class UnitSetLoader {
public:
    UnitSetLoader(kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
                  std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
                  std::shared_ptr<kel::game::configuration::UnitConfigurationDB>
                      a_defaultUnitConfigurationDB);

    // Builds the unit `a_unitId` in the configurator from the first default design of the unit
    // type `a_setId`; without one, the persister's error "Configuration for {0} not found" and
    // nothing is built.
    void LoadDefaultSet(const kel::structure::Key& a_unitId, const kel::structure::Key& a_setId);

private:
    kel::game::unit::UnitConfigurationPersister m_unitConfigurationPersister;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitSetLoader, "KEL.Game.Vandrel.Crafting.UnitSetLoader")
