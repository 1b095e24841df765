/*
 * Keeps named, typed configurations in a table by filling four SQL templates with the table's
 * names once and running them by key later. The constructor registers the statements under names
 * built from the table key, and each operation looks its statement up by that same name. Read
 * rebuilds a type key and an auto key per row, while Write and Delete go the other way and use a
 * key's hash as the row id. Insert leaves the id to the database and hands it back.
 */
#include "data/db/generic/ConfigurationDB.h"

#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlTemplate.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"
#include "data/db/generic/TableSupport.h"

namespace kel::db::generic {
namespace {

using detail::KeyColumns;
using structure::Key;

constexpr const char* kRead =
    "SELECT {T}.{I} AS '{I}', {T}.{N} AS '{N}', {Y}.Hash AS '{Y}.Hash', {Y}.Name AS "
    "'{Y}.Name' FROM {Y}, {T} WHERE {T}.{Y} = {Y}.Hash;";
constexpr const char* kWrite =
    "INSERT OR REPLACE INTO {T} ( {I}, {N}, {Y} ) VALUES ( @{I}, @{N}, @{Y} );";
// The id column is left out on purpose, so that the database numbers the row; kWrite binds it and
// can therefore replace an existing row.
constexpr const char* kInsert = "INSERT INTO {T} ( {N}, {Y} ) VALUES ( @{N}, @{Y} );";
constexpr const char* kDelete = "DELETE FROM {T} WHERE {I} = @{I};";

}  // namespace

ConfigurationDB::ConfigurationDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table,
                                 Key a_configKey, Key a_configName, Key a_configType)
    : m_db(std::move(a_db)),
      m_configTable(std::move(a_table)),
      m_configKey(std::move(a_configKey)),
      m_configName(std::move(a_configName)),
      m_configType(std::move(a_configType)) {
    // The names are set before the identifier check, so after an early return they exist but no
    // statement is registered under them.
    const auto& operation = Keys::Operation();
    m_readKey = m_configTable + operation.ReadAll;
    m_writeKey = m_configTable + operation.Write;
    m_writeNewKey = m_configTable + operation.Insert;
    m_deleteKey = m_configTable + operation.Delete;

    const auto table = SqlIdentifier::From(m_configTable);
    const auto id = SqlIdentifier::From(m_configKey);
    const auto name = SqlIdentifier::From(m_configName);
    const auto type = SqlIdentifier::From(m_configType);
    if (!table || !id || !name || !type) {
        return;
    }
    const std::initializer_list<SqlTemplate::Slot> slots = {
        {"T", *table}, {"I", *id}, {"N", *name}, {"Y", *type}};
    (void)m_db->PrepareQuery(m_readKey, SqlTemplate::Fill(kRead, slots));
    (void)m_db->PrepareQuery(m_writeKey, SqlTemplate::Fill(kWrite, slots));
    (void)m_db->PrepareQuery(m_writeNewKey, SqlTemplate::Fill(kInsert, slots));
    (void)m_db->PrepareQuery(m_deleteKey, SqlTemplate::Fill(kDelete, slots));
}

std::vector<Configuration> ConfigurationDB::Read() {
    const KeyColumns type(m_configType);
    PropertyList expected{MakeProperty<std::int64_t>(m_configKey, 0),
                          MakeProperty<std::string>(m_configName, "")};
    type.Expect(expected);
    std::vector<Configuration> configurations;
    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(m_readKey, {}, expected);
    configurations.reserve(result->Results().size());
    for (const PropertyList& row : result->Results()) {
        // The type key is rebuilt first because AutoKey needs it below. The std::move in the same
        // call only passes a reference; the key is moved when the Configuration is built, after
        // AutoKey has returned.
        Key typeKey = type.Of(row);
        const auto name = exension::PropertyHelper::FindProperty<std::string>(m_configName, row);
        configurations.emplace_back(detail::AutoKey(m_configKey, typeKey, row),
                                    name != nullptr ? name->Value() : std::string(),
                                    std::move(typeKey));
    }
    return configurations;
}

void ConfigurationDB::Write(const Key& a_key, const std::string& a_name, const Key& a_type) {
    const OpenScope scope(*m_db);
    (void)m_db->Insert(m_writeKey, {MakeProperty<std::int64_t>(m_configKey, StoredHash(a_key)),
                                    MakeProperty<std::string>(m_configName, a_name),
                                    MakeProperty<std::int64_t>(m_configType, StoredHash(a_type))});
}

std::int64_t ConfigurationDB::Insert(const std::string& a_name, const Key& a_type) {
    const OpenScope scope(*m_db);
    return m_db
        ->Insert(m_writeNewKey, {MakeProperty<std::string>(m_configName, a_name),
                                 MakeProperty<std::int64_t>(m_configType, StoredHash(a_type))})
        ->InsertId();
}

// A key with hash 7 removes the row with id 7; the key's name plays no part.
void ConfigurationDB::Delete(const Key& a_key) {
    const OpenScope scope(*m_db);
    (void)m_db->Delete(m_deleteKey, {MakeProperty<std::int64_t>(m_configKey, StoredHash(a_key))});
}

}  // namespace kel::db::generic
