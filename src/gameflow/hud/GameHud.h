#pragma once
// GameHud: the in-game HUD as the in-game UI controller drives it (IGameHud), over a GameWindow,
// the mini map's view and the end dialog. The controller's calls go to the window's parts; the
// parts' signals go to the controller's commands once it is bound (Bind):
//
//   back button "Released"                        Back
//   function bar build / ability / move / attack  BuildButton / AbilityButton / MoveButton /
//     "Released"                                    AttackButton
//   action bar cancel / skip "Released"           Cancel / Skip
//   level-up button "Released"                    LevelUpButton
//   level-up drag button "Confirmed"              LevelUpConfirmed
//   Rad view's gain drag button "Confirmed"       RadGain
//   build card "Selected" / "Confirmed"           BuildCardChosen / BuildCardConfirmed (the
//                                                   card's configuration and its unit's Rad cost)
//   ability card "Selected" / "Confirmed"         the ability mode's CardPicked / CardConfirmed
//   mini map's select button "Released"           MiniMapPressed
//   gesture recogniser "DragStarted" / "Drag" /     DragStarted / Drag (the drag's screen
//     "DragEnded"                                   direction and its delta's x for Left and
//                                                   Right, else its y) / DragEnded
//   gesture recogniser "Forward" / "Right" /        Swipe in that screen direction
//     "Backward" / "Left"
//
// The gesture recogniser "TouchRecognizer" is the HUD's own, made by Bind and bound to the
// gesture view when one is attached; Release unbinds it.
//
// The ability card list is the HUD's own; the first SetEnabled(true) hands it to the window
// with the controller's ability mode (made by the controller's Init), then binds the window's
// view, when one is attached, so the view shows every part. Flashed errors go through the
// message system (type "Message.Error", namespace "Message", 2 seconds); without a message
// system they are logged. ShowEnd loads the end dialog with the mission, binds and shows it in
// its view, when one is attached, and lets go of the window's view; it runs once.
//
// Make it with KObject::Make<GameHud>(window). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "content/capability/PerformAbilityListFrame.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/StaticKey.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/gameui/IGameHud.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/TouchEventRecognizer.h"
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"

namespace vandrel::hud {

class GameHud : public kel::basic::KObject, public gameui::IGameHud {
public:
    static constexpr const char* kTag = "GameHud";
    // How long a flashed error stays, in seconds of scaled time.
    static constexpr float kFlashSeconds = 2.0F;

    explicit GameHud(GameWindowPtr a_window);

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"GameHud">());
    }

    // The views the HUD shows itself in; none leaves that part unshown. The window's view is
    // bound at the first SetEnabled(true).
    void AttachWindowView(engine::GameWindowKBehavior* a_view) { m_windowView = a_view; }
    void AttachMiniMap(minimap::engine::MiniMapKBehavior* a_miniMap);
    void AttachEndDialogView(engine::GameEndDialogKBehavior* a_view) { m_endView = a_view; }
    // The view of the gesture recogniser (the drags and swipes on the battlefield), before Bind.
    void AttachGestureView(kel::ui::engine::TouchEventRecognizerKBehavior* a_view) {
        m_gestureView = a_view;
    }

    // Where flashed errors go in place of the message system: the type, the message id, the
    // namespace and the seconds; none goes back to the message system.
    using FlashSink = std::function<void(const kel::structure::Key&, const kel::structure::Key&,
                                         const kel::structure::Key&, float)>;
    void SetFlashSink(FlashSink a_sink) { m_flashSink = std::move(a_sink); }

    // The window's and the mini map's signals go to the controller's commands (once).
    void Bind(const gameui::GameUIControllerPtr& a_controller);

    // Lets go of the window's view, if still bound, and takes the ability mode back from the
    // window (the ability mode holds this HUD, so the window keeping it would keep the HUD
    // alive). The in-game UI calls it when it goes.
    void Release();

    [[nodiscard]] const GameWindowPtr& Window() const noexcept { return m_window; }
    [[nodiscard]] const std::shared_ptr<vandrel::capability::PerformAbilityListFrame>& AbilityList()
        const noexcept {
        return m_abilityList;
    }
    // The end dialog; none before ShowEnd.
    [[nodiscard]] const GameEndDialogPtr& EndDialog() const noexcept { return m_endDialog; }
    [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }

    // IGameHud.
    void SetEnabled(bool a_enabled) override;
    void FunctionBar(gameui::FunctionBarMode a_mode) override;
    void ShowActionBar(bool a_shown) override;
    [[nodiscard]] std::int32_t MaxActionCount() const override;
    void SetMaxActionCount(std::int32_t a_count) override;
    void SetRemainingActionCount(std::int32_t a_count) override;
    void SetCancelableAction(std::int32_t a_count) override;
    void SetActionText(std::string_view a_text) override;
    void ShowBuildList(bool a_shown) override;
    void FocusBuildList(const kel::structure::Key& a_configuration) override;
    void UnfocusBuildList() override;
    void ShowAbilityList(bool a_shown) override;
    void LoadAbilityCards(const kel::game::unit::ActorPtr& a_actor) override;
    void FocusAbilityCard(const kel::game::capability::AbilityPtr& a_ability) override;
    void UnfocusAbilityCards() override;
    void DeselectAbilityCard() override;
    void SetAbilityTargetCheck(std::function<bool()> a_check) override;
    void ShowRadCost(std::int32_t a_cost) override;
    void HideRadCost() override;
    void HideRadAll() override;
    void ShowRadGenerate(std::int32_t a_gain) override;
    void StartCountdown() override;
    void HideCountdown() override;
    void SelectHumanFaction(const kel::game::unit::FactionPtr& a_faction) override;
    void SelectEnemyFaction(const kel::game::unit::FactionPtr& a_faction) override;
    void SelectUnit(const kel::game::unit::ActorPtr& a_actor) override;
    void ShowWeapon(const kel::game::crafting::WeaponPtr& a_weapon) override;
    void ShowAbility(const kel::game::capability::AbilityPtr& a_ability) override;
    void ShowLevelDiff() override;
    void HideLevelDiff() override;
    void EnableLevelUpDrag(bool a_enabled) override;
    void ShowNodeUnits(kel::game::map::NodeSlot* a_slot) override;
    void MiniMapFaction(const kel::game::unit::FactionPtr& a_faction) override;
    void MiniMapSelectNode(kel::game::map::Node* a_node) override;
    void MiniMapPath(const std::vector<kel::game::map::Node*>& a_area,
                     const kel::game::map::Path* a_path) override;
    void MiniMapResetColors() override;
    void Flash(const kel::structure::Key& a_message) override;
    void ShowEnd(const missionsystem::AbstractMissionPtr& a_mission) override;

private:
    // Connects the signal of the publisher to the controller's command.
    void forward(kel::basic::ISignalPublisher& a_publisher, const kel::structure::Key& a_signal,
                 void (gameui::GameUIController::*a_command)());
    void buildCardSlot(const kel::basic::BasicSignalParameterPtr& a_parameter, bool a_confirmed);
    void abilityCardSlot(const kel::basic::BasicSignalParameterPtr& a_parameter, bool a_confirmed);
    void handOverAbilityList();
    void bindGestures();

    GameWindowPtr m_window;
    FlashSink m_flashSink;
    std::shared_ptr<vandrel::capability::PerformAbilityListFrame> m_abilityList;
    GameEndDialogPtr m_endDialog;
    std::weak_ptr<gameui::GameUIController> m_controller;
    platform::Ref<engine::GameWindowKBehavior> m_windowView;
    platform::Ref<minimap::engine::MiniMapKBehavior> m_miniMap;
    platform::Ref<engine::GameEndDialogKBehavior> m_endView;
    platform::Ref<kel::ui::engine::TouchEventRecognizerKBehavior> m_gestureView;
    kel::ui::TouchEventRecognizerPtr m_gestures;
    bool m_enabled = false;
    bool m_bound = false;
    bool m_viewBound = false;
    bool m_miniMapBound = false;
};

using GameHudPtr = std::shared_ptr<GameHud>;

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::GameHud, "KEL.Game.Vandrel.HUD.GameHud")
