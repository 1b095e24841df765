/*
 * Reads and writes rows of three keys, with one virtual read() at the centre of all reading. Read
 * and ReadSingle return its pairs as they come, while ReadMultiple passes them through
 * readMultiple() and group() to sort them under their keys. A derived table can supply other read
 * templates through the protected constructor, override read(), or do both, and the public methods
 * follow. Write and Delete bind the hashes of the keys and use the statements registered here.
 */
#include "data/db/generic/IdPairDB.h"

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

// Three key tables are joined, so a row is returned only if its key, value and type hashes are
// each found in their table. The aliases such as 'K.Hash', with the column's name in place of K,
// are the names under which KeyColumns finds the values of a row again.
constexpr const char* kReadAll =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {V}.Hash AS '{V}.Hash', "
    "{V}.Name AS '{V}.Name', {Y}.Hash AS '{Y}.Hash', {Y}.Name AS '{Y}.Name' FROM {K}, {V}, "
    "{Y}, {T} WHERE {T}.{K} = {K}.Hash AND {T}.{V} = {V}.Hash AND {T}.{Y} = {Y}.Hash;";
// The same join limited to one key. It filters the pair table's own column by @IdKey, the
// parameter ReadSingle fills with the hash of its id.
constexpr const char* kReadSelective =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {V}.Hash AS '{V}.Hash', "
    "{V}.Name AS '{V}.Name', {Y}.Hash AS '{Y}.Hash', {Y}.Name AS '{Y}.Name' FROM {K}, {V}, "
    "{Y}, {T} WHERE {T}.{K} = {K}.Hash AND {T}.{V} = {V}.Hash AND {T}.{Y} = {Y}.Hash AND "
    "{T}.{K} = @IdKey;";
constexpr const char* kWrite =
    "INSERT OR REPLACE INTO {T} ( {K}, {V}, {Y} ) VALUES ( @{K}, @{V}, @{Y} );";
constexpr const char* kDelete = "DELETE FROM {T} WHERE {K} = @{K};";

}  // namespace

// Delegates to the protected constructor with the templates above. They are string literals, so
// the views in ReadTemplates stay valid.
IdPairDB::IdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table, Key a_entryKey,
                   Key a_entryValue, Key a_entryType)
    : IdPairDB(std::move(a_db), std::move(a_table), std::move(a_entryKey), std::move(a_entryValue),
               std::move(a_entryType), {kReadAll, kReadSelective}) {}

IdPairDB::IdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table, Key a_entryKey,
                   Key a_entryValue, Key a_entryType, const ReadTemplates& a_reads)
    : m_db(std::move(a_db)),
      m_entryTable(std::move(a_table)),
      m_entryKey(std::move(a_entryKey)),
      m_entryValue(std::move(a_entryValue)),
      m_entryType(std::move(a_entryType)) {
    const auto& operation = Keys::Operation();
    const Key prefix = m_entryTable + m_entryKey;
    // These names are set even when the identifier check below fails, in which case no statement
    // stands behind them.
    m_readKey = prefix + operation.ReadAll;
    m_readSelectiveKey = prefix + operation.ReadSelective;
    m_writeKey = prefix + operation.Write;
    m_deleteKey = prefix + operation.Delete;

    const auto table = SqlIdentifier::From(m_entryTable);
    const auto key = SqlIdentifier::From(m_entryKey);
    const auto value = SqlIdentifier::From(m_entryValue);
    const auto type = SqlIdentifier::From(m_entryType);
    if (!table || !key || !value || !type) {
        return;
    }
    // Reached only when all four names are valid. A derived constructor can ask namesValid()
    // before it registers statements of its own, instead of checking the names again.
    m_namesValid = true;
    const std::initializer_list<SqlTemplate::Slot> slots = {
        {"T", *table}, {"K", *key}, {"V", *value}, {"Y", *type}};
    (void)m_db->PrepareQuery(m_readKey, SqlTemplate::Fill(a_reads.readAll, slots));
    (void)m_db->PrepareQuery(m_writeKey, SqlTemplate::Fill(kWrite, slots));
    (void)m_db->PrepareQuery(m_deleteKey, SqlTemplate::Fill(kDelete, slots));
    (void)m_db->PrepareQuery(m_readSelectiveKey, SqlTemplate::Fill(a_reads.readSelective, slots));
}

// Gives one pair per row and leaves nothing out, even when a key could not be rebuilt, so callers
// of Read and ReadSingle must expect absent keys. Only group() filters them.
std::vector<IdPair> IdPairDB::read(const Key& a_queryId, const PropertyList& a_params) {
    const KeyColumns key(m_entryKey);
    const KeyColumns value(m_entryValue);
    const KeyColumns type(m_entryType);
    PropertyList expected;
    key.Expect(expected);
    value.Expect(expected);
    type.Expect(expected);
    std::vector<IdPair> pairs;
    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(a_queryId, a_params, expected);
    pairs.reserve(result->Results().size());
    for (const PropertyList& row : result->Results()) {
        pairs.emplace_back(key.Of(row), value.Of(row), type.Of(row));
    }
    return pairs;
}

// Takes the pairs by value so that they can be moved into their groups. The rows (A, 1), (B, 2)
// and (A, 3) become A with two pairs and B with one.
OrderedKeyMap<std::vector<IdPair>> IdPairDB::group(std::vector<IdPair> a_pairs) const {
    OrderedKeyMap<std::vector<IdPair>> groups;
    for (IdPair& pair : a_pairs) {
        if (!pair.Key().HasValue()) {
            debug::Logger::Error(
                "IdPairDB", Format("IdPairDB for {0} skips a row without a key", m_entryTable));
            continue;
        }
        // The key is copied because the pair that owns it is moved into the group on the next
        // line.
        const Key key = pair.Key();
        groups.FindOrAdd(key).push_back(std::move(pair));
    }
    return groups;
}

// By the time group() runs, read() has returned and its scope on the database has ended.
OrderedKeyMap<std::vector<IdPair>> IdPairDB::readMultiple(const Key& a_queryId) {
    return group(read(a_queryId, {}));
}

std::vector<IdPair> IdPairDB::Read() {
    return read(m_readKey, {});
}

std::vector<IdPair> IdPairDB::ReadSingle(const Key& a_id) {
    return read(m_readSelectiveKey,
                {MakeProperty<std::int64_t>(Keys::Resource().IdKey, StoredHash(a_id))});
}

OrderedKeyMap<std::vector<IdPair>> IdPairDB::ReadMultiple() {
    return readMultiple(m_readKey);
}

void IdPairDB::Write(const Key& a_key, const Key& a_value, const Key& a_type) {
    const OpenScope scope(*m_db);
    (void)m_db->Insert(m_writeKey, {MakeProperty<std::int64_t>(m_entryKey, StoredHash(a_key)),
                                    MakeProperty<std::int64_t>(m_entryValue, StoredHash(a_value)),
                                    MakeProperty<std::int64_t>(m_entryType, StoredHash(a_type))});
}

// The statement matches on the key column alone, so the pairs of this key go together whatever
// their value and type.
void IdPairDB::Delete(const Key& a_key) {
    const OpenScope scope(*m_db);
    (void)m_db->Delete(m_deleteKey, {MakeProperty<std::int64_t>(m_entryKey, StoredHash(a_key))});
}

}  // namespace kel::db::generic
