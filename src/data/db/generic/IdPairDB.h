#pragma once
// IdPairDB: a pair table T of (key, value, type) rows in the columns K, V and Y, each a key
// stored as its hash and named through the key table of the same name. The statements are
// registered at construction (a name that is not an SQL identifier registers nothing,
// logged); every operation is bracketed by Open and Close. The object holds no rows.

#include <memory>
#include <string_view>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/generic/IdPair.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::generic {

class IdPairDB {
public:
    IdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
             structure::Key a_entryKey, structure::Key a_entryValue, structure::Key a_entryType);
    virtual ~IdPairDB() = default;
    IdPairDB(const IdPairDB&) = delete;
    IdPairDB& operator=(const IdPairDB&) = delete;

    // Every row, in row order.
    [[nodiscard]] std::vector<IdPair> Read();
    // The rows whose key is the id, in row order.
    [[nodiscard]] std::vector<IdPair> ReadSingle(const structure::Key& a_id);
    // The rows grouped by key, keys and rows in row order; a row without a key is logged and
    // skipped.
    [[nodiscard]] OrderedKeyMap<std::vector<IdPair>> ReadMultiple();
    // Writes (or replaces) the row.
    void Write(const structure::Key& a_key, const structure::Key& a_value,
               const structure::Key& a_type);
    // Removes every row of the key.
    void Delete(const structure::Key& a_key);

protected:
    // The read statements of a derived table, templates over the slots T, K, V and Y.
    struct ReadTemplates {
        std::string_view readAll;
        std::string_view readSelective;
    };
    IdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
             structure::Key a_entryKey, structure::Key a_entryValue, structure::Key a_entryType,
             const ReadTemplates& a_reads);

    // The rows of a read statement with these parameters, in row order.
    [[nodiscard]] virtual std::vector<IdPair> read(const structure::Key& a_queryId,
                                                   const PropertyList& a_params);
    // The rows of a read statement grouped by key.
    [[nodiscard]] virtual OrderedKeyMap<std::vector<IdPair>> readMultiple(
        const structure::Key& a_queryId);
    // Groups the pairs by key; pairs without a key are logged and left out.
    [[nodiscard]] OrderedKeyMap<std::vector<IdPair>> group(std::vector<IdPair> a_pairs) const;
    // True when the names of the table and its columns are SQL identifiers (checked once).
    [[nodiscard]] bool namesValid() const noexcept { return m_namesValid; }

    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    structure::Key m_entryTable;
    structure::Key m_entryKey;
    structure::Key m_entryValue;
    structure::Key m_entryType;
    structure::Key m_readKey;
    structure::Key m_readSelectiveKey;
    structure::Key m_writeKey;
    structure::Key m_deleteKey;

private:
    bool m_namesValid = false;
};

}  // namespace kel::db::generic
