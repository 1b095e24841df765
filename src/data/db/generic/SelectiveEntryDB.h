#pragma once
// SelectiveEntryDB: an entry table whose ReadAll and ReadMultiple give only the entries that
// occur in a column of another table (the selected table and column); the other operations
// are those of EntryDB.

#include <memory>

#include "core/structure/Key.h"
#include "data/db/generic/EntryDB.h"

namespace kel::db::generic {

class SelectiveEntryDB : public EntryDB {
public:
    SelectiveEntryDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
                     structure::Key a_entryKey, structure::Key a_entryType,
                     structure::Key a_selectedTable, structure::Key a_selectedTableKey);

    // Each selected entry with its type, in row order (as EntryDB::ReadAll).
    [[nodiscard]] OrderedKeyMap<structure::Key> ReadAll() override;
    // Each selected entry with the types of its rows, in row order.
    [[nodiscard]] OrderedKeyMap<std::vector<structure::Key>> ReadMultiple() override;

private:
    structure::Key m_readKeySelected;
    structure::Key m_selectedTable;
    structure::Key m_selectedTableKey;
};

}  // namespace kel::db::generic
