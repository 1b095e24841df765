/*
 * Turns the rows of two SQLite tables about target filters into property resources. The base
 * class's Read decides which of the two methods runs, and the results go into the lists it holds.
 * One method gives each filter its type and module, the other its stats, and both put the filter
 * id in the hash of the category, so one filter key finds both resources.
 */
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/db/generic/Keys.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace kel::game::capability::db {
namespace {

using structure::Key;
constexpr const char* kTag = "TargetFilterResourceLinksDBController";

}  // namespace

TargetFilterResourceLinksDBController::TargetFilterResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : ParameterStatReader(kTag),
      m_statDB(a_db, Keys::Tables().TargetFilterStats),
      m_paramDB(a_db, Keys::Tables().TargetFilter, Keys::Resource().TargetFilterId,
                Keys::Tables().AbilityModuleKey, Keys::Tables().TargetFilterTypeKey) {}

void TargetFilterResourceLinksDBController::readParameters() {
    const auto& types = Keys::Types();
    for (const auto& pair : m_paramDB.Read()) {
        // The pair's key is the filter id, an auto key of the TargetFilterId.
        if (!pair.Key() || pair.Key().Hash() == 0 || !pair.Value() || !pair.Type()) {
            debug::Logger::Warning(kTag, Format("TargetFilter row {0} lacks its id, module or "
                                                "filter type; it is skipped",
                                                pair.Key()));
            // Only this row is dropped; the rows after it are still read.
            continue;
        }
        // The module key is stored with the filter, so the filter can be assigned to its module
        // from this resource alone.
        addParameter(pair.Key(), {{types.TargetFilterType, pair.Type()},
                                  {Keys::Tables().AbilityModuleKey, pair.Value()}});
    }
}

void TargetFilterResourceLinksDBController::readStats() {
    // This must outlive the sorted list below, which holds pointers to the stats inside it.
    const auto groups = m_statDB.ReadAll();
    // The groups in the order of their filter ids, which is the order the filters were
    // inserted.
    std::vector<std::pair<std::uint32_t, const kel::db::PropertyList*>> ordered;
    ordered.reserve(groups.size());
    for (const auto& [owner, stats] : groups) {
        ordered.emplace_back(owner.Hash(), &stats);
    }
    // The ids are compared as numbers, so 12, 3, 7 become 3, 7, 12. The pointers take no part in
    // the order.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a_left, const auto& a_right) { return a_left.first < a_right.first; });
    const Key& autoNamespace = kel::db::generic::Keys::Resource().Auto;
    for (const auto& [id, stats] : ordered) {
        // Only the owner's hash is carried over; the name and namespace are set here. Stats with
        // owner hash 7 therefore get a category with hash 7, the one that TargetFilterId 7 has
        // among the parameters.
        m_statResources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(
                kel::resource::Keys::Entry().Stat,
                Key(Keys::Types().TargetFilter.FullPath(), id, autoNamespace)),
            basic::PropertyCollection(*stats)));
    }
}

}  // namespace kel::game::capability::db
