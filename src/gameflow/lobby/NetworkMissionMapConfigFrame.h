#pragma once
// NetworkMissionMapConfigFrame: the lobby of a "Multiplayer" mission
// ("NetworkMissionMapConfigFrame" in the scene "NetworkMissionMapConfiguration"). It is the
// local lobby with a two-player room of the multiplayer service added; no peer is in charge,
// both run the same lobby and reach the same order from the room's actor numbers.
//
// - Show lists the mission's players as the local lobby does, makes the network part of the
//   match controller (a NetworkMatch over the connector) before the device joins a room, so
//   that the networked input systems the other device makes are seen even while this device
//   is still in the lobby or loading its level, then connects ("CONNECTING"),
//   joins a room once connected ("JOINING") and listens to the connector until a match starts
//   or the lobby is hidden. Hide disconnects unless a match is starting; a lobby shown again
//   connects and joins again, and the connector starts its start-request and game-ready
//   counts afresh on every join.
// - Every other player of the room is listed on the enemy side under its actor number in
//   decimal ("NetworkPlayerType", the next free colour and start position); the status label
//   goes once the room holds more than one player. One who leaves the room is taken off the
//   list (his colour and start position go to the next), the start button goes back to
//   inactive and the status reads "WAITING FOR PLAYERS" (the connector's counts start anew).
// - The local player's chosen deck is published as its player property
//   "SerializedDeckConfiguration" (the fixed-schema record) followed by the deck signal. A
//   peer's deck is taken only when the record decodes and keeps this device's content
//   (PeerDeck); a deck that does not is treated as not arrived (logged) and read again on the
//   next deck signal. Its designs are rebuilt in memory, its hero is the local hero of its id.
// - The start button sends the start request and reads "WAITING FOR PLAYERS" (while the
//   other player is not in the room it only shows that status and sends nothing: a request
//   made alone would complete the count alone); when the
//   connector's game state becomes "StartGame" the local human takes its actor number as id,
//   the players are ordered by ascending actor number (start positions handed out in that
//   order), the NetworkMatch is stored under "NetworkMatch" (GameConfiguration::kNetworkMatch,
//   the level's controller takes it) and the local lobby's start runs. Hide before a start
//   lets the NetworkMatch go. A room that no longer holds both players (the other left as
//   the last request went out) does not start.
//
// The deck signal is the frame's own: made with the frame, it replaces a registration under
// the same ids left by an earlier lobby of the run and withdraws when the frame goes.

#include <memory>

#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinksListModel.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "mechanics/network/NetworkSignal.h"
#include "mechanics/network/PeerDeck.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Label.h"

namespace vandrel::lobby {

// What the network lobby talks through and checks with.
struct NetworkLobbySeat {
    // The device's connector (none: the lobby stays offline).
    kel::network::NetworkConnector* connector = nullptr;
    // The check of a peer's deck (none: no peer's deck is accepted).
    std::shared_ptr<const kel::network::PeerDeck> peerDecks;
    // The store the peer's designs are made by (in memory, not stored).
    kel::game::configuration::UnitConfigurationDBPtr designs;
};

class NetworkMissionMapConfigFrame : public MissionMapConfigFrame {
public:
    // The check of a peer's deck by this device's content: the factions "Council" and "Vuzu"
    // with their hero unit types, and the ability configurations of the ability model (their
    // entries' categories).
    [[nodiscard]] static std::shared_ptr<const kel::network::PeerDeck> PeerDeckRules(
        const kel::match::MatchContent& a_content,
        const kel::resource::ResourceLinksListModelPtr& a_abilities);

    NetworkMissionMapConfigFrame(kel::structure::Key a_id,
                                 decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                                 kel::game::unit::IUnitLoaderPtr a_unitLoader,
                                 NetworkLobbySeat a_seat);
    ~NetworkMissionMapConfigFrame() override;

    void Show() override;
    void Hide() override;

    [[nodiscard]] const kel::ui::LabelPtr& LoadingIndicator() const noexcept {
        return m_loadingIndicator;
    }
    // The network part of the match this lobby prepares (made by Show; none while hidden
    // without a start, or without a connector and client).
    [[nodiscard]] const kel::network::NetworkMatchPtr& Match() const noexcept { return m_match; }

protected:
    [[nodiscard]] kel::structure::Key sceneId() const override;
    void onDeckSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void requestStartGameSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;

private:
    void listen(bool a_on);
    void onConnectionStateChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onRoomStateChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onPlayerCountChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onGameStateChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDeckChangedOnNetworkSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    void addNetworkPlayers();
    void sendDeckToNetwork(const configuration::PlayerConfigurationPtr& a_player);
    [[nodiscard]] configuration::PlayerConfigurationPtr localHuman() const;

    platform::Ref<kel::network::NetworkConnector> m_connector;
    NetworkLobbySeat m_seat;
    kel::ui::LabelPtr m_loadingIndicator;
    std::unique_ptr<kel::network::NetworkSignal> m_deckSignal;
    kel::network::NetworkMatchPtr m_match;
    bool m_listening = false;
    bool m_rejoin = false;  // left a room at Show: join once out of it
};

using NetworkMissionMapConfigFramePtr = std::shared_ptr<NetworkMissionMapConfigFrame>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::NetworkMissionMapConfigFrame,
              "KEL.Game.Vandrel.Lobby.NetworkMissionMapConfigFrame")
