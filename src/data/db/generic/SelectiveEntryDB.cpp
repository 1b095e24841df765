/*
 * Registers one joined SELECT that limits an entry table to the entries listed in a column of
 * another table, and answers both overriding reads with it. The constructor builds the statement
 * and its id; ReadAll and ReadMultiple hand that id to the row readers inherited from EntryDB, so
 * the two differ in what they collect, not in the rows they ask for.
 */
#include "data/db/generic/SelectiveEntryDB.h"

#include "data/db/SqlIdentifier.h"
#include "data/db/SqlTemplate.h"
#include "data/db/generic/Keys.h"

namespace kel::db::generic {
namespace {

using structure::Key;

// IN tests membership and does not join, so an entry listed three times in {S} still gives its
// rows once.
constexpr const char* kReadSelected =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {Y}.Hash AS '{Y}.Hash', "
    "{Y}.Name AS '{Y}.Name' FROM {K}, {Y}, {T} WHERE {T}.{K} = {K}.Hash AND {T}.{Y} = "
    "{Y}.Hash AND {T}.{K} IN ( SELECT {C} FROM {S} );";

}  // namespace

SelectiveEntryDB::SelectiveEntryDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_table,
                                   Key a_entryKey, Key a_entryType, Key a_selectedTable,
                                   Key a_selectedTableKey)
    : EntryDB(std::move(a_db), std::move(a_table), std::move(a_entryKey), std::move(a_entryType)),
      m_selectedTable(std::move(a_selectedTable)),
      m_selectedTableKey(std::move(a_selectedTableKey)) {
    // The selected table and column are part of the id, so two selections over the same entry
    // table do not share a statement. The members are used because the parameters have been moved
    // from.
    m_readKeySelected = m_entryTable + m_entryKey + m_selectedTable + m_selectedTableKey +
                        Keys::Operation().ReadAll;
    const auto table = SqlIdentifier::From(m_entryTable);
    const auto entry = SqlIdentifier::From(m_entryKey);
    const auto type = SqlIdentifier::From(m_entryType);
    const auto selected = SqlIdentifier::From(m_selectedTable);
    const auto column = SqlIdentifier::From(m_selectedTableKey);
    if (!table || !entry || !type || !selected || !column) {
        return;
    }
    (void)m_db->PrepareQuery(
        m_readKeySelected,
        SqlTemplate::Fill(
            kReadSelected,
            {{"T", *table}, {"K", *entry}, {"Y", *type}, {"S", *selected}, {"C", *column}}));
}

OrderedKeyMap<Key> SelectiveEntryDB::ReadAll() {
    return readAll(m_readKeySelected);
}

OrderedKeyMap<std::vector<Key>> SelectiveEntryDB::ReadMultiple() {
    return readMultiple(m_readKeySelected, {});
}

}  // namespace kel::db::generic
