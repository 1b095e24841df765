#pragma once
// AbilityDBController: the reader and writer of ability modules in a database with the
// ability tables of the content database, the modules presented per part.
//
// Construction reads everything once: the unit types ("UnitTypeKey"), the parts ("PartKey"),
// the modules with their types and stats, the target filters with their stats, and the links
// of parts to modules ("PartAbilityCombination"). Each part's resource list (Resources) starts
// with an empty "Property" resource; a part linked to modules then holds, all of category the
// part:
//   "Parameter"  Property<Key> "AbilityModuleTypeKey" and "TargetTypeKey" of its first module,
//                Property<Key[]> "AbilityBehaviorModules" (its module keys), "TargetFilter"
//                (its filter ids) and an empty "Slot.Resource"
//   "Stat"       the part's own stats ("Stat")
//   one resource per module (id the module key): "TargetTypeKey", "AbilityModuleTypeKey" and
//                its stats; one per filter (id the filter id): "TargetFilterTypeKey", its stats
//                and Property<Key[]> "FilteredUnitTypes" (those of its stat ids that are unit
//                types)
// A filter id is named by the filter type's full path and the row id, with the row id as hash
// (EnemyNodeTargetFilter12, hash 12). Module and filter stats are int and key stats; other
// kinds are not read.
//
// Writing a module links it to a part: a module not known yet gets its key, module, filter and
// stat rows first (the filters numbered by the database); a known one only its link. Deleting a
// module removes its rows, its filters and their stats, takes it out of every part that carried
// it and rebuilds those parts' lists, so memory shows what a new read of the database would.
// Writes and deletes run in one transaction each; errors of SQLite (a missing table or column)
// raise, and memory is left as it was.
//
// Statement ids are table keys joined with "Insert", "Delete" or "Read"; the controller is the
// only user of them on its database object. Messages are tagged "ResourceLinksDBController".

#include <memory>
#include <optional>
#include <vector>

#include "content/db/AbilityModuleConfiguration.h"
#include "content/db/KeptQueries.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/generic/KeysDB.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/generic/StatDB.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinksListModel.h"

namespace vandrel::db {

class AbilityDBController : public kel::db::resource::IResourceLinksDBController {
public:
    // One module as read or written.
    struct AbilityConfig {
        // The part it was last added to.
        kel::structure::Key PartCategory;
        kel::structure::Key AbilityID;
        kel::structure::Key AbilityModuleTypeKey;
        kel::structure::Key TargetTypeKey;
        kel::stats::StatSetPtr Stats;
    };
    // One target filter.
    struct TargetFilterConfig {
        kel::structure::Key TargetFilterId;
        kel::structure::Key TargetFilterTypeKey;
        kel::stats::StatSetPtr Stats;
        // The module the filter belongs to.
        kel::structure::Key AbilityKey;
    };
    using AbilityConfigPtr = std::shared_ptr<AbilityConfig>;
    using TargetFilterConfigPtr = std::shared_ptr<TargetFilterConfig>;
    using ResourceList = std::vector<kel::resource::PropertyResourcePtr>;

    // Everything one part carries: its modules and their filters in the order added, its own
    // stats, and the resources made of them.
    class PartAbilityModuleCombination {
    public:
        explicit PartAbilityModuleCombination(kel::structure::Key a_partId);

        [[nodiscard]] const kel::structure::Key& PartId() const noexcept { return m_partId; }
        [[nodiscard]] const std::vector<AbilityConfigPtr>& AbilityConfigs() const noexcept {
            return m_abilityConfigs;
        }
        // True when a module of the key is listed.
        [[nodiscard]] bool Lists(const kel::structure::Key& a_module) const;
        // Adds each stat whose id the part's stats do not hold yet.
        void AddPartStats(const kel::db::PropertyList& a_stats);
        // Lists the module (nothing when its key is listed) and makes its resource; the
        // module's PartCategory becomes the part.
        void AddAbilityConfig(const AbilityConfigPtr& a_config);
        // Lists the filter (nothing when its id is listed) and makes its resource.
        void AddTargetFilter(const TargetFilterConfigPtr& a_config,
                             const std::vector<kel::structure::Key>& a_unitTypes);
        // Takes the module and its filters out; false when it was not listed.
        bool RemoveAbilityModule(const kel::structure::Key& a_module);
        // Builds the "Parameter" resource afresh and the resource list: "Parameter", "Stat",
        // then the module and filter resources in the order added.
        void Convert();
        // The list of the last Convert.
        [[nodiscard]] const ResourceList& Resources() const noexcept { return m_resources; }

    private:
        kel::structure::Key m_partId;
        std::vector<AbilityConfigPtr> m_abilityConfigs;
        std::vector<TargetFilterConfigPtr> m_targetFilters;
        kel::resource::PropertyResourcePtr m_statResources;
        // The module and filter resources in the order added.
        ResourceList m_propertyResources;
        ResourceList m_resources;
    };

    // Registers the statements and reads the whole database; errors of SQLite raise.
    AbilityDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
                        std::shared_ptr<kel::resource::ResourceLinksListModel> a_abilityModel);

    // True once read (the id is not looked at).
    [[nodiscard]] bool IsRead(const kel::structure::Key& a_resourceId) const override;
    // Nothing to do: the controller was read at construction; true.
    bool Read(const kel::structure::Key& a_resourceId) override;
    // The part's resource list; none for a part that is not known.
    [[nodiscard]] std::optional<ResourceList> Resources(
        const kel::structure::Key& a_resourceId) const override;

    // The part keys, in the order of "PartKey".
    [[nodiscard]] const std::vector<kel::structure::Key>& Categories() const noexcept {
        return m_categories;
    }
    // Every part's resource list, by part.
    [[nodiscard]] const kel::db::generic::OrderedKeyMap<ResourceList>& AbilityModuleResources()
        const noexcept {
        return m_abilityModuleResources;
    }
    // The module configurations made so far, in the order made.
    [[nodiscard]] std::vector<AbilityModuleConfigurationPtr> AbilityModules() const;

    // Makes a configuration for every module of every part that has none yet (its TableId the
    // ability model's first entry of the part).
    void CreatAbilityModules();
    // Writes the module (when new) and links it to the part (none: no link). False, with an
    // error and nothing written, for a part that is not among the parts read.
    bool WritePartAbilityModuleCombination(const kel::structure::Key& a_partKey,
                                           const DBInsertAbilityModuleConfiguration& a_module);
    // Deletes the module with its filters and their stats; false, with nothing changed, when
    // the database held none of its rows.
    bool DeleteAbilityModule(const kel::structure::Key& a_abilityModuleId);

private:
    void registerStatements();
    void readAll();
    // The set of a module's or a filter's stats: int and key stats of the read ones.
    [[nodiscard]] kel::stats::StatSetPtr statSet(const kel::structure::Key& a_id,
                                                 const kel::db::PropertyList& a_stats) const;
    [[nodiscard]] AbilityModuleConfigurationPtr createAbilityModule(
        const kel::structure::Key& a_category, const kel::structure::Key& a_id,
        const kel::structure::Key& a_moduleType, const kel::structure::Key& a_targetType,
        const kel::stats::StatSetPtr& a_stats) const;
    // The part's combination, made (with the part's stats) when it has none.
    PartAbilityModuleCombination& combinationOf(const kel::structure::Key& a_part);
    // Converts the part's combination and makes its list its "Property" resource and the
    // combination's resources (only the "Property" resource without a combination).
    void rebuildResources(const kel::structure::Key& a_part);

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    // The read statements.
    detail::KeptQueries m_queries;
    std::vector<kel::structure::Key> m_categories;
    kel::db::generic::OrderedKeyMap<std::shared_ptr<PartAbilityModuleCombination>>
        m_partAbilityModuleCombinations;
    kel::db::generic::OrderedKeyMap<AbilityModuleConfigurationPtr> m_abilityModules;
    kel::db::generic::OrderedKeyMap<ResourceList> m_abilityModuleResources;
    // The "Property" resource each part's list begins with.
    kel::db::generic::OrderedKeyMap<kel::resource::PropertyResourcePtr> m_partPropertyResources;
    kel::db::generic::OrderedKeyMap<std::vector<TargetFilterConfigPtr>> m_targetFilterConfigs;
    std::shared_ptr<kel::resource::ResourceLinksListModel> m_abilityModel;
    bool m_isRead = false;
    kel::db::generic::StatDB m_statDB;
    kel::db::generic::StatDB m_abilityStats;
    kel::db::generic::StatDB m_targetFilterStats;
    kel::db::generic::KeysDB m_keysDB;
    std::vector<kel::structure::Key> m_unitTypes;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::AbilityDBController, "KEL.Game.Vandrel.DB.AbilityDBController")
