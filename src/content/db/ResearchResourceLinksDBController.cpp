/*
 * Builds the resources of researches from two tables. The parameter step turns each entry of the
 * research table into one resource holding its type; the stat step gathers the research keys and
 * lets StatResourcesOfOwners match them with the stat groups. Both steps read the research table
 * themselves, so neither needs the other to have run first.
 */
#include "content/db/ResearchResourceLinksDBController.h"

#include "content/db/Keys.h"
#include "content/db/StatOwners.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "data/resource/Keys.h"

namespace vandrel::db {
namespace {

using kel::structure::Key;

constexpr const char* kTag = "ResearchResourceLinksDBController";

}  // namespace

ResearchResourceLinksDBController::ResearchResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : ParameterAndStatDBController(kTag),
      m_researchDB(a_db, Keys::Tables().Research, Keys::Tables().ResearchKey,
                   Keys::Tables().ResearchTypeKey),
      m_statDB(a_db, Keys::Tables().Stat) {}

ParameterAndStatDBController::ResourceList ResearchResourceLinksDBController::readParameters() {
    ResourceList resources;
    for (const auto& [research, type] : m_researchDB.ReadAll()) {
        resources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, research),
            kel::basic::PropertyCollection{
                std::make_shared<kel::basic::Property<Key>>(k_ResearchType(), type)}));
    }
    return resources;
}

// The order of the collected keys becomes the order of the stat resources, and a stat owner
// outside them is skipped.
ParameterAndStatDBController::ResourceList ResearchResourceLinksDBController::readStats() {
    std::vector<Key> researches;
    for (const auto& entry : m_researchDB.ReadAll()) {
        researches.push_back(entry.first);
    }
    return detail::StatResourcesOfOwners(m_statDB.ReadAll(), researches, kTag, Keys::Tables().Stat,
                                         "research");
}

}  // namespace vandrel::db
