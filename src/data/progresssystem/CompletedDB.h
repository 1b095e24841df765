#pragma once
// CompletedDB: the set of ids that are done for good (finished research, ...), stored as
// unsigned key hashes in one column of a player database table. The set holds each id once;
// the table gets a row per id. Every operation is bracketed by Open and Close of the
// database.

#include <memory>
#include <unordered_set>

#include "core/extension/collections/ReadOnlySet.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::progresssystem {

class CompletedDB {
public:
    using KeySet = std::unordered_set<structure::Key, structure::KeyHasher>;

    // Registers the read, write and delete statements; reads nothing. A table or column name
    // that is not a valid SQL identifier logs an error and registers nothing.
    CompletedDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, structure::Key a_table,
                structure::Key a_column);

    // Adds the id of every row (a key without name or namespace) to the set; what the set
    // held stays.
    void Read();
    // Inserts a row for the id, unless the table holds one (read or not), and adds the id to
    // the set; does nothing when the set holds it.
    void Write(const structure::Key& a_id);
    // Deletes the rows of the id and removes it from the set.
    void Delete(const structure::Key& a_id);

    // A read-only view of the set (later changes show through).
    [[nodiscard]] extension::collections::ReadOnlySet<structure::Key, structure::KeyHasher>
    Completed() const {
        return extension::collections::ReadOnlySet<structure::Key, structure::KeyHasher>(
            m_completed);
    }

private:
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    structure::Key m_table;
    structure::Key m_column;
    structure::Key m_readQuery;
    structure::Key m_writeQuery;
    structure::Key m_deleteQuery;
    std::shared_ptr<KeySet> m_completed;
};

}  // namespace kel::progresssystem
