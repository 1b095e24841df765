#pragma once
// MissionResourceController: the behaviour of one scene that loads the missions of
// "DB/Missions.db" (replaced by its packaged image on the load). LoadMissionSystem loads once
// per controller; the missions are in MissionDB as soon as it returns, and the completable it
// gives waits for the detail pictures only. Later calls give a completed completable and
// change nothing, whatever the faction.
//
// A mission's detail picture is the sprite its "DetailSprite" stat names (registered under
// the kind "DetailSprite" when the manager lacks it), else the faction's default picture of
// its kind, faction + "Mission" + kind (the four kinds are registered on the load).
// A database that cannot be put in place or read is logged; the store is then empty.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonBehavior.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"
#include "gameflow/missionsystem/MissionDB.h"
#include "gameflow/missionsystem/engine/MissionFactory.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Ref.h"

namespace vandrel::missionsystem {

class MissionResourceController
    : public kel::structure::SingletonBehavior<MissionResourceController> {
public:
    static constexpr const char* kDatabase = "DB/Missions.db";

    std::shared_ptr<kel::basic::ICompleteable> LoadMissionSystem(
        const kel::structure::Key& a_faction);

    // The loaded missions; none before the first load.
    [[nodiscard]] const MissionDBPtr& MissionDB() const noexcept { return m_missionDB; }
    // The faction of the first load (Key::Null() before it).
    [[nodiscard]] const kel::structure::Key& ActiveFaction() const noexcept {
        return m_activeFaction;
    }
    [[nodiscard]] const std::shared_ptr<kel::resource::AssetResourceManager<platform::Picture>>&
    SpriteResourceManager() const noexcept {
        return m_spriteResourceManager;
    }

private:
    void createResources(const std::shared_ptr<kel::db::sqlite::SqliteDatabase>& a_db);
    void createModel();

    std::vector<kel::structure::Key> m_loadedParts;
    kel::structure::Key m_activeFaction = kel::structure::Key::Null();
    platform::Ref<engine::MissionFactory> m_missionFactory;
    kel::resource::PropertyResourceManagerPtr m_propertyResourceManager;
    std::shared_ptr<kel::resource::AssetResourceManager<platform::Picture>> m_spriteResourceManager;
    kel::resource::ResourceLinksListResourceManagerModelPtr m_missionModel;
    MissionDBPtr m_missionDB;
};

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::MissionResourceController,
              "KEL.Game.Vandrel.MissionSystem.MissionResourceController")
