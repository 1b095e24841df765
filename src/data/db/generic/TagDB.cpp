/*
 * Reads the tag keys of selected entries and wraps each as a shared Property<Key>. The constructor
 * hands the table and column to m_entries, which does the reading; ReadAll appends each tag to its
 * id's list.
 */
#include "data/db/generic/TagDB.h"

#include "data/db/generic/Keys.h"

namespace kel::db::generic {

TagDB::TagDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_table,
             structure::Key a_column)
    : m_entries(std::move(a_db), Keys::Tables().Tag, Keys::Tables().IdKey, Keys::Tables().TagKey,
                std::move(a_table), std::move(a_column)) {}

OrderedKeyMap<TagDB::TagList> TagDB::ReadAll() {
    OrderedKeyMap<TagList> tags;
    for (const auto& [id, tagKeys] : m_entries.ReadMultiple()) {
        TagList& list = tags.FindOrAdd(id);
        for (const structure::Key& tag : tagKeys) {
            list.push_back(std::make_shared<kel::basic::Property<structure::Key>>(tag, tag));
        }
    }
    return tags;
}

}  // namespace kel::db::generic
