#pragma once
// EquipmentConfiguration: one stored arrangement of an equipment: its id (the row's auto key),
// the equipment it configures, a display name and which part sits in which slot (slot key ->
// part key, in the order the slots were stored). A reference type, shared by its store and
// the equipment made from it.

#include <memory>
#include <string>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace kel::game::crafting {

class EquipmentConfiguration {
public:
    using PartMap = db::generic::OrderedKeyMap<structure::Key>;

    EquipmentConfiguration(structure::Key a_configId, structure::Key a_equipmentKey,
                           std::string a_name, PartMap a_parts = {})
        : m_configId(std::move(a_configId)),
          m_equipmentKey(std::move(a_equipmentKey)),
          m_name(std::move(a_name)),
          m_parts(std::move(a_parts)) {}

    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const structure::Key& EquipmentKey() const noexcept { return m_equipmentKey; }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    // Slot key -> part key.
    [[nodiscard]] const PartMap& Parts() const noexcept { return m_parts; }

private:
    structure::Key m_configId;
    structure::Key m_equipmentKey;
    std::string m_name;
    PartMap m_parts;
};

using EquipmentConfigurationPtr = std::shared_ptr<EquipmentConfiguration>;

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::EquipmentConfiguration,
              "KEL.Lib.Game.Crafting.EquipmentConfiguration")
