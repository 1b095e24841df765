#pragma once
// SerializedUnitConfiguration: the form in which a unit design travels to the other player
// inside a serialized deck: its id, name and unit type, the mounted equipment as two
// parallel arrays (index i of both describes one slot, in the slots' order) and the ability
// ids in order. A value on the serializer's allow-list (tag 0x06; the layout is in
// docs/DESIGN.md, "Serialized values").

#include <cstddef>
#include <string>
#include <vector>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {

// The bounds a serialized configuration keeps to, in writing and in reading.
struct SerializedConfigurationLimits {
    static constexpr std::size_t kMaxNameBytes = 1024;
    static constexpr std::size_t kMaxFieldNameBytes = 64;
    static constexpr std::size_t kMaxFields = 16;
    static constexpr std::size_t kMaxUnitConfigurations = 256;
    static constexpr std::size_t kMaxSlots = 64;
    static constexpr std::size_t kMaxAbilities = 64;
};

class SerializedUnitConfiguration {
public:
    SerializedUnitConfiguration(structure::Key a_configId, std::string a_configName,
                                structure::Key a_unitTypeId,
                                std::vector<structure::Key> a_equipmentSlotIds,
                                std::vector<structure::Key> a_equipmentIds,
                                std::vector<structure::Key> a_abilityIds);
    // The serialized form of the design.
    explicit SerializedUnitConfiguration(const AbstractUnitConfiguration& a_configuration);

    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const std::string& ConfigName() const noexcept { return m_configName; }
    [[nodiscard]] const structure::Key& UnitTypeId() const noexcept { return m_unitTypeId; }
    [[nodiscard]] const std::vector<structure::Key>& EquipmentSlotIds() const noexcept {
        return m_equipmentSlotIds;
    }
    [[nodiscard]] const std::vector<structure::Key>& EquipmentIds() const noexcept {
        return m_equipmentIds;
    }
    [[nodiscard]] const std::vector<structure::Key>& AbilityIds() const noexcept {
        return m_abilityIds;
    }

    // Equal when every field is equal (keys by key equality).
    friend bool operator==(const SerializedUnitConfiguration&,
                           const SerializedUnitConfiguration&) = default;

private:
    structure::Key m_configId;
    std::string m_configName;
    structure::Key m_unitTypeId;
    std::vector<structure::Key> m_equipmentSlotIds;
    std::vector<structure::Key> m_equipmentIds;
    std::vector<structure::Key> m_abilityIds;
};

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::SerializedUnitConfiguration,
              "KEL.Lib.Game.Configuration.SerializedUnitConfiguration")
