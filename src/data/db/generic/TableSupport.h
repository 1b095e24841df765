#pragma once
// Small helpers shared by the generic table classes.

#include <cstdint>
#include <string>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"

namespace kel::db::generic::detail {

// The key of an auto-numbered row: named by the type key's full path, the row id as hash,
// in the namespace "Auto"; none when the row has no id or its id is no key hash.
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
