/*
 * Maintains key tables of (hash, name) rows and a list of keys per table in memory. Prepare
 * registers the statements of a table, and Read does so itself when needed, then fills the list.
 * Insert and Delete change the database first and the list only on success. Update swaps one key
 * for another in the key table and in the tables that refer to it, inside one transaction, and
 * requires that the key table already has a list.
 */
#include "data/db/generic/KeysDB.h"

#include <algorithm>
#include <cstdint>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/Transaction.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"

namespace kel::db::generic {
namespace {

using exension::PropertyHelper;
using structure::Key;

}  // namespace

KeysDB::KeysDB(std::shared_ptr<sqlite::SqliteDatabase> a_db) : m_db(std::move(a_db)) {}

// The read statement is registered under the bare table key, which is what Read tests to see
// whether the table is prepared. Insert and Delete add their operation word and do not prepare
// anything themselves, so this must have run before them.
bool KeysDB::Prepare(const Key& a_table) {
    const auto table = SqlIdentifier::From(a_table);
    if (!table) {
        return false;
    }
    const auto& query = Keys::Query();
    (void)m_db->PrepareQuery(a_table,
                             FormatSql("SELECT Hash AS 'Hash', Name AS 'Name' FROM {0}", *table));
    (void)m_db->PrepareQuery(
        a_table + query.Insert,
        FormatSql("INSERT OR REPLACE INTO {0} ( Hash, Name ) VALUES( @Hash, @Name );", *table));
    (void)m_db->PrepareQuery(a_table + query.Delete,
                             FormatSql("DELETE FROM {0} WHERE Hash = @Hash;", *table));
    return true;
}

// For a column TagKey the statement sets TagKey to @Hash where TagKey equals @TagKey. So @Hash
// carries the new hash, and the parameter named after the column carries the old one.
bool KeysDB::PrepareUpdate(const Key& a_table, const Key& a_column) {
    const auto table = SqlIdentifier::From(a_table);
    const auto column = SqlIdentifier::From(a_column);
    if (!table || !column) {
        return false;
    }
    (void)m_db->PrepareQuery(
        a_table + Keys::Query().Update,
        FormatSql("UPDATE {0} SET {1} = @Hash WHERE {1} = @{1}", *table, *column));
    return true;
}

std::vector<Key> KeysDB::Read(const Key& a_table) {
    std::vector<Key> keys;
    // An invalid table name ends here with an empty result and without a list in m_keys.
    if (!m_db->IsQueryPrepared(a_table) && !Prepare(a_table)) {
        return keys;
    }
    const auto& columns = Keys::KeyDB();
    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(
        a_table, {},
        {MakeProperty<std::int64_t>(columns.Hash, 0), MakeProperty<std::string>(columns.Name, "")});
    for (const PropertyList& row : result->Results()) {
        const auto hash = PropertyHelper::FindProperty<std::int64_t>(columns.Hash, row);
        const auto name = PropertyHelper::FindProperty<std::string>(columns.Name, row);
        if (hash == nullptr || name == nullptr) {
            // When both columns are missing, the warning names Hash.
            WarnNullColumn(a_table, hash == nullptr ? columns.Hash : columns.Name);
            continue;
        }
        Key key = KeyFromStored(name->Value(), hash->Value());
        // The key is rebuilt from its name and compared with the stored hash; a row that gives no
        // key is reported and skipped while the others are still read.
        if (!key.HasValue()) {
            WarnNoKeyHash(a_table, columns.Hash, hash->Value());
            continue;
        }
        keys.push_back(std::move(key));
    }
    // The list is stored only after a completed read, though the keys found so far are returned
    // either way. A list that already exists is left as it is, because try_emplace does not
    // overwrite.
    if (result->GetAwaiter().IsCompleted()) {
        m_keys.try_emplace(a_table, keys);
    }
    return keys;
}

// Creates the table's list when there is none. An equal key is overwritten rather than skipped,
// since keys can be equal and still differ in name, and the list then carries the name just
// written.
void KeysDB::remember(const Key& a_table, const Key& a_key) {
    auto& keys = m_keys[a_table];
    const auto found = std::find(keys.begin(), keys.end(), a_key);
    if (found != keys.end()) {
        *found = a_key;
    } else {
        keys.push_back(a_key);
    }
}

void KeysDB::forget(const Key& a_table, const Key& a_key) {
    const auto list = m_keys.find(a_table);
    if (list == m_keys.end()) {
        return;
    }
    auto& keys = list->second;
    if (const auto found = std::find(keys.begin(), keys.end(), a_key); found != keys.end()) {
        keys.erase(found);
    }
}

bool KeysDB::Insert(const Key& a_table, const Key& a_key) {
    const auto& columns = Keys::KeyDB();
    const OpenScope scope(*m_db);
    // The full path is stored as the name because Read needs it to rebuild the key and match it to
    // the hash.
    const auto result = m_db->Insert(a_table + Keys::Query().Insert,
                                     {MakeProperty<std::int64_t>(columns.Hash, StoredHash(a_key)),
                                      MakeProperty<std::string>(columns.Name, a_key.FullPath())});
    if (result->Result()) {
        remember(a_table, a_key);
    }
    return result->Result();
}

bool KeysDB::Delete(const Key& a_table, const Key& a_key) {
    const OpenScope scope(*m_db);
    const auto result =
        m_db->Delete(a_table + Keys::Query().Delete,
                     {MakeProperty<std::int64_t>(Keys::KeyDB().Hash, StoredHash(a_key))});
    if (result->Result()) {
        forget(a_table, a_key);
    }
    return result->Result();
}

bool KeysDB::Update(const Key& a_keyTable,
                    const std::vector<std::pair<Key, Key>>& a_referencingTables,
                    const Key& a_oldKey, const Key& a_newKey) {
    const auto& query = Keys::Query();
    const auto& columns = Keys::KeyDB();
    const auto failed = [&] {
        debug::Logger::Error(
            "KeysDB", Format("Update of {0} with {1} and new {2} was not successful", a_keyTable,
                             a_oldKey, a_newKey));
        return false;
    };
    // A table gets its list from a completed Read or from a successful Insert; without one the
    // update stops before the database is opened.
    if (!m_keys.contains(a_keyTable)) {
        return failed();
    }
    const OpenScope scope(*m_db);
    if (!scope.Opened()) {
        return failed();
    }
    // Declared after the scope, so it is destroyed first and any rollback happens while the
    // database is still open.
    Transaction transaction(*m_db);
    // Moves the references from the old hash to the new one: with hashes 5 and 9, rows holding 5
    // in the column hold 9 afterwards. Whether this is kept is decided by the delete and insert on
    // the key table below.
    for (const auto& [table, column] : a_referencingTables) {
        if (!m_db->IsQueryPrepared(table + query.Update)) {
            (void)PrepareUpdate(table, column);
        }
        (void)m_db->Update(table + query.Update,
                           {MakeProperty<std::int64_t>(column, StoredHash(a_oldKey)),
                            MakeProperty<std::int64_t>(columns.Hash, StoredHash(a_newKey))});
    }
    // The delete has to come before the insert: if both keys have the same hash, the reverse order
    // would remove the row just written.
    const bool deleted =
        m_db->Delete(a_keyTable + query.Delete,
                     {MakeProperty<std::int64_t>(columns.Hash, StoredHash(a_oldKey))})
            ->Result();
    const bool inserted =
        m_db->Insert(a_keyTable + query.Insert,
                     {MakeProperty<std::int64_t>(columns.Hash, StoredHash(a_newKey)),
                      MakeProperty<std::string>(columns.Name, a_newKey.FullPath())})
            ->Result();
    if (!deleted || !inserted) {
        return failed();  // the transaction rolls every change back
    }
    transaction.Commit();
    // The list is changed only after the commit, so a failed update leaves it as it was.
    forget(a_keyTable, a_oldKey);
    remember(a_keyTable, a_newKey);
    return true;
}

// Returns nullptr for a table without a list, which is different from a pointer to an empty list.
// The pointer refers to the list itself, not a copy, so later inserts, deletes and updates change
// what the caller sees.
const std::vector<Key>* KeysDB::GetTableKeys(const Key& a_table) const {
    const auto found = m_keys.find(a_table);
    return found != m_keys.end() ? &found->second : nullptr;
}

}  // namespace kel::db::generic
