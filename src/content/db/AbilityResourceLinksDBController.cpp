/*
 * Adds part, target and filter data to the generic reading of ability modules. The constructor
 * registers further statements in the base's query registry, and the base's Read reaches them
 * through its virtual calls to readParameters and readProperties. Parameters start from one query
 * over the linked modules and run three more for each row of it, while filter stats come from a
 * single query. The filter stats live in a map of this class that is filled as a side effect of
 * reading "Stat", so "Stat" has to be read before they are asked for.
 */
#include "content/db/AbilityResourceLinksDBController.h"

#include <algorithm>
#include <cstdint>

#include "battlefield/game/crafting/Keys.h"
#include "content/db/Keys.h"
#include "core/basic/Property.h"
#include "data/db/RowReading.h"
#include "data/db/exension/KeyHelper.h"
#include "data/db/generic/TableSupport.h"
#include "data/resource/Keys.h"

namespace vandrel::db {
namespace {

using kel::db::MakeProperty;
using kel::db::PropertyList;
using kel::db::generic::detail::KeyColumns;
using kel::structure::Key;

// The join with PartAbilityCombination drops modules that no part links and repeats a module once
// per link. DISTINCT folds the repeats: a module of one type carried by three parts comes out as
// one row, so readParameters runs its per-module queries once for it.
constexpr const char* kPartCombination =
    "SELECT DISTINCT AbilityModuleKey.Hash AS 'AbilityModuleKey.Hash', AbilityModuleKey.Name AS "
    "'AbilityModuleKey.Name', AbilityModuleTypeKey.Hash AS 'AbilityModuleTypeKey.Hash', "
    "AbilityModuleTypeKey.Name AS 'AbilityModuleTypeKey.Name' FROM AbilityModuleKey, "
    "PartAbilityCombination, AbilityModuleTypeKey, AbilityModule WHERE "
    "AbilityModule.AbilityModuleKey = AbilityModuleKey.Hash AND AbilityModuleTypeKey.Hash = "
    "AbilityModule.AbilityModuleTypeKey AND PartAbilityCombination.AbilityModuleKey = "
    "AbilityModuleKey.Hash ORDER BY AbilityModule.rowid;";
// A link stored twice gives its part twice; readParameters removes the repeats and keeps the order
// of the link rows. The placeholder is @AbilityModuleKey, not @Hash as in the next two statements,
// so the caller passes a different parameter key.
constexpr const char* kPart =
    "SELECT PartKey.Hash AS 'PartKey.Hash', PartKey.Name AS 'PartKey.Name' FROM PartKey, "
    "PartAbilityCombination WHERE PartKey.Hash = PartAbilityCombination.PartKey AND "
    "PartAbilityCombination.AbilityModuleKey = @AbilityModuleKey ORDER BY "
    "PartAbilityCombination.rowid;";
// The hash is taken from the referencing column and keeps that column's alias, so the hash and
// name columns have different table prefixes. moduleKeys takes the two columns separately for this
// reason.
constexpr const char* kTargetType =
    "SELECT AbilityModule.TargetTypeKey AS 'AbilityModule.TargetTypeKey', TargetTypeKey.Name AS "
    "'TargetTypeKey.Name' FROM AbilityModule, TargetTypeKey WHERE AbilityModule.AbilityModuleKey "
    "= @Hash AND TargetTypeKey.Hash = AbilityModule.TargetTypeKey;";
// One row per filter: two filters of the same type list that type twice, and readParameters keeps
// both.
constexpr const char* kTargetFilter =
    "SELECT TargetFilter.TargetFilterTypeKey AS 'TargetFilter.TargetFilterTypeKey', "
    "TargetFilterTypeKey.Name AS 'TargetFilterTypeKey.Name' FROM TargetFilter, "
    "TargetFilterTypeKey WHERE TargetFilter.AbilityModuleKey = @Hash AND TargetFilterTypeKey.Hash "
    "= TargetFilter.TargetFilterTypeKey ORDER BY TargetFilter.TargetFilterId;";
// Covers all modules at once and takes no parameter. The joins are inner, so a filter without
// stats, or a stat whose key is not in StatKey, gives no row. Rows go by filter id, so the rows of
// one module can be split by those of another.
constexpr const char* kTargetFilterStat =
    "SELECT AbilityModuleKey.Hash AS 'AbilityModuleKey.Hash', AbilityModuleKey.Name AS "
    "'AbilityModuleKey.Name', TargetFilter.TargetFilterId AS 'TargetFilter.TargetFilterId', "
    "TargetFilterTypeKey.Hash AS 'TargetFilterTypeKey.Hash', TargetFilterTypeKey.Name AS "
    "'TargetFilterTypeKey.Name', TargetFilterStats.Value AS 'TargetFilterStats.Value', "
    "StatKey.Hash AS 'StatKey.Hash', StatKey.Name AS 'StatKey.Name' FROM TargetFilter, "
    "TargetFilterStats, StatKey, TargetFilterTypeKey, AbilityModuleKey WHERE "
    "AbilityModuleKey.Hash = TargetFilter.AbilityModuleKey AND StatKey.Hash = "
    "TargetFilterStats.StatKey AND TargetFilterStats.IdKey = TargetFilter.TargetFilterId AND "
    "TargetFilterTypeKey.Hash = TargetFilter.TargetFilterTypeKey ORDER BY "
    "TargetFilter.TargetFilterId, TargetFilterStats.rowid;";

// The table key doubles as the resource kind. Resources compares against it and readProperties
// builds the resource ids with it, so both have to use this one function.
const Key& TargetFilterStatsKind() {
    return Keys::Tables().TargetFilterStats;
}

}  // namespace

// The base still registers its own parameter statement. readParameters here does not run it, but
// readKind checks that it is registered before it calls readParameters, so without it the override
// would not be reached.
AbilityResourceLinksDBController::AbilityResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : GenericResourceLinksDBController(
          std::move(a_db), Keys::Tables().AbilityModule, Keys::Tables().AbilityModuleKey,
          Keys::Tables().AbilityModuleTypeKey, kel::game::crafting::Keys::Type().AbilityModuleType,
          Keys::Tables().AbilityModuleStats) {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    const Key& module = tables.AbilityModuleKey;
    // These statements share one registry with those of the base, which uses the module key joined
    // with "Parameter", "Stat" and "Tag". A new query key must differ from all of them.
    m_partCombinationQuery = module + tables.PartAbilityCombination;
    m_partQuery = module + tables.Part;
    m_targetTypeQuery = module + tables.TargetTypeKey;
    m_targetFilterQuery = module + tables.TargetFilter;
    m_targetFilterStatQuery = tables.TargetFilterStats + tables.Stat;

    const KeyColumns moduleColumns(module);
    const KeyColumns typeColumns(tables.AbilityModuleTypeKey);
    const KeyColumns partColumns(tables.PartKey);
    const KeyColumns statColumns(tables.StatKey);
    const KeyColumns filterTypeColumns(tables.TargetFilterTypeKey);
    PropertyList combination;
    moduleColumns.Expect(combination);
    typeColumns.Expect(combination);
    (void)m_queries.Register(m_partCombinationQuery, kPartCombination, std::move(combination),
                             m_partCombinationQuery);
    PropertyList parts;
    partColumns.Expect(parts);
    (void)m_queries.Register(m_partQuery, kPart, std::move(parts), m_partQuery);
    (void)m_queries.Register(
        m_targetTypeQuery, kTargetType,
        {MakeProperty<std::int64_t>(tables.AbilityModule + tables.TargetTypeKey, 0),
         MakeProperty<std::string>(tables.TargetTypeKey + resource.Name, "")},
        m_targetTypeQuery);
    (void)m_queries.Register(
        m_targetFilterQuery, kTargetFilter,
        {MakeProperty<std::int64_t>(tables.TargetFilter + tables.TargetFilterTypeKey, 0),
         MakeProperty<std::string>(tables.TargetFilterTypeKey + resource.Name, "")},
        m_targetFilterQuery);
    // The value column is expected twice under one name, as a number and as text, because
    // valueProperty looks for an integer first and then for a string.
    const Key value = tables.TargetFilterStats + resource.Value;
    PropertyList filterStats;
    moduleColumns.Expect(filterStats);
    filterStats.push_back(
        MakeProperty<std::int64_t>(tables.TargetFilter + resource.TargetFilterId, 0));
    filterTypeColumns.Expect(filterStats);
    filterStats.push_back(MakeProperty<std::int64_t>(value, 0));
    filterStats.push_back(MakeProperty<std::string>(value, ""));
    statColumns.Expect(filterStats);
    (void)m_queries.Register(m_targetFilterStatQuery, kTargetFilterStat, std::move(filterStats),
                             tables.Stat);
}

std::optional<std::vector<kel::resource::PropertyResourcePtr>>
AbilityResourceLinksDBController::Resources(const Key& a_resourceId) const {
    // This does no reading: before "Stat" has been read the caller gets an empty list, not
    // nullopt. Calling Read with this kind does not fill the list either, as readKind passes over
    // kinds it does not know.
    if (a_resourceId == TargetFilterStatsKind()) {
        return TargetFilterStatsResource();
    }
    return GenericResourceLinksDBController::Resources(a_resourceId);
}

std::vector<kel::resource::PropertyResourcePtr>
AbilityResourceLinksDBController::TargetFilterStatsResource() const {
    std::vector<kel::resource::PropertyResourcePtr> resources;
    // The vector is new, but its pointers refer to the same resources the map holds.
    for (const auto& entry : m_targetFilterStatsResource) {
        resources.push_back(entry.second);
    }
    return resources;
}

// The base fills a_map with the modules' own stats or tags; filter stats go to the member map
// instead. The result of Read for "Stat" therefore depends on the module stats alone.
void AbilityResourceLinksDBController::readProperties(const Key& a_kind, ResourceMap& a_map) {
    GenericResourceLinksDBController::readProperties(a_kind, a_map);
    // The base calls this for tags too. Without the check, reading "Tag" would run the filter stat
    // query again and add its rows to the same map.
    if (!(a_kind == kel::resource::Keys::Entry().Stat)) {
        return;
    }
    const auto& tables = Keys::Tables();
    const KeyColumns moduleColumns(tables.AbilityModuleKey);
    const KeyColumns statColumns(tables.StatKey);
    const Key value = tables.TargetFilterStats + Keys::Resource().Value;
    // Carried across rows so that neighbouring rows of one module skip the map lookup. With
    // filters 1 and 3 on module A and 2 on module B, the row of filter 3 finds A's resource again
    // through the map.
    kel::resource::PropertyResourcePtr previous;
    for (const PropertyList& row : m_queries.Run(m_targetFilterStatQuery)) {
        const Key stat = statColumns.Of(row);
        const Key module = moduleColumns.Of(row);
        if (!stat || !module) {
            continue;
        }
        // The property is made first, so a module whose values are all skipped gets no empty
        // resource.
        if (const auto property = valueProperty(stat, module, value, row)) {
            (void)resourceOf(m_targetFilterStatsResource, TargetFilterStatsKind(), module, previous)
                ->Properties()
                .AddProperty(property);
        }
    }
}

void AbilityResourceLinksDBController::readParameters(ResourceMap& a_map) {
    const auto& tables = Keys::Tables();
    const auto& resource = Keys::Resource();
    const KeyColumns moduleColumns(tables.AbilityModuleKey);
    const KeyColumns typeColumns(tables.AbilityModuleTypeKey);
    for (const PropertyList& row : m_queries.Run(m_partCombinationQuery)) {
        const Key module = moduleColumns.Of(row);
        const Key type = typeColumns.Of(row);
        if (!module || !type) {
            continue;
        }
        kel::resource::PropertyResourcePtr previous;
        const auto parameters =
            resourceOf(a_map, kel::resource::Keys::Entry().Parameter, module, previous);
        kel::basic::PropertyCollection& properties = parameters->Properties();
        // A module stored with two types comes as two rows that share one resource. The checks
        // before each AddProperty keep what the first row gave.
        if (!properties.HasProperty(resource.AbilityModuleTypeKey)) {
            (void)properties.AddProperty(
                std::make_shared<kel::basic::Property<Key>>(resource.AbilityModuleTypeKey, type));
        }
        // A linear search is used instead of a set so that the parts stay in the order they were
        // first met.
        std::vector<Key> parts;
        for (const Key& part :
             moduleKeys(m_partQuery, resource.AbilityModuleKey, module,
                        tables.PartKey + resource.Hash, tables.PartKey + resource.Name)) {
            if (std::find(parts.begin(), parts.end(), part) == parts.end()) {
                parts.push_back(part);
            }
        }
        const std::vector<Key> filterTypes =
            moduleKeys(m_targetFilterQuery, resource.Hash, module,
                       tables.TargetFilter + tables.TargetFilterTypeKey,
                       tables.TargetFilterTypeKey + resource.Name);
        // Only the first target type is kept, as the property holds a single key. With no row the
        // property is left out.
        for (const Key& target : moduleKeys(m_targetTypeQuery, resource.Hash, module,
                                            tables.AbilityModule + tables.TargetTypeKey,
                                            tables.TargetTypeKey + resource.Name)) {
            if (!properties.HasProperty(resource.TargetTypeKey)) {
                (void)properties.AddProperty(
                    std::make_shared<kel::basic::Property<Key>>(resource.TargetTypeKey, target));
            }
        }
        // Unlike the target type, this is added even when the list is empty, so a linked module
        // without filters still has the property.
        if (!properties.HasProperty(resource.TargetFilterTypeKey)) {
            (void)properties.AddProperty(std::make_shared<kel::basic::Property<std::vector<Key>>>(
                resource.TargetFilterTypeKey, filterTypes));
        }
        if (!properties.HasProperty(resource.PartKey)) {
            (void)properties.AddProperty(
                std::make_shared<kel::basic::Property<std::vector<Key>>>(resource.PartKey, parts));
        }
    }
}

// Binds the module's stored hash to the statement's one placeholder. a_parameter has to name that
// placeholder and the two column keys have to match the aliases in its SELECT. Rows that give no
// valid key are dropped, repeats are kept, and no rows give an empty vector.
std::vector<Key> AbilityResourceLinksDBController::moduleKeys(const Key& a_query,
                                                              const Key& a_parameter,
                                                              const Key& a_module,
                                                              const Key& a_hashColumn,
                                                              const Key& a_nameColumn) const {
    std::vector<Key> keys;
    for (const PropertyList& row : m_queries.Run(
             a_query, {MakeProperty<std::int64_t>(a_parameter, kel::db::StoredHash(a_module))})) {
        if (Key key = kel::db::exension::KeyHelper::CreateKey(a_hashColumn, a_nameColumn, row)) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

}  // namespace vandrel::db
