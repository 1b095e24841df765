#pragma once
// InGameUI: the in-game UI as the match controller sees it (IGameUIController). The HUD's
// window needs the match's round system, which exists only once the match is made, so Init
// makes the whole in-game UI over it: the target selection, the battlefield's views
// (gameui::BattleView over the camera system and the target selection), the window over the
// round, the camera, the weapon and the target selections and the unit sprites, the HUD over
// the window (with the views attached here), and the in-game UI controller over the HUD and
// the battlefield's views, bound to the HUD; then it hands the match to the controller. Start
// and Completed are the controller's. A second Init is ignored.
//
// The target selection's "Selected" goes to the controller's TargetChanged.
//
// Make it with KObject::Make<InGameUI>(camera system, unit sprites, the template factory of
// the level's target views).

#include <memory>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResourceManager.h"
#include "gameflow/gameui/BattleView.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/hud/GameHud.h"
#include "gameflow/level/IGameUIController.h"
#include "platform/engine/Ref.h"

namespace vandrel::hud {

class InGameUI : public kel::basic::KObject, public level::IGameUIController {
public:
    InGameUI(kel::game::map::engine::CameraModeSystem* a_cameraSystem,
             kel::resource::IResourceManagerPtr a_unitSprites,
             kel::game::target::TemplateFactoryRef a_targetViews = nullptr);
    // Releases the HUD (GameHud::Release).
    ~InGameUI() override;
    InGameUI(const InGameUI&) = delete;
    InGameUI& operator=(const InGameUI&) = delete;

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"InGameUI">());
    }

    // The views the HUD shows itself in (see GameHud), set before Init; none leaves the part
    // unshown.
    void SetViews(engine::GameWindowKBehavior* a_window,
                  minimap::engine::MiniMapKBehavior* a_miniMap,
                  engine::GameEndDialogKBehavior* a_endDialog);
    // The gesture recogniser's view (the drags and swipes on the battlefield), set before Init.
    void SetGestureView(kel::ui::engine::TouchEventRecognizerKBehavior* a_view) {
        m_gestureView = a_view;
    }

    // IGameUIController.
    void Init(kel::game::map::Level* a_level,
              const kel::game::input::RoundSystemPtr& a_roundSystem) override;
    void StartGame() override;
    // The controller's once Init has run; before, this object's own (which emits nothing).
    [[nodiscard]] kel::basic::ISignalPublisher& Publisher() override;
    // The controller's (nothing before Init).
    void OtherPlayerLeft() override;
    [[nodiscard]] bool PlayerLeft() const override;

    // None before Init.
    [[nodiscard]] const GameHudPtr& Hud() const noexcept { return m_hud; }
    [[nodiscard]] const gameui::GameUIControllerPtr& Controller() const noexcept {
        return m_controller;
    }
    [[nodiscard]] const std::shared_ptr<gameui::BattleView>& Battle() const noexcept {
        return m_battle;
    }

private:
    platform::Ref<kel::game::map::engine::CameraModeSystem> m_cameraSystem;
    kel::resource::IResourceManagerPtr m_unitSprites;
    kel::game::target::TemplateFactoryRef m_targetViews;
    platform::Ref<engine::GameWindowKBehavior> m_windowView;
    platform::Ref<minimap::engine::MiniMapKBehavior> m_miniMap;
    platform::Ref<engine::GameEndDialogKBehavior> m_endView;
    platform::Ref<kel::ui::engine::TouchEventRecognizerKBehavior> m_gestureView;
    std::shared_ptr<gameui::BattleView> m_battle;
    GameHudPtr m_hud;
    gameui::GameUIControllerPtr m_controller;
};

using InGameUIPtr = std::shared_ptr<InGameUI>;

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::InGameUI, "KEL.Game.Vandrel.HUD.InGameUI")
