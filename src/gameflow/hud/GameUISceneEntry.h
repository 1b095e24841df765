#pragma once
// GameUISceneEntry: the entry of the in-game UI scene "GameUI". It holds the views its builder
// lays out (the HUD's window, the mini map, the end dialog, the template factory of the
// battlefield's target views and the gesture recogniser's view) and makes, once, the in-game UI over them (InGameUI) for the
// level's match controller. Load keeps the base behaviour
// (complete at once); Unload, Hide and Show do nothing.

#include <memory>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "data/resource/engine/TemplateComponentFactory.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::hud {

class GameUISceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "GameUI".
    static const kel::structure::Key& kGameUI();

    [[nodiscard]] kel::structure::Key Id() const override { return kGameUI(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

    void SetViews(engine::GameWindowKBehavior* a_window,
                  minimap::engine::MiniMapKBehavior* a_miniMap,
                  engine::GameEndDialogKBehavior* a_endDialog);
    // The factory the in-game UI's target selection makes its views with; none leaves the
    // views without an engine side.
    void SetTargetViews(kel::resource::engine::TemplateComponentFactory* a_factory) {
        m_targetViews = a_factory;
    }
    // The gesture recogniser's view over the battlefield.
    void SetGestureView(kel::ui::engine::TouchEventRecognizerKBehavior* a_view) {
        m_gestures = a_view;
    }

    // The in-game UI over the views, the camera system and the unit sprites; made at the first
    // call, the same one after.
    const InGameUIPtr& GameUI(kel::game::map::engine::CameraModeSystem* a_cameraSystem,
                              kel::resource::IResourceManagerPtr a_unitSprites);
    // None before the first GameUI.
    [[nodiscard]] const InGameUIPtr& MadeUI() const noexcept { return m_ui; }

private:
    platform::Ref<engine::GameWindowKBehavior> m_window;
    platform::Ref<minimap::engine::MiniMapKBehavior> m_miniMap;
    platform::Ref<engine::GameEndDialogKBehavior> m_endDialog;
    platform::Ref<kel::resource::engine::TemplateComponentFactory> m_targetViews;
    platform::Ref<kel::ui::engine::TouchEventRecognizerKBehavior> m_gestures;
    InGameUIPtr m_ui;
};

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::GameUISceneEntry, "KEL.Game.Vandrel.HUD.GameUISceneEntry")
