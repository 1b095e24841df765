#pragma once
// AutoIdPairDB: a pair table whose key column K holds a row id, a plain integer and not a
// key hash: the table's own auto-numbered id, or the id of an auto-numbered row of another
// table. Its pairs carry auto keys: named by the type key's full path, the id as hash, in
// the namespace "Auto" (auto keys of one id are equal whatever their names).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/generic/IdPairDB.h"

namespace kel::db::generic {

class AutoIdPairDB : public IdPairDB {
public:
    AutoIdPairDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
                 structure::Key a_entryKey, structure::Key a_entryValue,
                 structure::Key a_entryType);

    using IdPairDB::Write;
    // Inserts a new row; its row id, -1 when nothing was inserted.
    std::int64_t Write(const structure::Key& a_value, const structure::Key& a_type);

protected:
    [[nodiscard]] std::vector<IdPair> read(const structure::Key& a_queryId,
                                           const PropertyList& a_params) override;

private:
    structure::Key m_insertAutoKey;
};

}  // namespace kel::db::generic
