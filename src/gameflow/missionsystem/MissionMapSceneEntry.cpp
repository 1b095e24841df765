/*
 * Loads what the mission map scene needs and builds the map when that is done. Load gathers the
 * completables of the separate loads into one compressor and hangs onLoaded on it. onLoaded then
 * makes configuration, mission controller and window in that order, as each is handed to the next.
 * Show and Hide work on the window it leaves behind.
 */
#include "gameflow/missionsystem/MissionMapSceneEntry.h"

#include <vector>

#include "content/ui/UIResourceController.h"
#include "content/unit/Keys.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::missionsystem {

using kel::basic::ICompleteable;
using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& MissionMapSceneEntry::kMissionMap() {
    return StaticKey<"MissionMap">();
}

// A controller set on the scene entry wins over the singleton instance. The result can still be
// null, so both callers check it.
MissionResourceController* MissionMapSceneEntry::resources() const {
    MissionResourceController* controller = m_resourceController.Get();
    return controller != nullptr ? controller : MissionResourceController::Instance();
}

std::shared_ptr<ICompleteable> MissionMapSceneEntry::Load() {
    const Key faction =
        kel::game::generic::ConfigurationSceneTransfer::Instance()->RetrieveConfig<Key>(
            vandrel::unit::Keys::Faction().Faction);
    std::vector<std::shared_ptr<ICompleteable>> steps;
    // Without a controller the mission load is left out, and the compressor covers the remaining
    // two steps.
    if (MissionResourceController* controller = resources()) {
        steps.push_back(controller->LoadMissionSystem(faction));
    }
    steps.push_back(vandrel::ui::UIResourceController::Instance().InitMapResources());
    steps.push_back(kel::scene::SceneRequests::Push(StaticKey<"BaseUI">(), true,
                                                    kel::scene::PushMode::Additive));
    auto loaded = KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(
        loaded, this, kel::basic::SlotDelegate(this, &MissionMapSceneEntry::onLoaded));
    return loaded;
}

void MissionMapSceneEntry::onLoaded(const kel::basic::BasicSignalParameterPtr&) {
    // The window is the last member set, so it marks a built map. A further Load that completes
    // keeps the first map and its views.
    if (m_window != nullptr) {
        return;
    }
    m_configuration =
        KObject::Make<MissionMapConfiguration>(MissionMapConfiguration::k_DodaVuvaVodaRevo());
    // An empty view reference skips only the binding. The configuration is still kept, because the
    // mission controller below takes it.
    if (auto* view = m_configurationView.Get()) {
        view->SetComponent(m_configuration);
    }
    const MissionResourceController* controller = resources();
    m_controller = std::make_shared<MissionController>(
        controller != nullptr ? controller->MissionDB() : nullptr, m_configuration);
    m_window = KObject::Make<MissionMapWindow>(StaticKey<"MissionMapWindow">(), m_controller);
    if (auto* view = m_windowView.Get()) {
        view->SetComponent(m_window);
    }
}

void MissionMapSceneEntry::Show() {
    // Before onLoaded has run there is no window. The call is then dropped, not remembered for
    // later.
    if (m_window != nullptr) {
        m_window->Show();
    }
}

void MissionMapSceneEntry::Hide() {
    if (m_window != nullptr) {
        m_window->Hide();
    }
}

}  // namespace vandrel::missionsystem
