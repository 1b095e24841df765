/*
 * Holds unit designs in memory and keeps them in step with a design table and two child tables,
 * for slots and abilities, that several stores of one database can share. The constructor
 * registers the statements, reads the design rows, attaches the child rows to them and builds the
 * objects with their list-model cells. A write or delete runs in one transaction and touches the
 * held designs after the commit, so a failure leaves memory as it was. Loading and writing both
 * end in insertOrUpdate, which refreshes a held object or creates one.
 */
#include "battlefield/game/configuration/UnitConfigurationDB.h"

#include <exception>
#include <utility>

#include "battlefield/game/configuration/Keys.h"
#include "battlefield/game/configuration/StoreSupport.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"

namespace kel::game::configuration {
namespace {

using db::MakeProperty;
using db::SqlIdentifier;
using structure::Key;
using EquipmentIds = AbstractUnitConfiguration::EquipmentIds;

constexpr const char* kTag = "UnitConfigurationDB";

// The statements of a table {0} whose first column {1} is the design's key.
constexpr const char* kInsertThree =
    "INSERT INTO {0} ( {1}, {2}, {3} ) VALUES( @{1}, @{2}, @{3} );";
constexpr const char* kInsertTwo = "INSERT INTO {0} ( {1}, {2} ) VALUES( @{1}, @{2} );";
// Used for a design that is already held. REPLACE removes a row that conflicts on a unique key and
// inserts the new one, so the statement also works when the design's row has gone from the table.
constexpr const char* kOverwrite = "REPLACE INTO {0} ( {1}, {2}, {3} ) VALUES( @{1}, @{2}, @{3} );";
constexpr const char* kDelete = "DELETE FROM {0} WHERE {1} = @{1};";
// The alias of a key column ends in ".Hash", and the read methods ask for the column under the
// same joined name. Change both together, or the rows come back without the value.
constexpr const char* kReadConfigurations =
    "SELECT {1} AS '{1}', {2} AS '{2}', {3} AS '{3}.Hash' FROM {0} ORDER BY {1};";
// The rowid order is the order the rows were inserted in, so slots come back in the order they
// were written. It also settles which of two rows for one slot counts as the first.
constexpr const char* kReadSlots =
    "SELECT {1} AS '{1}', {2} AS '{2}.Hash', {3} AS '{3}.Hash' FROM {0} ORDER BY rowid;";
constexpr const char* kReadAbilities =
    "SELECT {1} AS '{1}', {2} AS '{2}.Hash' FROM {0} ORDER BY rowid;";
// The keys of a table {0} whose column {1} is a design's key, as one branch of the keys used.
constexpr const char* kUsedKeys = "SELECT {1} FROM {0}";
// After "WITH used( k ) AS ( <one SELECT per table> ), ": the keys a design can take, integers
// from 1 to 2^32-1 (the rest is no key hash and is passed over).
constexpr const char* kStorableKeys =
    "storable( k ) AS ( SELECT k FROM used WHERE typeof( k ) = 'integer' AND k BETWEEN 1 AND "
    "4294967295 ) ";
// The next free key, named {1}: 1 + the highest storable key, else, once the highest is taken,
// the lowest one that is free; NULL when every key is taken.
constexpr const char* kNextFreeKey =
    "SELECT COALESCE( ( SELECT MAX( k ) + 1 FROM storable HAVING MAX( k ) < 4294967295 ), "
    "( SELECT c FROM ( SELECT 1 AS c UNION ALL SELECT k + 1 FROM storable WHERE k < 4294967295 ) "
    "WHERE c NOT IN ( SELECT k FROM storable ) ORDER BY c LIMIT 1 ) ) AS '{1}';";
// The integer keys used that are no key hash, named {1}.
constexpr const char* kUnusableKeys =
    "SELECT k AS '{1}' FROM used WHERE typeof( k ) = 'integer' AND k NOT BETWEEN 1 AND "
    "4294967295;";
// COUNT gives a row even when no table matches, so an absent table reads as 0 and not as an empty
// result. NOCASE follows SQLite, which ignores case in table names.
constexpr const char* kTableExists =
    "SELECT COUNT(*) AS '{1}' FROM sqlite_master WHERE type = 'table' AND name = '{0}' COLLATE "
    "NOCASE;";
// The join keeps just the keys that occur in both tables, so an empty result means the two tables
// share no design key.
constexpr const char* kSharedKeys =
    "SELECT {0}.{2} AS '{2}' FROM {0} JOIN {1} ON {0}.{2} = {1}.{2};";

// True when the key can be stored and read back (a key of hash 0 reads back as no key).
bool Storable(const Key& a_key) {
    return a_key.Hash() != 0;
}

// The first entry of the model whose category equals the key; none when there is none.
const mvc::ModelEntryPtr<mvc::TableIdPtr, resource::ResourceLinksPtr>* EntryOf(
    const UnitConfigurationDB::ResourceLinksModelPtr& a_model, const Key& a_category) {
    // A store without a model is allowed: each lookup then misses, and the design is built without
    // that model's cells.
    if (a_model == nullptr) {
        return nullptr;
    }
    for (const auto& entry : a_model->Entrys()) {
        // Callers use Value() of the returned entry without a test of their own and rely on this
        // condition. They also use the pointer at once and do not keep it, since it points into
        // the model's entries.
        if (entry != nullptr && entry->Value() != nullptr &&
            entry->Value()->Category() == a_category) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// A design as it is read from the three tables, before it is entered.
struct UnitConfigurationDB::StoredConfiguration {
    std::string name;
    // Carries only the stored hash, with an empty name, until CreateUnitConfiguration swaps it for
    // the category of the matching model entry.
    Key unitType;
    EquipmentIds equipment;
    std::vector<Key> abilities;
};

// Replaces the contents of the existing object, so everyone who shares the pointer sees the new
// name, slots and abilities. The ids and the cells are passed together because the cells are
// derived from the ids; setting one without the other would leave them out of step.
void UnitConfigurationDB::WritableUnitConfiguration::SetData(
    std::string a_configName, EquipmentTableIdMap a_equipmentTableIds, EquipmentIds a_equipmentsIds,
    std::vector<Key> a_abilityIds, std::vector<mvc::TableIdPtr> a_abilityTableIds) {
    setConfigName(std::move(a_configName));
    setEquipment(std::move(a_equipmentsIds), std::move(a_abilityIds));
    setTableIds(std::move(a_equipmentTableIds), std::move(a_abilityTableIds));
}

UnitConfigurationDB::UnitConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                                         ResourceLinksModelPtr a_unitModel,
                                         ResourceLinksModelPtr a_equipmentModel,
                                         ResourceLinksModelPtr a_abilityModel, Key a_tableName,
                                         std::vector<Key> a_otherTables)
    : m_db(std::move(a_db)),
      m_unitModel(std::move(a_unitModel)),
      m_equipmentModel(std::move(a_equipmentModel)),
      m_abilityModel(std::move(a_abilityModel)),
      m_unitConfigurationTableName(std::move(a_tableName)),
      m_otherTableNames(std::move(a_otherTables)) {
    // Comes before the reads, which look up their statements by the ids set here and give up when
    // a statement is not registered.
    prepareStatements();
    const db::OpenScope scope(*m_db);
    if (!scope.Opened()) {
        debug::Logger::Error(kTag, Format("UnitConfigurationDB cannot open {0} to read {1}",
                                          m_db->FileName(), m_unitConfigurationTableName));
        return;
    }
    StoredConfigurations read;
    // The order matters: the child readers attach each row to a design already in the map and pass
    // over rows whose design is not there. Run before readConfigurations, they would find an empty
    // map and drop every slot and ability.
    try {
        read = readConfigurations();
        readMounts(read);
        readAbilities(read);
    } catch (const std::exception& error) {
        // A design read without its child rows would lose them at its next write.
        debug::Logger::Error(kTag, Format("UnitConfigurationDB cannot read {0}, so it holds no "
                                          "configuration: {1}",
                                          m_unitConfigurationTableName, error.what()));
        read.Clear();
    }
    // Has its own try block because the comparison only reports. If it throws, the designs read
    // above are still entered.
    try {
        logSharedKeys();
    } catch (const std::exception& error) {
        debug::Logger::Error(kTag, Format("UnitConfigurationDB cannot compare the keys of {0} with "
                                          "those of the other configuration tables: {1}",
                                          m_unitConfigurationTableName, error.what()));
    }
    // Building the objects waits until all three tables are read, so each object gets its full
    // slots and abilities at once. After a failed read the map is empty and the loop does nothing.
    for (const auto& [key, stored] : read) {
        (void)insertOrUpdate(key, stored.unitType, stored.equipment, stored.abilities, stored.name);
    }
}

// First sets the statement ids, then builds the SQL and registers it. Ids that end in the table
// name keep the stores of one database apart, because their SQL names different design tables. The
// child statements carry no table name in their ids, as their SQL is the same for each store.
void UnitConfigurationDB::prepareStatements() {
    const auto& query = Keys::Query();
    const auto& column = Keys::Column();
    const auto& table = Keys::Table();
    const Key& name = m_unitConfigurationTableName;
    m_insertQueryId = query.InsertQuery + name;
    m_overwriteQueryId = query.OverwriteQuery + name;
    m_deleteQueryId = query.DeleteQuery + name;
    m_insertSlotsQueryId = query.InsertSlotsQueryId;
    m_deleteSlotsQueryId = query.DeleteSlotsQueryId;
    m_insertAbilityQueryId = query.InsertAbilityQueryId;
    m_deleteAbilityQueryId = query.DeleteAbilityQueryId;
    m_readQueryId = column.UnitConfigurationKey + name;
    m_readSlotsQueryId = column.SlotKey + name;
    m_readAbilitiesQueryId = column.AbilityConfigurationId + name;
    m_nextFreeKeyQueryId = query.NextFreeKeyQuery + name;
    m_nextFreeKeyWithDecksQueryId = query.NextFreeKeyWithDecksQuery + name;
    m_unusableKeysQueryId = query.UnusableKeysQuery + name;
    m_unusableKeysWithDecksQueryId = query.UnusableKeysWithDecksQuery + name;
    m_deckUnitTableQueryId = query.DeckUnitTableQuery;
    // The three lists m_sharedKeysQueryIds, m_otherTableNames and the local others run in
    // parallel: index i means the same table in each. An identifier that cannot be made ends the
    // method, so no list can lose an entry and shift the rest.
    m_sharedKeysQueryIds.clear();
    for (const Key& other : m_otherTableNames) {
        m_sharedKeysQueryIds.push_back(query.SharedKeysQuery + name + other);
    }

    // Table and column names cannot be bound as SQL parameters, so they go into the statement text
    // and must first pass as identifiers. The values themselves are bound through the @ names.
    const auto own = SqlIdentifier::From(name);
    const auto key = SqlIdentifier::From(column.UnitConfigurationKey);
    const auto configName = SqlIdentifier::From(column.UnitConfigurationName);
    const auto unitType = SqlIdentifier::From(column.UnitTypeKey);
    const auto slot = SqlIdentifier::From(column.SlotKey);
    const auto equipment = SqlIdentifier::From(column.EquipmentKey);
    const auto ability = SqlIdentifier::From(column.AbilityConfigurationId);
    const auto mounts = SqlIdentifier::From(table.UnitMount);
    const auto abilities = SqlIdentifier::From(table.UnitAbility);
    const auto deckUnits = SqlIdentifier::From(table.DeckUnit);
    std::vector<SqlIdentifier> others;
    for (const Key& other : m_otherTableNames) {
        const auto identifier = SqlIdentifier::From(other);
        if (!identifier) {
            return;  // logged; no statement is registered, so nothing is read or written
        }
        others.push_back(*identifier);
    }
    // The test covers all identifiers before the first registration, so a bad one leaves none of
    // this store's statements registered, not some of them. The read methods then log an error and
    // return without data.
    if (!own || !key || !configName || !unitType || !slot || !equipment || !ability || !mounts ||
        !abilities || !deckUnits) {
        return;
    }
    // The child statements have ids of their own, so the second store of a database finds
    // them registered (its registration is refused) and shares them.
    (void)m_db->PrepareQuery(m_insertQueryId,
                             db::FormatSql(kInsertThree, *own, *key, *configName, *unitType));
    (void)m_db->PrepareQuery(m_overwriteQueryId,
                             db::FormatSql(kOverwrite, *own, *key, *configName, *unitType));
    (void)m_db->PrepareQuery(m_deleteQueryId, db::FormatSql(kDelete, *own, *key));
    (void)m_db->PrepareQuery(m_insertSlotsQueryId,
                             db::FormatSql(kInsertThree, *mounts, *key, *slot, *equipment));
    (void)m_db->PrepareQuery(m_deleteSlotsQueryId, db::FormatSql(kDelete, *mounts, *key));
    (void)m_db->PrepareQuery(m_insertAbilityQueryId,
                             db::FormatSql(kInsertTwo, *abilities, *key, *ability));
    (void)m_db->PrepareQuery(m_deleteAbilityQueryId, db::FormatSql(kDelete, *abilities, *key));
    (void)m_db->PrepareQuery(
        m_readQueryId, db::FormatSql(kReadConfigurations, *own, *key, *configName, *unitType));
    (void)m_db->PrepareQuery(m_readSlotsQueryId,
                             db::FormatSql(kReadSlots, *mounts, *key, *slot, *equipment));
    (void)m_db->PrepareQuery(m_readAbilitiesQueryId,
                             db::FormatSql(kReadAbilities, *abilities, *key, *ability));
    // The keys of every table a new design's key must be free in.
    std::string used = db::FormatSql(kUsedKeys, *own, *key);
    // The child tables count as well as the design tables, so leftover slot or ability rows of a
    // vanished design cannot attach themselves to a new one. UNION ALL keeps duplicates, which
    // change neither the highest key nor the search for a gap.
    for (const SqlIdentifier& other : others) {
        used += " UNION ALL " + db::FormatSql(kUsedKeys, other, *key);
    }
    used += " UNION ALL " + db::FormatSql(kUsedKeys, *mounts, *key);
    used += " UNION ALL " + db::FormatSql(kUsedKeys, *abilities, *key);
    // A deck entry that still names a deleted design must not pass to the next new one.
    const std::string withDecks = used + " UNION ALL " + db::FormatSql(kUsedKeys, *deckUnits, *key);
    // Puts one statement together from the list of used keys, the filter for storable ones and the
    // final SELECT. Each SELECT is registered twice, with and without the deck table, because a
    // statement that names a table the database lacks cannot be prepared.
    const auto prepare = [&](const Key& a_id, const std::string& a_used, const char* a_select) {
        (void)m_db->PrepareQuery(a_id, "WITH used( k ) AS ( " + a_used + " ), " + kStorableKeys +
                                           db::FormatSql(a_select, *own, *key));
    };
    // With keys 3 and 5 in use the result is 6. With no key in use MAX is NULL, the HAVING test
    // fails and the second part gives 1. With 1, 2 and 4294967295 in use the first part gives
    // nothing; the candidates are 1, 2 and 3, and 3 is the lowest one free.
    prepare(m_nextFreeKeyQueryId, used, kNextFreeKey);
    prepare(m_nextFreeKeyWithDecksQueryId, withDecks, kNextFreeKey);
    prepare(m_unusableKeysQueryId, used, kUnusableKeys);
    prepare(m_unusableKeysWithDecksQueryId, withDecks, kUnusableKeys);
    (void)m_db->PrepareQuery(m_deckUnitTableQueryId, db::FormatSql(kTableExists, *deckUnits, *key));
    for (std::size_t i = 0; i < others.size(); ++i) {
        (void)m_db->PrepareQuery(m_sharedKeysQueryIds[i],
                                 db::FormatSql(kSharedKeys, *own, others[i], *key));
    }
}

UnitConfigurationDB::StoredConfigurations UnitConfigurationDB::readConfigurations() {
    StoredConfigurations read;
    if (!m_db->IsQueryPrepared(m_readQueryId)) {
        debug::Logger::Error(
            kTag, "UnitConfigurationDB read configurations query for table can not be added ");
        return read;
    }
    const auto& column = Keys::Column();
    // Must spell the alias of kReadConfigurations, that is the column name with the hash suffix.
    // The design's own key is selected under its plain name and needs no suffix.
    const Key unitTypeHash = column.UnitTypeKey + db::generic::Keys::KeyDB().Hash;
    const auto result =
        m_db->ReadMultiple(m_readQueryId, {},
                           {MakeProperty<std::int64_t>(column.UnitConfigurationKey, 0),
                            MakeProperty<std::string>(column.UnitConfigurationName, ""),
                            MakeProperty<std::int64_t>(unitTypeHash, 0)});
    // A row needs a key, a name and a unit type to become a design. A row that lacks one is
    // skipped after the warning from the reader, and the other rows are still read. Slots and
    // abilities start empty and are filled by the two child readers.
    for (const db::PropertyList& row : result->Results()) {
        const Key key = detail::StoredKeyOf(row, column.UnitConfigurationKey, m_readQueryId);
        const std::optional<std::string> name =
            detail::StoredTextOf(row, column.UnitConfigurationName, m_readQueryId);
        const Key unitType = detail::StoredKeyOf(row, unitTypeHash, m_readQueryId);
        if (!key.HasValue() || !name || !unitType.HasValue()) {
            continue;
        }
        (void)read.TryAdd(key, StoredConfiguration{*name, unitType, {}, {}});
    }
    return read;
}

// Adds the slots to the designs already in a_read. The table holds the rows of other design tables
// too, so the design key of each row decides whether it concerns this store.
void UnitConfigurationDB::readMounts(StoredConfigurations& a_read) {
    if (!m_db->IsQueryPrepared(m_readSlotsQueryId)) {
        debug::Logger::Error(
            kTag, "UnitConfigurationDB read configurations slot query for table can not be added ");
        return;
    }
    const auto& column = Keys::Column();
    const Key& hash = db::generic::Keys::KeyDB().Hash;
    const Key slotHash = column.SlotKey + hash;
    const Key equipmentHash = column.EquipmentKey + hash;
    const auto result = m_db->ReadMultiple(
        m_readSlotsQueryId, {},
        {MakeProperty<std::int64_t>(column.UnitConfigurationKey, 0),
         MakeProperty<std::int64_t>(slotHash, 0), MakeProperty<std::int64_t>(equipmentHash, 0)});
    for (const db::PropertyList& row : result->Results()) {
        const Key key = detail::StoredKeyOf(row, column.UnitConfigurationKey, m_readSlotsQueryId);
        StoredConfiguration* configuration = key.HasValue() ? a_read.Find(key) : nullptr;
        if (configuration == nullptr) {
            continue;  // a row of another table's design, or of none
        }
        const Key slot = detail::StoredKeyOf(row, slotHash, m_readSlotsQueryId);
        Key equipment = detail::StoredKeyOf(row, equipmentHash, m_readSlotsQueryId);
        if (!slot.HasValue() || !equipment.HasValue()) {
            continue;
        }
        // The key from the row has a hash but no name, so the equal key of the model entry takes
        // its place. Equipment without an entry is logged but kept under its hash, so the next
        // write of the design stores it again and does not lose it.
        if (const auto* entry = EntryOf(m_equipmentModel, equipment)) {
            equipment = (*entry)->Value()->Category();
        } else {
            debug::Logger::Error(
                kTag, Format("UnitConfigurationDB read configurations equipment {0} cannot be "
                             "found in model",
                             detail::HashText(equipment)));
        }
        // TryAdd refuses a slot that is already filled. Since the rows come in rowid order, the
        // one inserted first wins, and the message names the design, the table and the slot of the
        // other.
        if (!configuration->equipment.TryAdd(crafting::MakeSlotId(slot), equipment)) {
            debug::Logger::Error(kTag,
                                 Format("UnitConfigurationDB configuration {0} of {1} has a "
                                        "second UnitMount row for slot {2}; the first is kept",
                                        detail::HashText(key), m_unitConfigurationTableName,
                                        detail::HashText(slot)));
        }
    }
}

// Works like readMounts, but an ability may occur more than once and each row is appended, in
// rowid order. The ability model is not asked here; an ability without an entry is reported when
// its cell is looked up.
void UnitConfigurationDB::readAbilities(StoredConfigurations& a_read) {
    if (!m_db->IsQueryPrepared(m_readAbilitiesQueryId)) {
        debug::Logger::Error(
            kTag,
            "UnitConfigurationDB read configurations Ability query for table can not be added ");
        return;
    }
    const auto& column = Keys::Column();
    const Key abilityHash = column.AbilityConfigurationId + db::generic::Keys::KeyDB().Hash;
    const auto result =
        m_db->ReadMultiple(m_readAbilitiesQueryId, {},
                           {MakeProperty<std::int64_t>(column.UnitConfigurationKey, 0),
                            MakeProperty<std::int64_t>(abilityHash, 0)});
    for (const db::PropertyList& row : result->Results()) {
        const Key key =
            detail::StoredKeyOf(row, column.UnitConfigurationKey, m_readAbilitiesQueryId);
        StoredConfiguration* configuration = key.HasValue() ? a_read.Find(key) : nullptr;
        if (configuration == nullptr) {
            continue;
        }
        const Key ability = detail::StoredKeyOf(row, abilityHash, m_readAbilitiesQueryId);
        if (ability.HasValue()) {
            configuration->abilities.push_back(ability);
        }
    }
}

// Looks for design keys that occur both in this table and in one of the others. Since child rows
// carry only the design key, such designs cannot tell their slots and abilities apart. The method
// logs each case and changes no row.
void UnitConfigurationDB::logSharedKeys() {
    const Key& column = Keys::Column().UnitConfigurationKey;
    for (std::size_t i = 0; i < m_sharedKeysQueryIds.size(); ++i) {
        if (!m_db->IsQueryPrepared(m_sharedKeysQueryIds[i])) {
            continue;
        }
        const auto result = m_db->ReadMultiple(m_sharedKeysQueryIds[i], {},
                                               {MakeProperty<std::int64_t>(column, 0)});
        for (const db::PropertyList& row : result->Results()) {
            const Key key = detail::StoredKeyOf(row, column, m_sharedKeysQueryIds[i]);
            if (key.HasValue()) {
                debug::Logger::Error(
                    kTag, Format("UnitConfigurationDB configuration {0} is stored in {1} and in "
                                 "{2}; the UnitMount and UnitAbility rows of {0} belong to both",
                                 detail::HashText(key), m_unitConfigurationTableName,
                                 m_otherTableNames[i]));
            }
        }
    }
}

UnitConfigurationPtr UnitConfigurationDB::insertOrUpdate(const Key& a_id, const Key& a_unitType,
                                                         const EquipmentIds& a_equipmentIds,
                                                         const std::vector<Key>& a_abilityIds,
                                                         const std::string& a_name) {
    // A held design is refreshed in place, so pointers handed out earlier stay valid and show the
    // new data. The cells are looked up again because they follow from the new ids.
    if (UnitConfigurationPtr* held = m_unitConfigurations.Find(a_id)) {
        // Only the store's own class has SetData. For an object of another class the cast gives
        // null and the method returns null without a change; WriteConfiguration makes the same
        // test before it writes any row.
        auto* writable = dynamic_cast<WritableUnitConfiguration*>(held->get());
        if (writable == nullptr) {
            return nullptr;
        }
        writable->SetData(a_name, equipmentTableIds(writable->UnitTypeId(), a_equipmentIds),
                          a_equipmentIds, a_abilityIds,
                          abilityTableIds(writable->UnitTypeId(), a_abilityIds));
        return *held;
    }
    UnitConfigurationPtr configuration =
        CreateUnitConfiguration(a_unitType, a_equipmentIds, a_abilityIds, a_name, a_id);
    (void)m_unitConfigurations.TryAdd(configuration->ConfigId(), configuration);
    return configuration;
}

// Builds the object but does not enter it in the store; insertOrUpdate does that. The method is
// const and touches neither the held designs nor the tables.
UnitConfigurationPtr UnitConfigurationDB::CreateUnitConfiguration(
    const Key& a_unitType, const EquipmentIds& a_equipmentIds, const std::vector<Key>& a_abilityIds,
    const std::string& a_name, const Key& a_configKey) const {
    const auto* unitEntry = EntryOf(m_unitModel, a_unitType);
    // The category of the model entry is preferred because a key read from the table has no name.
    // Without an entry the key passed in is used, so the design still exists, only without a unit
    // cell.
    const Key unitType = unitEntry != nullptr ? (*unitEntry)->Value()->Category() : a_unitType;
    if (unitEntry == nullptr) {
        debug::Logger::Error(kTag, Format("UnitConfigurationDB unit {0} unitEntry can not be "
                                          "found ",
                                          detail::HashText(a_unitType)));
    }
    // The configuration key joins the design's name with the hash from a_configKey: name "Scout"
    // and hash 7 give Key("Scout", 7). The hash is the part the tables store.
    return std::make_shared<WritableUnitConfiguration>(
        Key(a_name, a_configKey.Hash()), a_name, unitType, a_equipmentIds, a_abilityIds,
        unitEntry != nullptr ? (*unitEntry)->ModelId() : nullptr,
        equipmentTableIds(unitType, a_equipmentIds), abilityTableIds(unitType, a_abilityIds));
}

UnitConfiguration::EquipmentTableIdMap UnitConfigurationDB::equipmentTableIds(
    const Key& a_unitType, const EquipmentIds& a_equipmentIds) const {
    UnitConfiguration::EquipmentTableIdMap tableIds;
    for (const auto& [slot, equipment] : a_equipmentIds) {
        // A slot whose equipment has no entry is logged and left out, so the result can hold fewer
        // slots than a_equipmentIds. Look cells up by slot, not by position.
        if (const auto* entry = EntryOf(m_equipmentModel, equipment)) {
            tableIds.Set(slot, (*entry)->ModelId());
        } else {
            debug::Logger::Error(kTag, Format("UnitConfigurationDB unit {0} equipmentEntry for {1} "
                                              "can not be found ",
                                              a_unitType, detail::HashText(equipment)));
        }
    }
    return tableIds;
}

std::vector<mvc::TableIdPtr> UnitConfigurationDB::abilityTableIds(
    const Key& a_unitType, const std::vector<Key>& a_abilityIds) const {
    std::vector<mvc::TableIdPtr> tableIds;
    for (const Key& ability : a_abilityIds) {
        // An ability without an entry leaves no gap. For abilities A, B and C where B has no entry
        // the result holds the cells of A and C, so position 1 is C's cell and not B's.
        if (const auto* entry = EntryOf(m_abilityModel, ability)) {
            tableIds.push_back((*entry)->ModelId());
        } else {
            debug::Logger::Error(kTag, Format("UnitConfigurationDB unit {0} abilityEntry for {1} "
                                              "can not be found ",
                                              a_unitType, detail::HashText(ability)));
        }
    }
    return tableIds;
}

// Checks the design, writes its rows in one transaction and then updates the held object. Returns
// null, after logging the reason, when a check or the transaction fails. For a new design a_config
// receives the key that was chosen.
UnitConfigurationPtr UnitConfigurationDB::WriteConfiguration(DBInsertUnitConfiguration& a_config) {
    // Whether the id is held decides the rest. A held design keeps its key and has its rows
    // replaced; any other design counts as new and gets a fresh key, whatever id it brings.
    const UnitConfigurationPtr* held = m_unitConfigurations.Find(a_config.ConfigId());
    const auto failed = [&](std::string_view a_reason) -> UnitConfigurationPtr {
        debug::Logger::Error(kTag,
                             Format("UnitConfigurationDB cannot write configuration {0} "
                                    "({1}) to {2}; nothing was changed: {3}",
                                    a_config.ConfigName(), detail::HashText(a_config.ConfigId()),
                                    m_unitConfigurationTableName, a_reason));
        return nullptr;
    };
    // Tested before the transaction, because insertOrUpdate would refuse such an object only after
    // the rows had been committed, and table and memory would then differ.
    if (held != nullptr && dynamic_cast<WritableUnitConfiguration*>(held->get()) == nullptr) {
        return failed("the configuration held is not the store's own");
    }
    // One key with hash 0 among the unit type, the slots, the equipment and the abilities stops
    // the whole write. Readers skip rows with such a key, so a stored design would come back
    // incomplete or not at all.
    bool storable = Storable(a_config.UnitTypeId());
    for (const auto& [slot, equipment] : a_config.EquipmentsIds()) {
        storable = storable && Storable(slot->Id()) && Storable(equipment);
    }
    for (const Key& ability : a_config.AbilityIds()) {
        storable = storable && Storable(ability);
    }
    if (!storable) {
        return failed("a key without hash could not be read back");
    }
    // Carries the key out of the steps, which can only return true or false. It has a value
    // whenever the transaction reports success, so the code after the failure test may dereference
    // it.
    std::optional<Key> key;
    const std::optional<std::string> failure = detail::RunInTransaction(*m_db, [&] {
        key = writeRows(a_config, held != nullptr);
        return key.has_value();
    });
    if (failure) {
        return failed(*failure);
    }
    // Set after the commit, so a write that is rolled back does not leave a_config with the key of
    // a design that was never stored.
    if (held == nullptr) {
        a_config.SetConfigId(*key);
    }
    return insertOrUpdate(*key, a_config.UnitTypeId(), a_config.EquipmentsIds(),
                          a_config.AbilityIds(), a_config.ConfigName());
}

// Writes the design row and then its child rows, and returns the key they were written under. It
// opens no transaction itself: an empty result makes the caller's steps fail, and the rollback
// undoes the rows written so far.
std::optional<Key> UnitConfigurationDB::writeRows(const AbstractUnitConfiguration& a_config,
                                                  bool a_known) {
    const auto& column = Keys::Column();
    Key key = a_config.ConfigId();
    if (!a_known) {
        const std::optional<Key> next = nextFreeKey();
        if (!next) {
            return std::nullopt;
        }
        key = *next;
    }
    const db::PropertyList row = {
        MakeProperty<std::int64_t>(column.UnitConfigurationKey, db::StoredHash(key)),
        MakeProperty<std::string>(column.UnitConfigurationName, a_config.ConfigName()),
        MakeProperty<std::int64_t>(column.UnitTypeKey, db::StoredHash(a_config.UnitTypeId()))};
    // The cast gives both branches of the conditional the same pointer type, so that one test
    // below can serve the update and the insert.
    const auto written =
        a_known ? m_db->Update(m_overwriteQueryId, row)
                : std::shared_ptr<db::IKELDatabaseBoolResult>(m_db->Insert(m_insertQueryId, row));
    if (!detail::Ran(*written) || !written->Result()) {
        return std::nullopt;
    }
    // The old child rows go first, or slots and abilities taken out of the design would stay in
    // the tables. A new design skips this step, as its key was chosen to be free in both child
    // tables.
    if (a_known && !deleteChildRows(key)) {
        return std::nullopt;
    }
    if (!writeChildRows(key, a_config)) {
        return std::nullopt;
    }
    return key;
}

// Runs inside the transaction of the write that uses the key. It finds out whether the deck table
// exists, warns about stored keys outside the valid range and then asks for the next key. Empty
// when a statement did not run or no key is left.
std::optional<Key> UnitConfigurationDB::nextFreeKey() {
    const Key& column = Keys::Column().UnitConfigurationKey;
    const auto decks =
        m_db->Read(m_deckUnitTableQueryId, {}, {MakeProperty<std::int64_t>(column, 0)});
    if (!detail::Ran(*decks)) {
        return std::nullopt;
    }
    const auto deckTables =
        db::exension::PropertyHelper::FindProperty<std::int64_t>(column, decks->Result());
    // Selects which variant of the two statements to use. With designs 1 and 2 stored and a deck
    // entry that still names a deleted design 3, the variant with decks gives 4, while the other
    // would give 3 again.
    const bool withDecks = deckTables != nullptr && deckTables->Value() > 0;
    // A stored key that is no key hash belongs to no design a key can name: it is passed over
    // with the row-reading warning, so that one such row does not block every new design.
    const Key& unusableQuery = withDecks ? m_unusableKeysWithDecksQueryId : m_unusableKeysQueryId;
    const auto unusable =
        m_db->ReadMultiple(unusableQuery, {}, {MakeProperty<std::int64_t>(column, 0)});
    if (!detail::Ran(*unusable)) {
        return std::nullopt;
    }
    for (const db::PropertyList& row : unusable->Results()) {
        if (const auto value =
                db::exension::PropertyHelper::FindProperty<std::int64_t>(column, row)) {
            db::WarnNoKeyHash(unusableQuery, column, value->Value());
        }
    }
    const auto result = m_db->Read(withDecks ? m_nextFreeKeyWithDecksQueryId : m_nextFreeKeyQueryId,
                                   {}, {MakeProperty<std::int64_t>(column, 0)});
    if (!detail::Ran(*result)) {
        return std::nullopt;
    }
    const auto next =
        db::exension::PropertyHelper::FindProperty<std::int64_t>(column, result->Result());
    // A NULL result yields no property and so an empty key, which is handled like a value that is
    // no key hash: the error is logged and the write fails.
    const Key key = next != nullptr ? db::KeyFromStored("", next->Value()) : Key();
    if (!key.HasValue()) {
        debug::Logger::Error(kTag, "UnitConfigurationDB has no free configuration key left");
        return std::nullopt;
    }
    return key;
}

// Inserts the slots and then the abilities in the order the design holds them. The reads sort by
// rowid, so this order is what the next load brings back. The first insert that fails ends the
// method, and the caller's rollback removes the earlier ones.
bool UnitConfigurationDB::writeChildRows(const Key& a_key,
                                         const AbstractUnitConfiguration& a_config) {
    const auto& column = Keys::Column();
    const auto configuration =
        MakeProperty<std::int64_t>(column.UnitConfigurationKey, db::StoredHash(a_key));
    for (const auto& [slot, equipment] : a_config.EquipmentsIds()) {
        const auto written = m_db->Insert(
            m_insertSlotsQueryId,
            {configuration, MakeProperty<std::int64_t>(column.SlotKey, db::StoredHash(slot->Id())),
             MakeProperty<std::int64_t>(column.EquipmentKey, db::StoredHash(equipment))});
        if (!detail::Ran(*written) || !written->Result()) {
            return false;
        }
    }
    for (const Key& ability : a_config.AbilityIds()) {
        const auto written = m_db->Insert(
            m_insertAbilityQueryId,
            {configuration,
             MakeProperty<std::int64_t>(column.AbilityConfigurationId, db::StoredHash(ability))});
        if (!detail::Ran(*written) || !written->Result()) {
            return false;
        }
    }
    return true;
}

// Clears the slot and ability rows of one design, both before a rewrite and on deletion. It must
// run inside a transaction: if the second statement fails, the first has already removed its rows
// and only a rollback restores them.
bool UnitConfigurationDB::deleteChildRows(const Key& a_key) {
    const db::PropertyList key = {
        MakeProperty<std::int64_t>(Keys::Column().UnitConfigurationKey, db::StoredHash(a_key))};
    // Removing no row is no failure: a design may have no slot filled and no ability.
    return detail::Ran(*m_db->Delete(m_deleteSlotsQueryId, key)) &&
           detail::Ran(*m_db->Delete(m_deleteAbilityQueryId, key));
}

bool UnitConfigurationDB::DeleteConfiguration(const Key& a_configId) {
    const auto failed = [&](std::string_view a_reason) {
        debug::Logger::Error(
            kTag, Format("UnitConfigurationDB cannot delete configuration {0} "
                         "from {1}; nothing was changed: {2}",
                         detail::HashText(a_configId), m_unitConfigurationTableName, a_reason));
        return false;
    };
    // The design row and its child rows go in one transaction, so no child rows stay behind for a
    // design that is gone. The steps ask only whether each statement ran, so an id without a row
    // also counts as deleted.
    const std::optional<std::string> failure = detail::RunInTransaction(*m_db, [&] {
        return detail::Ran(*m_db->Delete(
                   m_deleteQueryId, {MakeProperty<std::int64_t>(Keys::Column().UnitConfigurationKey,
                                                                db::StoredHash(a_configId))})) &&
               deleteChildRows(a_configId);
    });
    // Returning here keeps the design in memory, in line with its rows, which the rollback has
    // kept. The held object is removed only once the deletion is committed.
    if (failure) {
        return failed(*failure);
    }
    (void)m_unitConfigurations.Remove(a_configId);
    return true;
}

}  // namespace kel::game::configuration
