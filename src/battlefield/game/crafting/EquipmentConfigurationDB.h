#pragma once
// EquipmentConfigurationDB: the reader of the stored equipment configurations of the content
// database: the table "EquipmentConfiguration" (id "EquipmentConfigurationId", name
// "EquipmentConfigurationName", equipment "EquipmentKey") and its part rows in
// "EquipmentPart" (configuration "EquipmentConfigurationId", part "PartKey", slot "SlotKey"),
// read once, at construction, through the generic tables.
//
// Every configuration read is a default configuration, named by the translation of its
// equipment key in the translation namespace "Equipment" (so it needs a running engine);
// EquipmentConfigurations holds the same objects. A part row of a slot its configuration has
// already is logged and left out (the first stays); a database that cannot be read is logged
// and leaves both lists empty.

#include <memory>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "core/basic/TypeName.h"
#include "data/db/generic/AutoIdPairDB.h"
#include "data/db/generic/ConfigurationDB.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::game::crafting {

class EquipmentConfigurationDB {
public:
    explicit EquipmentConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db);

    [[nodiscard]] const std::vector<EquipmentConfigurationPtr>& EquipmentConfigurations()
        const noexcept {
        return m_equipmentConfigurations;
    }
    [[nodiscard]] const std::vector<EquipmentConfigurationPtr>& DefaultEquipmentConfigurations()
        const noexcept {
        return m_defaultEquipmentConfigurations;
    }

private:
    void read();

    std::vector<EquipmentConfigurationPtr> m_equipmentConfigurations;
    std::vector<EquipmentConfigurationPtr> m_defaultEquipmentConfigurations;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    db::generic::ConfigurationDB m_configuration;
    db::generic::AutoIdPairDB m_equipmentParts;
};

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::EquipmentConfigurationDB,
              "KEL.Lib.Game.Crafting.EquipmentConfigurationDB")
