/*
 * Keeps an in-memory set of finished ids in step with one table column. The constructor prepares
 * three statements under keys built from table, column and operation; Read, Write and Delete then
 * run them by those keys. Write and Delete change the table before the set, so a database call
 * that raises leaves the set as it was.
 */
#include "data/progresssystem/CompletedDB.h"

#include <cstdint>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"

namespace kel::progresssystem {
namespace {

using db::MakeProperty;
using structure::Key;

}  // namespace

CompletedDB::CompletedDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, Key a_table,
                         Key a_column)
    : m_db(std::move(a_db)),
      m_table(std::move(a_table)),
      m_column(std::move(a_column)),
      m_completed(std::make_shared<KeySet>()) {
    // The query keys carry the table and column names, so stores for different tables or columns
    // can share one database object.
    const auto& operation = db::generic::Keys::Operation();
    m_readQuery = m_table + m_column + operation.ReadAll;
    m_writeQuery = m_table + m_column + operation.Insert;
    m_deleteQuery = m_table + m_column + operation.Delete;
    const auto table = db::SqlIdentifier::From(m_table);
    const auto column = db::SqlIdentifier::From(m_column);
    // Both names become part of the SQL text, because a bound parameter can stand for a value but
    // not for a table or column. Inside the texts {0} is the table, {1} the column and @{1} the
    // parameter bound to the hash.
    if (!table || !column) {
        return;
    }
    (void)m_db->PrepareQuery(m_readQuery,
                             db::FormatSql("SELECT {1} AS '{1}' FROM {0}", *table, *column));
    // The insert itself skips an id already stored, whether or not the set was read.
    (void)m_db->PrepareQuery(
        m_writeQuery,
        db::FormatSql("INSERT INTO {0} ( {1} ) SELECT @{1} WHERE NOT EXISTS ( SELECT 1 FROM {0} "
                      "WHERE {1} = @{1} );",
                      *table, *column));
    (void)m_db->PrepareQuery(m_deleteQuery,
                             db::FormatSql("DELETE FROM {0} WHERE {1} = @{1};", *table, *column));
}

void CompletedDB::Read() {
    const db::OpenScope scope(*m_db);
    const auto result =
        m_db->ReadMultiple(m_readQuery, {}, {MakeProperty<std::int64_t>(m_column, 0)});
    for (const db::PropertyList& row : result->Results()) {
        const auto id = db::exension::PropertyHelper::FindProperty<std::int64_t>(m_column, row);
        // A bad row is reported and passed over, so the rows after it still load.
        if (id == nullptr) {
            db::WarnNullColumn(m_table, m_column);
            continue;
        }
        Key completed = db::KeyFromStored("", id->Value());
        if (!completed.HasValue()) {
            db::WarnNoKeyHash(m_table, m_column, id->Value());
            continue;
        }
        // Inserting into a set ignores repeats: two rows with the same hash give one entry.
        m_completed->insert(std::move(completed));
    }
}

void CompletedDB::Write(const Key& a_id) {
    if (m_completed->contains(a_id)) {
        return;  // stored already: nothing to insert
    }
    {
        // The inner block ends the scope, so the database is closed again before the set changes.
        const db::OpenScope scope(*m_db);
        (void)m_db->Insert(m_writeQuery,
                           {MakeProperty<std::int64_t>(m_column, db::StoredHash(a_id))});
    }
    // Reached only when the insert did not raise. Otherwise the id stays out of the set, and a
    // later Write of it tries the insert again instead of returning early.
    m_completed->insert(a_id);
}

// Runs the statement without looking at the set first, so rows are also removed for an id that was
// stored but not read.
void CompletedDB::Delete(const Key& a_id) {
    {
        const db::OpenScope scope(*m_db);
        (void)m_db->Delete(m_deleteQuery,
                           {MakeProperty<std::int64_t>(m_column, db::StoredHash(a_id))});
    }
    m_completed->erase(a_id);
}

}  // namespace kel::progresssystem
