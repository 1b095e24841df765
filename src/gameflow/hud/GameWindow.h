#pragma once
// GameWindow: the frame "GameWindow" that holds every element of the in-game HUD. The in-game
// UI controller makes it, wires its signals and calls the operations below; the window decides
// nothing about the rules. Its elements, made at construction in this order (ids in quotes):
// the back button "BackButton", the stat frame "GameWindowStatFrame", the level converter
// (over "Armor", "Damage", "RadGain" and "RadCost" up to the crafting maximum level, its stats
// added to itself), the action bar "ActionBarFrame", the Rad view "RadViewFrame", the function
// bar "ButtonFunctionBar", the build card list "UnitBuildList" (over the unit sprites), the
// level-up button "LevelUpButton", the level-up drag button "LevelUpPerformButton", the name
// label "PlayerNameLabel", the round countdown "RoundTimeLeftLabel" (1 second steps from the
// round system's round time) and the node's unit icons "NodeUnitList".
//
// The ability mode's controller is the in-game UI's: it is made over this window's function
// bar, stat frame and Rad view, and handed to the window with its card list
// (SetAbilityUIController), which the window's view shows.
//
// The countdown takes its timer from the scene's timer factory, so a window needs a running
// engine.

#include <memory>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/game/unit/WeaponSelectionSystem.h"
#include "content/capability/PerformAbilityListFrame.h"
#include "content/ui/control/ActionBarFrame.h"
#include "content/ui/control/NodeUnitList.h"
#include "content/ui/viewmodel/StatFrame.h"
#include "content/unit/BuildUnitListFrame.h"
#include "core/basic/KObject.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "gameflow/hud/ButtonFunctionBar.h"
#include "headquarters/ui/RadViewFrame.h"
#include "mechanics/input/RoundSystem.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Button.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/controls/CountdownLabel.h"
#include "ui/ui/controls/DragButtonControl.h"

namespace vandrel::hud {

class GameWindow : public kel::ui::Frame {
public:
    GameWindow(kel::game::input::RoundSystemPtr a_roundSystem,
               kel::game::map::engine::CameraModeSystem* a_cameraSystem,
               kel::game::unit::WeaponSelectionSystem* a_weaponSelection,
               std::shared_ptr<kel::game::target::TargetSelectionSystem> a_targetSelection,
               kel::resource::IResourceManagerPtr a_unitSpriteManager);

    // Keeps the faction as the shown player; the build cards of its deck; the Rad view shown
    // and following the faction's "Rad"; the name label shows the faction's id.
    void SelectHumanFaction(const kel::game::unit::FactionPtr& a_faction);
    // Keeps the faction as the shown player; the Rad view hidden; the name label shows the
    // faction's id.
    void SelectEnemyFaction(const kel::game::unit::FactionPtr& a_faction);
    // Keeps the unit; the stat frame shows it. None: the stat frame is emptied, the level
    // converter lets go of its unit and the bonus panel is emptied.
    void SelectUnit(const kel::game::unit::ActorPtr& a_actor);
    // With a selected unit at most at the maximum level: the bonus panel shows the int stats
    // that the next level raises, by how much. Nothing without a selected unit.
    void ShowLevelDiff();
    // The level converter lets go of its unit; the bonus panel is emptied.
    void HideLevelDiff();

    // Keeps the ability mode's controller for the window's life and shows its card list.
    void SetAbilityUIController(
        std::shared_ptr<kel::basic::KObject> a_controller,
        std::shared_ptr<vandrel::capability::PerformAbilityListFrame> a_abilityList);

    [[nodiscard]] const kel::ui::ButtonPtr& BackButton() const noexcept { return m_backButton; }
    [[nodiscard]] const std::shared_ptr<vandrel::ui::viewmodel::StatFrame>& StatFrame()
        const noexcept {
        return m_statFrame;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::unit::LevelBasedStatConverter>& LevelConverter()
        const noexcept {
        return m_levelConverter;
    }
    [[nodiscard]] const vandrel::ui::control::ActionBarFramePtr& ActionBar() const noexcept {
        return m_actionBar;
    }
    [[nodiscard]] const vandrel::ui::RadViewFramePtr& RadViewFrame() const noexcept {
        return m_radViewFrame;
    }
    [[nodiscard]] const ButtonFunctionBarPtr& ButtonFunctionBar() const noexcept {
        return m_buttonFunctionBar;
    }
    [[nodiscard]] const vandrel::unit::BuildUnitListFramePtr& BuildUnitFrame() const noexcept {
        return m_buildUnitFrame;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& LevelUpButton() const noexcept {
        return m_levelUpButton;
    }
    [[nodiscard]] const kel::ui::controls::DragButtonControlPtr& LevelUpPerformButton()
        const noexcept {
        return m_levelUpPerformButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& PlayerNameLabel() const noexcept {
        return m_playerNameLabel;
    }
    [[nodiscard]] const kel::ui::controls::CountdownLabelPtr& RoundTimeLeftLabel() const noexcept {
        return m_roundTimeLeftLabel;
    }
    [[nodiscard]] const vandrel::ui::control::NodeUnitListPtr& NodeUnitList() const noexcept {
        return m_nodeUnitList;
    }
    // The ability mode's controller and its card list; none until handed over.
    [[nodiscard]] const std::shared_ptr<kel::basic::KObject>& AbilityUIController() const noexcept {
        return m_abilityUIController;
    }
    [[nodiscard]] const std::shared_ptr<vandrel::capability::PerformAbilityListFrame>&
    AbilityListFrame() const noexcept {
        return m_abilityListFrame;
    }

    [[nodiscard]] const kel::game::input::RoundSystemPtr& RoundSystem() const noexcept {
        return m_roundSystem;
    }
    [[nodiscard]] kel::game::map::engine::CameraModeSystem* CameraSystem() const {
        return m_cameraSystem.Get();
    }
    [[nodiscard]] kel::game::unit::WeaponSelectionSystem* WeaponSelection() const noexcept {
        return m_weaponSelection;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::target::TargetSelectionSystem>& TargetSelection()
        const noexcept {
        return m_targetSelection;
    }
    // The shown player; none before the first selection.
    [[nodiscard]] const kel::game::unit::FactionPtr& Player() const noexcept { return m_player; }
    // The selected unit; none when nothing is selected.
    [[nodiscard]] const kel::game::unit::ActorPtr& SelectedActor() const noexcept {
        return m_selectedActor;
    }

private:
    void showPlayerName(const kel::game::unit::FactionPtr& a_faction);

    kel::game::input::RoundSystemPtr m_roundSystem;
    platform::Ref<kel::game::map::engine::CameraModeSystem> m_cameraSystem;
    kel::game::unit::WeaponSelectionSystem* m_weaponSelection = nullptr;
    std::shared_ptr<kel::game::target::TargetSelectionSystem> m_targetSelection;

    kel::ui::ButtonPtr m_backButton;
    std::shared_ptr<vandrel::ui::viewmodel::StatFrame> m_statFrame;
    std::shared_ptr<kel::game::unit::LevelBasedStatConverter> m_levelConverter;
    vandrel::ui::control::ActionBarFramePtr m_actionBar;
    vandrel::ui::RadViewFramePtr m_radViewFrame;
    ButtonFunctionBarPtr m_buttonFunctionBar;
    vandrel::unit::BuildUnitListFramePtr m_buildUnitFrame;
    kel::ui::ButtonPtr m_levelUpButton;
    kel::ui::controls::DragButtonControlPtr m_levelUpPerformButton;
    kel::ui::LabelPtr m_playerNameLabel;
    kel::ui::controls::CountdownLabelPtr m_roundTimeLeftLabel;
    vandrel::ui::control::NodeUnitListPtr m_nodeUnitList;
    std::shared_ptr<kel::basic::KObject> m_abilityUIController;
    std::shared_ptr<vandrel::capability::PerformAbilityListFrame> m_abilityListFrame;

    kel::game::unit::FactionPtr m_player;
    kel::game::unit::ActorPtr m_selectedActor;
};

using GameWindowPtr = std::shared_ptr<GameWindow>;

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::GameWindow, "KEL.Game.Vandrel.HUD.GameWindow")
