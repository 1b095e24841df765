/*
 * Converts typed stat properties to SQLite rows and back, letting the storage type of each value
 * tell the kinds apart. The constructor derives statement ids and column aliases from the table's
 * key and registers the SQL under them. Read and ReadAll share readRows, which picks the columns
 * of a row by alias, has makeStat turn the value into a property and passes the result to the
 * caller's callback. Write makes its parameter first and opens the database afterwards, so a
 * refused stat touches no row.
 */
#include "data/db/generic/StatDB.h"

#include <limits>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/serialization/ObjectSerialization.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/generic/Keys.h"

namespace kel::db::generic {
namespace {

using kel::basic::IProperty;
using kel::basic::IPropertyPtr;
using kel::basic::Property;
using serialization::Bytes;
using serialization::KeyArray;
using serialization::ObjectSerialization;
using structure::Key;

constexpr const char* kTag = "StatDB";

// The property as a Property<T> (a derived one included); none for another kind.
template <class T>
const Property<T>* As(const IProperty& a_property) {
    return dynamic_cast<const Property<T>*>(&a_property);
}

// The property as a Property<T> when it is exactly one, as the properties of a row read by
// the database are; none otherwise. Cheaper than a dynamic_cast on every row.
template <class T>
const Property<T>* Exactly(const IProperty* a_property) {
    // typeid looks at the object's real class, so a class derived from Property<T> gives null here
    // while As would accept it. The exact match is what makes the static_cast valid, and the null
    // test comes first because typeid of a dereferenced null pointer throws.
    return a_property != nullptr && typeid(*a_property) == typeid(Property<T>)
               ? static_cast<const Property<T>*>(a_property)
               : nullptr;
}

// The value's bytes as a parameter; none when the serializer refuses it (it has logged why).
IPropertyPtr SerializedParameter(const Key& a_parameter, const Box& a_value) {
    std::optional<Bytes> bytes = ObjectSerialization::SerializeToByteArray(a_value);
    return bytes ? MakeProperty<Bytes>(a_parameter, std::move(*bytes)) : nullptr;
}

// The "Value" parameter of a stat property by the writing table; none for another kind.
IPropertyPtr ValueParameter(const Key& a_parameter, const IProperty& a_stat) {
    // Integers are widened because makeStat looks for a 64-bit property when it reads them back. A
    // property that is itself 64-bit matches none of these tests and ends in null.
    if (const auto* integer = As<std::int32_t>(a_stat)) {
        return MakeProperty<std::int64_t>(a_parameter, integer->Value());
    }
    if (const auto* text = As<std::string>(a_stat)) {
        return MakeProperty<std::string>(a_parameter, text->Value());
    }
    // Keys and strings are both stored as TEXT, so the difference is lost: a string stat holding
    // "sword" comes back from makeStat as a Property<Key>.
    if (const auto* key = As<Key>(a_stat)) {
        return MakeProperty<std::string>(a_parameter, key->Value().FullPath());
    }
    if (const auto* truth = As<bool>(a_stat)) {
        return SerializedParameter(a_parameter, Box(truth->Value()));
    }
    if (const auto* keys = As<KeyArray>(a_stat)) {
        return SerializedParameter(a_parameter, Box(keys->Value()));
    }
    // Bytes are stored without a serializer's framing, so they give a stat on reading when they
    // happen to deserialize to a key array or a bool, and are otherwise reported by makeStat.
    if (const auto* bytes = As<Bytes>(a_stat)) {
        return MakeProperty<Bytes>(a_parameter, bytes->Value());
    }
    return nullptr;
}

}  // namespace

StatDB::StatDB(std::shared_ptr<sqlite::SqliteDatabase> a_db, Key a_statTable)
    : m_db(std::move(a_db)), m_statTable(std::move(a_statTable)) {
    const auto& operation = Keys::Operation();
    const auto& resource = Keys::Resource();
    const Key& statKeyTable = Keys::Tables().StatKey;
    // The ids are set before the table name is checked, so they exist even when no statement gets
    // registered under them.
    m_readKey = m_statTable + operation.Read;
    m_readAllKey = m_statTable + operation.ReadAll;
    m_writeKey = m_statTable + operation.Write;
    m_deleteKey = m_statTable + operation.Delete;
    m_deleteAllKey = m_statTable + operation.DeleteAll;
    m_writeStatKeyKey = m_writeKey + statKeyTable;
    // These four keys must equal the AS names in the SELECT statements below, since readRows
    // recognizes a column by comparing its id with them.
    m_valueColumn = m_statTable + resource.Value;
    m_idKeyColumn = m_statTable + resource.IdKey;
    m_statKeyHashColumn = statKeyTable + resource.Hash;
    m_statKeyNameColumn = statKeyTable + resource.Name;

    // SQL parameters can stand for values but not for table names, so the name is pasted into the
    // text and has to pass the identifier check first. In the statements @Hash is the owner's
    // hash, while the stat key's hash is @StatKey.
    const auto table = SqlIdentifier::From(m_statTable);
    if (!table) {
        return;
    }
    (void)m_db->PrepareQuery(
        m_readKey, FormatSql("SELECT StatKey.Hash AS 'StatKey.Hash', StatKey.Name AS "
                             "'StatKey.Name', {0}.Value AS '{0}.Value' FROM {0}, StatKey WHERE "
                             "StatKey.Hash = {0}.StatKey AND {0}.IdKey = @Hash;",
                             *table));
    (void)m_db->PrepareQuery(
        m_readAllKey,
        FormatSql("SELECT StatKey.Hash AS 'StatKey.Hash', StatKey.Name AS 'StatKey.Name', "
                  "{0}.Value AS '{0}.Value', {0}.IdKey AS '{0}.IdKey' FROM {0}, StatKey WHERE "
                  "StatKey.Hash = {0}.StatKey;",
                  *table));
    (void)m_db->PrepareQuery(
        m_writeKey,
        FormatSql("INSERT OR REPLACE INTO {0} ( IdKey, StatKey, Value ) VALUES ( @Hash, "
                  "@StatKey, @Value );",
                  *table));
    (void)m_db->PrepareQuery(
        m_writeStatKeyKey,
        "INSERT OR IGNORE INTO StatKey ( Hash, Name ) VALUES ( @StatKey, @Name );");
    (void)m_db->PrepareQuery(
        m_deleteKey,
        FormatSql("DELETE FROM {0} WHERE IdKey = @Hash AND StatKey = @StatKey;", *table));
    (void)m_db->PrepareQuery(m_deleteAllKey,
                             FormatSql("DELETE FROM {0} WHERE IdKey = @Hash", *table));
}

IPropertyPtr StatDB::makeStat(const Key& a_statKey, const IProperty& a_value,
                              TextKeys& a_textKeys) const {
    if (const auto* integer = Exactly<std::int64_t>(&a_value)) {
        const std::int64_t value = integer->Value();
        // 2147483647 still fits and is kept; 2147483648 is logged and dropped, because the cast
        // below would otherwise turn it into a different number.
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            debug::Logger::Error(
                kTag, Format("Stat {0} in {1} holds {2}, which is outside the integer range",
                             a_statKey, m_statTable, value));
            return nullptr;
        }
        return std::make_shared<Property<std::int32_t>>(a_statKey,
                                                        static_cast<std::int32_t>(value));
    }
    if (const auto* text = Exactly<std::string>(&a_value)) {
        // try_emplace first puts in a default key, and the real one is built when the text is new:
        // a hundred rows with the same text build one key and copy it.
        auto [entry, made] = a_textKeys.try_emplace(text->Value());
        if (made) {
            entry->second = Key(text->Value());
        }
        return std::make_shared<Property<Key>>(a_statKey, entry->second);
    }
    if (const auto* bytes = Exactly<Bytes>(&a_value)) {
        Box value = ObjectSerialization::Deserialize(bytes->Value());
        // The box is local to this call, so the array can be moved out of it instead of copied.
        if (auto* keys = value.As<KeyArray>()) {
            return std::make_shared<Property<KeyArray>>(a_statKey, std::move(*keys));
        }
        if (const auto* truth = value.As<bool>()) {
            return std::make_shared<Property<bool>>(a_statKey, *truth);
        }
        debug::Logger::Error(kTag, Format("Custom type is not supported {0}", a_statKey));
    }
    // Reached by a value of an unhandled kind and by a BLOB reported above; readRows drops the row
    // on null.
    return nullptr;
}

template <class Add>
void StatDB::readRows(const Key& a_queryId, const PropertyList& a_params, bool a_withOwner,
                      Add&& a_add) const {
    // The value column is listed three times, once for each storage type that can make a stat:
    // INTEGER, BLOB and TEXT. The zeros and empty values merely carry the type.
    PropertyList expected{MakeProperty<std::int64_t>(m_statKeyHashColumn, 0),
                          MakeProperty<std::string>(m_statKeyNameColumn, std::string()),
                          MakeProperty<std::int64_t>(m_valueColumn, 0),
                          MakeProperty<Bytes>(m_valueColumn, Bytes()),
                          MakeProperty<std::string>(m_valueColumn, std::string())};
    // The single-owner statement does not select IdKey, so the column is expected just for the
    // read of all owners.
    if (a_withOwner) {
        expected.push_back(MakeProperty<std::int64_t>(m_idKeyColumn, 0));
    }
    // Stat keys repeat from owner to owner: the key of a "StatKey" row is made once per read.
    std::unordered_map<std::int64_t, Key> statKeys;
    TextKeys textKeys;
    // The scope spans the whole iteration, so a_add runs while the database is open.
    const OpenScope scope(*m_db);
    (void)m_db->ReadEach(a_queryId, a_params, expected, [&](sqlite::SqliteDatabase::RowView a_row) {
        // The row holds copies of the expected properties, exactly of their kinds.
        const Property<std::int64_t>* idKey = nullptr;
        const Property<std::int64_t>* hash = nullptr;
        const Property<std::string>* name = nullptr;
        const IProperty* value = nullptr;
        for (const IProperty* property : a_row) {
            const Key& id = property->Id();
            const std::uint32_t idHash = id.Hash();  // a cheap test before the full one
            if (idHash == m_valueColumn.Hash() && id == m_valueColumn) {
                // The first property with the alias wins. Its type is left open here because
                // makeStat decides by it, whereas the other columns must have exactly the expected
                // type and otherwise count as missing.
                value = value != nullptr ? value : property;
            } else if (idHash == m_statKeyHashColumn.Hash() && id == m_statKeyHashColumn) {
                hash = hash != nullptr ? hash : Exactly<std::int64_t>(property);
            } else if (idHash == m_statKeyNameColumn.Hash() && id == m_statKeyNameColumn) {
                name = name != nullptr ? name : Exactly<std::string>(property);
            } else if (a_withOwner && idHash == m_idKeyColumn.Hash() && id == m_idKeyColumn) {
                idKey = idKey != nullptr ? idKey : Exactly<std::int64_t>(property);
            }
        }
        if (a_withOwner && idKey == nullptr) {
            WarnNullColumn(a_queryId, m_idKeyColumn);
            return;
        }
        // ReadAll narrows the owner value to 32 bits without a test of its own, so it is screened
        // here: 4294967297 would narrow to 1 and put the stat under another owner.
        if (a_withOwner && !HashOfStored(idKey->Value())) {
            WarnNoKeyHash(a_queryId, m_idKeyColumn, idKey->Value());
            return;
        }
        if (hash == nullptr || name == nullptr) {
            // When both columns are missing, the warning names the hash column.
            WarnNullColumn(a_queryId, hash == nullptr ? m_statKeyHashColumn : m_statKeyNameColumn);
            return;
        }
        // The key of a joined key-table row, as KeyHelper::CreateKey makes it: the stored name
        // and the stored hash, no namespace; none for a value that is no key hash.
        Key& statKey = statKeys[hash->Value()];
        // A hash not seen before has just been given an empty key by operator[], so it is built
        // here. The name is compared as well, so a cached key is not reused for a row that carries
        // another name. A hash that names no key leaves the entry empty, and each further row with
        // it is reported again.
        if (!statKey.HasValue() || statKey.FullPath() != name->Value()) {
            statKey = KeyFromStored(name->Value(), hash->Value());
        }
        if (!statKey.HasValue()) {
            debug::Logger::Error(kTag, Format("A stat of {0} has the stat key hash {1}, which "
                                              "names no key",
                                              m_statTable, hash->Value()));
            return;
        }
        if (value == nullptr) {
            return;  // a NULL or REAL value makes no stat
        }
        if (IPropertyPtr stat = makeStat(statKey, *value, textKeys)) {
            // Without an owner column the callback gets 0 as owner, which the callback of Read
            // ignores.
            a_add(idKey != nullptr ? idKey->Value() : 0, std::move(stat));
        }
    });
}

PropertyList StatDB::Read(const Key& a_owner) const {
    PropertyList stats;
    readRows(m_readKey, {MakeProperty<std::int64_t>(Keys::Resource().Hash, StoredHash(a_owner))},
             false,
             [&stats](std::int64_t, IPropertyPtr a_stat) { stats.push_back(std::move(a_stat)); });
    return stats;
}

StatDB::StatMap StatDB::ReadAll() const {
    StatMap stats;
    // The owner keys are made once per owner, at its first row; rows of one owner tend to
    // come together, so the last owner's list is tried first.
    std::unordered_map<std::uint32_t, PropertyList*> owners;
    // The 0 is no marker for "no owner yet"; the null lastList is, which is why it is tested
    // first. For rows of owners 5, 5, 7, 5 the map is consulted at the first, third and fourth
    // row.
    std::uint32_t lastOwner = 0;
    PropertyList* lastList = nullptr;
    readRows(m_readAllKey, {}, true, [&](std::int64_t a_owner, IPropertyPtr a_stat) {
        const auto hash = static_cast<std::uint32_t>(a_owner);
        if (lastList == nullptr || hash != lastOwner) {
            auto [entry, made] = owners.try_emplace(hash, nullptr);
            if (made) {
                // The pointer stays valid while more owners are added, because an unordered_map
                // does not move its elements when it rehashes. The owner's key is needed just
                // once, for this insertion.
                entry->second = &stats[Key(std::string_view(), hash)];
            }
            lastOwner = hash;
            lastList = entry->second;
        }
        lastList->push_back(std::move(a_stat));
    });
    return stats;
}

bool StatDB::Write(const Key& a_owner, const IPropertyPtr& a_stat) const {
    if (a_stat == nullptr) {
        debug::Logger::Error(kTag, Format("No stat to write for {0} in {1}", a_owner, m_statTable));
        return false;
    }
    const Key& statKey = a_stat->Id();
    if (statKey.Hash() == 0) {
        debug::Logger::Error(kTag, Format("Stat {0} of {1} has no key hash and cannot be "
                                          "written to {2}",
                                          statKey, a_owner, m_statTable));
        return false;
    }
    const auto& resource = Keys::Resource();
    // Converted before the database is opened, so an unsupported kind or a failed serialization
    // does not leave a new "StatKey" row behind.
    IPropertyPtr value = ValueParameter(resource.Value, *a_stat);
    if (value == nullptr) {
        debug::Logger::Error(
            kTag, Format("Stat {0} of {1} has the type {2}, which {3} cannot store", statKey,
                         a_owner, a_stat->GetValueType(), m_statTable));
        return false;
    }
    // One parameter serves both inserts, so the key table's row and the stat's row carry the same
    // hash.
    const IPropertyPtr statKeyHash =
        MakeProperty<std::int64_t>(resource.StatKey, StoredHash(statKey));
    // The "StatKey" row goes in first because both reads join with that table and would skip a
    // stat whose key has no row there. Its result is ignored: INSERT OR IGNORE changes nothing
    // when the key is already present, which is the usual case for a repeated stat. The returned
    // value therefore reports the stat's own row.
    const OpenScope scope(*m_db);
    (void)m_db->Insert(m_writeStatKeyKey,
                       {statKeyHash, MakeProperty<std::string>(resource.Name, statKey.FullPath())});
    const auto result =
        m_db->Insert(m_writeKey, {MakeProperty<std::int64_t>(resource.Hash, StoredHash(a_owner)),
                                  statKeyHash, std::move(value)});
    return result->Result();
}

// The stat's value plays no part, just its Id, so a stat with an outdated value still removes the
// row. The "StatKey" row stays, since other owners may refer to it.
bool StatDB::Delete(const Key& a_owner, const stats::IStat& a_stat) const {
    const auto& resource = Keys::Resource();
    const OpenScope scope(*m_db);
    return m_db
        ->Delete(m_deleteKey,
                 {MakeProperty<std::int64_t>(resource.Hash, StoredHash(a_owner)),
                  MakeProperty<std::int64_t>(resource.StatKey, StoredHash(a_stat.Id()))})
        ->Result();
}

// Gives false for an owner without stats, as no row is removed then; the key table is left alone
// here too.
bool StatDB::DeleteAll(const Key& a_owner) const {
    const OpenScope scope(*m_db);
    return m_db
        ->Delete(m_deleteAllKey,
                 {MakeProperty<std::int64_t>(Keys::Resource().Hash, StoredHash(a_owner))})
        ->Result();
}

}  // namespace kel::db::generic
