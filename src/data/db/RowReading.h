#pragma once
// RowReading: the rules every table class follows for the key hashes it stores and the
// rows it reads back.
//
// A key is stored as its unsigned 32-bit hash, zero-extended into an INTEGER column
// (StoredHash). A key is rebuilt from a stored value only when the value is a hash a key
// can have, 1 to 4294967295: 0 is the hash every key that lost a collision shares (and
// the mark of an unset column), and a negative or wider value was never written by a key,
// so taking its low 32 bits would alias some unrelated key. Such a row has no key.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/structure/Key.h"

namespace kel::db {

// A key's hash as stored: the unsigned value, zero-extended.
[[nodiscard]] inline std::int64_t StoredHash(const structure::Key& a_key) {
    return static_cast<std::int64_t>(a_key.Hash());
}

// The hash a stored value stands for; none when it is no hash a key can have (below 1, or
// above the unsigned 32-bit range).
[[nodiscard]] std::optional<std::uint32_t> HashOfStored(std::int64_t a_stored);

// The key rebuilt from a stored row: the name, the stored hash (taken as given: neither
// computed nor registered) and the namespace; none when HashOfStored gives none.
[[nodiscard]] structure::Key KeyFromStored(std::string_view a_name, std::int64_t a_stored,
                                           const structure::Key& a_namespace = {});

// The warning for a row that lacks a column (its value is NULL or of another type):
// "SQLite Database reads in {0} value of {1} is null" ({0} what was read, {1} the column),
// tag "SQLite Database".
void WarnNullColumn(const structure::Key& a_read, const structure::Key& a_column);

// The warning for a row whose column holds no key hash (see HashOfStored):
// "SQLite Database reads in {0} value {2} of {1}, which is no key hash", tag "SQLite
// Database". The row is skipped.
void WarnNoKeyHash(const structure::Key& a_read, const structure::Key& a_column,
                   std::int64_t a_value);

}  // namespace kel::db
