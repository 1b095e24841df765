#pragma once
// GameUIController: turns the player's touches into commands on the active player's input
// system, keeps the in-game UI's mode, follows every change of the active player and ends the
// match when a hero dies or the player leaves. It implements what the match controller calls
// of the in-game UI (IGameUIController) and drives the HUD and the battlefield's views through
// IGameHud and IBattleView.
//
// Modes: every mode is entered through changeMode, which cancels the current one first, so at
// most one mode's HUD state is active; every cancel ends in CameraMovement, and so does every
// turn change. A command a mode does not offer is refused with that mode's refusal message
// (RefusalMessage) and changes nothing; Skip and Cancel are offered in every mode.
//
// Turns: a person's turn ("HumanPlayerType") starts the countdown, shows that player's build
// cards and Rad and selects the current unit; anybody else's turn (the computer, the remote
// player) hides the bars, the countdown and the lists and shows the battlefield from above.
// A person who has spent the last action point jumps to the closest unit that can still act.
//
// The end of the match runs once: the first hero death or back press decides the mission
// (a person's hero dying fails it, any other hero dying wins it, leaving fails it; in a network
// match the other player leaving wins it), shows the end dialog and emits Completed; later
// deaths and presses change nothing.
//
// Make it with KObject::Make<GameUIController>(hud, battle view).

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "gameflow/gameui/AbilityUIController.h"
#include "gameflow/gameui/GameUIMode.h"
#include "gameflow/gameui/GameUIModeRequester.h"
#include "gameflow/gameui/IGameHud.h"
#include "gameflow/level/IGameUIController.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"

namespace vandrel::gameui {

class GameUIController : public kel::basic::KObject, public level::IGameUIController {
public:
    GameUIController(std::shared_ptr<IGameHud> a_hud, std::shared_ptr<IBattleView> a_battle);
    ~GameUIController() override;
    GameUIController(const GameUIController&) = delete;
    GameUIController& operator=(const GameUIController&) = delete;

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"GameUIController">());
    }

    // The message a command the mode does not offer is refused with.
    [[nodiscard]] static const kel::structure::Key& RefusalMessage(GameUIMode a_mode);

    // IGameUIController.
    void Init(kel::game::map::Level* a_level,
              const kel::game::input::RoundSystemPtr& a_roundSystem) override;
    void StartGame() override;
    [[nodiscard]] kel::basic::ISignalPublisher& Publisher() override { return *this; }
    void OtherPlayerLeft() override;
    [[nodiscard]] bool PlayerLeft() const override { return m_left; }

    [[nodiscard]] GameUIMode Mode() const noexcept { return m_mode; }
    [[nodiscard]] bool Ended() const noexcept { return m_ended; }
    // The ability mode's controller (made by Init); the card list's picks and drags go to it,
    // and its mode requests are obeyed.
    [[nodiscard]] const AbilityUIControllerPtr& AbilityController() const noexcept {
        return m_abilityController;
    }

    // The HUD's commands, each on the input system active when it runs.
    void MoveButton();
    void AttackButton();
    void AbilityButton();
    void BuildButton();
    // A build card of the configuration and Rad cost was chosen / dragged out and confirmed.
    void BuildCardChosen(const kel::structure::Key& a_configuration, std::int32_t a_radCost);
    void BuildCardConfirmed(const kel::structure::Key& a_configuration, std::int32_t a_radCost);
    void LevelUpButton();
    void LevelUpConfirmed();
    void RadGain();
    void Skip();
    void Cancel();
    void Back();
    // The target selection's choice changed.
    void TargetChanged();
    // The mini map's button: the overview of every unit, or back to the node.
    void MiniMapPressed();
    // A swipe in the screen direction ("Forward", "Right", "Backward", "Left").
    void Swipe(const kel::structure::Key& a_direction);
    // A drag: its start, a step in the screen direction by the amount (the delta's x for Left
    // and Right, its y otherwise), its end.
    void DragStarted();
    void Drag(const kel::structure::Key& a_direction, float a_amount);
    void DragEnded();

private:
    [[nodiscard]] kel::game::input::IInputSystemPtr activeInput() const;
    [[nodiscard]] kel::structure::Key activeForward() const;
    [[nodiscard]] bool activeIsHuman() const;
    // True (nothing done, the mode's refusal flashed) when the mode is not one of the two.
    bool refuseUnless(GameUIMode a_offered, GameUIMode a_alsoOffered = GameUIMode::Non);

    void changeMode(GameUIMode a_mode);
    void cancelMode();
    void enterMode(GameUIMode a_mode);

    void turnChange();
    void evaluateUnitSelection();
    void actorSelected();
    void nothingSelected();
    void endGame(bool a_succeeded);
    [[nodiscard]] missionsystem::AbstractMissionPtr mission() const;

    void onActivePlayerSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onActionResetSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onActionSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onHeroDiedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onModeRequestSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<IGameHud> m_hud;
    std::shared_ptr<IBattleView> m_battle;
    AbilityUIControllerPtr m_abilityController;
    kel::game::map::Level* m_level = nullptr;
    kel::game::input::RoundSystemPtr m_roundSystem;
    GameUIMode m_mode = GameUIMode::CameraMovement;
    // The nodes offered by the last entry into UnitMovement, its own included.
    std::int32_t m_moveArea = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_left = false;  // ended by the back button
    kel::basic::Signal m_gameCompletedSignal;
};

using GameUIControllerPtr = std::shared_ptr<GameUIController>;

}  // namespace vandrel::gameui

KEL_TYPE_NAME(vandrel::gameui::GameUIController, "KEL.Game.Vandrel.GameUI.GameUIController")
