#pragma once
// DoubleLinkKeyDB: the prerequisite graph over the entries of one key table, stored in a
// link table with every edge written in both directions: an edge from A to B is the row
// (A, B, "Successors") and the row (B, A, "Predecessors"). The link table's columns are the
// entry column (named like the key table), Link and LinkType.
//
// The entries are read at construction and the links by Read; afterwards Links changes
// only through Write and Delete. Links is one map for the object's whole life, so a tree
// built over it sees every change. Every operation is bracketed by Open and Close.

#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/linksystem/DoubleLink.h"

namespace kel::linksystem {

class DoubleLinkKeyDB {
public:
    using LinkMap = db::generic::OrderedKeyMap<DoubleLink<structure::Key>>;

    // Reads the entries of the key table and registers the statements of the link table;
    // a table or column name that is not an SQL identifier registers nothing (logged).
    DoubleLinkKeyDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, structure::Key a_entryKey,
                    structure::Key a_entryTable);

    // The nodes by entry, in key-table order (a live view).
    [[nodiscard]] std::shared_ptr<const LinkMap> Links() const noexcept { return m_links; }
    // The entries of the key table, in table order.
    [[nodiscard]] const std::vector<structure::Key>& Keys() const noexcept { return m_keys; }

    // Fills Links from the link table: every entry of the key table gets a node. A second
    // Read forgets the nodes and reads again. Rows naming entries missing from the key table
    // are skipped; a row of another link type is logged and skipped.
    void Read();
    // Stores the entry's successors and brings the predecessors of every node in step.
    void Write(const structure::Key& a_id, const std::vector<structure::Key>& a_successors);
    // Removes the entry's node and all its own rows (rows of other entries naming it stay).
    void Delete(const structure::Key& a_entry);

private:
    // Replaces the node's rows and its place in Links.
    void store(const DoubleLink<structure::Key>& a_node);

    std::shared_ptr<LinkMap> m_links = std::make_shared<LinkMap>();
    std::vector<structure::Key> m_keys;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    structure::Key m_entryTable;
    structure::Key m_entryIdKey;
    structure::Key m_readKey;
    structure::Key m_writeKey;
    structure::Key m_deleteKey;
};

}  // namespace kel::linksystem
