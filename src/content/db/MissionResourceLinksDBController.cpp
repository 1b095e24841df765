#include "content/db/MissionResourceLinksDBController.h"

#include <algorithm>
#include <string_view>

#include "battlefield/game/unit/Keys.h"
#include "content/db/Keys.h"
#include "content/db/StatOwners.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/stats/StatKey.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::db {
namespace {

using kel::basic::PropertyCollection;
using kel::resource::PropertyResource;
using kel::structure::Key;

constexpr const char* kTag = "MissionResourceLinksDBController";

}  // namespace

MissionResourceLinksDBController::MissionResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : m_db(a_db),
      m_keysDB(a_db),
      m_statDB(a_db, Keys::Tables().Stat),
      m_paramsDB(a_db, Keys::Tables().Mission, Keys::Tables().MissionKey,
                 Keys::Tables().MissionTypeKey),
      m_playersDB(a_db, Keys::Tables().MissionPlayer, Keys::Tables().PlayerId,
                  Keys::Tables().MissionKey, Keys::Tables().PlayerTypeKey),
      m_playerStatDB(a_db, Keys::Tables().PlayerStat) {
    (void)m_keysDB.Prepare(Keys::Tables().MissionKey);
}

bool MissionResourceLinksDBController::IsRead(const Key& a_resourceId) const {
    return std::find(m_readTables.begin(), m_readTables.end(), a_resourceId) != m_readTables.end();
}

bool MissionResourceLinksDBController::Read(const Key& a_resourceId) {
    const auto& kinds = kel::resource::Keys::Entry();
    const bool parameter = a_resourceId == kinds.Parameter;
    if (!parameter && !(a_resourceId == kinds.Stat)) {
        return false;
    }
    return kel::game::capability::db::GuardedRead(kTag, a_resourceId, [&] {
        if (!IsRead(kinds.Keys)) {
            m_keys = m_keysDB.Read(Keys::Tables().MissionKey);
            m_readTables.push_back(kinds.Keys);
        }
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
MissionResourceLinksDBController::Resources(const Key& a_resourceId) const {
    const auto& kinds = kel::resource::Keys::Entry();
    if (a_resourceId == kinds.Parameter) {
        return m_parameterResources;
    }
    if (a_resourceId == kinds.Stat) {
        return m_statResources;
    }
    return std::nullopt;
}

void MissionResourceLinksDBController::readParameters() {
    const auto& tables = Keys::Tables();
    const Key& playerType = kel::game::unit::Keys::Player().PlayerType;
    const auto missions = m_paramsDB.ReadAll();
    const auto players = m_playersDB.Read();
    std::vector<kel::resource::PropertyResourcePtr> resources;
    for (const auto& [mission, type] : missions) {
        PropertyCollection parameters{std::make_shared<kel::basic::Property<Key>>(tables.MissionType, type)};
        MissionPlayers missionPlayers;
        for (const auto& player : players) {
            if (!player.Key() || !(player.Value() == mission)) {
                continue;
            }
            const auto stats = m_playerStatDB.Read(player.Key());
            if (stats.empty()) {
                continue;
            }
            auto collection = std::make_shared<PropertyCollection>(stats);
            (void)collection->AddProperty(
                std::make_shared<kel::stats::StatKey>(playerType, player.Type()));
            missionPlayers.push_back(std::move(collection));
        }
        if (!missionPlayers.empty()) {
            (void)parameters.AddProperty(
                std::make_shared<kel::basic::Property<MissionPlayers>>(
                    tables.MissionPlayer, std::move(missionPlayers)));
        }
        resources.push_back(std::make_shared<PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, mission),
            std::move(parameters)));
    }
    m_parameterResources = std::move(resources);
}

void MissionResourceLinksDBController::readStats() {
    m_statResources = detail::StatResourcesOfOwners(m_statDB.ReadAll(), m_keys, kTag,
                                                    Keys::Tables().Stat, "mission");
}

}  // namespace vandrel::db
