/*
 * Reads an entry table as (entry key, type key) pairs and shapes them either as one type per entry
 * or as a list of types per entry. The list reads pass through rows(), which opens the database,
 * rebuilds the keys and closes it again before readAll or readMultiple fills its map. ReadSingle
 * instead asks the database for one row and returns its two keys directly. Keys are bound as their
 * stored hashes on the way in and rebuilt from hash and name columns on the way out.
 */
#include "data/db/generic/EntryDB.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlTemplate.h"
#include "data/db/generic/Keys.h"
#include "data/db/generic/TableSupport.h"

namespace kel::db::generic {
namespace {

using detail::KeyColumns;
using structure::Key;

constexpr const char* kTag = "EntryDB";

// Both key tables are joined, so an entry row is returned only when its entry hash is in K and its
// type hash is in Y.
constexpr const char* kReadAll =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {Y}.Hash AS '{Y}.Hash', "
    "{Y}.Name AS '{Y}.Name' FROM {K}, {Y}, {T} WHERE {T}.{K} = {K}.Hash AND {T}.{Y} = "
    "{Y}.Hash;";
// Serves ReadSingle and ReadSelective. The parameter @IdKey must keep the spelling of the key
// Keys::Resource().IdKey, under which both methods pass the hash.
constexpr const char* kReadSingle =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {Y}.Hash AS '{Y}.Hash', "
    "{Y}.Name AS '{Y}.Name' FROM {K}, {Y}, {T} WHERE {T}.{K} = {K}.Hash AND {T}.{Y} = "
    "{Y}.Hash AND {K}.Hash = @IdKey;";
constexpr const char* kWrite = "INSERT OR REPLACE INTO {T} ( {K}, {Y} ) VALUES ( @{K}, @{Y} );";
constexpr const char* kDelete = "DELETE FROM {T} WHERE {K} = @{K};";

}  // namespace

EntryDB::EntryDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table, Key a_entryKey,
                 Key a_entryType)
    : m_db(std::move(a_db)),
      m_entryTable(std::move(a_table)),
      m_entryKey(std::move(a_entryKey)),
      m_entryType(std::move(a_entryType)) {
    const auto& operation = Keys::Operation();
    // The key column is part of the prefix, so two objects that read one table through different
    // key columns register their statements under different names.
    const Key prefix = m_entryTable + m_entryKey;
    m_readKey = prefix + operation.ReadAll;
    m_readSingleKey = prefix + operation.Read;
    m_writeKey = prefix + operation.Write;
    m_deleteKey = prefix + operation.Delete;

    const auto table = SqlIdentifier::From(m_entryTable);
    const auto entry = SqlIdentifier::From(m_entryKey);
    const auto type = SqlIdentifier::From(m_entryType);
    if (!table || !entry || !type) {
        return;
    }
    // The list is a named variable, so its backing array lives until the constructor ends and
    // serves all four Fill calls.
    const std::initializer_list<SqlTemplate::Slot> slots = {
        {"T", *table}, {"K", *entry}, {"Y", *type}};
    (void)m_db->PrepareQuery(m_readKey, SqlTemplate::Fill(kReadAll, slots));
    (void)m_db->PrepareQuery(m_readSingleKey, SqlTemplate::Fill(kReadSingle, slots));
    (void)m_db->PrepareQuery(m_writeKey, SqlTemplate::Fill(kWrite, slots));
    (void)m_db->PrepareQuery(m_deleteKey, SqlTemplate::Fill(kDelete, slots));
}

std::vector<std::pair<Key, Key>> EntryDB::rows(const Key& a_queryId, const PropertyList& a_params) {
    const KeyColumns entry(m_entryKey);
    const KeyColumns type(m_entryType);
    PropertyList expected;
    entry.Expect(expected);
    type.Expect(expected);
    std::vector<std::pair<Key, Key>> rows;
    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(a_queryId, a_params, expected);
    // Only a missing entry key drops a row. The type key is passed on as it was rebuilt, without a
    // check of its own.
    for (const PropertyList& row : result->Results()) {
        Key entryKey = entry.Of(row);
        if (!entryKey.HasValue()) {
            debug::Logger::Error(
                kTag, Format("EntryDB for {0} skips a row without an entry key", m_entryTable));
            continue;
        }
        rows.emplace_back(std::move(entryKey), type.Of(row));
    }
    return rows;
}

// TryAdd refuses a key that is already in the map, so the rows (A, X) and (A, Y) give A with X and
// one logged error.
OrderedKeyMap<Key> EntryDB::readAll(const Key& a_queryId) {
    OrderedKeyMap<Key> entries;
    for (auto& [entry, type] : rows(a_queryId, {})) {
        if (!entries.TryAdd(entry, type)) {
            debug::Logger::Error(kTag, Format("EntryDB for {0} has a second row for {1}; the "
                                              "first is kept",
                                              m_entryTable, entry));
        }
    }
    return entries;
}

// Every type of an entry is kept: the rows (A, X), (B, Z) and (A, Y) give A with X and Y, then B
// with Z. The types are moved out of the temporary row list, which lives until the loop ends.
OrderedKeyMap<std::vector<Key>> EntryDB::readMultiple(const Key& a_queryId,
                                                      const PropertyList& a_params) {
    OrderedKeyMap<std::vector<Key>> entries;
    for (auto& [entry, type] : rows(a_queryId, a_params)) {
        entries.FindOrAdd(entry).push_back(std::move(type));
    }
    return entries;
}

OrderedKeyMap<Key> EntryDB::ReadAll() {
    return readAll(m_readKey);
}

OrderedKeyMap<std::vector<Key>> EntryDB::ReadMultiple() {
    return readMultiple(m_readKey, {});
}

std::pair<Key, Key> EntryDB::ReadSingle(const Key& a_id) {
    const KeyColumns entry(m_entryKey);
    const KeyColumns type(m_entryType);
    PropertyList expected;
    entry.Expect(expected);
    type.Expect(expected);
    const OpenScope scope(*m_db);
    // The result is declared after the scope and so is destroyed before the scope ends; both keys
    // are rebuilt while it is still there.
    const auto result = m_db->Read(
        m_readSingleKey, {MakeProperty<std::int64_t>(Keys::Resource().IdKey, StoredHash(a_id))},
        expected);
    return {entry.Of(result->Result()), type.Of(result->Result())};
}

std::vector<Key> EntryDB::ReadSelective(const Key& a_id) {
    auto entries = readMultiple(
        m_readSingleKey, {MakeProperty<std::int64_t>(Keys::Resource().IdKey, StoredHash(a_id))});
    // The statement already filters by the id, so the map holds at most that entry's group. The
    // explicit std::move is needed because the list is reached through a pointer and would
    // otherwise be copied.
    if (std::vector<Key>* types = entries.Find(a_id)) {
        return std::move(*types);
    }
    debug::Logger::Error(kTag, Format("EntryDB for {0} and id {1}", m_entryTable, a_id));
    return {};
}

std::int64_t EntryDB::Write(const Key& a_entry, const Key& a_type) {
    const OpenScope scope(*m_db);
    // The insert id is taken before the scope ends, as the return value is built before the locals
    // are destroyed.
    return m_db
        ->Insert(m_writeKey, {MakeProperty<std::int64_t>(m_entryKey, StoredHash(a_entry)),
                              MakeProperty<std::int64_t>(m_entryType, StoredHash(a_type))})
        ->InsertId();
}

void EntryDB::Delete(const Key& a_entry) {
    const OpenScope scope(*m_db);
    (void)m_db->Delete(m_deleteKey, {MakeProperty<std::int64_t>(m_entryKey, StoredHash(a_entry))});
}

}  // namespace kel::db::generic
