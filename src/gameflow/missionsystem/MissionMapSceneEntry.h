#pragma once
// MissionMapSceneEntry ("MissionMap", opened from the headquarters): Load starts three loads,
// the missions of the faction stored under "Faction" (MissionResourceController), the map's
// icons (UIResourceController.InitMapResources) and the headquarters top bar "BaseUI"
// (configured, additive), and gives a compressor over them. Once it has completed, the map is
// built once: the configuration "DodaVuvaVodaRevo" bound to the configuration view, the
// mission controller over the loaded missions and that map, and the window "MissionMapWindow"
// bound to the window view. Show and Hide forward to the window; Unload does nothing.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionResourceController.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::missionsystem {

class MissionMapSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    MissionMapSceneEntry() = default;

    // The scene id "MissionMap".
    static const kel::structure::Key& kMissionMap();

    [[nodiscard]] kel::structure::Key Id() const override { return kMissionMap(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Show() override;
    void Hide() override;

    // Scene data.
    void SetConfigurationView(engine::MissionMapConfigurationKBehavior* a_view) {
        m_configurationView = a_view;
    }
    void SetWindowView(engine::MissionMapWindowKBehavior* a_view) { m_windowView = a_view; }
    void SetResourceController(MissionResourceController* a_controller) {
        m_resourceController = a_controller;
    }

    [[nodiscard]] const MissionMapConfigurationPtr& Configuration() const noexcept {
        return m_configuration;
    }
    [[nodiscard]] const MissionControllerPtr& Controller() const noexcept { return m_controller; }
    [[nodiscard]] const MissionMapWindowPtr& Window() const noexcept { return m_window; }

private:
    void onLoaded(const kel::basic::BasicSignalParameterPtr& a_parameter);
    [[nodiscard]] MissionResourceController* resources() const;

    platform::Ref<engine::MissionMapConfigurationKBehavior> m_configurationView;
    platform::Ref<engine::MissionMapWindowKBehavior> m_windowView;
    platform::Ref<MissionResourceController> m_resourceController;
    MissionMapConfigurationPtr m_configuration;
    MissionControllerPtr m_controller;
    MissionMapWindowPtr m_window;
};

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::MissionMapSceneEntry,
              "KEL.Game.Vandrel.MissionSystem.MissionMapSceneEntry")
