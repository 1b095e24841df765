#pragma once
// TagDB: the tags of the entries that occur in a column of a table, read from the table
// "Tag" (IdKey, TagKey) through the key tables IdKey and TagKey.

#include <memory>
#include <vector>

#include "core/basic/Property.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/generic/SelectiveEntryDB.h"

namespace kel::db::generic {

class TagDB {
public:
    using TagList = std::vector<std::shared_ptr<kel::basic::Property<structure::Key>>>;

    // Selects the entries that occur in the column of the table.
    TagDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
          structure::Key a_column);

    // Each selected id with its tags, in row order; each tag a Property<Key> whose id and
    // value are the tag key.
    [[nodiscard]] OrderedKeyMap<TagList> ReadAll();

private:
    SelectiveEntryDB m_entries;
};

}  // namespace kel::db::generic
