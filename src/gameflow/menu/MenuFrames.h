#pragma once
// The frames of the menus between start-up and the headquarters. Their buttons carry plain
// keys (not joined with the frame's id) and react on "Released".
//
// CampaignSelectionFrame ("CampaignSelectionFrame"): the Council and Vuzu buttons store their
// faction under "Faction" in the scene transfer store and push "BaseRoomController"
// (configured, single).
//
// MainMenuFrame ("MainMenuFrame"): Campaign pushes "BaseRoomController" (configured, single);
// Multiplayer replaces "MainMenu" by "MapConfiguration" and Crafting replaces it by
// "CraftingMenu" (both configured, pop mode Hide).
//
// CraftingMenuFrame ("CraftingMenuFrame"): the deck overview button pushes "DeckOverview"
// (configured, additive), the unit configuration overview button pushes
// "UnitConfigurationOverview" (not configured, single), the part overview button does
// nothing; Close replaces "CraftingMenu" by "MainMenu" (not configured, pop mode Hide).
//
// FactionSelectionFrame ("FactionSelectionFrame"): a faction picker with a main-player mode
// (true at first). In main-player mode a choice hides the logo and the selection frame,
// shows only the chosen faction's player frame and stores the faction under "Faction"; in
// player mode it hides the selection frame, sets CurrentFaction and emits "Selected". The
// player buttons reopen the choice in main-player mode only while the main menu is the top
// scene. Show shows the frame only.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/Frame.h"

namespace vandrel::menu {

// The scene keys the menus push.
struct MenuScenes {
    static const kel::structure::Key& BaseRoomController();
    static const kel::structure::Key& MainMenu();
    static const kel::structure::Key& CraftingMenu();
    static const kel::structure::Key& MapConfiguration();
    static const kel::structure::Key& DeckOverview();
    static const kel::structure::Key& UnitConfigurationOverview();
};

class CampaignSelectionFrame : public kel::ui::Frame {
public:
    CampaignSelectionFrame();

    [[nodiscard]] const kel::ui::ButtonPtr& CouncilPlayerButton() const noexcept {
        return m_councilPlayerButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& VuzuPlayerButton() const noexcept {
        return m_vuzuPlayerButton;
    }

private:
    void councilSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void vuzuSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::ButtonPtr m_councilPlayerButton;
    kel::ui::ButtonPtr m_vuzuPlayerButton;
};

class MainMenuFrame : public kel::ui::Frame {
public:
    MainMenuFrame();

    [[nodiscard]] const kel::ui::ButtonPtr& MultiplayerButton() const noexcept {
        return m_multiplayerButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& CraftingButton() const noexcept {
        return m_craftingButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& CampaignButton() const noexcept {
        return m_campaignButton;
    }

private:
    void multiplayerSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void craftingSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void campaignSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::ButtonPtr m_multiplayerButton;
    kel::ui::ButtonPtr m_craftingButton;
    kel::ui::ButtonPtr m_campaignButton;
};

class CraftingMenuFrame : public kel::ui::Frame {
public:
    CraftingMenuFrame();

    void Close() override;

    [[nodiscard]] const kel::ui::ButtonPtr& DeckOverviewButton() const noexcept {
        return m_deckOverviewButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& UnitConfigurationOverviewButton() const noexcept {
        return m_unitConfigurationOverviewButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& PartOverviewButton() const noexcept {
        return m_partOverviewButton;
    }

private:
    void deckOverviewSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void unitConfigurationOverviewSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::ButtonPtr m_deckOverviewButton;
    kel::ui::ButtonPtr m_unitConfigurationOverviewButton;
    kel::ui::ButtonPtr m_partOverviewButton;
};

class FactionSelectionFrame : public kel::ui::Frame {
public:
    FactionSelectionFrame();

    // The signal of a choice in player mode, "Selected".
    static const kel::structure::Key& k_Selected();

    // Shows the frame only.
    void Show() override;
    // Sets the mode, shows the frame and its selection frame.
    void ShowSelectionDialog(bool a_mainPlayer);
    // Applies the faction as the main player's choice (see the file comment).
    void SetMainPlayerState(const kel::structure::Key& a_faction);

    [[nodiscard]] bool MainPlayerMode() const noexcept { return m_mainPlayer; }
    [[nodiscard]] const kel::structure::Key& CurrentFaction() const noexcept {
        return m_currentFaction;
    }

    [[nodiscard]] const kel::ui::FramePtr& SelectionFrame() const noexcept {
        return m_selectionFrame;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& Logo() const noexcept { return m_logo; }
    [[nodiscard]] const kel::ui::ButtonPtr& CouncilOverviewButton() const noexcept {
        return m_councilOverviewButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& VuzuOverviewButton() const noexcept {
        return m_vuzuOverviewButton;
    }
    [[nodiscard]] const kel::ui::FramePtr& CouncilPlayer() const noexcept {
        return m_councilPlayer;
    }
    [[nodiscard]] const kel::ui::FramePtr& VuzuPlayer() const noexcept { return m_vuzuPlayer; }
    [[nodiscard]] const kel::ui::ButtonPtr& CouncilPlayerButton() const noexcept {
        return m_councilPlayerButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& VuzuPlayerButton() const noexcept {
        return m_vuzuPlayerButton;
    }

private:
    void choose(const kel::structure::Key& a_faction);
    void councilOverviewSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void vuzuOverviewSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void playerSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::FramePtr m_selectionFrame;
    kel::mvc::KComponentPtr m_logo;
    kel::ui::ButtonPtr m_councilOverviewButton;
    kel::ui::ButtonPtr m_vuzuOverviewButton;
    kel::ui::FramePtr m_councilPlayer;
    kel::ui::FramePtr m_vuzuPlayer;
    kel::ui::ButtonPtr m_councilPlayerButton;
    kel::ui::ButtonPtr m_vuzuPlayerButton;
    bool m_mainPlayer = true;
    kel::structure::Key m_currentFaction;
    kel::basic::Signal m_selected;
};

using CampaignSelectionFramePtr = std::shared_ptr<CampaignSelectionFrame>;
using MainMenuFramePtr = std::shared_ptr<MainMenuFrame>;
using CraftingMenuFramePtr = std::shared_ptr<CraftingMenuFrame>;
using FactionSelectionFramePtr = std::shared_ptr<FactionSelectionFrame>;

}  // namespace vandrel::menu

KEL_TYPE_NAME(vandrel::menu::CampaignSelectionFrame, "KEL.Game.Vandrel.Menu.CampaignSelectionFrame")
KEL_TYPE_NAME(vandrel::menu::MainMenuFrame, "KEL.Game.Vandrel.Menu.MainMenuFrame")
KEL_TYPE_NAME(vandrel::menu::CraftingMenuFrame, "KEL.Game.Vandrel.Menu.CraftingMenuFrame")
KEL_TYPE_NAME(vandrel::menu::FactionSelectionFrame, "KEL.Game.Vandrel.Menu.FactionSelectionFrame")
