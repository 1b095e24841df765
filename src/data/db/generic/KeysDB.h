#pragma once
// KeysDB: reads and writes key tables (Hash INTEGER primary key, Name TEXT) and remembers,
// per table, the list of keys of its first Read, which Insert, Delete and Update keep in
// step with the table. Every operation is bracketed by Open and Close of the database.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::generic {

class KeysDB {
public:
    // No statement is registered yet.
    explicit KeysDB(std::shared_ptr<sqlite::SqliteDatabase> a_db);

    // Registers the read, insert and delete statements of a key table; false, with a logged
    // error, when the table's name is not a valid SQL identifier.
    bool Prepare(const structure::Key& a_table);
    // Registers the update statement of a table whose column refers to a key table; false,
    // with a logged error, for a name that is not a valid SQL identifier.
    bool PrepareUpdate(const structure::Key& a_table, const structure::Key& a_column);
    // The keys of a key table, in row order (the table is prepared first when needed); rows
    // lacking their hash or name are skipped with a warning.
    std::vector<structure::Key> Read(const structure::Key& a_table);
    // Writes the key's row (hash, full path); true when a row changed. False for a table
    // that was never prepared or read.
    bool Insert(const structure::Key& a_table, const structure::Key& a_key);
    // Removes the key's row; true when a row changed.
    bool Delete(const structure::Key& a_table, const structure::Key& a_key);
    // Renames a key in the key table and in every referencing (table, column), all in one
    // transaction; false, with a logged error and nothing changed, when the table was never
    // read or its rows could not be changed.
    bool Update(const structure::Key& a_keyTable,
                const std::vector<std::pair<structure::Key, structure::Key>>& a_referencingTables,
                const structure::Key& a_oldKey, const structure::Key& a_newKey);
    // The remembered list of a key table; none before its first Read.
    [[nodiscard]] const std::vector<structure::Key>* GetTableKeys(
        const structure::Key& a_table) const;

private:
    // Adds the key to the remembered list of the table (made when missing); an equal key
    // already listed is replaced in place, so a key is listed once.
    void remember(const structure::Key& a_table, const structure::Key& a_key);
    void forget(const structure::Key& a_table, const structure::Key& a_key);

    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    std::unordered_map<structure::Key, std::vector<structure::Key>, structure::KeyHasher> m_keys;
};

}  // namespace kel::db::generic
