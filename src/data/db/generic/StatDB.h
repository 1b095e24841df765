#pragma once
// StatDB: typed values (stats) of many owners in one table, one row per owner and stat key.
//
// The table T has the columns IdKey (the owner's hash), StatKey (the stat key's hash, a key
// column of the key table "StatKey") and Value (declared without a type, so that SQLite keeps
// the type a value was stored with), with the primary key (IdKey, StatKey). The kind of a
// value is not stored beside it: it follows from the SQLite type of the stored value.
//
// Writing, by the kind of the stat property (a derived property counts as its base):
//   Property<int>         INTEGER, the value widened to 64 bits
//   Property<std::string> TEXT
//   Property<Key>         TEXT, the key's full path
//   Property<bool>        BLOB, serialized by ObjectSerialization
//   Property<Key array>   BLOB, serialized by ObjectSerialization
//   Property<Bytes>       BLOB, the bytes as they are
// Reading, by the type of the stored value:
//   INTEGER               Property<int> (a value outside the 32-bit range is left out, with
//                         a logged error)
//   TEXT                  Property<Key>, a new namespace-less key made from the text
//   BLOB                  Property<Key array> or Property<bool> when it holds one of these
//                         serialized; anything else is left out with the error "Custom type
//                         is not supported {0}"
//   REAL, NULL            left out, without a log line
// A stat read back has as Id the hash-only key of its "StatKey" row (stored name and hash, no
// namespace). Every operation is bracketed by Open and Close of the database; an error of
// SQLite (a missing table or column) is logged by the database and raised.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/basic/IProperty.h"
#include "core/stats/IStat.h"
#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::generic {

class StatDB {
public:
    using StatMap = std::unordered_map<structure::Key, PropertyList, structure::KeyHasher>;

    // Registers the statements of the stat table. A table name that is not a valid SQL
    // identifier logs an error and registers nothing, so every operation is refused.
    StatDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, structure::Key a_statTable);

    // The stats of the owner, in row order; empty when the owner has none or the read was
    // refused.
    [[nodiscard]] PropertyList Read(const structure::Key& a_owner) const;
    // The stats of every owner, by owner key (a key with the empty name and the stored
    // IdKey as its hash), each list in row order; empty when the read was refused.
    [[nodiscard]] StatMap ReadAll() const;
    // Stores or replaces the stat's value for the owner and makes sure the stat key has its
    // row in "StatKey" (an existing row is kept). False, with a logged error and the stored
    // row left as it was, for no stat, a stat key without a hash, or a kind of value outside
    // the writing table; false, without a log line, when the statements are not registered.
    bool Write(const structure::Key& a_owner, const kel::basic::IPropertyPtr& a_stat) const;
    // Removes one stat (by its Id's hash) of the owner; true when a row was removed.
    bool Delete(const structure::Key& a_owner, const stats::IStat& a_stat) const;
    // Removes every stat of the owner; true when a row was removed.
    bool DeleteAll(const structure::Key& a_owner) const;

    // The stat table's key.
    [[nodiscard]] const structure::Key& StatTable() const noexcept { return m_statTable; }

private:
    // Reads the rows of one statement; each complete row goes to a_add (owner hash, stat).
    template <class Add>
    void readRows(const structure::Key& a_queryId, const PropertyList& a_params, bool a_withOwner,
                  Add&& a_add) const;
    // Texts read back as keys, made once per read and text.
    using TextKeys = std::unordered_map<std::string, structure::Key>;
    // The stat property a row's value makes; none (logged where the reading rules say so)
    // when the value makes no stat.
    [[nodiscard]] kel::basic::IPropertyPtr makeStat(const structure::Key& a_statKey,
                                                    const kel::basic::IProperty& a_value,
                                                    TextKeys& a_textKeys) const;

    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    structure::Key m_readKey;
    structure::Key m_readAllKey;
    structure::Key m_writeKey;
    structure::Key m_deleteKey;
    structure::Key m_deleteAllKey;
    structure::Key m_statTable;
    // The statement that gives a written stat's key its "StatKey" row.
    structure::Key m_writeStatKeyKey;
    // The column aliases of the reads.
    structure::Key m_valueColumn;
    structure::Key m_idKeyColumn;
    structure::Key m_statKeyHashColumn;
    structure::Key m_statKeyNameColumn;
};

}  // namespace kel::db::generic
