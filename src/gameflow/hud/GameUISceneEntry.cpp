/*
 * Hands the stored views to the in-game UI at the moment that UI is first asked for, so SetViews,
 * SetTargetViews and SetGestureView have to run before the first GameUI call; setting a view later
 * changes only the reference kept here.
 */
#include "gameflow/hud/GameUISceneEntry.h"

#include <utility>

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::hud {

const kel::structure::Key& GameUISceneEntry::kGameUI() {
    return kel::structure::StaticKey<"GameUI">();
}

void GameUISceneEntry::SetViews(engine::GameWindowKBehavior* a_window,
                                minimap::engine::MiniMapKBehavior* a_miniMap,
                                engine::GameEndDialogKBehavior* a_endDialog) {
    m_window = a_window;
    m_miniMap = a_miniMap;
    m_endDialog = a_endDialog;
}

const InGameUIPtr& GameUISceneEntry::GameUI(
    kel::game::map::engine::CameraModeSystem* a_cameraSystem,
    kel::resource::IResourceManagerPtr a_unitSprites) {
    // Later calls skip this block, so their camera system and sprite manager go unused and the UI
    // made first is returned.
    if (m_ui == nullptr) {
        kel::game::target::TemplateFactoryRef targetViews;
        if (auto* factory = m_targetViews.Get()) {
            targetViews = factory;
        }
        m_ui = kel::basic::KObject::Make<InGameUI>(a_cameraSystem, std::move(a_unitSprites),
                                                   std::move(targetViews));
        m_ui->SetViews(m_window.Get(), m_miniMap.Get(), m_endDialog.Get());
        m_ui->SetGestureView(m_gestures.Get());
    }
    return m_ui;
}

}  // namespace vandrel::hud
