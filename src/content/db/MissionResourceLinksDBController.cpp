/*
 * Builds the mission resources by joining the results of several small table readers in memory.
 * beforeRead fetches the mission keys, which readStats then needs to match stat rows to their
 * owners. readParameters does without those keys: it walks the mission entries, picks out each
 * one's players and fetches the stats player by player. The base class decides when these steps
 * run.
 */
#include "content/db/MissionResourceLinksDBController.h"

#include <string_view>

#include "battlefield/game/unit/Keys.h"
#include "content/db/Keys.h"
#include "content/db/StatOwners.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/stats/StatKey.h"
#include "data/resource/Keys.h"

namespace vandrel::db {
namespace {

using kel::basic::PropertyCollection;
using kel::resource::PropertyResource;
using kel::structure::Key;

constexpr const char* kTag = "MissionResourceLinksDBController";

}  // namespace

// The database pointer is copied into each reader, not moved, because they all share it. The key
// statement is prepared in the body, once m_keysDB exists.
MissionResourceLinksDBController::MissionResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : ParameterAndStatDBController(kTag),
      m_keysDB(a_db),
      m_statDB(a_db, Keys::Tables().Stat),
      m_paramsDB(a_db, Keys::Tables().Mission, Keys::Tables().MissionKey,
                 Keys::Tables().MissionTypeKey),
      m_playersDB(a_db, Keys::Tables().MissionPlayer, Keys::Tables().PlayerId,
                  Keys::Tables().MissionKey, Keys::Tables().PlayerTypeKey),
      m_playerStatDB(a_db, Keys::Tables().PlayerStat) {
    (void)m_keysDB.Prepare(Keys::Tables().MissionKey);
}

void MissionResourceLinksDBController::beforeRead() {
    const Key& keys = kel::resource::Keys::Entry().Keys;
    // Recorded after the read, so if Read throws, the keys are not marked as read and the next
    // call tries again.
    if (!IsRead(keys)) {
        m_keys = m_keysDB.Read(Keys::Tables().MissionKey);
        recordRead(keys);
    }
}

ParameterAndStatDBController::ResourceList MissionResourceLinksDBController::readParameters() {
    const auto& tables = Keys::Tables();
    const Key& playerType = kel::game::unit::Keys::Player().PlayerType;
    const auto missions = m_paramsDB.ReadAll();
    const auto players = m_playersDB.Read();
    ResourceList resources;
    for (const auto& [mission, type] : missions) {
        PropertyCollection parameters{
            std::make_shared<kel::basic::Property<Key>>(tables.MissionType, type)};
        MissionPlayers missionPlayers;
        for (const auto& player : players) {
            // The full player list is scanned for each mission: 2 missions and 3 players make 6
            // checks. The stat query comes after this test, so it runs just for players of the
            // current mission.
            if (!player.Key() || !(player.Value() == mission)) {
                continue;
            }
            const auto stats = m_playerStatDB.Read(player.Key());
            if (stats.empty()) {
                continue;
            }
            // A new collection per player, so adding the type below leaves the stats that were
            // read unchanged.
            auto collection = std::make_shared<PropertyCollection>(stats);
            (void)collection->AddProperty(
                std::make_shared<kel::stats::StatKey>(playerType, player.Type()));
            missionPlayers.push_back(std::move(collection));
        }
        // A mission without such players still gets its resource, holding the type alone.
        if (!missionPlayers.empty()) {
            (void)parameters.AddProperty(std::make_shared<kel::basic::Property<MissionPlayers>>(
                tables.MissionPlayer, std::move(missionPlayers)));
        }
        resources.push_back(std::make_shared<PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, mission),
            std::move(parameters)));
    }
    return resources;
}

// Relies on beforeRead having filled m_keys; with an empty list no stat row could be matched to a
// mission.
ParameterAndStatDBController::ResourceList MissionResourceLinksDBController::readStats() {
    return detail::StatResourcesOfOwners(m_statDB.ReadAll(), m_keys, kTag, Keys::Tables().Stat,
                                         "mission");
}

}  // namespace vandrel::db
