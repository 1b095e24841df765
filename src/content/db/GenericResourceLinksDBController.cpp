/*
 * Reads the stats, tags and parameters of one entity family into resources, one per owner and
 * kind. The constructor fills SQL templates with the family's table names and registers them. Read
 * opens the database and runs readKind, which refreshes the category list, picks the map and
 * statement of the kind and calls a virtual reader to fill the map. Kinds already read are
 * remembered and not queried again, and Resources hands out what the maps hold without touching
 * the database.
 */
#include "content/db/GenericResourceLinksDBController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "content/db/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlTemplate.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/TableSupport.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::db {
namespace {

using kel::db::MakeProperty;
using kel::db::PropertyList;
using kel::db::SqlIdentifier;
using kel::db::SqlTemplate;
using kel::db::exension::PropertyHelper;
using kel::db::generic::detail::KeyColumns;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourcePtr;
using kel::structure::Key;

constexpr const char* kTag = "ResourceLinksDBController";

// {K} the key table, {T} the type key table, {E} the entity table, {S} the stat table.
constexpr const char* kCategory = "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name' FROM {K};";
// The joins are inner, so an entity without slots gives no row and its type is not reported
// either. One with three slots gives three rows that repeat its type.
constexpr const char* kParameter =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {T}.Hash AS '{T}.Hash', {T}.Name AS "
    "'{T}.Name', SlotKey.Hash AS 'SlotKey.Hash', SlotKey.Name AS 'SlotKey.Name' FROM {K}, {T}, "
    "{E}, SlotKey, Slot WHERE {E}.{K} = {K}.Hash AND {E}.{T} = {T}.Hash AND SlotKey.Hash = "
    "Slot.SlotKey AND Slot.IdKey = {K}.Hash ORDER BY Slot.rowid;";
// These rows have no SlotKey columns, and the base readParameters skips rows without a slot. A
// class that chooses this statement needs its own readParameters to get anything from it.
constexpr const char* kTypeOnlyParameter =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', {T}.Hash AS '{T}.Hash', {T}.Name AS "
    "'{T}.Name' FROM {K}, {T}, {E} WHERE {E}.{K} = {K}.Hash AND {E}.{T} = {T}.Hash ORDER BY "
    "{E}.rowid;";
// A stat row comes through only if its key is in StatKey and that key's namespace is in
// StatKeyNamespace. Row order decides the order in which properties are added.
constexpr const char* kStat =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', StatKey.Hash AS 'StatKey.Hash', "
    "{S}.Value AS '{S}.Value', StatKey.Name AS 'StatKey.Name', StatKeyNamespace.Name AS "
    "'StatKeyNamespace.Name' FROM {K}, {S}, StatKey, StatKeyNamespace WHERE StatKeyNamespace.Hash "
    "= StatKey.NamespaceKey AND StatKey.Hash = {S}.StatKey AND {S}.IdKey = {K}.Hash ORDER BY "
    "{S}.rowid;";
constexpr const char* kTagQuery =
    "SELECT {K}.Hash AS '{K}.Hash', {K}.Name AS '{K}.Name', TagKey.Hash AS 'TagKey.Hash', "
    "TagKey.Name AS 'TagKey.Name' FROM {K}, TagKey, Tag WHERE TagKey.Hash = Tag.TagKey AND "
    "Tag.IdKey = {K}.Hash ORDER BY Tag.rowid;";

// Takes pointers because an initializer list of values would copy the KeyColumns; they are used
// only during the call.
PropertyList Expected(std::initializer_list<const KeyColumns*> a_keys) {
    PropertyList expected;
    for (const KeyColumns* key : a_keys) {
        key->Expect(expected);
    }
    return expected;
}

}  // namespace

GenericResourceLinksDBController::GenericResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db, Key a_categoryTable,
    Key a_categoryKeyTable, Key a_categoryTypeTable, Key a_categoryType, Key a_statTable)
    : GenericResourceLinksDBController(std::move(a_db), std::move(a_categoryTable),
                                       std::move(a_categoryKeyTable),
                                       std::move(a_categoryTypeTable), std::move(a_categoryType),
                                       std::move(a_statTable), ParameterStatement::WithSlots) {}

// a_db is moved into m_db, so m_queries is built from m_db and not from the parameter. This needs
// m_db to be declared before m_queries in the class.
GenericResourceLinksDBController::GenericResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db, Key a_categoryTable,
    Key a_categoryKeyTable, Key a_categoryTypeTable, Key a_categoryType, Key a_statTable,
    ParameterStatement a_parameterStatement)
    : m_db(std::move(a_db)),
      m_queries(m_db),
      m_categoryTable(std::move(a_categoryTable)),
      m_categoryKeyTable(std::move(a_categoryKeyTable)),
      m_categoryTypeTable(std::move(a_categoryTypeTable)),
      m_categoryType(std::move(a_categoryType)),
      m_statTable(std::move(a_statTable)) {
    const auto& kinds = kel::resource::Keys::Entry();
    const auto& tables = Keys::Tables();
    // The query keys are set before the early return below, so readKind can still name the missing
    // statement in its error message.
    m_categoryQuery = m_categoryTable;
    m_parameterQuery = m_categoryKeyTable + kinds.Parameter;
    m_statQuery = m_categoryKeyTable + kinds.Stat;
    m_tagQuery = m_categoryKeyTable + kinds.Tag;

    // Table names cannot be bound as SQL parameters, so they go into the statement text and are
    // first turned into identifiers. One refused name stops the registration of every statement.
    const auto keyTable = SqlIdentifier::From(m_categoryKeyTable);
    const auto typeTable = SqlIdentifier::From(m_categoryTypeTable);
    const auto entityTable = SqlIdentifier::From(m_categoryTable);
    const auto statTable = SqlIdentifier::From(m_statTable);
    if (!keyTable || !typeTable || !entityTable || !statTable) {
        return;  // SqlIdentifier logged the name; no kind can be read
    }
    // For the unit family, {E}.{K} becomes Unit.UnitKey, and {S}.IdKey = {K}.Hash becomes
    // Stat.IdKey = UnitKey.Hash.
    const std::initializer_list<SqlTemplate::Slot> slots = {
        {"K", *keyTable}, {"T", *typeTable}, {"E", *entityTable}, {"S", *statTable}};
    const KeyColumns owner(m_categoryKeyTable);
    const KeyColumns type(m_categoryTypeTable);
    const KeyColumns slot(tables.SlotKey);
    const KeyColumns stat(tables.StatKey);
    const KeyColumns tag(tables.TagKey);
    const Key value = m_statTable + Keys::Resource().Value;

    (void)m_queries.Register(m_categoryQuery, SqlTemplate::Fill(kCategory, slots),
                             Expected({&owner}), m_categoryTable);
    // Both variants are registered under the same key, so readKind need not know which one was
    // chosen.
    if (a_parameterStatement == ParameterStatement::WithSlots) {
        (void)m_queries.Register(m_parameterQuery, SqlTemplate::Fill(kParameter, slots),
                                 Expected({&owner, &type, &slot}), m_parameterQuery);
    } else {
        (void)m_queries.Register(m_parameterQuery, SqlTemplate::Fill(kTypeOnlyParameter, slots),
                                 Expected({&owner, &type}), tables.Slot);
    }
    PropertyList statColumns = Expected({&owner, &stat});
    // The same column is expected as integer and as text, since a stat may hold either;
    // valueProperty tells them apart.
    statColumns.push_back(MakeProperty<std::int64_t>(value, 0));
    statColumns.push_back(MakeProperty<std::string>(value, ""));
    statColumns.push_back(
        MakeProperty<std::string>(tables.StatKeyNamespace + Keys::Resource().Name, ""));
    (void)m_queries.Register(m_statQuery, SqlTemplate::Fill(kStat, slots), std::move(statColumns),
                             tables.Stat);
    (void)m_queries.Register(m_tagQuery, SqlTemplate::Fill(kTagQuery, slots),
                             Expected({&owner, &tag}), tables.Tag);
}

// True once readKind has gone through the rows of the kind, even if they gave no resource.
bool GenericResourceLinksDBController::IsRead(const Key& a_resourceId) const {
    return std::find(m_readTables.begin(), m_readTables.end(), a_resourceId) != m_readTables.end();
}

// The scope covers the whole read, including the queries of overridden readers. The result is true
// only if GuardedRead reports completion and readKind succeeded. m_db is dereferenced here, so it
// must not be null.
bool GenericResourceLinksDBController::Read(const Key& a_resourceId) {
    const kel::db::OpenScope scope(*m_db);
    bool read = false;
    const bool completed = kel::game::capability::db::GuardedRead(
        kTag, a_resourceId, [&] { read = readKind(a_resourceId); });
    return completed && read;
}

bool GenericResourceLinksDBController::readKind(const Key& a_kind) {
    // Runs before the check below, so the category list is refreshed on every Read while resources
    // stay as first read.
    readCategories();
    if (IsRead(a_kind)) {
        return true;
    }
    const auto& kinds = kel::resource::Keys::Entry();
    ResourceMap* map = nullptr;
    Key query;
    if (a_kind == kinds.Stat) {
        map = &m_statResources;
        query = m_statQuery;
    } else if (a_kind == kinds.Tag) {
        map = &m_tagResources;
        query = m_tagQuery;
    } else if (a_kind == kinds.Parameter) {
        map = &m_parameterResources;
        query = m_parameterQuery;
    } else {
        // A kind this reader does not know counts as success with nothing read.
        return true;
    }
    // Reached when the constructor returned early. The kind is not marked as read in this case.
    if (!m_queries.Has(query)) {
        kel::debug::Logger::Error(
            kTag, kel::Format("ResourceLinksDBController cannot read {0} of {1}: its statement "
                              "{2} is not registered",
                              a_kind, m_categoryTable, query));
        return false;
    }
    // Both calls are virtual, so a derived reader can replace or extend the reading while the
    // bookkeeping stays here.
    if (a_kind == kinds.Parameter) {
        readParameters(*map);
    } else {
        readProperties(a_kind, *map);
    }
    // Marked only after the reader returns, so a read that is broken off is tried again next time.
    // An empty result is marked too, and its statement is not run again.
    m_readTables.push_back(a_kind);
    return !map->Empty();
}

std::optional<std::vector<PropertyResourcePtr>> GenericResourceLinksDBController::Resources(
    const Key& a_resourceId) const {
    const auto& kinds = kel::resource::Keys::Entry();
    if (a_resourceId == kinds.Stat) {
        return StatResources();
    }
    if (a_resourceId == kinds.Tag) {
        return TagResources();
    }
    if (a_resourceId == kinds.Parameter) {
        return ParameterResources();
    }
    // Tells an unknown kind apart from a known one that has no resources. Derived readers test
    // their own kinds first and then call this.
    return std::nullopt;
}

void GenericResourceLinksDBController::readCategories() {
    // The list is rebuilt on each Read; without the clear every key would be added again. It holds
    // the keys of the key table, whether or not they have stats, tags or an entity row.
    m_categories.clear();
    const KeyColumns owner(m_categoryKeyTable);
    for (const PropertyList& row : m_queries.Run(m_categoryQuery)) {
        if (Key key = owner.Of(row)) {
            m_categories.push_back(std::move(key));
        }
    }
}

// Any kind other than "Stat" is handled as tags; readKind passes only these two.
void GenericResourceLinksDBController::readProperties(const Key& a_kind, ResourceMap& a_map) {
    const auto& tables = Keys::Tables();
    const bool stats = a_kind == kel::resource::Keys::Entry().Stat;
    const KeyColumns owner(m_categoryKeyTable);
    const KeyColumns property(stats ? tables.StatKey : tables.TagKey);
    const Key value = m_statTable + Keys::Resource().Value;
    PropertyResourcePtr previous;
    for (const PropertyList& row : m_queries.Run(stats ? m_statQuery : m_tagQuery)) {
        const Key ownerKey = owner.Of(row);
        const Key propertyKey = property.Of(row);
        if (!ownerKey || !propertyKey) {
            continue;
        }
        kel::basic::IPropertyPtr made;
        if (stats) {
            made = valueProperty(propertyKey, ownerKey, value, row);
        } else if (const auto name =
                       PropertyHelper::FindProperty<std::string>(property.name, row)) {
            // A tag has no value column, so its own name serves as the value: a tag named Heavy
            // gives the property Heavy holding the key Heavy.
            made = std::make_shared<kel::basic::Property<Key>>(propertyKey, Key(name->Value()));
        }
        // Checked before resourceOf, so an owner whose rows are all skipped gets no resource.
        if (made == nullptr) {
            continue;
        }
        (void)resourceOf(a_map, a_kind, ownerKey, previous)->Properties().AddProperty(made);
    }
}

// Works in two passes because a slot list is complete only after the last row. Rows (A, s1), (B,
// s2), (A, s3) first gather A: s1, s3 and B: s2, and then each list is added as one property. A
// slot stored twice for an owner is listed twice.
void GenericResourceLinksDBController::readParameters(ResourceMap& a_map) {
    const auto& parameter = kel::resource::Keys::Entry().Parameter;
    const KeyColumns owner(m_categoryKeyTable);
    const KeyColumns type(m_categoryTypeTable);
    const KeyColumns slot(Keys::Tables().SlotKey);
    kel::db::generic::OrderedKeyMap<std::vector<Key>> slots;
    PropertyResourcePtr previous;
    for (const PropertyList& row : m_queries.Run(m_parameterQuery)) {
        const Key ownerKey = owner.Of(row);
        const auto slotName = PropertyHelper::FindProperty<std::string>(slot.name, row);
        if (!ownerKey || !slot.Of(row) || slotName == nullptr) {
            continue;
        }
        // Has to come before the slot is gathered: it puts the owner into a_map, and the second
        // loop dereferences the result of Find without a check.
        const PropertyResourcePtr resource = resourceOf(a_map, parameter, ownerKey, previous);
        slots.FindOrAdd(ownerKey).emplace_back(slotName->Value());
        const auto typeName = PropertyHelper::FindProperty<std::string>(type.name, row);
        // The type is repeated in each slot row, so it is added once, from the first row that has
        // it.
        if (typeName != nullptr && !resource->Properties().HasProperty(m_categoryType)) {
            (void)resource->Properties().AddProperty(std::make_shared<kel::basic::Property<Key>>(
                m_categoryType, Key(typeName->Value())));
        }
    }
    for (const auto& [ownerKey, keys] : slots) {
        (void)(*a_map.Find(ownerKey))
            ->Properties()
            .AddProperty(std::make_shared<kel::basic::Property<std::vector<Key>>>(
                Keys::Resource().SlotResource, keys));
    }
}

// Finds or creates the resource of an owner. a_previous is the caller's memory of the last one and
// is compared by owner alone, not by map or kind, so a caller must not share it between maps or
// kinds. Start it as null.
PropertyResourcePtr GenericResourceLinksDBController::resourceOf(ResourceMap& a_map,
                                                                 const Key& a_kind,
                                                                 const Key& a_owner,
                                                                 PropertyResourcePtr& a_previous) {
    if (a_previous != nullptr && a_previous->ResourceId()->Category() == a_owner) {
        return a_previous;
    }
    // A new owner yields a null pointer. held is a reference into the map, so assigning it stores
    // the resource there.
    PropertyResourcePtr& held = a_map.FindOrAdd(a_owner);
    if (held == nullptr) {
        held = std::make_shared<PropertyResource>(kel::resource::MakeResourceId(a_kind, a_owner),
                                                  kel::basic::PropertyCollection());
    }
    a_previous = held;
    return held;
}

// Turns a value column into a property named by the stat: an integer becomes a 32-bit number, a
// text becomes a key. Null means there is nothing to add, and callers have to check for it.
kel::basic::IPropertyPtr GenericResourceLinksDBController::valueProperty(
    const Key& a_statKey, const Key& a_owner, const Key& a_valueColumn, const PropertyList& a_row) {
    if (const auto number = PropertyHelper::FindProperty<std::int64_t>(a_valueColumn, a_row)) {
        const std::int64_t stored = number->Value();
        // Tested before the cast, which would change a larger number: 2147483647 is kept,
        // 2147483648 is logged and skipped. A skipped number does not fall through to the text
        // lookup.
        if (stored < std::numeric_limits<std::int32_t>::min() ||
            stored > std::numeric_limits<std::int32_t>::max()) {
            kel::debug::Logger::Error(
                kTag, kel::Format("ResourceLinksDBController skips the stat {0} of {1}: {2} is "
                                  "outside the 32-bit range",
                                  a_statKey, a_owner, stored));
            return nullptr;
        }
        return std::make_shared<kel::basic::Property<std::int32_t>>(
            a_statKey, static_cast<std::int32_t>(stored));
    }
    if (const auto text = PropertyHelper::FindProperty<std::string>(a_valueColumn, a_row)) {
        return std::make_shared<kel::basic::Property<Key>>(a_statKey, Key(text->Value()));
    }
    return nullptr;
}

// Copies the pointers in map order, so later changes to a resource show in lists handed out
// before.
std::vector<PropertyResourcePtr> GenericResourceLinksDBController::values(
    const ResourceMap& a_map) {
    std::vector<PropertyResourcePtr> resources;
    resources.reserve(a_map.Count());
    for (const auto& entry : a_map) {
        resources.push_back(entry.second);
    }
    return resources;
}

}  // namespace vandrel::db
