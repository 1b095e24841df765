#pragma once
// MissionDB: the missions of a mission model (one ResourceLinks per mission), made in model
// order by the factory; links the factory makes nothing of are left out.

#include <memory>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "data/resource/ResourceLinksListModel.h"
#include "gameflow/missionsystem/AbstractMission.h"

namespace vandrel::missionsystem {

class MissionDB {
public:
    MissionDB(std::shared_ptr<const kel::resource::ResourceLinksListModel> a_missionModel,
              kel::mvc::IComponentFactory& a_factory);

    [[nodiscard]] const std::vector<AbstractMissionPtr>& Missions() const noexcept {
        return m_missions;
    }

private:
    std::shared_ptr<const kel::resource::ResourceLinksListModel> m_missionModel;
    std::vector<AbstractMissionPtr> m_missions;
};

using MissionDBPtr = std::shared_ptr<MissionDB>;

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::MissionDB, "KEL.Game.Vandrel.MissionSystem.MissionDB")
