#pragma once
// Small helpers shared by the generic table classes.

#include <cstdint>
#include <string>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"

namespace kel::db::generic::detail {

// A key's hash as stored: the unsigned value, zero-extended.
inline std::int64_t Stored(const structure::Key& a_key) {
    return static_cast<std::int64_t>(a_key.Hash());
}

// The key of an auto-numbered row: named by the type key's full path, the row id as hash,
// in the namespace "Auto"; none when the row has no id.
structure::Key AutoKey(const structure::Key& a_idColumn, const structure::Key& a_type,
                       const PropertyList& a_row);

// The two columns of a key read through its key table: K + "Hash" and K + "Name".
struct KeyColumns {
    explicit KeyColumns(const structure::Key& a_column);
    // Appends the expected properties (hash 0, empty name).
    void Expect(PropertyList& a_expected) const;
    // The key of the row's columns; none when it cannot be made.
    [[nodiscard]] structure::Key Of(const PropertyList& a_row) const;

    structure::Key hash;
    structure::Key name;
};

}  // namespace kel::db::generic::detail
