#pragma once
// UnitConfigurationDB: the unit designs of one configuration table, in memory and in the
// player's database. A configuration table T ("UnitConfiguration", "DefaultUnitConfiguration")
// has one row per design (UnitConfigurationKey INTEGER PRIMARY KEY, UnitConfigurationName,
// UnitTypeKey); the child tables "UnitMount" (UnitConfigurationKey, SlotKey, EquipmentKey) and
// "UnitAbility" (UnitConfigurationKey, AbilityConfigurationId) are shared by every
// configuration table of the database and keyed by the design's key alone. Keys are stored
// as their unsigned hashes; keys read back are hash-only keys (empty name, stored hash).
//
// Child rows are written in the order of the design's slots and abilities and read back in
// the order they were written (rowid order). A new design's key is the next key free in T,
// in every other configuration table given at construction, in both child tables and, when
// the database has it, in the deck entry table "DeckUnit", so a new design never takes over
// another table's child rows nor the deck entries of a deleted design: 1 + the highest key
// used, or, once 2^32-1 is used, the lowest key free. A stored key that is no key hash (below
// 1, above 2^32-1) is passed over with the row-reading warning. A write or delete runs in
// one transaction: on any failure it is rolled back, an error is logged and memory is left as it
// was.
//
// Statements are registered under the ids of Configuration.Keys joined with T (the child
// statements under their bare ids, so every store of the database shares them). Main thread
// only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/SlotMap.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/mvc/ListModel.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::configuration {

class UnitConfigurationDB {
public:
    // The list models the designs refer to: resource links of units, equipment and
    // abilities; an entry's category is the unit type, equipment or ability key.
    using ResourceLinksModel = mvc::ListModel<resource::ResourceLinksPtr>;
    using ResourceLinksModelPtr = std::shared_ptr<const ResourceLinksModel>;
    using ConfigurationMap = db::generic::OrderedKeyMap<UnitConfigurationPtr>;

    // The store's own designs, the only kind it updates in place.
    class WritableUnitConfiguration : public UnitConfiguration {
    public:
        using UnitConfiguration::UnitConfiguration;

        // Replaces the name, the equipment, the abilities and their cells (id and type stay).
        void SetData(std::string a_configName, EquipmentTableIdMap a_equipmentTableIds,
                     EquipmentIds a_equipmentsIds, std::vector<structure::Key> a_abilityIds,
                     std::vector<mvc::TableIdPtr> a_abilityTableIds);
    };

    // Registers the statements and reads every design of the table (inside one Open and
    // Close). `a_otherTables` are the other configuration tables of the database, whose
    // designs share the child tables: their keys are never given to a new design here, and a
    // key present in both tables is logged.
    UnitConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                        ResourceLinksModelPtr a_unitModel, ResourceLinksModelPtr a_equipmentModel,
                        ResourceLinksModelPtr a_abilityModel, structure::Key a_tableName,
                        std::vector<structure::Key> a_otherTables = {});
    UnitConfigurationDB(const UnitConfigurationDB&) = delete;
    UnitConfigurationDB& operator=(const UnitConfigurationDB&) = delete;

    // The designs in memory, in the order they were read or first written.
    [[nodiscard]] const ConfigurationMap& UnitConfigurations() const noexcept {
        return m_unitConfigurations;
    }
    // The configuration table's name.
    [[nodiscard]] const structure::Key& TableName() const noexcept {
        return m_unitConfigurationTableName;
    }

    // Stores the design: a design whose ConfigId is held is rewritten (its row, and its
    // child rows replaced), any other one is inserted under the next free key, which then
    // becomes its ConfigId. Gives the design in memory; none, with an error and nothing
    // changed (in memory, in the database or in the argument), when a step fails.
    [[nodiscard]] UnitConfigurationPtr WriteConfiguration(DBInsertUnitConfiguration& a_config);
    // Forgets the design and deletes its row and its child rows; false, with an error and
    // nothing changed, when a step fails.
    [[nodiscard]] bool DeleteConfiguration(const structure::Key& a_configId);

    // A design built in memory and stored nowhere (a design another player sent): its id is
    // named by the name and carries the key's hash; the unit type and the cells are those of
    // the list-model entries (an entry missing is logged and left out).
    [[nodiscard]] UnitConfigurationPtr CreateUnitConfiguration(
        const structure::Key& a_unitType,
        const AbstractUnitConfiguration::EquipmentIds& a_equipmentIds,
        const std::vector<structure::Key>& a_abilityIds, const std::string& a_name,
        const structure::Key& a_configKey) const;

private:
    struct StoredConfiguration;

    using StoredConfigurations = db::generic::OrderedKeyMap<StoredConfiguration>;

    void prepareStatements();
    // The three reads; a statement that is not registered is logged and reads nothing.
    StoredConfigurations readConfigurations();
    void readMounts(StoredConfigurations& a_read);
    void readAbilities(StoredConfigurations& a_read);
    void logSharedKeys();
    // Adds the design under the id, or updates the held writable one; none for a held design
    // of another kind.
    UnitConfigurationPtr insertOrUpdate(
        const structure::Key& a_id, const structure::Key& a_unitType,
        const AbstractUnitConfiguration::EquipmentIds& a_equipmentIds,
        const std::vector<structure::Key>& a_abilityIds, const std::string& a_name);
    // The database steps of a write; the key the design is stored under, none when a step
    // failed (the caller's transaction then rolls back).
    std::optional<structure::Key> writeRows(const AbstractUnitConfiguration& a_config,
                                            bool a_known);
    std::optional<structure::Key> nextFreeKey();
    bool writeChildRows(const structure::Key& a_key, const AbstractUnitConfiguration& a_config);
    bool deleteChildRows(const structure::Key& a_key);

    UnitConfiguration::EquipmentTableIdMap equipmentTableIds(
        const structure::Key& a_unitType,
        const AbstractUnitConfiguration::EquipmentIds& a_equipmentIds) const;
    std::vector<mvc::TableIdPtr> abilityTableIds(
        const structure::Key& a_unitType, const std::vector<structure::Key>& a_abilityIds) const;

    ConfigurationMap m_unitConfigurations;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    ResourceLinksModelPtr m_unitModel;
    ResourceLinksModelPtr m_equipmentModel;
    ResourceLinksModelPtr m_abilityModel;
    structure::Key m_insertQueryId;
    structure::Key m_overwriteQueryId;
    structure::Key m_deleteQueryId;
    structure::Key m_insertSlotsQueryId;
    structure::Key m_deleteSlotsQueryId;
    structure::Key m_insertAbilityQueryId;
    structure::Key m_deleteAbilityQueryId;
    structure::Key m_unitConfigurationTableName;
    std::vector<structure::Key> m_otherTableNames;
    structure::Key m_readQueryId;
    structure::Key m_readSlotsQueryId;
    structure::Key m_readAbilitiesQueryId;
    structure::Key m_nextFreeKeyQueryId;
    structure::Key m_nextFreeKeyWithDecksQueryId;
    structure::Key m_unusableKeysQueryId;
    structure::Key m_unusableKeysWithDecksQueryId;
    structure::Key m_deckUnitTableQueryId;
    std::vector<structure::Key> m_sharedKeysQueryIds;
};

using UnitConfigurationDBPtr = std::shared_ptr<UnitConfigurationDB>;

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::UnitConfigurationDB,
              "KEL.Lib.Game.Configuration.UnitConfigurationDB")
