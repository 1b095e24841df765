/*
 * Holds the ability modules, target filters and part links of a database in memory and writes
 * changes to both. The constructor prepares the statements and reads the tables once; Resources
 * then answers from memory. A PartAbilityModuleCombination gathers the modules and filters of one
 * part and turns them into property resources, and rebuildResources must follow a change to it,
 * since that publishes the new list. CreatAbilityModules has to run before
 * WritePartAbilityModuleCombination links a stored module to a further part. Writing and deleting
 * commit to the database first and change memory afterwards.
 */
#include "content/db/AbilityDBController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battlefield/game/crafting/Keys.h"
#include "content/db/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/debug/Logger.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/Transaction.h"
#include "data/db/exension/KeyHelper.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"
#include "data/db/generic/TableSupport.h"
#include "data/resource/Keys.h"

namespace vandrel::db {
namespace {

using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::db::MakeProperty;
using kel::db::PropertyList;
using kel::db::StoredHash;
using kel::db::exension::PropertyHelper;
using kel::db::generic::detail::KeyColumns;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourcePtr;
using kel::structure::Key;

// The tag is not this class's name; the messages carry the name AbilityDBController themselves, so
// a log filter has to use the tag as it stands here.
constexpr const char* kTag = "ResourceLinksDBController";

// The aliases have the form table.column because registerStatements and readAll look the columns
// up by keys joined from those two names. An alias changed here must be changed there too.
constexpr const char* kReadParts =
    "SELECT PartKey.Hash AS 'PartKey.Hash', PartKey.Name AS 'PartKey.Name' FROM PartKey;";
// This is an inner join: a module whose name, module type or target type has no row in its key
// table is not returned. The rowid order makes the reading order the same from run to run.
constexpr const char* kReadModules =
    "SELECT AbilityModuleKey.Hash AS 'AbilityModuleKey.Hash', AbilityModuleKey.Name AS "
    "'AbilityModuleKey.Name', AbilityModule.AbilityModuleTypeKey AS "
    "'AbilityModule.AbilityModuleTypeKey', AbilityModule.TargetTypeKey AS "
    "'AbilityModule.TargetTypeKey', AbilityModuleTypeKey.Name AS 'AbilityModuleTypeKey.Name', "
    "TargetTypeKey.Name AS 'TargetTypeKey.Name' FROM AbilityModule, TargetTypeKey, "
    "AbilityModuleTypeKey, AbilityModuleKey WHERE AbilityModuleKey.Hash = "
    "AbilityModule.AbilityModuleKey AND AbilityModule.AbilityModuleTypeKey = "
    "AbilityModuleTypeKey.Hash AND AbilityModule.TargetTypeKey = TargetTypeKey.Hash ORDER BY "
    "AbilityModule.rowid;";
constexpr const char* kReadFilters =
    "SELECT TargetFilter.TargetFilterId AS 'TargetFilter.TargetFilterId', "
    "TargetFilter.AbilityModuleKey AS 'TargetFilter.AbilityModuleKey', "
    "TargetFilter.TargetFilterTypeKey AS 'TargetFilter.TargetFilterTypeKey', "
    "TargetFilterTypeKey.Name AS 'TargetFilterTypeKey.Name' FROM TargetFilter, "
    "TargetFilterTypeKey WHERE TargetFilter.TargetFilterTypeKey = TargetFilterTypeKey.Hash ORDER "
    "BY TargetFilter.TargetFilterId;";
// The joins drop links whose part or module no longer exists. The order matters beyond looks: it
// decides which module of a part comes first, and Convert takes the part's types from that one.
constexpr const char* kReadCombinations =
    "SELECT PartAbilityCombination.PartKey AS 'PartAbilityCombination.PartKey', "
    "PartAbilityCombination.AbilityModuleKey AS 'PartAbilityCombination.AbilityModuleKey' FROM "
    "AbilityModule, PartKey, PartAbilityCombination WHERE AbilityModule.AbilityModuleKey = "
    "PartAbilityCombination.AbilityModuleKey AND PartAbilityCombination.PartKey = PartKey.Hash "
    "ORDER BY PartAbilityCombination.rowid;";
// It gives the row ids of one module's filters without joining the type table, so a filter of an
// unknown type is found for deletion as well.
constexpr const char* kReadModuleFilters =
    "SELECT TargetFilter.TargetFilterId AS 'TargetFilter.TargetFilterId' FROM TargetFilter WHERE "
    "TargetFilter.AbilityModuleKey = @AbilityModuleKey;";
constexpr const char* kInsertModuleKey =
    "INSERT INTO AbilityModuleKey ( Hash, Name ) VALUES ( @Hash, @Name );";
constexpr const char* kInsertModule =
    "INSERT INTO AbilityModule ( AbilityModuleKey, AbilityModuleTypeKey, TargetTypeKey ) VALUES "
    "( @AbilityModuleKey, @AbilityModuleTypeKey, @TargetTypeKey );";
// No TargetFilterId is given: the database assigns it, and the writer reads it back with InsertId
// to build the filter's key.
constexpr const char* kInsertFilter =
    "INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES ( "
    "@AbilityModuleKey, @TargetFilterTypeKey );";
// A link is written once: a second write of the same link adds no row, whether or not the
// table has a unique key.
constexpr const char* kInsertCombination =
    "INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey ) SELECT @PartKey, "
    "@AbilityModuleKey WHERE NOT EXISTS ( SELECT 1 FROM PartAbilityCombination WHERE PartKey = "
    "@PartKey AND AbilityModuleKey = @AbilityModuleKey );";
// Five statements share the one parameter. The filters' own stats are not among them, because
// TargetFilterStats is keyed by filter id and not by module; kDeleteFilter removes those.
constexpr const char* kDeleteModule =
    "DELETE FROM AbilityModule WHERE AbilityModuleKey = @AbilityModuleKey;"
    "DELETE FROM AbilityModuleKey WHERE Hash = @AbilityModuleKey;"
    "DELETE FROM TargetFilter WHERE AbilityModuleKey = @AbilityModuleKey;"
    "DELETE FROM AbilityModuleStats WHERE IdKey = @AbilityModuleKey;"
    "DELETE FROM PartAbilityCombination WHERE AbilityModuleKey = @AbilityModuleKey;";
// After kDeleteModule the filter row itself is already gone, and it is the second statement that
// still has work to do. IdKey can be compared with the row id because FilterId uses the row id as
// the key's hash.
constexpr const char* kDeleteFilter =
    "DELETE FROM TargetFilter WHERE TargetFilterId = @TargetFilterId;"
    "DELETE FROM TargetFilterStats WHERE IdKey = @TargetFilterId;";

// The three operation keys are joined to a table's key to name a prepared statement, so one table
// can have a read, an insert and a delete side by side.
const Key& InsertKey() {
    return kel::db::generic::Keys::Operation().Insert;
}
const Key& DeleteKey() {
    return kel::db::generic::Keys::Operation().Delete;
}
const Key& ReadKey() {
    return kel::db::generic::Keys::Operation().Read;
}

// The key of a stored hash column alone (no name); none when it holds no key hash.
Key HashOnlyKey(const Key& a_column, const PropertyList& a_row) {
    const auto value = PropertyHelper::FindProperty<std::int64_t>(a_column, a_row);
    return value != nullptr ? kel::db::KeyFromStored("", value->Value()) : Key();
}

// A filter's id: the type's full path and the row id, the row id its hash; none when the row
// id is no key hash.
Key FilterId(const Key& a_type, std::int64_t a_rowId) {
    // For a type with the path T and row id 12 the key has the path T12 and the hash 12. The path
    // keeps the type readable, while the hash is what the stats table is looked up by.
    return kel::db::KeyFromStored(a_type.FullPath() + std::to_string(a_rowId), a_rowId);
}

PropertyResourcePtr NewResource(const Key& a_id, const Key& a_category) {
    // Each call makes a fresh resource with an empty collection, so callers can fill it without
    // touching another part's resource.
    return std::make_shared<PropertyResource>(MakeResourceId(a_id, a_category),
                                              PropertyCollection());
}

void AddKey(PropertyCollection& a_properties, const Key& a_id, const Key& a_value) {
    (void)a_properties.AddProperty(std::make_shared<Property<Key>>(a_id, a_value));
}

void AddKeys(PropertyCollection& a_properties, const Key& a_id, std::vector<Key> a_values) {
    (void)a_properties.AddProperty(
        std::make_shared<Property<std::vector<Key>>>(a_id, std::move(a_values)));
}

// Adds each stat of the set whose id the collection does not hold.
void AddNewStats(PropertyCollection& a_properties, const kel::stats::StatSetPtr& a_stats) {
    if (a_stats == nullptr) {
        return;
    }
    for (const auto& stat : a_stats->Stats()) {
        // What is already there wins. The callers therefore add their own type keys first, and a
        // stat with the same id cannot replace them.
        if (!a_properties.HasProperty(stat->Id())) {
            (void)a_properties.AddProperty(stat->AsProperty());
        }
    }
}

}  // namespace

// --- PartAbilityModuleCombination --------------------------------------------------------

AbilityDBController::PartAbilityModuleCombination::PartAbilityModuleCombination(Key a_partId)
    : m_partId(std::move(a_partId)),
      m_statResources(NewResource(kel::resource::Keys::Entry().Stat, m_partId)) {
    // Converting at once gives a new combination its parameter and stat resources before a module
    // is added. The stat resource's initializer reads m_partId, so m_partId has to stay declared
    // before it in the class.
    Convert();
}

bool AbilityDBController::PartAbilityModuleCombination::Lists(const Key& a_module) const {
    return std::any_of(
        m_abilityConfigs.begin(), m_abilityConfigs.end(),
        [&a_module](const AbilityConfigPtr& a_config) { return a_config->AbilityID == a_module; });
}

void AbilityDBController::PartAbilityModuleCombination::AddPartStats(const PropertyList& a_stats) {
    // The stats go into the resource that m_resources already points to, so they show there
    // without another Convert. Null entries are skipped, and of two stats with the same id the
    // first is kept.
    PropertyCollection& stats = m_statResources->Properties();
    for (const auto& stat : a_stats) {
        if (stat != nullptr && !stats.HasProperty(stat->Id())) {
            (void)stats.AddProperty(stat);
        }
    }
}

void AbilityDBController::PartAbilityModuleCombination::AddAbilityConfig(
    const AbilityConfigPtr& a_config) {
    // A module is taken once per part. Without this check a repeated link would give the part a
    // second config and a second resource with the same id.
    if (a_config == nullptr || Lists(a_config->AbilityID)) {
        return;
    }
    const auto& resource = Keys::Resource();
    m_abilityConfigs.push_back(a_config);
    a_config->PartCategory = m_partId;
    // The resource is filed under the module's id with the part as its category.
    // RemoveAbilityModule later finds it by that id.
    auto module = NewResource(a_config->AbilityID, m_partId);
    AddKey(module->Properties(), resource.TargetTypeKey, a_config->TargetTypeKey);
    AddKey(module->Properties(), resource.AbilityModuleTypeKey, a_config->AbilityModuleTypeKey);
    AddNewStats(module->Properties(), a_config->Stats);
    // This fills only the working list; the result of Resources() changes with the next Convert.
    m_propertyResources.push_back(std::move(module));
}

void AbilityDBController::PartAbilityModuleCombination::AddTargetFilter(
    const TargetFilterConfigPtr& a_config, const std::vector<Key>& a_unitTypes) {
    // Filters are told apart by their id, which contains the row id, so two filters of the same
    // type on one module are both kept while the same row is added once.
    if (a_config == nullptr || std::any_of(m_targetFilters.begin(), m_targetFilters.end(),
                                           [&a_config](const TargetFilterConfigPtr& a_held) {
                                               return a_held->TargetFilterId ==
                                                      a_config->TargetFilterId;
                                           })) {
        return;
    }
    const auto& resource = Keys::Resource();
    m_targetFilters.push_back(a_config);
    auto filter = NewResource(a_config->TargetFilterId, m_partId);
    AddKey(filter->Properties(), resource.TargetFilterTypeKey, a_config->TargetFilterTypeKey);
    AddNewStats(filter->Properties(), a_config->Stats);
    // The stats of a filter double as its list of unit types: each stat whose id is a known unit
    // type is collected. With stats X, U1 and U2, where only U1 and U2 are unit types, the list is
    // U1, U2, and all three remain as stats.
    std::vector<Key> unitTypes;
    if (a_config->Stats != nullptr) {
        for (const auto& stat : a_config->Stats->Stats()) {
            if (std::find(a_unitTypes.begin(), a_unitTypes.end(), stat->Id()) !=
                a_unitTypes.end()) {
                unitTypes.push_back(stat->Id());
            }
        }
    }
    // The array is added even when it is empty, so a filter resource has this property whether or
    // not it names a unit type.
    AddKeys(filter->Properties(), resource.FilteredUnitTypes, std::move(unitTypes));
    m_propertyResources.push_back(std::move(filter));
}

bool AbilityDBController::PartAbilityModuleCombination::RemoveAbilityModule(const Key& a_module) {
    // The result tells the caller whether anything changed and the part's list needs rebuilding;
    // m_resources itself still holds the old resources until then.
    if (!Lists(a_module)) {
        return false;
    }
    std::erase_if(m_abilityConfigs, [&a_module](const AbilityConfigPtr& a_config) {
        return a_config->AbilityID == a_module;
    });
    // The ids of the removed filters are gathered together with the module's, because module and
    // filter resources share one list and are erased in a single pass below.
    std::vector<Key> gone{a_module};
    // The predicate also records ids while it erases; that works because it is applied exactly
    // once to each element.
    std::erase_if(m_targetFilters, [&a_module, &gone](const TargetFilterConfigPtr& a_filter) {
        if (!(a_filter->AbilityKey == a_module)) {
            return false;
        }
        gone.push_back(a_filter->TargetFilterId);
        return true;
    });
    std::erase_if(m_propertyResources, [&gone](const PropertyResourcePtr& a_resource) {
        return std::find(gone.begin(), gone.end(), a_resource->ResourceId()->Id()) != gone.end();
    });
    return true;
}

void AbilityDBController::PartAbilityModuleCombination::Convert() {
    const auto& resource = Keys::Resource();
    // The parameter resource is made anew on each call, so keys of removed modules cannot linger
    // in it.
    auto parameter = NewResource(kel::resource::Keys::Entry().Parameter, m_partId);
    PropertyCollection& properties = parameter->Properties();
    // The part's own types are those of its first module. Without modules both keys are left out
    // rather than set to an empty key.
    if (!m_abilityConfigs.empty()) {
        AddKey(properties, resource.AbilityModuleTypeKey,
               m_abilityConfigs.front()->AbilityModuleTypeKey);
        AddKey(properties, resource.TargetTypeKey, m_abilityConfigs.front()->TargetTypeKey);
    }
    std::vector<Key> modules;
    for (const AbilityConfigPtr& config : m_abilityConfigs) {
        modules.push_back(config->AbilityID);
    }
    std::vector<Key> filters;
    for (const TargetFilterConfigPtr& filter : m_targetFilters) {
        filters.push_back(filter->TargetFilterId);
    }
    AddKeys(properties, resource.AbilityBehaviorModules, std::move(modules));
    // The filters are listed under the key of their table, next to the modules, by id only; their
    // contents are in the resources appended below.
    AddKeys(properties, Keys::Tables().TargetFilter, std::move(filters));
    AddKeys(properties, resource.SlotResource, {});
    // The order is fixed: parameter, stats, then the modules and filters as they were added. A
    // part with module A, its filter F and module B gives five resources: parameter, stats, A, F,
    // B.
    m_resources = {std::move(parameter), m_statResources};
    m_resources.insert(m_resources.end(), m_propertyResources.begin(), m_propertyResources.end());
}

// --- AbilityDBController ------------------------------------------------------------------

AbilityDBController::AbilityDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
    std::shared_ptr<kel::resource::ResourceLinksListModel> a_abilityModel)
    : m_db(a_db),
      m_queries(a_db),
      m_statDB(a_db, Keys::Tables().Stat),
      m_abilityStats(a_db, Keys::Tables().AbilityModuleStats),
      m_targetFilterStats(a_db, Keys::Tables().TargetFilterStats),
      m_keysDB(a_db) {
    (void)m_keysDB.Prepare(Keys::Tables().UnitTypeKey);
    // The unit types must be known before readAll runs, since AddTargetFilter compares the
    // filters' stats with them.
    m_unitTypes = m_keysDB.Read(Keys::Tables().UnitTypeKey);
    registerStatements();
    readAll();
    // Reading does not need the model; it is used only when module objects are made, and
    // createAbilityModule copes with a null one.
    m_abilityModel = std::move(a_abilityModel);
}

void AbilityDBController::registerStatements() {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    // This yields the columns expected from a key table, so that the part and module statements
    // describe theirs in the same way.
    const auto keyColumns = [](const Key& a_table) {
        PropertyList expected;
        KeyColumns(a_table).Expect(expected);
        return expected;
    };
    (void)m_queries.Register(tables.Part, kReadParts, keyColumns(tables.PartKey), tables.PartKey);
    PropertyList modules = keyColumns(tables.AbilityModuleKey);
    // The two types come as hashes from the module's row and as names from their own key tables,
    // so each needs a number column and a text column here. readAll joins each pair into one key.
    modules.push_back(
        MakeProperty<std::int64_t>(tables.AbilityModule + tables.AbilityModuleTypeKey, 0));
    modules.push_back(MakeProperty<std::int64_t>(tables.AbilityModule + tables.TargetTypeKey, 0));
    modules.push_back(MakeProperty<std::string>(tables.AbilityModuleTypeKey + resource.Name, ""));
    modules.push_back(MakeProperty<std::string>(tables.TargetTypeKey + resource.Name, ""));
    (void)m_queries.Register(tables.AbilityModule, kReadModules, std::move(modules),
                             tables.AbilityModule);
    (void)m_queries.Register(
        tables.TargetFilter, kReadFilters,
        {MakeProperty<std::int64_t>(tables.TargetFilter + resource.TargetFilterId, 0),
         MakeProperty<std::int64_t>(tables.TargetFilter + tables.AbilityModuleKey, 0),
         MakeProperty<std::int64_t>(tables.TargetFilter + tables.TargetFilterTypeKey, 0),
         MakeProperty<std::string>(tables.TargetFilterTypeKey + resource.Name, "")},
        tables.TargetFilter);
    (void)m_queries.Register(
        tables.PartAbilityCombination, kReadCombinations,
        {MakeProperty<std::int64_t>(tables.PartAbilityCombination + tables.PartKey, 0),
         MakeProperty<std::int64_t>(tables.PartAbilityCombination + tables.AbilityModuleKey, 0)},
        tables.PartAbilityCombination);
    (void)m_db->PrepareQuery(tables.AbilityModuleKey + InsertKey(), kInsertModuleKey);
    (void)m_db->PrepareQuery(tables.AbilityModule + InsertKey(), kInsertModule);
    (void)m_db->PrepareQuery(tables.TargetFilter + InsertKey(), kInsertFilter);
    (void)m_db->PrepareQuery(tables.PartAbilityCombination + InsertKey(), kInsertCombination);
    (void)m_db->PrepareQuery(tables.AbilityModule + DeleteKey(), kDeleteModule);
    (void)m_db->PrepareQuery(tables.TargetFilter + DeleteKey(), kDeleteFilter);
    (void)m_queries.Register(
        tables.TargetFilter + ReadKey(), kReadModuleFilters,
        {MakeProperty<std::int64_t>(tables.TargetFilter + resource.TargetFilterId, 0)},
        tables.TargetFilter);
}

void AbilityDBController::readAll() {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    const std::vector<PropertyList> combinations = m_queries.Run(tables.PartAbilityCombination);

    const KeyColumns part(tables.PartKey);
    for (const PropertyList& row : m_queries.Run(tables.Part)) {
        Key key = part.Of(row);
        // A part without a usable key is skipped, as is a repeated one, so m_categories holds each
        // part once.
        if (!key || m_partPropertyResources.Contains(key)) {
            continue;
        }
        auto property = NewResource(kel::resource::Keys::Entry().Property, key);
        m_partPropertyResources.Set(key, property);
        // Each part starts with its property resource alone, so Resources has an answer for a part
        // that has no modules.
        m_abilityModuleResources.Set(key, {property});
        // The key is moved out here, which is why this comes after the two maps have been filled
        // with it.
        m_categories.push_back(std::move(key));
    }

    const KeyColumns module(tables.AbilityModuleKey);
    const Key moduleType = tables.AbilityModule + tables.AbilityModuleTypeKey;
    const Key targetType = tables.AbilityModule + tables.TargetTypeKey;
    const Key moduleTypeName = tables.AbilityModuleTypeKey + resource.Name;
    const Key targetTypeName = tables.TargetTypeKey + resource.Name;
    // Each module has one config, with its stats read once. All parts that link the module are
    // given this same object, not copies.
    kel::db::generic::OrderedKeyMap<AbilityConfigPtr> configs;
    for (const PropertyList& row : m_queries.Run(tables.AbilityModule)) {
        const Key key = module.Of(row);
        if (!key || configs.Contains(key)) {
            continue;
        }
        auto config = std::make_shared<AbilityConfig>();
        config->AbilityID = key;
        config->AbilityModuleTypeKey =
            kel::db::exension::KeyHelper::CreateKey(moduleType, moduleTypeName, row);
        config->TargetTypeKey =
            kel::db::exension::KeyHelper::CreateKey(targetType, targetTypeName, row);
        config->Stats = statSet(key, m_abilityStats.Read(key));
        (void)configs.TryAdd(key, std::move(config));
    }

    const Key filterIdColumn = tables.TargetFilter + resource.TargetFilterId;
    const Key filterModule = tables.TargetFilter + tables.AbilityModuleKey;
    const Key filterType = tables.TargetFilter + tables.TargetFilterTypeKey;
    const Key filterTypeName = tables.TargetFilterTypeKey + resource.Name;
    std::vector<TargetFilterConfigPtr> filters;
    for (const PropertyList& row : m_queries.Run(tables.TargetFilter)) {
        const auto rowId = PropertyHelper::FindProperty<std::int64_t>(filterIdColumn, row);
        const Key type = kel::db::exension::KeyHelper::CreateKey(filterType, filterTypeName, row);
        const Key id = rowId != nullptr ? FilterId(type, rowId->Value()) : Key();
        // Without a type or a valid row id there is no key under which the filter's stats could be
        // found, so the row is left out.
        if (!id || !type) {
            continue;
        }
        auto config = std::make_shared<TargetFilterConfig>();
        config->TargetFilterId = id;
        config->TargetFilterTypeKey = type;
        // The row holds only the module's hash, so this key has no name. The comparison with the
        // link's module key below works on such keys.
        config->AbilityKey = HashOnlyKey(filterModule, row);
        config->Stats = statSet(id, m_targetFilterStats.Read(id));
        filters.push_back(std::move(config));
    }

    const Key combinationPart = tables.PartAbilityCombination + tables.PartKey;
    const Key combinationModule = tables.PartAbilityCombination + tables.AbilityModuleKey;
    // The links name parts and modules by their hashes alone; a part is then known by the key
    // "PartKey" gives it.
    for (const PropertyList& row : combinations) {
        const Key partKey = HashOnlyKey(combinationPart, row);
        const Key moduleKey = HashOnlyKey(combinationModule, row);
        if (!partKey || !moduleKey) {
            continue;
        }
        // The combination is made even if the module turns out to have no config, so a linked part
        // still gets its stats and an entry of its own.
        PartAbilityModuleCombination& combination = combinationOf(partKey);
        if (const AbilityConfigPtr* config = configs.Find(moduleKey)) {
            combination.AddAbilityConfig(*config);
        }
        // Each link goes through all filters: 100 links and 50 filters make 5000 comparisons, done
        // once while loading.
        for (const TargetFilterConfigPtr& filter : filters) {
            if (filter->AbilityKey == moduleKey) {
                combination.AddTargetFilter(filter, m_unitTypes);
            }
        }
    }
    // The lists are built after all links are in, so each part is converted here once and not
    // again for each of its modules. rebuildResources changes another map than the one being
    // walked.
    for (const auto& entry : m_partAbilityModuleCombinations) {
        rebuildResources(entry.first);
    }
    m_isRead = true;
}

kel::stats::StatSetPtr AbilityDBController::statSet(const Key& a_id,
                                                    const PropertyList& a_stats) const {
    auto set = kel::basic::KObject::Make<kel::stats::StatSet>(a_id);
    for (const auto& stat : a_stats) {
        // Only 32-bit integers and keys become stats. A property of another type, or a null one,
        // matches neither cast and is dropped.
        if (const auto number = std::dynamic_pointer_cast<Property<std::int32_t>>(stat)) {
            (void)set->AddStat(std::make_shared<kel::stats::StatInt>(stat->Id(), number->Value()));
        } else if (const auto key = std::dynamic_pointer_cast<Property<Key>>(stat)) {
            (void)set->AddStat(std::make_shared<kel::stats::StatKey>(stat->Id(), key->Value()));
        }
    }
    return set;
}

AbilityDBController::PartAbilityModuleCombination& AbilityDBController::combinationOf(
    const Key& a_part) {
    // FindOrAdd leaves an empty pointer for a new part, and this reference lets the code below
    // fill it in place, without a second lookup.
    std::shared_ptr<PartAbilityModuleCombination>& held =
        m_partAbilityModuleCombinations.FindOrAdd(a_part);
    if (held == nullptr) {
        // The part's key as "PartKey" names it, when it is one of the parts read.
        Key part = a_part;
        // The caller may pass a key with a hash but no name. The search takes the equal key from
        // the parts read, so the resources get the named one; an unknown part keeps the key as it
        // came.
        for (const auto& entry : m_partPropertyResources) {
            if (entry.first == a_part) {
                part = entry.first;
                break;
            }
        }
        held = std::make_shared<PartAbilityModuleCombination>(part);
        // The part's stats are read only when its combination is made. A part whose last module
        // was deleted loses its combination, so a later link reads them again.
        held->AddPartStats(m_statDB.Read(part));
    }
    return *held;
}

void AbilityDBController::rebuildResources(const Key& a_part) {
    ResourceList list;
    // The property resource comes first. With no combination it is the whole list, and for a key
    // that has neither, an empty list is stored, so Resources then returns an empty list and not
    // nullopt.
    if (const PropertyResourcePtr* property = m_partPropertyResources.Find(a_part)) {
        list.push_back(*property);
    }
    if (const auto* combination = m_partAbilityModuleCombinations.Find(a_part)) {
        (*combination)->Convert();
        const ResourceList& resources = (*combination)->Resources();
        list.insert(list.end(), resources.begin(), resources.end());
    }
    m_abilityModuleResources.Set(a_part, std::move(list));
}

// Everything is read in the constructor, so the answer is the same for each id.
bool AbilityDBController::IsRead(const Key& /*a_resourceId*/) const {
    return m_isRead;
}

// Nothing is loaded on demand; the call only reports whether the constructor's reading was
// completed.
bool AbilityDBController::Read(const Key& /*a_resourceId*/) {
    return m_isRead;
}

std::optional<AbilityDBController::ResourceList> AbilityDBController::Resources(
    const Key& a_resourceId) const {
    // The caller receives a copy of the list, so a later rebuild does not change what it holds.
    // Nullopt means the key has no list at all.
    if (const ResourceList* list = m_abilityModuleResources.Find(a_resourceId)) {
        return *list;
    }
    return std::nullopt;
}

// Only modules made by CreatAbilityModules or written since are listed; before either the result
// is empty, even though the tables have been read.
std::vector<AbilityModuleConfigurationPtr> AbilityDBController::AbilityModules() const {
    std::vector<AbilityModuleConfigurationPtr> modules;
    for (const auto& entry : m_abilityModules) {
        modules.push_back(entry.second);
    }
    return modules;
}

AbilityModuleConfigurationPtr AbilityDBController::createAbilityModule(
    const Key& a_category, const Key& a_id, const Key& a_moduleType, const Key& a_targetType,
    const kel::stats::StatSetPtr& a_stats) const {
    kel::mvc::TableIdPtr tableId;
    // The table id is that of the first model entry whose category is the part. Entries without
    // links are passed over.
    if (m_abilityModel != nullptr) {
        for (const auto& entry : m_abilityModel->Entrys()) {
            const auto& links = entry->Value();
            if (links != nullptr && links->Category() == a_category) {
                tableId = entry->ModelId();
                break;
            }
        }
    }
    // A missing entry is logged but does not stop the module from being made; it then carries a
    // null table id. This also happens for a module that is written without a part.
    if (tableId == nullptr) {
        kel::debug::Logger::Warning(
            kTag, kel::Format("AbilityDBController finds no entry of part {0} in the ability model "
                              "for module {1}",
                              a_category, a_id));
    }
    return std::make_shared<AbilityModuleConfiguration>(a_id, std::move(tableId), a_moduleType,
                                                        a_targetType, a_stats);
}

void AbilityDBController::CreatAbilityModules() {
    for (const auto& entry : m_partAbilityModuleCombinations) {
        for (const AbilityConfigPtr& config : entry.second->AbilityConfigs()) {
            // A module linked to several parts is made once. A repeated call keeps the modules
            // already made, including one that was made without a table id, so the model should be
            // filled before the first call.
            if (!m_abilityModules.Contains(config->AbilityID)) {
                m_abilityModules.Set(config->AbilityID,
                                     createAbilityModule(config->PartCategory, config->AbilityID,
                                                         config->AbilityModuleTypeKey,
                                                         config->TargetTypeKey, config->Stats));
            }
        }
    }
}

bool AbilityDBController::WritePartAbilityModuleCombination(
    const Key& a_partKey, const DBInsertAbilityModuleConfiguration& a_module) {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    // An empty part key means that the module is stored without a link.
    const bool linked = a_partKey.HasValue();
    // An unknown part is refused before anything is written, so neither the tables nor the memory
    // change.
    if (linked && !m_partPropertyResources.Contains(a_partKey)) {
        kel::debug::Logger::Error(
            kTag, kel::Format("AbilityDBController cannot link module {0} to part {1}: the part is "
                              "not in PartKey",
                              a_module.Id(), a_partKey));
        return false;
    }
    const Key& moduleKey = a_module.Id();
    // Whether a module is new is judged by m_abilityModules and not by the tables. For a known
    // module only the link is written.
    const bool isNew = !m_abilityModules.Contains(moduleKey);
    std::vector<TargetFilterConfigPtr> written;
    {
        // The block ends the transaction before the database scope, because locals are destroyed
        // in reverse order. Memory is changed only after the block, so an exception inside it
        // leaves the maps as they were.
        const kel::db::OpenScope scope(*m_db);
        kel::db::Transaction transaction(*m_db);
        if (isNew) {
            (void)m_db->Insert(tables.AbilityModuleKey + InsertKey(),
                               {MakeProperty<std::int64_t>(resource.Hash, StoredHash(moduleKey)),
                                MakeProperty<std::string>(resource.Name, moduleKey.FullPath())});
            (void)m_db->Insert(
                tables.AbilityModule + InsertKey(),
                {MakeProperty<std::int64_t>(resource.AbilityModuleKey, StoredHash(moduleKey)),
                 MakeProperty<std::int64_t>(resource.AbilityModuleTypeKey,
                                            StoredHash(a_module.AbilityModuleTypeKey())),
                 MakeProperty<std::int64_t>(resource.TargetTypeKey,
                                            StoredHash(a_module.TargetTypeKey()))});
            for (const AbstractTargetFilterPtr& filter : a_module.TargetFilters()) {
                // The filter row has to be written before its stats: they are stored under a key
                // built from the row id that this insert returns.
                const std::int64_t rowId =
                    m_db->Insert(
                            tables.TargetFilter + InsertKey(),
                            {MakeProperty<std::int64_t>(resource.AbilityModuleKey,
                                                        StoredHash(moduleKey)),
                             MakeProperty<std::int64_t>(resource.TargetFilterTypeKey,
                                                        StoredHash(filter->TargetFilterTypeKey()))})
                        ->InsertId();
                const Key id = FilterId(filter->TargetFilterTypeKey(), rowId);
                // Without a key there is nothing to store the stats under, so the filter gets no
                // config either.
                if (!id) {
                    kel::debug::Logger::Error(
                        kTag, kel::Format("AbilityDBController got no row id for a filter of {0}",
                                          moduleKey));
                    continue;
                }
                auto config = std::make_shared<TargetFilterConfig>();
                config->TargetFilterId = id;
                config->TargetFilterTypeKey = filter->TargetFilterTypeKey();
                config->Stats = filter->Stats();
                config->AbilityKey = moduleKey;
                if (filter->Stats() != nullptr) {
                    for (const auto& stat : filter->Stats()->Stats()) {
                        (void)m_targetFilterStats.Write(id, stat->AsProperty());
                    }
                }
                written.push_back(std::move(config));
            }
            if (a_module.Stats() != nullptr) {
                for (const auto& stat : a_module.Stats()->Stats()) {
                    (void)m_abilityStats.Write(moduleKey, stat->AsProperty());
                }
            }
        }
        if (linked) {
            (void)m_db->Insert(
                tables.PartAbilityCombination + InsertKey(),
                {MakeProperty<std::int64_t>(resource.PartKey, StoredHash(a_partKey)),
                 MakeProperty<std::int64_t>(resource.AbilityModuleKey, StoredHash(moduleKey))});
        }
        transaction.Commit();
    }
    if (isNew) {
        m_abilityModules.Set(
            moduleKey, createAbilityModule(a_partKey, moduleKey, a_module.AbilityModuleTypeKey(),
                                           a_module.TargetTypeKey(), a_module.Stats()));
        // The configs are kept per module so that a later call, which only links the module to
        // another part, can give that part the same filters.
        m_targetFilterConfigs.Set(moduleKey, std::move(written));
    }
    if (!linked) {
        return true;
    }
    // From here on memory repeats what was stored. A part's first module creates its combination,
    // and a link it already had is ignored by AddAbilityConfig.
    PartAbilityModuleCombination& combination = combinationOf(a_partKey);
    auto config = std::make_shared<AbilityConfig>();
    config->AbilityID = moduleKey;
    config->AbilityModuleTypeKey = a_module.AbilityModuleTypeKey();
    config->TargetTypeKey = a_module.TargetTypeKey();
    config->Stats = a_module.Stats();
    combination.AddAbilityConfig(config);
    if (const auto* filters = m_targetFilterConfigs.Find(moduleKey)) {
        for (const TargetFilterConfigPtr& filter : *filters) {
            combination.AddTargetFilter(filter, m_unitTypes);
        }
    }
    // Needed last: until it runs, Resources still returns the list without the new module.
    rebuildResources(a_partKey);
    return true;
}

bool AbilityDBController::DeleteAbilityModule(const Key& a_abilityModuleId) {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    const PropertyList byModule{
        MakeProperty<std::int64_t>(resource.AbilityModuleKey, StoredHash(a_abilityModuleId))};
    {
        const kel::db::OpenScope scope(*m_db);
        const Key filterIdColumn = tables.TargetFilter + resource.TargetFilterId;
        std::vector<std::int64_t> filterIds;
        // The filter ids are read before the delete, because kDeleteModule removes the rows they
        // come from and the filter stats could then no longer be traced.
        for (const PropertyList& row : m_queries.Run(tables.TargetFilter + ReadKey(), byModule)) {
            if (const auto id = PropertyHelper::FindProperty<std::int64_t>(filterIdColumn, row)) {
                filterIds.push_back(id->Value());
            }
        }
        kel::db::Transaction transaction(*m_db);
        // On failure the function leaves before Commit and before the maps are touched.
        if (!m_db->Delete(tables.AbilityModule + DeleteKey(), byModule)->Result()) {
            return false;
        }
        for (const std::int64_t id : filterIds) {
            (void)m_db->Delete(tables.TargetFilter + DeleteKey(),
                               {MakeProperty<std::int64_t>(resource.TargetFilterId, id)});
        }
        transaction.Commit();
    }
    std::vector<Key> parts;
    // The affected parts are gathered first and handled in a second loop, because removing entries
    // while walking the map would disturb the walk. The vector holds copies of the keys, which
    // outlive the removed entries.
    for (const auto& [part, combination] : m_partAbilityModuleCombinations) {
        if (combination->RemoveAbilityModule(a_abilityModuleId)) {
            parts.push_back(part);
        }
    }
    for (const Key& part : parts) {
        // A part that lost its only module loses its combination too, and the rebuild then leaves
        // it with just its property resource. A part with other modules keeps its stats and gets a
        // new parameter resource.
        if ((*m_partAbilityModuleCombinations.Find(part))->AbilityConfigs().empty()) {
            (void)m_partAbilityModuleCombinations.Remove(part);
        }
        rebuildResources(part);
    }
    (void)m_abilityModules.Remove(a_abilityModuleId);
    (void)m_targetFilterConfigs.Remove(a_abilityModuleId);
    // True means that the database delete succeeded; it does not say whether a part had the
    // module.
    return true;
}

}  // namespace vandrel::db
