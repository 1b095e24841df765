#pragma once
// EntryDB: an entry table T mapping an entry key (column K) to a type key (column Y), both
// stored as hashes and named through the key tables K and Y. The statements are registered
// at construction (a table or column name that is not an SQL identifier registers nothing,
// logged); every operation is bracketed by Open and Close. The object holds no rows.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::generic {

class EntryDB {
public:
    EntryDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
            structure::Key a_entryKey, structure::Key a_entryType);
    virtual ~EntryDB() = default;
    EntryDB(const EntryDB&) = delete;
    EntryDB& operator=(const EntryDB&) = delete;

    // Each entry with its type, in row order. A row without an entry key, or a second row of
    // an entry, is logged and skipped.
    [[nodiscard]] virtual OrderedKeyMap<structure::Key> ReadAll();
    // The entry's (entry key, type key); both absent when the entry has no row.
    [[nodiscard]] virtual std::pair<structure::Key, structure::Key> ReadSingle(
        const structure::Key& a_id);
    // Each entry with the types of its rows, in row order. A row without an entry key is
    // logged and skipped.
    [[nodiscard]] virtual OrderedKeyMap<std::vector<structure::Key>> ReadMultiple();
    // The types of the entry's rows; empty, with a logged error, when it has none.
    [[nodiscard]] std::vector<structure::Key> ReadSelective(const structure::Key& a_id);
    // Writes (or replaces) the entry's row; the insert's row id, -1 when nothing was written.
    std::int64_t Write(const structure::Key& a_entry, const structure::Key& a_type);
    // Removes the entry's rows.
    void Delete(const structure::Key& a_entry);

protected:
    // The grouped read of a statement with these parameters.
    [[nodiscard]] OrderedKeyMap<std::vector<structure::Key>> readMultiple(
        const structure::Key& a_queryId, const PropertyList& a_params);
    // The one-row-per-entry read of a statement.
    [[nodiscard]] OrderedKeyMap<structure::Key> readAll(const structure::Key& a_queryId);

    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    structure::Key m_entryTable;
    structure::Key m_entryKey;
    structure::Key m_entryType;
    structure::Key m_readKey;
    structure::Key m_readSingleKey;
    structure::Key m_writeKey;
    structure::Key m_deleteKey;

private:
    // The rows of a statement as (entry key, type key); rows without an entry key are
    // logged and left out.
    [[nodiscard]] std::vector<std::pair<structure::Key, structure::Key>> rows(
        const structure::Key& a_queryId, const PropertyList& a_params);
};

}  // namespace kel::db::generic
