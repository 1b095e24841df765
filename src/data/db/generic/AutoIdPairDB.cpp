/*
 * Reads and writes value and type pairs in a table whose id comes from the database, not from the
 * caller. The constructor gives the two select templates to the base and prepares the insert
 * itself; read and Write then refer to statements by query id.
 */
#include "data/db/generic/AutoIdPairDB.h"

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

// {V} and {Y} name both a key table and the column of {T} that holds its hash. With Pairs, Item
// and Kind, the condition is Pairs.Item = Item.Hash and the column comes back as 'Item.Hash',
// which keeps the two Hash columns apart. An entry without a match in both key tables is left out.
constexpr const char* kReadAll =
    "SELECT {T}.{K} AS '{K}', {V}.Hash AS '{V}.Hash', {V}.Name AS '{V}.Name', {Y}.Hash AS "
    "'{Y}.Hash', {Y}.Name AS '{Y}.Name' FROM {V}, {Y}, {T} WHERE {T}.{V} = {V}.Hash AND "
    "{T}.{Y} = {Y}.Hash;";
// An auto table has no key table named after K: its rows of one id are selected by the id.
constexpr const char* kReadSelective =
    "SELECT {T}.{K} AS '{K}', {V}.Hash AS '{V}.Hash', {V}.Name AS '{V}.Name', {Y}.Hash AS "
    "'{Y}.Hash', {Y}.Name AS '{Y}.Name' FROM {V}, {Y}, {T} WHERE {T}.{V} = {V}.Hash AND "
    "{T}.{Y} = {Y}.Hash AND {T}.{K} = @IdKey;";
// {K} is not listed, so the database supplies the id. A row that breaks a unique constraint
// replaces the old one.
constexpr const char* kInsert = "INSERT OR REPLACE INTO {T} ( {V}, {Y} ) VALUES ( @{V}, @{Y} );";

}  // namespace

AutoIdPairDB::AutoIdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table,
                           Key a_entryKey, Key a_entryValue, Key a_entryType)
    : IdPairDB(std::move(a_db), std::move(a_table), std::move(a_entryKey), std::move(a_entryValue),
               std::move(a_entryType), {kReadAll, kReadSelective}) {
    // Built from the members, because the base constructor has already moved the parameters away.
    m_insertAutoKey = m_entryTable + m_entryKey + Keys::Operation().Insert;
    // The identifiers below are dereferenced unchecked, so nothing may be prepared from names that
    // fail this test.
    if (!namesValid()) {
        return;
    }
    const auto table = SqlIdentifier::From(m_entryTable);
    const auto value = SqlIdentifier::From(m_entryValue);
    const auto type = SqlIdentifier::From(m_entryType);
    (void)m_db->PrepareQuery(
        m_insertAutoKey, SqlTemplate::Fill(kInsert, {{"T", *table}, {"V", *value}, {"Y", *type}}));
}

std::vector<IdPair> AutoIdPairDB::read(const Key& a_queryId, const PropertyList& a_params) {
    const KeyColumns value(m_entryValue);
    const KeyColumns type(m_entryType);
    PropertyList expected{MakeProperty<std::int64_t>(m_entryKey, 0)};
    value.Expect(expected);
    type.Expect(expected);
    std::vector<IdPair> pairs;
    // Lives until the function returns, so it covers the walk over the rows as well as the query.
    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(a_queryId, a_params, expected);
    pairs.reserve(result->Results().size());
    for (const PropertyList& row : result->Results()) {
        Key typeKey = type.Of(row);
        // The type key is used twice. Moving it in the same call works because std::move is only a
        // cast and AutoKey has finished before the pair is built.
        pairs.emplace_back(detail::AutoKey(m_entryKey, typeKey, row), value.Of(row),
                           std::move(typeKey));
    }
    return pairs;
}

// Gives the new row's id. The property ids are the column names, matching the @ parameters of the
// insert.
std::int64_t AutoIdPairDB::Write(const Key& a_value, const Key& a_type) {
    const OpenScope scope(*m_db);
    return m_db
        ->Insert(m_insertAutoKey, {MakeProperty<std::int64_t>(m_entryValue, StoredHash(a_value)),
                                   MakeProperty<std::int64_t>(m_entryType, StoredHash(a_type))})
        ->InsertId();
}

}  // namespace kel::db::generic
