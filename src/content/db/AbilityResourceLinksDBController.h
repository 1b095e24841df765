#pragma once
// AbilityResourceLinksDBController: the generic reader over the ability modules of a database
// with the ability tables (entity table "AbilityModule", keys "AbilityModuleKey", types
// "AbilityModuleTypeKey", type property "AbilityModuleType", stats "AbilityModuleStats").
// Besides the base's "Stat" and "Tag" resources of each module it gives:
//   "Parameter"          for every module linked to a part (category the module key):
//                        Property<Key> "AbilityModuleTypeKey" (its type), Property<Key>
//                        "TargetTypeKey" (its target type), Property<Key[]>
//                        "TargetFilterTypeKey" (the types of its filters, in row order) and
//                        Property<Key[]> "PartKey" (the parts that carry it, each once, in row
//                        order), in this order; a module no part links has none
//   "TargetFilterStats"  per module with filter stats (category the module key): the stats
//                        of all its filters, the first row of a stat key winning; gathered
//                        while "Stat" is read, so empty before that
// Keys read from key tables carry their stored names and hashes.

#include <memory>
#include <optional>
#include <vector>

#include "content/db/GenericResourceLinksDBController.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class AbilityResourceLinksDBController : public GenericResourceLinksDBController {
public:
    // Registers the base's statements and the five of the parts, target types, filters and
    // filter stats.
    explicit AbilityResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

    // "TargetFilterStats" gives the filter stat resources; other kinds as the base.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const kel::structure::Key& a_resourceId) const override;
    // The filter stat resources, by module in first-met order.
    [[nodiscard]] std::vector<kel::resource::PropertyResourcePtr> TargetFilterStatsResource() const;

protected:
    // The base's reading; for "Stat" also the filter stats.
    void readProperties(const kel::structure::Key& a_kind, ResourceMap& a_map) override;
    // The parameters of the modules linked to parts (see the class comment).
    void readParameters(ResourceMap& a_map) override;

private:
    // The keys of one column pair of the module's rows of the statement, in row order.
    [[nodiscard]] std::vector<kel::structure::Key> moduleKeys(
        const kel::structure::Key& a_query, const kel::structure::Key& a_parameter,
        const kel::structure::Key& a_module, const kel::structure::Key& a_hashColumn,
        const kel::structure::Key& a_nameColumn) const;

    ResourceMap m_targetFilterStatsResource;
    kel::structure::Key m_partCombinationQuery;
    kel::structure::Key m_partQuery;
    kel::structure::Key m_targetTypeQuery;
    kel::structure::Key m_targetFilterQuery;
    kel::structure::Key m_targetFilterStatQuery;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::AbilityResourceLinksDBController,
              "KEL.Game.Vandrel.DB.AbilityResourceLinksDBController")
