#pragma once
// UnitConfiguration: a unit design as the stores hold it, with the list-model cells of its
// unit, of each slot's equipment and of each ability (the entries of the unit, equipment and
// ability list models whose category is the key). A slot whose equipment has no entry has no
// cell; so has the unit when its type has none.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "battlefield/game/configuration/SlotMap.h"
#include "core/basic/TypeName.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {

class UnitConfiguration : public AbstractUnitConfiguration {
public:
    using EquipmentTableIdMap = SlotMap<mvc::TableIdPtr>;

    UnitConfiguration(structure::Key a_configId, std::string a_configName,
                      structure::Key a_unitTypeId, EquipmentIds a_equipmentsIds,
                      std::vector<structure::Key> a_abilityIds, mvc::TableIdPtr a_unitTableId,
                      EquipmentTableIdMap a_equipmentTableIds,
                      std::vector<mvc::TableIdPtr> a_abilityTableIds)
        : AbstractUnitConfiguration(std::move(a_configId), std::move(a_configName),
                                    std::move(a_unitTypeId), std::move(a_equipmentsIds),
                                    std::move(a_abilityIds)),
          m_unitTableId(std::move(a_unitTableId)),
          m_equipmentTableIds(std::move(a_equipmentTableIds)),
          m_abilityTableIds(std::move(a_abilityTableIds)) {}

    // The unit's cell in the unit list model; none when the unit type has no entry.
    [[nodiscard]] const mvc::TableIdPtr& UnitTableId() const noexcept { return m_unitTableId; }
    // The equipment's cell in the equipment list model per slot, in the slots' order.
    [[nodiscard]] const EquipmentTableIdMap& EquipmentTableIds() const noexcept {
        return m_equipmentTableIds;
    }
    // The abilities' cells in the ability list model, in the abilities' order.
    [[nodiscard]] const std::vector<mvc::TableIdPtr>& AbilityTableIds() const noexcept {
        return m_abilityTableIds;
    }

protected:
    void setTableIds(EquipmentTableIdMap a_equipmentTableIds,
                     std::vector<mvc::TableIdPtr> a_abilityTableIds) {
        m_equipmentTableIds = std::move(a_equipmentTableIds);
        m_abilityTableIds = std::move(a_abilityTableIds);
    }

private:
    mvc::TableIdPtr m_unitTableId;
    EquipmentTableIdMap m_equipmentTableIds;
    std::vector<mvc::TableIdPtr> m_abilityTableIds;
};

using UnitConfigurationPtr = std::shared_ptr<UnitConfiguration>;

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::UnitConfiguration,
              "KEL.Lib.Game.Configuration.UnitConfiguration")
