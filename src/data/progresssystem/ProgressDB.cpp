/*
 * Maps progresses to table rows and back. The constructor prepares a read, a write and a delete
 * statement under keys built from table, id column and operation. Read turns rows into new
 * WritableProgress objects, while Write and Delete touch the table alone and leave the list of the
 * last Read unchanged. A caller that needs a current list has to keep its own, as
 * ProgressDBController does.
 */
#include "data/progresssystem/ProgressDB.h"

#include <algorithm>
#include <cstdint>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"
#include "data/progresssystem/Keys.h"

namespace kel::progresssystem {
namespace {

using db::MakeProperty;
using db::exension::PropertyHelper;
using structure::Key;

constexpr const char* kTag = "ProgressDB";

}  // namespace

ProgressDB::ProgressDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, Key a_table,
                       std::vector<Key> a_progressTypes)
    : m_db(std::move(a_db)),
      m_table(std::move(a_table)),
      m_progressTypes(std::move(a_progressTypes)),
      m_progressId(Keys::ProgressDB().ProgressID),
      m_startTime(Keys::ProgressDB().StartTime),
      m_endTime(Keys::ProgressDB().EndTime),
      m_progressTypeKey(Keys::ProgressDB().ProgressTypeKey) {
    // The operation is the last part of each key and tells the three statements of one table
    // apart.
    const auto& operation = db::generic::Keys::Operation();
    m_readQuery = m_table + m_progressId + operation.ReadAll;
    m_writeQuery = m_table + m_progressId + operation.Write;
    m_deleteQuery = m_table + m_progressId + operation.Delete;
    const auto table = db::SqlIdentifier::From(m_table);
    const auto id = db::SqlIdentifier::From(m_progressId);
    const auto start = db::SqlIdentifier::From(m_startTime);
    const auto end = db::SqlIdentifier::From(m_endTime);
    const auto type = db::SqlIdentifier::From(m_progressTypeKey);
    // All five names are placed in the SQL text, so a single invalid one stops the registration of
    // all three statements.
    if (!table || !id || !start || !end || !type) {
        return;
    }
    (void)m_db->PrepareQuery(
        m_readQuery, db::FormatSql("SELECT {1} AS '{1}', {2} AS '{2}', {3} AS '{3}', {4} AS "
                                   "'{4}' FROM {0}",
                                   *table, *id, *start, *end, *type));
    (void)m_db->PrepareQuery(
        m_writeQuery,
        db::FormatSql("INSERT OR REPLACE INTO {0} ( {1}, {2}, {3}, {4} ) VALUES ( @{1}, @{2}, "
                      "@{3}, @{4} );",
                      *table, *id, *start, *end, *type));
    (void)m_db->PrepareQuery(m_deleteQuery,
                             db::FormatSql("DELETE FROM {0} WHERE {1} = @{1};", *table, *id));
}

void ProgressDB::Read() {
    // Rows are gathered in a local list and moved to the member at the end, so a read that raises
    // leaves the previous list whole.
    std::vector<WritableProgressPtr> progresses;
    const db::OpenScope scope(*m_db);
    // The properties name the four columns and their type. A signed 64-bit value is wide enough
    // for every unsigned 32-bit hash: 4000000000 fits here but would overflow a signed 32-bit
    // integer.
    const auto result = m_db->ReadMultiple(
        m_readQuery, {},
        {MakeProperty<std::int64_t>(m_progressId, 0), MakeProperty<std::int64_t>(m_startTime, 0),
         MakeProperty<std::int64_t>(m_endTime, 0),
         MakeProperty<std::int64_t>(m_progressTypeKey, 0)});
    const Key& autoNamespace = db::generic::Keys::Resource().Auto;
    for (const db::PropertyList& row : result->Results()) {
        const auto id = PropertyHelper::FindProperty<std::int64_t>(m_progressId, row);
        const auto start = PropertyHelper::FindProperty<std::int64_t>(m_startTime, row);
        const auto end = PropertyHelper::FindProperty<std::int64_t>(m_endTime, row);
        const auto type = PropertyHelper::FindProperty<std::int64_t>(m_progressTypeKey, row);
        if (id == nullptr || start == nullptr || end == nullptr || type == nullptr) {
            // Picks the first missing column in the order id, start, end, type. A row lacking both
            // its start and its type is reported once, for the start.
            const Key& missing = id == nullptr      ? m_progressId
                                 : start == nullptr ? m_startTime
                                 : end == nullptr   ? m_endTime
                                                    : m_progressTypeKey;
            db::WarnNullColumn(m_table, missing);
            continue;
        }
        // The table holds just the hash, so the id comes back as a key without a name, placed in
        // the Auto namespace.
        Key progressId = db::KeyFromStored("", id->Value(), autoNamespace);
        if (!progressId.HasValue()) {
            db::WarnNoKeyHash(m_table, m_progressId, id->Value());
            continue;
        }
        // The type is also stored as a hash alone. Looking it up among the configured types gives
        // back the full key, which the new progress then carries.
        const std::optional<std::uint32_t> typeHash = db::HashOfStored(type->Value());
        const auto configured =
            std::find_if(m_progressTypes.begin(), m_progressTypes.end(),
                         [typeHash](const Key& a_type) { return a_type.Hash() == typeHash; });
        // The row cannot be tied to a type, so it is left out of the list; nothing is deleted, and
        // it loads again once its type is configured.
        if (configured == m_progressTypes.end()) {
            debug::Logger::Error(kTag, Format("Cant find progress for hash {0}", type->Value()));
            continue;
        }
        // Each Read makes new objects. Progresses handed out after an earlier Read are not updated
        // and no longer belong to the list.
        progresses.push_back(basic::KObject::Make<WritableProgress>(
            std::move(progressId), *configured, FromTicks(start->Value()),
            FromTicks(end->Value())));
    }
    m_progresses = std::move(progresses);
}

// INSERT OR REPLACE replaces a row only where the table has a primary key or unique constraint on
// the id column; without one, SQLite would add a second row. Elapsed share and completion are not
// stored: after a load they follow from the two times at the next tick.
void ProgressDB::Write(const Progress& a_progress) {
    const db::OpenScope scope(*m_db);
    (void)m_db->Update(
        m_writeQuery,
        {MakeProperty<std::int64_t>(m_progressId, db::StoredHash(a_progress.Id())),
         MakeProperty<std::int64_t>(m_startTime, ToTicks(a_progress.StartTime())),
         MakeProperty<std::int64_t>(m_endTime, ToTicks(a_progress.EndTime())),
         MakeProperty<std::int64_t>(m_progressTypeKey, db::StoredHash(a_progress.TypeKey()))});
}

// Matches by the id's hash alone, whatever the progress type of the row.
void ProgressDB::Delete(const Key& a_id) {
    const db::OpenScope scope(*m_db);
    (void)m_db->Delete(m_deleteQuery,
                       {MakeProperty<std::int64_t>(m_progressId, db::StoredHash(a_id))});
}

}  // namespace kel::progresssystem
