#include "content/db/ResearchResourceLinksDBController.h"

#include <algorithm>

#include "content/db/Keys.h"
#include "content/db/StatOwners.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::db {
namespace {

using kel::structure::Key;

constexpr const char* kTag = "ResearchResourceLinksDBController";

}  // namespace

ResearchResourceLinksDBController::ResearchResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : m_researchDB(a_db, Keys::Tables().Research, Keys::Tables().ResearchKey,
                   Keys::Tables().ResearchTypeKey),
      m_statDB(a_db, Keys::Tables().Stat) {}

bool ResearchResourceLinksDBController::IsRead(const Key& a_resourceId) const {
    return std::find(m_readTables.begin(), m_readTables.end(), a_resourceId) != m_readTables.end();
}

bool ResearchResourceLinksDBController::Read(const Key& a_resourceId) {
    const auto& kinds = kel::resource::Keys::Entry();
    const bool parameter = a_resourceId == kinds.Parameter;
    if (!parameter && !(a_resourceId == kinds.Stat)) {
        return false;
    }
    return kel::game::capability::db::GuardedRead(kTag, a_resourceId, [&] {
        if (parameter) {
            readParameters();
        } else {
            readStats();
        }
        if (!IsRead(a_resourceId)) {
            m_readTables.push_back(a_resourceId);
        }
    });
}

std::optional<std::vector<kel::resource::PropertyResourcePtr>>
ResearchResourceLinksDBController::Resources(const Key& a_resourceId) const {
    const auto& kinds = kel::resource::Keys::Entry();
    if (a_resourceId == kinds.Parameter) {
        return m_parameterResources;
    }
    if (a_resourceId == kinds.Stat) {
        return m_statResources;
    }
    return std::nullopt;
}

void ResearchResourceLinksDBController::readParameters() {
    std::vector<kel::resource::PropertyResourcePtr> resources;
    for (const auto& [research, type] : m_researchDB.ReadAll()) {
        resources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, research),
            kel::basic::PropertyCollection{
                std::make_shared<kel::basic::Property<Key>>(k_ResearchType(), type)}));
    }
    m_parameterResources = std::move(resources);
}

void ResearchResourceLinksDBController::readStats() {
    std::vector<Key> researches;
    for (const auto& entry : m_researchDB.ReadAll()) {
        researches.push_back(entry.first);
    }
    m_statResources = detail::StatResourcesOfOwners(m_statDB.ReadAll(), researches, kTag,
                                                    Keys::Tables().Stat, "research");
}

}  // namespace vandrel::db
