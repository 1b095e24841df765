#pragma once
// DBInsertUnitConfiguration: a unit design to be written by UnitConfigurationDB. It starts
// as a new design (ConfigId = Key::Null()); SetConfigId marks it as the stored design of
// that id, and a successful write of a new design gives it its stored key.

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {

class DBInsertUnitConfiguration : public AbstractUnitConfiguration {
public:
    DBInsertUnitConfiguration(std::string a_configName, structure::Key a_unitTypeId,
                              EquipmentIds a_equipmentsIds,
                              std::vector<structure::Key> a_abilityIds)
        : AbstractUnitConfiguration(structure::Key::Null(), std::move(a_configName),
                                    std::move(a_unitTypeId), std::move(a_equipmentsIds),
                                    std::move(a_abilityIds)) {}

    // Marks the design as the stored one of the id.
    void SetConfigId(structure::Key a_configId) { setConfigId(std::move(a_configId)); }
};

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::DBInsertUnitConfiguration,
              "KEL.Lib.Game.Configuration.DBInsertUnitConfiguration")
