/*
 * Keeps a link table and an in-memory map of nodes in step, so that changing one entry's
 * successors also corrects the neighbours that point back to it. The constructor loads the entries
 * and registers the statements; Read then fills the map. Read has to run before Write, because
 * Write finds the affected neighbours by scanning the map, not the table. The table holds keys as
 * numeric hashes, which Read resolves through the loaded entries. Write passes each changed node
 * to store, which replaces its rows and then its place in the map.
 */
#include "data/linksystem/DoubleLinkKeyDB.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlTemplate.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"
#include "data/db/generic/KeysDB.h"
#include "data/linksystem/Keys.h"

namespace kel::linksystem {
namespace {

using db::MakeProperty;
using db::OpenScope;
using db::PropertyList;
using db::SqlIdentifier;
using db::SqlTemplate;
using db::exension::PropertyHelper;
using structure::Key;

constexpr const char* kTag = "DoubleLinkKeyDB";

struct Lists {
    std::vector<Key> successors;
    std::vector<Key> predecessors;
};

}  // namespace

DoubleLinkKeyDB::DoubleLinkKeyDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, Key a_entryKey,
                                 Key a_entryTable)
    : m_db(std::move(a_db)),
      m_entryTable(std::move(a_entryTable)),
      m_entryIdKey(std::move(a_entryKey)) {
    // The statement ids are built from the table's key, so objects over different link tables can
    // share one database without taking each other's texts.
    const auto& operation = db::generic::Keys::Operation();
    m_readKey = m_entryTable + operation.ReadAll;
    m_writeKey = m_entryTable + operation.Write;
    m_deleteKey = m_entryTable + operation.Delete;

    m_keys = db::generic::KeysDB(m_db).Read(m_entryIdKey);

    const auto& columns = Keys::Link();
    const auto entry = SqlIdentifier::From(m_entryIdKey);
    const auto table = SqlIdentifier::From(m_entryTable);
    const auto link = SqlIdentifier::From(columns.Link);
    const auto linkType = SqlIdentifier::From(columns.LinkType);
    if (!entry || !table || !link || !linkType) {
        return;
    }
    // The identifiers also form the parameter names, because the database binds each parameter by
    // "@" plus the path of its property key.
    const std::initializer_list<SqlTemplate::Slot> slots = {
        {"K", *entry}, {"E", *table}, {"Link", *link}, {"LinkType", *linkType}};
    (void)m_db->PrepareQuery(
        m_readKey,
        SqlTemplate::Fill("SELECT {K} AS '{K}', {Link} AS '{Link}', {LinkType} AS '{LinkType}' "
                          "FROM {E};",
                          slots));
    (void)m_db->PrepareQuery(
        m_writeKey,
        SqlTemplate::Fill("INSERT INTO {E} ( {K}, {Link}, {LinkType} ) VALUES ( @{K}, @{Link}, "
                          "@{LinkType} );",
                          slots));
    (void)m_db->PrepareQuery(m_deleteKey,
                             SqlTemplate::Fill("DELETE FROM {E} WHERE {K} = @{K};", slots));
}

void DoubleLinkKeyDB::Read() {
    const auto& columns = Keys::Link();
    const auto& types = Keys::Type();
    m_links->Clear();

    // The table stores hashes, not key texts, so this index leads from a hash back to the entry.
    // It points into m_keys, which stays unchanged while Read runs.
    std::unordered_map<std::uint32_t, const Key*> byHash;
    byHash.reserve(m_keys.size());
    for (const Key& key : m_keys) {
        byHash.try_emplace(key.Hash(), &key);  // the first key of a hash wins
    }
    const auto entryOf = [&byHash](std::int64_t a_stored) -> const Key* {
        // A stored number that yields no hash is treated like an unknown entry: both give null.
        const std::optional<std::uint32_t> hash = db::HashOfStored(a_stored);
        const auto found = hash ? byHash.find(*hash) : byHash.end();
        return found != byHash.end() ? found->second : nullptr;
    };

    const OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(
        m_readKey, {},
        {MakeProperty<std::int64_t>(m_entryIdKey, 0), MakeProperty<std::int64_t>(columns.Link, 0),
         MakeProperty<std::int64_t>(columns.LinkType, 0)});
    std::unordered_map<Key, Lists, structure::KeyHasher> lists;
    for (const PropertyList& row : result->Results()) {
        const auto entryValue = PropertyHelper::FindProperty<std::int64_t>(m_entryIdKey, row);
        const auto linkValue = PropertyHelper::FindProperty<std::int64_t>(columns.Link, row);
        const auto typeValue = PropertyHelper::FindProperty<std::int64_t>(columns.LinkType, row);
        // ReadMultiple leaves out a property whose column holds no value of its type, so each one
        // can be missing. The warning names the first missing column.
        if (entryValue == nullptr || linkValue == nullptr || typeValue == nullptr) {
            db::WarnNullColumn(m_readKey, entryValue == nullptr  ? m_entryIdKey
                                          : linkValue == nullptr ? columns.Link
                                                                 : columns.LinkType);
            continue;
        }
        const Key* entry = entryOf(entryValue->Value());
        const Key* linked = entryOf(linkValue->Value());
        if (entry == nullptr || linked == nullptr) {
            continue;
        }
        const Key linkType = db::KeyFromStored("", typeValue->Value());
        // A row fills only the lists of its own entry: (A, B, Successor) adds B to A's successors,
        // while B learns of A from its own row (B, A, Predecessors).
        if (linkType == types.Successor) {
            lists[*entry].successors.push_back(*linked);
        } else if (linkType == types.Predecessors) {
            lists[*entry].predecessors.push_back(*linked);
        } else {
            debug::Logger::Error(
                kTag, Format("Link type {0} not supported for id {1}", linkType, *entry));
        }
    }
    // Walking m_keys instead of the collected lists keeps the map in key-table order, whatever the
    // row order, and includes entries without links.
    for (const Key& key : m_keys) {
        const auto found = lists.find(key);
        if (found != lists.end()) {
            m_links->Set(
                key, DoubleLink<Key>(key, found->second.successors, found->second.predecessors));
        } else {
            m_links->Set(key, DoubleLink<Key>(key));
        }
    }
}

// The entry stays in m_keys, so a later Read gives it a node again, without links if no new rows
// were written for it.
void DoubleLinkKeyDB::Delete(const Key& a_entry) {
    const OpenScope scope(*m_db);
    (void)m_links->Remove(a_entry);
    (void)m_db->Delete(m_deleteKey,
                       {MakeProperty<std::int64_t>(m_entryIdKey, db::StoredHash(a_entry))});
}

// The new successors replace the old ones entirely; an empty list removes them all. The entry's
// predecessors aren't passed in but collected from the nodes that list it as a successor, so they
// survive the rewrite.
void DoubleLinkKeyDB::Write(const Key& a_id, const std::vector<Key>& a_successors) {
    const std::unordered_set<Key> successors(a_successors.begin(), a_successors.end());
    std::vector<Key> predecessors;
    std::vector<DoubleLink<Key>> changed;
    for (const auto& entry : *m_links) {
        const DoubleLink<Key>& node = entry.second;
        if (node.Successors().Contains(a_id)) {
            predecessors.push_back(node.Id());
        }
        const bool follows = successors.contains(node.Id());
        const bool needs = node.Predecessors().Contains(a_id);
        // Only a node whose back link disagrees with the new list needs rewriting. If A had
        // successors B and C and now gets C and D, B loses A as predecessor, D gains it, and C is
        // skipped because both flags are true.
        if (follows == needs) {
            continue;
        }
        std::vector<Key> kept;
        for (const Key& predecessor : node.Predecessors()) {
            if (predecessor != a_id) {
                kept.push_back(predecessor);
            }
        }
        if (follows) {
            kept.push_back(a_id);
        }
        changed.emplace_back(node.Id(), node.Successors(), kept);
    }
    // Storing waits until the scan is over, since store changes the map that the loop walks.
    store(DoubleLink<Key>(a_id, a_successors, predecessors));
    for (const DoubleLink<Key>& node : changed) {
        store(node);
    }
}

// Deletes the node's rows before inserting the current ones, so dropped links leave no row behind.
// A node with two successors and one predecessor gets three rows. The opposite rows belong to the
// neighbours, which is why Write stores those separately.
void DoubleLinkKeyDB::store(const DoubleLink<Key>& a_node) {
    const auto& columns = Keys::Link();
    const auto& types = Keys::Type();
    const OpenScope scope(*m_db);
    (void)m_db->Delete(m_deleteKey,
                       {MakeProperty<std::int64_t>(m_entryIdKey, db::StoredHash(a_node.Id()))});
    const auto insert = [&](const Key& a_linked, const Key& a_type) {
        (void)m_db->Insert(m_writeKey,
                           {MakeProperty<std::int64_t>(m_entryIdKey, db::StoredHash(a_node.Id())),
                            MakeProperty<std::int64_t>(columns.Link, db::StoredHash(a_linked)),
                            MakeProperty<std::int64_t>(columns.LinkType, db::StoredHash(a_type))});
    };
    for (const Key& successor : a_node.Successors()) {
        insert(successor, types.Successor);
    }
    for (const Key& predecessor : a_node.Predecessors()) {
        insert(predecessor, types.Predecessors);
    }
    // Set last, so an exception from a statement above leaves the previous node in the map.
    m_links->Set(a_node.Id(), a_node);
}

}  // namespace kel::linksystem
