#pragma once
// AbstractUnitConfiguration: the player's design of one unit: its id, its name, its unit
// type, the equipment chosen for each slot (the equipment's category key, in the order the
// slots were filled) and the ability configuration ids, in order. A plain object, shared by
// the stores, the decks and the units built from it.

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/SlotMap.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {

class AbstractUnitConfiguration {
public:
    using EquipmentIds = SlotMap<structure::Key>;

    virtual ~AbstractUnitConfiguration() = default;

    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const std::string& ConfigName() const noexcept { return m_configName; }
    [[nodiscard]] const structure::Key& UnitTypeId() const noexcept { return m_unitTypeId; }
    // The equipment's category key per slot, in the order the slots were filled.
    [[nodiscard]] const EquipmentIds& EquipmentsIds() const noexcept { return m_equipmentsIds; }
    // The ability configuration ids, in order.
    [[nodiscard]] const std::vector<structure::Key>& AbilityIds() const noexcept {
        return m_abilityIds;
    }

protected:
    AbstractUnitConfiguration(structure::Key a_configId, std::string a_configName,
                              structure::Key a_unitTypeId, EquipmentIds a_equipmentsIds,
                              std::vector<structure::Key> a_abilityIds)
        : m_configId(std::move(a_configId)),
          m_configName(std::move(a_configName)),
          m_unitTypeId(std::move(a_unitTypeId)),
          m_equipmentsIds(std::move(a_equipmentsIds)),
          m_abilityIds(std::move(a_abilityIds)) {}
    AbstractUnitConfiguration(const AbstractUnitConfiguration&) = default;
    AbstractUnitConfiguration& operator=(const AbstractUnitConfiguration&) = default;

    void setConfigId(structure::Key a_configId) { m_configId = std::move(a_configId); }
    void setConfigName(std::string a_configName) { m_configName = std::move(a_configName); }
    void setEquipment(EquipmentIds a_equipmentsIds, std::vector<structure::Key> a_abilityIds) {
        m_equipmentsIds = std::move(a_equipmentsIds);
        m_abilityIds = std::move(a_abilityIds);
    }

private:
    structure::Key m_configId;
    std::string m_configName;
    structure::Key m_unitTypeId;
    EquipmentIds m_equipmentsIds;
    std::vector<structure::Key> m_abilityIds;
};

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::AbstractUnitConfiguration,
              "KEL.Lib.Game.Configuration.AbstractUnitConfiguration")
