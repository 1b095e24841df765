#pragma once
// MapConfigFrame: the older match set-up ("MapConfigFrame" in the scene "MapConfiguration"),
// reached from the main menu. The players are added by hand: Show lists the player himself
// (id "HumanPlayerType", the faction stored under "Faction"); the add buttons open the
// faction choice ("FactionSelection", additive; once it has loaded, its frame in player mode)
// and add an AI or a human player of the faction chosen there, which closes the choice again.
// The n-th player takes the n-th of the colours "Council", "Vuzu" and the n-th start position
// of the map (the lobbies' map of MapConfigurationFactory: two players, 100 Rad, (1, 0, 0) and
// (1, 6, 0), 30 s a turn); a player past them is logged and not added. A human's or an AI's
// entry opens the deck choice ("DeckSelection", configured, additive; once it has loaded, its
// window for the player's faction); the chosen deck goes to the player clicked last and hides
// the choice.
//
// The status label reads "WAITING FOR PLAYERS" until two players are listed, then "SELECT
// DECK" until every human and AI player has a deck ("WAITING FOR PLAYERS TO SELECT DECK" for
// another player without one); then the start part shows. The start runs once: it builds a
// GameConfiguration of the listed players in listing order (the turn order, each with the
// colour it is listed with) and stores it under "GameConfiguration", the map under
// "MapConfiguration", hides "DeckSelection" and replaces every scene by "Level1". No deck copy is
// used up here.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/PlayerConfigListFrame.h"
#include "gameflow/menu/MenuFrames.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "ui/ui/Button.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"

namespace vandrel::lobby {

class MapConfigFrame : public kel::ui::Frame {
public:
    enum class MapConfigMode : int { MapSelection = 0, PlayerConfiguration = 1, StartGame = 2 };
    // Where the faction choice's frame is, once its scene has loaded (none: not there).
    using FactionChoice = std::function<menu::FactionSelectionFramePtr()>;
    // Where the deck choice's window is, once its scene has loaded (none: not there).
    using DeckChoice = std::function<decksystem::DeckSelectionWindowPtr()>;

    // The deck choice window (none: the one of the deck choice's scene, taken once it has
    // loaded) and the unit loader of the cards.
    MapConfigFrame(kel::structure::Key a_id,
                   decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                   kel::game::unit::IUnitLoaderPtr a_unitLoader);

    void Show() override;
    void Hide() override;
    // Back to the main menu.
    void Close() override;

    // How the faction choice's frame is found (the scene entry's engine); without it no
    // player can be added through the buttons.
    void SetFactionChoice(FactionChoice a_factionChoice) {
        m_factionChoice = std::move(a_factionChoice);
    }
    // How the deck choice's window is found when none was given.
    void SetDeckChoice(DeckChoice a_deckChoice) { m_deckChoice = std::move(a_deckChoice); }

    // Lists a player (no id: the type's name and the count of players added without one; no
    // faction: none); none, logged, past the map's colours and start positions.
    configuration::PlayerConfigurationPtr addPlayer(const kel::structure::Key& a_type,
                                                    const kel::structure::Key& a_faction,
                                                    const kel::structure::Key& a_id = {});
    // The faction choice for the next added player gave the faction.
    void onFactionSelected(const kel::structure::Key& a_faction);
    // Updates the status; whether the match may start.
    bool tryGameStart();
    // Starts the match once (see above).
    void startGame();

    [[nodiscard]] MapConfigMode Mode() const noexcept { return m_mode; }
    [[nodiscard]] const std::vector<configuration::PlayerConfigurationPtr>& PlayerConfigurations()
        const noexcept {
        return m_players;
    }
    [[nodiscard]] const std::vector<PlayerConfigListEntryPtr>& PlayerEntries() const noexcept {
        return m_entries;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::map::MapConfiguration>& MapConfiguration()
        const noexcept {
        return m_mapConfiguration;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& SelectMapButton() const noexcept {
        return m_selectMapButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& MapLabel() const noexcept { return m_mapLabel; }
    [[nodiscard]] const kel::ui::ButtonPtr& FindPlayersButton() const noexcept {
        return m_findPlayersButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& InviteFriendButton() const noexcept {
        return m_inviteFriendButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& AddAIButton() const noexcept { return m_addAIButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& AddHumanButton() const noexcept {
        return m_addHumanButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& StartGameButton() const noexcept {
        return m_startGameButton;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& ConfigButtonsParent() const noexcept {
        return m_configButtonsParent;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& StartGameParent() const noexcept {
        return m_startGameParent;
    }
    [[nodiscard]] const kel::ui::LabelPtr& LoadingIndicator() const noexcept {
        return m_loadingIndicator;
    }
    [[nodiscard]] const PlayerConfigListFramePtr& PlayerConfigListFrame() const noexcept {
        return m_playerConfigListFrame;
    }
    [[nodiscard]] const kel::ui::ScrollAreaPtr& ScrollArea() const noexcept { return m_scrollArea; }
    [[nodiscard]] const decksystem::DeckSelectionWindowPtr& DeckSelectionWindow() const noexcept {
        return m_deckSelectionWindow;
    }
    [[nodiscard]] bool StartingGame() const noexcept { return m_startingGame; }

protected:
    // Lists the player himself at Show.
    virtual void initPlayer();
    // The start button was released: here the start.
    virtual void requestStartGameSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // The deck choice window's list chose a row.
    virtual void onDeckSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Lists the player: its entry, and the deck choice on it for a human or an AI player.
    PlayerConfigListEntryPtr addPlayerConfig(const configuration::PlayerConfigurationPtr& a_player);
    void changeMode(MapConfigMode a_mode);
    // The listed players take the order (each listed once, all of them).
    void reorderPlayers(std::vector<configuration::PlayerConfigurationPtr> a_order);
    // Takes the player of the id off the list (the others listed again, in their order, with
    // their colours, start positions and decks); false when none has the id.
    bool unlistPlayer(const kel::structure::Key& a_id);
    [[nodiscard]] configuration::PlayerConfigurationPtr listedPlayer(
        const kel::structure::Key& a_id) const;
    [[nodiscard]] PlayerConfigListEntryPtr entryOf(const kel::structure::Key& a_id) const;
    [[nodiscard]] const kel::game::unit::IUnitLoaderPtr& unitLoader() const noexcept {
        return m_unitLoader;
    }

private:
    void chooseFaction(const kel::structure::Key& a_type);
    void showFactionChoice();
    void onFactionSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void showDeckSelection(const PlayerConfigListEntryPtr& a_entry);
    void followDeckChoice();
    [[nodiscard]] configuration::GameConfigurationPtr buildGameConfiguration() const;

    kel::ui::ButtonPtr m_selectMapButton;
    kel::ui::LabelPtr m_mapLabel;
    kel::ui::ButtonPtr m_findPlayersButton;
    kel::ui::ButtonPtr m_inviteFriendButton;
    kel::ui::ButtonPtr m_addAIButton;
    kel::ui::ButtonPtr m_addHumanButton;
    kel::ui::ButtonPtr m_startGameButton;
    kel::mvc::KComponentPtr m_configButtonsParent;
    kel::mvc::KComponentPtr m_startGameParent;
    kel::ui::LabelPtr m_loadingIndicator;
    PlayerConfigListFramePtr m_playerConfigListFrame;
    kel::ui::ScrollAreaPtr m_scrollArea;
    std::vector<configuration::PlayerConfigurationPtr> m_players;
    std::vector<PlayerConfigListEntryPtr> m_entries;
    std::weak_ptr<PlayerConfigListEntry> m_lastClicked;
    decksystem::DeckSelectionWindowPtr m_deckSelectionWindow;
    kel::game::unit::IUnitLoaderPtr m_unitLoader;
    std::shared_ptr<kel::game::map::MapConfiguration> m_mapConfiguration;
    int m_playerCounter = 0;
    MapConfigMode m_mode = MapConfigMode::MapSelection;
    bool m_startingGame = false;
    kel::structure::Key m_nextPlayerType;
    FactionChoice m_factionChoice;
    std::weak_ptr<menu::FactionSelectionFrame> m_factionFrame;
    std::shared_ptr<kel::basic::ICompleteable> m_factionLoading;
    DeckChoice m_deckChoice;
    std::shared_ptr<kel::basic::ICompleteable> m_deckLoading;
};

using MapConfigFramePtr = std::shared_ptr<MapConfigFrame>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::MapConfigFrame, "KEL.Game.Vandrel.Lobby.MapConfigFrame")
