#pragma once
// GameUISceneEntry: the entry of the in-game UI scene "GameUI". It holds the views its builder
// lays out (the HUD's window, the mini map and the end dialog) and makes, once, the in-game UI
// over them (InGameUI) for the level's match controller. Load keeps the base behaviour
// (complete at once); Unload, Hide and Show do nothing.

#include <memory>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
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
    InGameUIPtr m_ui;
};

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::GameUISceneEntry, "KEL.Game.Vandrel.HUD.GameUISceneEntry")
