#pragma once
// What the configuration stores share: the row reading of their tables (by the rules of
// data/db/RowReading.h) and the bracket of their writes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/structure/Key.h"
#include "data/db/IKELDatabaseResult.h"
#include "data/db/PropertyList.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::game::configuration::detail {

// The hash-only key (empty name, the stored hash) of the row's column; none, with the
// row-reading warning naming the read, when the column is missing or holds no key hash.
[[nodiscard]] structure::Key StoredKeyOf(const db::PropertyList& a_row,
                                         const structure::Key& a_column,
                                         const structure::Key& a_read);
// The text of the row's column; none, with the warning, when it is missing.
[[nodiscard]] std::optional<std::string> StoredTextOf(const db::PropertyList& a_row,
                                                      const structure::Key& a_column,
                                                      const structure::Key& a_read);
// The hash of a stored key as an unsigned decimal, as messages print it.
[[nodiscard]] std::string HashText(const structure::Key& a_key);

// True when the statement ran (a refused one, such as an unregistered id, did not).
[[nodiscard]] inline bool Ran(db::IKELDatabaseResult& a_result) {
    return a_result.GetAwaiter().IsCompleted();
}

// Runs the steps inside one Open and Close and one transaction, committed only when they
// give true, else rolled back. None on success, else the reason: the database cannot be
// opened, a step failed, or the message of the error SQLite raised (which the database
// layer has logged).
[[nodiscard]] std::optional<std::string> RunInTransaction(db::sqlite::SqliteDatabase& a_db,
                                                          const std::function<bool()>& a_steps);

}  // namespace kel::game::configuration::detail
