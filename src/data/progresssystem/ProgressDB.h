#pragma once
// ProgressDB: the store of progresses in one table of a player database, one row per
// progress ("ProgressID", "StartTime", "EndTime", "ProgressTypeKey"), keys stored as their
// unsigned hashes and date-times as ticks. Rows are replaced by "ProgressID". Only rows of
// the configured progress types are read. Every operation is bracketed by Open and Close of
// the database.

#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/Progress.h"
#include "data/progresssystem/WritableProgress.h"

namespace kel::progresssystem {

class ProgressDB {
public:
    // Registers the read, write and delete statements of the table on the database; a table
    // name that is not a valid SQL identifier logs an error and registers nothing.
    ProgressDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, structure::Key a_table,
               std::vector<structure::Key> a_progressTypes);

    // Replaces Progresses by the table's rows in row order. A row of a type that is not
    // configured logs "Cant find progress for hash {0}" and is skipped (it stays in the
    // table); a row lacking a column is skipped with a warning.
    void Read();
    // Writes the progress's row (inserted or replaced by its id).
    void Write(const Progress& a_progress);
    // Deletes the row of the id.
    void Delete(const structure::Key& a_id);

    // The progresses of the last Read.
    [[nodiscard]] const std::vector<WritableProgressPtr>& Progresses() const noexcept {
        return m_progresses;
    }
    [[nodiscard]] const std::vector<structure::Key>& ProgressTypes() const noexcept {
        return m_progressTypes;
    }
    [[nodiscard]] const structure::Key& Table() const noexcept { return m_table; }
    // The database the table lives in.
    [[nodiscard]] const std::shared_ptr<db::sqlite::SqliteDatabase>& Database() const noexcept {
        return m_db;
    }

private:
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    structure::Key m_table;
    std::vector<structure::Key> m_progressTypes;
    structure::Key m_progressId;
    structure::Key m_startTime;
    structure::Key m_endTime;
    structure::Key m_progressTypeKey;
    structure::Key m_readQuery;
    structure::Key m_writeQuery;
    structure::Key m_deleteQuery;
    std::vector<WritableProgressPtr> m_progresses;
};

}  // namespace kel::progresssystem
