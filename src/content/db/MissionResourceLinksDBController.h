#pragma once
// MissionResourceLinksDBController: the reader of the missions database ("DB/Missions.db").
//   "Parameter"  one resource per row of "Mission" (category the mission key): Property<Key>
//                "MissionType" (the mission's type) and, when some of the mission's players
//                have "PlayerStat" rows, "MissionPlayer": a list with one PropertyCollection per
//                such player, in row order, holding the player's stats and the key stat
//                "PlayerType" (the player's type). Players without stats are left out.
//   "Stat"       one resource per mission that owns rows of "Stat" (category the mission key),
//                in the order of "MissionKey"; stats of an owner that is no mission are skipped
//                with a warning.
// The mission keys are read once, before the first kind (recorded as "Keys"). Reading is
// ParameterAndStatDBController's (tag "MissionResourceLinksDBController").

#include <memory>
#include <optional>
#include <vector>

#include "content/db/ParameterAndStatDBController.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/AutoIdPairDB.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/KeysDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class MissionResourceLinksDBController : public ParameterAndStatDBController {
public:
    // The value of a mission's "MissionPlayer" parameter: one collection per player with stats.
    using MissionPlayers = std::vector<std::shared_ptr<const kel::basic::PropertyCollection>>;

    // Makes the key, entry, pair and stat readers, which register their statements.
    explicit MissionResourceLinksDBController(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db);

    // The mission keys with their stored names and hashes (empty before a read).
    [[nodiscard]] const std::vector<kel::structure::Key>& MissionKeys() const noexcept {
        return m_keys;
    }

protected:
    // Reads the mission keys once ("Keys").
    void beforeRead() override;
    [[nodiscard]] ResourceList readParameters() override;
    [[nodiscard]] ResourceList readStats() override;

private:
    kel::db::generic::KeysDB m_keysDB;
    std::vector<kel::structure::Key> m_keys;
    kel::db::generic::StatDB m_statDB;
    kel::db::generic::EntryDB m_paramsDB;
    kel::db::generic::AutoIdPairDB m_playersDB;
    kel::db::generic::StatDB m_playerStatDB;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::MissionResourceLinksDBController,
              "KEL.Game.Vandrel.DB.MissionResourceLinksDBController")
