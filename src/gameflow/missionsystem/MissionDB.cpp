/*
 * Turns a list of resource links into missions once, at construction; callers then read the
 * finished list.
 */
#include "gameflow/missionsystem/MissionDB.h"

#include "data/resource/LoadId.h"

namespace vandrel::missionsystem {

MissionDB::MissionDB(std::shared_ptr<const kel::resource::ResourceLinksListModel> a_missionModel,
                     kel::mvc::IComponentFactory& a_factory)
    : m_missionModel(std::move(a_missionModel)) {
    if (m_missionModel == nullptr) {
        return;
    }
    for (const kel::resource::ResourceLinksPtr& links : m_missionModel->Values()) {
        if (links == nullptr) {
            continue;
        }
        // A null result is dropped here, so m_missions holds no null entry; MissionController
        // relies on that when it reads each mission unchecked.
        if (AbstractMissionPtr mission = a_factory.CreateComponent<AbstractMission>(
                std::make_shared<const kel::resource::LoadId>(links->Category(), links))) {
            m_missions.push_back(std::move(mission));
        }
    }
}

}  // namespace vandrel::missionsystem
