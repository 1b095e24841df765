/*
 * Runs a lobby whose players come from a network room and starts the match on each device by the
 * same rule. Show connects and joins; after that the connector's signals drive the work: room and
 * player count changes go to addNetworkPlayers, deck signals to onDeckChangedOnNetworkSlot, and
 * both end in evaluateStartPossible. A press on the start button only sends a request, and
 * startGame runs later, from onGameStateChangedSlot. StartingGame closes the list and the decks to
 * further changes and tells Hide to keep the connection.
 */
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"

#include <algorithm>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "content/ui/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "gameflow/lobby/LobbyRoom.h"
#include "mechanics/network/Keys.h"
#include "ui/ui/Keys.h"

namespace vandrel::lobby {

using configuration::PlayerConfigurationPtr;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::debug::Logger;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::structure::Key;
using kel::structure::StaticKey;
using platform::multiplayer::RoomPlayer;

namespace {

constexpr const char* kTag = "MapConfigNetworkFrame";

}  // namespace

// Each faction is paired with its hero type, and the abilities are gathered by category. A null
// model gives an empty ability list, and entries without a value are skipped, so the check is made
// in either case.
std::shared_ptr<const kel::network::PeerDeck> NetworkMissionMapConfigFrame::PeerDeckRules(
    const kel::match::MatchContent& a_content,
    const kel::resource::ResourceLinksListModelPtr& a_abilities) {
    std::vector<kel::network::PeerFaction> factions;
    const auto& keys = unit::Keys::Faction();
    for (const Key& faction : {keys.Council, keys.Vuzu}) {
        factions.push_back({faction, unit::Keys::TypeKeys::FactionHeroType(faction)});
    }
    std::vector<Key> abilities;
    if (a_abilities != nullptr) {
        for (const auto& entry : a_abilities->Entrys()) {
            if (entry != nullptr && entry->Value() != nullptr) {
                abilities.push_back(entry->Value()->Category());
            }
        }
    }
    return std::make_shared<const kel::network::PeerDeck>(a_content, std::move(factions),
                                                          std::move(abilities));
}

NetworkMissionMapConfigFrame::NetworkMissionMapConfigFrame(
    Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
    kel::game::unit::IUnitLoaderPtr a_unitLoader, NetworkLobbySeat a_seat)
    : MissionMapConfigFrame(a_id, std::move(a_deckSelectionWindow), std::move(a_unitLoader)),
      m_connector(a_seat.connector),
      m_seat(std::move(a_seat)),
      m_loadingIndicator(
          kel::basic::KObject::Make<kel::ui::Label>(a_id + StaticKey<"LoadingIndicator">())) {
    // Without a connector m_deckSignal stays null, which sendDeckToNetwork tests before it
    // publishes.
    if (m_seat.connector != nullptr) {
        m_deckSignal = std::make_unique<kel::network::NetworkSignal>(
            *m_seat.connector, a_id, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            this);
        m_deckSignal->Connect(
            this, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            SlotDelegate(this, &NetworkMissionMapConfigFrame::onDeckChangedOnNetworkSlot));
    }
}

// The connector's slots are bound to this object, so they must be cut before it goes. After a Hide
// that has already done so, listen returns at once.
NetworkMissionMapConfigFrame::~NetworkMissionMapConfigFrame() {
    listen(false);
}

Key NetworkMissionMapConfigFrame::sceneId() const {
    return StaticKey<"NetworkMissionMapConfiguration">();
}

void NetworkMissionMapConfigFrame::listen(bool a_on) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    // Repeated calls with the same value change nothing, so Show, Hide, the start and the
    // destructor can each call this without connecting or cutting the slots twice.
    if (connector == nullptr || a_on == m_listening) {
        return;
    }
    m_listening = a_on;
    FollowRoom(*connector, this,
               {SlotDelegate(this, &NetworkMissionMapConfigFrame::onConnectionStateChangedSlot),
                SlotDelegate(this, &NetworkMissionMapConfigFrame::onRoomStateChangedSlot),
                SlotDelegate(this, &NetworkMissionMapConfigFrame::onPlayerCountChangedSlot),
                SlotDelegate(this, &NetworkMissionMapConfigFrame::onGameStateChangedSlot)},
               a_on);
}

void NetworkMissionMapConfigFrame::Show() {
    MissionMapConfigFrame::Show();
    kel::network::NetworkConnector* connector = m_connector.Get();
    m_loadingIndicator->SetObjectEnabled(true);
    if (connector == nullptr) {
        Logger::Error(kTag, "No network connector; the network lobby stays offline");
        return;
    }
    // Listening comes before any connecting or joining below, because the later steps are taken in
    // the slots and a change reported earlier would be missed.
    listen(true);
    // Before joining: the other device may instantiate its networked input systems as soon as
    // both pressed start, before this device's level exists.
    m_match = PrepareMatch(*connector);
    m_loadingIndicator->SetText("CONNECTING");
    if (connector->RoomState() == kel::network::Keys::Room().Joined) {
        // A room left over (a match that did not leave it): leave, then join afresh, so the
        // start counts begin anew. The client may report the leave at once, inside LeaveRoom.
        m_rejoin = true;
        // If the leave cannot be asked for, the flag is cleared again, so that a later NotInRoom
        // is not taken for the awaited leave.
        if (connector->Client() == nullptr || !connector->Client()->LeaveRoom()) {
            m_rejoin = false;
        }
        m_loadingIndicator->SetText("JOINING");
    } else if (connector->State() == kel::network::Keys::Connection().Connected) {
        // Already connected, so no state change is due that would call the slot; it is called by
        // hand and ignores its parameter.
        onConnectionStateChangedSlot(nullptr);
    } else {
        connector->Connect();
    }
}

void NetworkMissionMapConfigFrame::Hide() {
    MissionMapConfigFrame::Hide();
    listen(false);
    // During a start the level takes over the connection and the match, so both are left alone.
    // Otherwise leaving the lobby gives them up.
    if (!StartingGame()) {
        m_match.reset();
        if (kel::network::NetworkConnector* connector = m_connector.Get()) {
            connector->Disconnect();
        }
    }
}

// Joins only when connected and not yet in a room, so the direct calls from Show and
// onRoomStateChangedSlot pass the same checks as the signal.
void NetworkMissionMapConfigFrame::onConnectionStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->State() != kel::network::Keys::Connection().Connected ||
        connector->RoomState() == kel::network::Keys::Room().Joined) {
        return;
    }
    connector->Join();
    m_loadingIndicator->SetText("JOINING");
}

void NetworkMissionMapConfigFrame::onRoomStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && m_rejoin &&
        connector->RoomState() == kel::network::Keys::Room().NotInRoom) {
        // Cleared before joining, so one leave leads to one join.
        m_rejoin = false;
        onConnectionStateChangedSlot(nullptr);
        return;
    }
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
        evaluateStartPossible();
    }
}

void NetworkMissionMapConfigFrame::onPlayerCountChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
        evaluateStartPossible();
    }
}

// Peers are listed with the network player type, so the first human type found is this device's
// player; null when there is none.
PlayerConfigurationPtr NetworkMissionMapConfigFrame::localHuman() const {
    for (const PlayerConfigurationPtr& player : PlayerConfigurations()) {
        if (player->PlayerType() == kel::game::unit::Keys::Player().HumanPlayerType) {
            return player;
        }
    }
    return nullptr;
}

// Brings the list in line with the room: leavers go first, then newcomers are added. When actor 2
// leaves and actor 3 joins on a two-player map, 2 is unlisted, which frees the seat that 3 then
// gets. Peers already listed are skipped, so repeated calls add nobody twice.
void NetworkMissionMapConfigFrame::addNetworkPlayers() {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || GameConfiguration() == nullptr || StartingGame()) {
        return;
    }
    const std::vector<RoomPlayer> room = connector->PlayersInRoom();
    // A player who left frees his seat for the next, and a start asked for goes with him (the
    // connector starts its count afresh): the start waits for the next player's deck again.
    const std::vector<Key> left = LeftPlayers(PlayerConfigurations(), room);
    for (const Key& id : left) {
        (void)unlistPlayer(id);
    }
    if (!left.empty()) {
        resetStartButton();
        m_loadingIndicator->SetObjectEnabled(true);
        m_loadingIndicator->SetText("WAITING FOR PLAYERS");
    }
    if (room.size() > 1) {
        m_loadingIndicator->SetObjectEnabled(false);
    }
    for (const RoomPlayer& peer : room) {
        const Key id = ActorId(peer);
        if (peer.isLocal || listedPlayer(id) != nullptr) {
            continue;
        }
        // No colour or start position left (a third room player): AddPlayer logs and gives none.
        if (const PlayerConfigurationPtr player = GameConfiguration()->AddPlayer(
                kel::game::unit::Keys::Player().NetworkPlayerType, Key::Null(), Key::Null(), id)) {
            (void)addPlayerConfig(player, EnemyConfigListFrame());
        }
    }
    const PlayerConfigurationPtr human = localHuman();
    const auto local = connector->LocalPlayer();
    // The local player's own property shows whether the deck is already out, so a further player
    // count change does not publish it again. With nothing to send, the peers' properties are read
    // instead, which finds a deck published before this device joined.
    if (human == nullptr || human->Deck() == nullptr ||
        (local.has_value() && CarriesDeck(*local))) {
        onDeckChangedOnNetworkSlot(nullptr);
    } else {
        sendDeckToNetwork(human);
    }
}

void NetworkMissionMapConfigFrame::sendDeckToNetwork(const PlayerConfigurationPtr& a_player) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && m_deckSignal != nullptr && a_player != nullptr) {
        (void)PublishDeck(*connector, *m_deckSignal, *a_player, this, kTag);
    }
}

void NetworkMissionMapConfigFrame::onDeckSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    MissionMapConfigFrame::onDeckSelectedSlot(a_parameter);
    // Outside a room the deck goes out once the room is joined (addNetworkPlayers).
    const kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        sendDeckToNetwork(localHuman());
    }
}

void NetworkMissionMapConfigFrame::onDeckChangedOnNetworkSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || StartingGame()) {
        return;
    }
    const herosystem::HeroDB* heroes =
        DeckSelectionWindow() != nullptr ? DeckSelectionWindow()->HeroDB().get() : nullptr;
    // The signal's parameter is not used: each call reads every listed peer again, so one call
    // also picks up decks that an earlier one could not take. The local player is left out, as his
    // deck is set by the lobby itself.
    for (const RoomPlayer& peer : connector->PlayersInRoom()) {
        // A deck not published yet is read on the next deck signal.
        const PlayerConfigurationPtr player = peer.isLocal ? nullptr : listedPlayer(ActorId(peer));
        if (player == nullptr || !CarriesDeck(peer)) {
            continue;
        }
        // A deck the check rejects (logged) counts as not arrived.
        if (const auto taken = TakePeerDeck(peer, m_seat, heroes, kTag)) {
            GivePeerDeck(*taken, *player, entryOf(player->PlayerId()), unitLoader());
        }
    }
    evaluateStartPossible();
}

// Replaces the immediate start of the local lobby by a request. The button goes inactive before
// the request is sent, and while it is inactive a further press returns at the first check.
void NetworkMissionMapConfigFrame::requestStartGameSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (StartingGame() || !StartGameButton()->Active() || connector == nullptr ||
        MapConfiguration() == nullptr) {
        return;
    }
    // A request made alone would complete the count alone: the other player must be in the
    // room (the button stays active for a press once he is).
    if (static_cast<std::int32_t>(connector->PlayersInRoom().size()) !=
        MapConfiguration()->MaxPlayerCount()) {
        m_loadingIndicator->SetObjectEnabled(true);
        m_loadingIndicator->SetText("WAITING FOR PLAYERS");
        return;
    }
    StartGameButton()->SetActive(false);
    StartGameButton()->SetColor(ui::Keys::Colors().GrayScaleUnselected);
    StartGameButton()->Label()->SetText("WAITING FOR PLAYERS");
    connector->StartGameRequestEvent();
}

void NetworkMissionMapConfigFrame::onGameStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->GameState() != kel::network::Keys::Game().StartGame ||
        StartingGame() || GameConfiguration() == nullptr || MapConfiguration() == nullptr) {
        return;
    }
    std::vector<RoomPlayer> room = connector->PlayersInRoom();
    if (static_cast<std::int32_t>(room.size()) != MapConfiguration()->MaxPlayerCount()) {
        // The other player left as the last request went out: a match needs both.
        Logger::Warning(kTag, kel::Format("The match needs {0} players in the room, it holds {1}; "
                                          "it does not start",
                                          MapConfiguration()->MaxPlayerCount(), room.size()));
        return;
    }
    // The returns above leave the lobby listening, so it can still start later. From here on the
    // start goes through and room changes no longer reach this frame.
    listen(false);
    const auto local = connector->LocalPlayer();
    // This must come before the loop below, which looks players up by actor number: under his old
    // id the local player would not be found and would get no start position.
    if (const PlayerConfigurationPtr human = localHuman(); human != nullptr && local.has_value()) {
        human->SetPlayerId(ActorId(*local));
    }
    // Positions given out so far follow the order of listing, which can differ between the
    // devices, so they are all handed out anew.
    MapConfiguration()->ResetStartPositions();
    // If the room lists actors 2 and 1, sorting gives 1 and 2: actor 1 takes the first free
    // position and actor 2 the next, on both devices alike.
    std::sort(room.begin(), room.end(),
              [](const RoomPlayer& a_l, const RoomPlayer& a_r) { return a_l.number < a_r.number; });
    std::vector<PlayerConfigurationPtr> order;
    for (const RoomPlayer& peer : room) {
        const PlayerConfigurationPtr player = listedPlayer(ActorId(peer));
        // A position is asked for only when the player is listed, so an unknown peer uses none up.
        const auto position =
            player != nullptr ? MapConfiguration()->NextFreeStartPosition() : std::nullopt;
        if (!position.has_value()) {
            Logger::Error(kTag,
                          kel::Format("player cannot find Player for network id {0}", peer.number));
            continue;
        }
        player->SetStartPosition(*position);
        order.push_back(player);
    }
    GameConfiguration()->SortPlayers(order);
    // The match must be stored before startGame, which replaces the scenes with the level that
    // takes it.
    HandOverMatch(m_match);
    startGame();
}

}  // namespace vandrel::lobby
