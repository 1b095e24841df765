#pragma once
// AbstractMissionMapConfigFrame: the base of the lobbies. Show rebuilds the match being set
// up from the mission stored under "MissionType": the map of two players (three lanes, 100
// Rad, 30 s a turn), the free colours "Council" then "Vuzu", and a GameConfiguration of the
// mission over the deck choice window's decks and heroes, which adds the mission's players.
// Derived lobbies list the players (addPlayerConfig): a human's entry opens the deck choice
// for its faction when its select button is released, any other offers no choice. A deck
// chosen in the window ("Selected" of its DeckList) goes to the player whose entry was
// clicked last, replacing an earlier choice, and closes the window.
//
// prepareSceneTransfer uses up one copy of the first human player's deck in the deck stock
// and stores the configuration under "GameConfiguration". A copy that cannot be used up (no
// headquarters state, no human with a deck, no copy in stock, a failed write) is logged as an
// error and the match starts all the same.
//
// Hide hides the frame and forgets the players; Close pops the lobby's scene as hidden.

#include <memory>
#include <vector>

#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/PlayerConfigListFrame.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "ui/ui/Frame.h"

namespace vandrel::lobby {

class AbstractMissionMapConfigFrame : public kel::ui::Frame {
public:
    // The window and the unit loader (the cards' templates; none shows cards without units).
    AbstractMissionMapConfigFrame(kel::structure::Key a_id,
                                  decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                                  kel::game::unit::IUnitLoaderPtr a_unitLoader);

    void Show() override;
    void Hide() override;
    void Close() override;

    [[nodiscard]] const PlayerConfigListFramePtr& PlayerConfigListFrame() const noexcept {
        return m_playerConfigListFrame;
    }
    [[nodiscard]] const PlayerConfigListFramePtr& EnemyConfigListFrame() const noexcept {
        return m_enemyConfigListFrame;
    }
    [[nodiscard]] const std::vector<configuration::PlayerConfigurationPtr>& PlayerConfigurations()
        const noexcept {
        return m_playerConfigurations;
    }
    [[nodiscard]] const std::vector<PlayerConfigListEntryPtr>& PlayerEntries() const noexcept {
        return m_playerEntries;
    }
    [[nodiscard]] const configuration::GameConfigurationPtr& GameConfiguration() const noexcept {
        return m_gameConfiguration;
    }
    [[nodiscard]] const missionsystem::AbstractMissionPtr& Mission() const noexcept {
        return m_mission;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::map::MapConfiguration>& MapConfiguration()
        const noexcept {
        return m_mapConfiguration;
    }
    [[nodiscard]] const decksystem::DeckSelectionWindowPtr& DeckSelectionWindow() const noexcept {
        return m_deckSelectionWindow;
    }

protected:
    // The lobby's own scene ("MissionMapConfiguration").
    [[nodiscard]] virtual kel::structure::Key sceneId() const;
    // The deck choice window's list chose a row.
    virtual void onDeckSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    PlayerConfigListEntryPtr addPlayerConfig(const configuration::PlayerConfigurationPtr& a_player,
                                             const PlayerConfigListFramePtr& a_listFrame);
    void showDeckSelection(const PlayerConfigListEntryPtr& a_entry);
    void prepareSceneTransfer();
    // Forgets the last clicked entry, the players and the entries, and empties both lists.
    void reset();
    // The first listed player of the id; none when none is.
    [[nodiscard]] configuration::PlayerConfigurationPtr listedPlayer(
        const kel::structure::Key& a_playerId) const;
    // The entry of the player of the id; none when none is.
    [[nodiscard]] PlayerConfigListEntryPtr entryOf(const kel::structure::Key& a_playerId) const;
    // Takes the player of the id off the list and out of the configuration, which frees its
    // colour and start position for the next; the others are listed again in their order (the
    // first on the own side). False when none has the id.
    bool unlistPlayer(const kel::structure::Key& a_playerId);

    [[nodiscard]] const kel::game::unit::IUnitLoaderPtr& unitLoader() const noexcept {
        return m_unitLoader;
    }

private:
    // Uses up one copy of the first human's deck; false (logged) when it cannot.
    bool consumeDeck();

    PlayerConfigListFramePtr m_playerConfigListFrame;
    PlayerConfigListFramePtr m_enemyConfigListFrame;
    std::vector<configuration::PlayerConfigurationPtr> m_playerConfigurations;
    std::vector<PlayerConfigListEntryPtr> m_playerEntries;
    std::weak_ptr<PlayerConfigListEntry> m_lastClicked;
    std::shared_ptr<configuration::GameConfiguration::ColorQueue> m_freeColors;
    configuration::GameConfigurationPtr m_gameConfiguration;
    decksystem::DeckSelectionWindowPtr m_deckSelectionWindow;
    kel::game::unit::IUnitLoaderPtr m_unitLoader;
    missionsystem::AbstractMissionPtr m_mission;
    std::shared_ptr<kel::game::map::MapConfiguration> m_mapConfiguration;
};

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::AbstractMissionMapConfigFrame,
              "KEL.Game.Vandrel.Lobby.AbstractMissionMapConfigFrame")
