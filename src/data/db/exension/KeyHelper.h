#pragma once
// KeyHelper: makes the key of a row read from a database. The key carries the stored hash
// (never recomputed, never registered) and the stored name.

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"

namespace kel::db::exension {

class KeyHelper {
public:
    // The key (name, low 32 bits of the hash) of the row's Property<int64> under the hash
    // column and Property<std::string> under the name column; with a namespace column, the
    // key's namespace is made from that column's text, and no key is made before it is seen.
    // None when the hash is missing or no key hash (HashOfStored) or the name is missing. An absent
    // name column logs "Key {0} has no table name!" and makes a key with the empty name.
    [[nodiscard]] static structure::Key CreateKey(const structure::Key& a_hashColumn,
                                                  const structure::Key& a_nameColumn,
                                                  const PropertyList& a_row,
                                                  const structure::Key& a_namespaceColumn = {});
};

}  // namespace kel::db::exension
