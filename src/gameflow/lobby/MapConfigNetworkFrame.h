#pragma once
// MapConfigNetworkFrame: the network variant of the older match set-up ("MapConfigNetworkFrame"
// in the scene "MapConfiguration"): the opponent's seat is filled from a two-player room of the
// multiplayer service. No peer is in charge; both run the same set-up and reach the same order
// from the room's actor numbers.
//
// - Init takes the player himself (id "HumanPlayerType") from the local set-up; a player added
//   there by hand has no seat in a match of the room and is left out (logged).
// - Show lists no player of its own, makes the match controller's network part (Match(),
//   LobbyRoom.h's PrepareMatch) before the device joins, connects ("CONNECTING"), joins a
//   room once connected ("JOINING"; a room left over is left and joined afresh, so the start
//   counts begin anew) and listens to the connector until a match starts or the set-up is
//   hidden. Hide disconnects unless a match is starting.
// - Every other player of the room is listed under its actor number ("NetworkPlayerType", the
//   next colour and start position; a third is logged and not listed); one who leaves the room
//   is taken off the list, so the next one takes his seat. The status follows the local
//   set-up ("WAITING FOR PLAYERS", "SELECT DECK", "WAITING FOR PLAYERS TO SELECT DECK").
// - The chosen deck is published (LobbyRoom.h) after the choice, or once the room is joined
//   or the other player comes; a peer's deck is read on every deck signal and room change and
//   taken only when it keeps this device's content (else it counts as not arrived).
// - The start button sends the start request and shows "WAITING FOR PLAYERS" (while the
//   other player is not in the room it only shows the status and sends nothing). When the
//   connector's game state becomes "StartGame" with both room players listed, the player
//   himself takes his actor number as id, the players are ordered by ascending actor number
//   (start positions handed out in that order), the network part is stored under
//   "NetworkMatch" for the level's controller and the local start runs. A room that no
//   longer holds both players does not start. Hide before a start lets the network part go.
//
// The deck signal ("MapConfigNetworkFrame", "SerializedDeckConfiguration") is the frame's own:
// made with it, it replaces a registration of an earlier set-up and withdraws with the frame.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "mechanics/network/NetworkSignal.h"
#include "platform/engine/Ref.h"

namespace vandrel::lobby {

class MapConfigNetworkFrame : public MapConfigFrame {
public:
    MapConfigNetworkFrame(kel::structure::Key a_id,
                          decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                          kel::game::unit::IUnitLoaderPtr a_unitLoader, NetworkLobbySeat a_seat);
    ~MapConfigNetworkFrame() override;

    // Lists the player himself of the local set-up's players (see above).
    void Init(const std::vector<configuration::PlayerConfigurationPtr>& a_players);
    void Show() override;
    void Hide() override;

    // The network part of the match this set-up prepares (made by Show; none while hidden
    // without a start, or without a connector and client).
    [[nodiscard]] const kel::network::NetworkMatchPtr& Match() const noexcept { return m_match; }

protected:
    void initPlayer() override {}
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
    void sendDeckToNetwork();
    // The player himself; none before Init.
    [[nodiscard]] configuration::PlayerConfigurationPtr localHuman() const;

    platform::Ref<kel::network::NetworkConnector> m_connector;
    NetworkLobbySeat m_seat;
    std::unique_ptr<kel::network::NetworkSignal> m_deckSignal;
    kel::network::NetworkMatchPtr m_match;
    bool m_listening = false;
    bool m_rejoin = false;  // left a room at Show: join once out of it
};

using MapConfigNetworkFramePtr = std::shared_ptr<MapConfigNetworkFrame>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::MapConfigNetworkFrame, "KEL.Game.Vandrel.Lobby.MapConfigNetworkFrame")
