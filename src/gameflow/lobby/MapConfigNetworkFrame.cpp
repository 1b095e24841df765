/*
 * Drives a two-player match set-up from the signals of a network connector. Show starts the chain
 * and the slots carry it on: a connection leads to a join, a join to listing the peers and
 * publishing the deck, and a StartGame state to the local start. The slots ignore their parameter
 * and read the connector afresh, so they can also be called directly with nullptr. The local
 * player is found by the id HumanPlayerType until the start gives him his actor id. Once
 * StartingGame() is true, the slots that change the player list or the decks return at once.
 */
#include "gameflow/lobby/MapConfigNetworkFrame.h"

#include <algorithm>
#include <utility>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "gameflow/lobby/LobbyRoom.h"
#include "mechanics/network/Keys.h"

namespace vandrel::lobby {

using configuration::PlayerConfigurationPtr;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::debug::Logger;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::structure::Key;
using platform::multiplayer::RoomPlayer;

namespace {

constexpr const char* kTag = "MapConfigNetworkFrame";

}  // namespace

// m_connector is initialised before m_seat because the header declares it first. That order
// matters: a_seat is read for the connector and then moved from.
MapConfigNetworkFrame::MapConfigNetworkFrame(
    Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
    kel::game::unit::IUnitLoaderPtr a_unitLoader, NetworkLobbySeat a_seat)
    : MapConfigFrame(a_id, std::move(a_deckSelectionWindow), std::move(a_unitLoader)),
      m_connector(a_seat.connector),
      m_seat(std::move(a_seat)) {
    // Without a connector there is no deck signal either, which is why sendDeckToNetwork checks
    // both.
    if (m_seat.connector != nullptr) {
        m_deckSignal = std::make_unique<kel::network::NetworkSignal>(
            *m_seat.connector, a_id, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            this);
        // This connection is made here and not in listen, so it does not follow Show and Hide. The
        // slot therefore has its own checks for the connector and for a start under way.
        m_deckSignal->Connect(
            this, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            SlotDelegate(this, &MapConfigNetworkFrame::onDeckChangedOnNetworkSlot));
    }
}

// After a Hide or a start this does nothing, since listen returns when the wanted state is already
// set. It matters for a frame destroyed while still shown, whose slots would otherwise stay
// connected.
MapConfigNetworkFrame::~MapConfigNetworkFrame() {
    listen(false);
}

// Expects the local set-up's players and takes over the configuration objects themselves, so a
// deck already chosen there comes along. The result of tryGameStart is dropped here; only
// requestStartGameSlot decides by it.
void MapConfigNetworkFrame::Init(const std::vector<PlayerConfigurationPtr>& a_players) {
    const Key& human = kel::game::unit::Keys::Player().HumanPlayerType;
    for (const PlayerConfigurationPtr& player : a_players) {
        if (player->PlayerId() == human) {
            (void)addPlayerConfig(player);
        } else {
            Logger::Warning(kTag,
                            kel::Format("{0} has no seat in a match of the room; it is left out",
                                        player->PlayerId()));
        }
    }
    (void)tryGameStart();
}

// Connects or disconnects the four connector slots as one group. Asking twice for the same state
// has no effect, so a second Show cannot connect a slot twice, and Hide, the start and the
// destructor may all switch it off. Without a connector m_listening keeps its value.
void MapConfigNetworkFrame::listen(bool a_on) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || a_on == m_listening) {
        return;
    }
    m_listening = a_on;
    FollowRoom(*connector, this,
               {SlotDelegate(this, &MapConfigNetworkFrame::onConnectionStateChangedSlot),
                SlotDelegate(this, &MapConfigNetworkFrame::onRoomStateChangedSlot),
                SlotDelegate(this, &MapConfigNetworkFrame::onPlayerCountChangedSlot),
                SlotDelegate(this, &MapConfigNetworkFrame::onGameStateChangedSlot)},
               a_on);
}

void MapConfigNetworkFrame::Show() {
    MapConfigFrame::Show();
    changeMode(MapConfigMode::PlayerConfiguration);
    LoadingIndicator()->SetObjectEnabled(true);
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr) {
        Logger::Error(kTag, "No network connector; the network set-up stays offline");
        return;
    }
    // Listening starts before the calls that connect, join or leave, so a state reported from
    // within one of them still reaches the slots.
    listen(true);
    m_match = PrepareMatch(*connector);
    LoadingIndicator()->SetText("CONNECTING");
    if (connector->RoomState() == kel::network::Keys::Room().Joined) {
        // A room left over: leave, then join afresh, so the start counts begin anew. The
        // client may report the leave at once, inside LeaveRoom.
        m_rejoin = true;
        // If there is no client or the leave is refused, no exit from the room is pending. The
        // flag is taken back so that a later, unrelated exit does not set off a join.
        if (connector->Client() == nullptr || !connector->Client()->LeaveRoom()) {
            m_rejoin = false;
        }
        LoadingIndicator()->SetText("JOINING");
    } else if (connector->State() == kel::network::Keys::Connection().Connected) {
        // Already connected, so no change of the connection state is to be expected; the slot is
        // called by hand to join.
        onConnectionStateChangedSlot(nullptr);
    } else {
        // The join follows from onConnectionStateChangedSlot once the state is Connected.
        connector->Connect();
    }
}

// Listening ends first, so that the state changes caused by Disconnect do not run this frame's
// slots. During a start both the match part and the connection are kept, because the level goes on
// with them.
void MapConfigNetworkFrame::Hide() {
    listen(false);
    if (!StartingGame()) {
        m_match.reset();
        if (kel::network::NetworkConnector* connector = m_connector.Get()) {
            connector->Disconnect();
        }
    }
    MapConfigFrame::Hide();
}

// Runs on every change of the connection state and also by hand from Show and
// onRoomStateChangedSlot. The checks let it join only when connected and not yet in a room.
void MapConfigNetworkFrame::onConnectionStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->State() != kel::network::Keys::Connection().Connected ||
        connector->RoomState() == kel::network::Keys::Room().Joined) {
        return;
    }
    connector->Join();
    LoadingIndicator()->SetText("JOINING");
}

void MapConfigNetworkFrame::onRoomStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr) {
        return;
    }
    // The flag is cleared before joining, so one leave gives one join. If the connection is gone
    // by now, the call below does nothing and the next Connected state joins instead.
    if (m_rejoin && connector->RoomState() == kel::network::Keys::Room().NotInRoom) {
        m_rejoin = false;
        onConnectionStateChangedSlot(nullptr);
        return;
    }
    if (connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
    }
}

void MapConfigNetworkFrame::onPlayerCountChangedSlot(const BasicSignalParameterPtr&) {
    const kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
    }
}

PlayerConfigurationPtr MapConfigNetworkFrame::localHuman() const {
    return listedPlayer(kel::game::unit::Keys::Player().HumanPlayerType);
}

// Brings the player list in line with the room and may run any number of times, since peers
// already listed are skipped. Leavers go first so that their seats are free for newcomers.
// Example: with the local player 1 and peer 2 listed, 2 leaves and 3 enters; 2 is unlisted, the
// start button is enabled again and 3 is added.
void MapConfigNetworkFrame::addNetworkPlayers() {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || StartingGame()) {
        return;
    }
    const std::vector<RoomPlayer> room = connector->PlayersInRoom();
    // A player who left frees his seat for the next, and a start asked for goes with him (the
    // connector starts its count afresh).
    const std::vector<Key> left = LeftPlayers(PlayerConfigurations(), room);
    for (const Key& id : left) {
        (void)unlistPlayer(id);
    }
    if (!left.empty()) {
        StartGameParent()->SetObjectEnabled(false);
        // requestStartGameSlot disabled the button when the start was asked for; without this the
        // next pair could not ask again.
        StartGameButton()->SetObjectEnabled(true);
    }
    for (const RoomPlayer& peer : room) {
        const Key id = ActorId(peer);
        if (!peer.isLocal && listedPlayer(id) == nullptr) {
            // A third room player has no colour or start position: addPlayer logs it.
            (void)addPlayer(kel::game::unit::Keys::Player().NetworkPlayerType, Key(), id);
        }
    }
    const PlayerConfigurationPtr human = localHuman();
    const auto local = connector->LocalPlayer();
    // The own deck is published only if one is chosen and the room does not carry it yet. This
    // also sends a deck chosen before the join. In the other cases the peers' decks are read
    // instead.
    if (human == nullptr || human->Deck() == nullptr ||
        (local.has_value() && CarriesDeck(*local))) {
        onDeckChangedOnNetworkSlot(nullptr);
    } else {
        sendDeckToNetwork();
    }
}

void MapConfigNetworkFrame::sendDeckToNetwork() {
    kel::network::NetworkConnector* connector = m_connector.Get();
    const PlayerConfigurationPtr human = localHuman();
    if (connector != nullptr && m_deckSignal != nullptr && human != nullptr) {
        (void)PublishDeck(*connector, *m_deckSignal, *human, this, kTag);
    }
}

// The base slot comes first, because sendDeckToNetwork reads the deck from the player's
// configuration.
void MapConfigNetworkFrame::onDeckSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    MapConfigFrame::onDeckSelectedSlot(a_parameter);
    // Outside a room the deck goes out once the room is joined (addNetworkPlayers).
    const kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        sendDeckToNetwork();
    }
}

// The signal's parameter does not tell whose deck changed here, so the whole room is gone through.
// The local player, peers without a seat and peers without a published deck are passed over.
// tryGameStart runs even if no deck was taken, so the start condition is looked at again each
// time.
void MapConfigNetworkFrame::onDeckChangedOnNetworkSlot(const BasicSignalParameterPtr&) {
    const kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || StartingGame()) {
        return;
    }
    const herosystem::HeroDB* heroes =
        DeckSelectionWindow() != nullptr ? DeckSelectionWindow()->HeroDB().get() : nullptr;
    for (const RoomPlayer& peer : connector->PlayersInRoom()) {
        // A deck not published yet is read on the next deck signal.
        const PlayerConfigurationPtr player = peer.isLocal ? nullptr : listedPlayer(ActorId(peer));
        if (player == nullptr || !CarriesDeck(peer)) {
            continue;
        }
        // An empty result leaves the player's present deck untouched.
        if (const auto taken = TakePeerDeck(peer, m_seat, heroes, kTag)) {
            GivePeerDeck(*taken, *player, entryOf(player->PlayerId()), unitLoader());
        }
    }
    (void)tryGameStart();
}

// tryGameStart stands last in the condition, so it is not run during a start or without a
// connector. A false result ends the request before anything is sent.
void MapConfigNetworkFrame::requestStartGameSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (StartingGame() || connector == nullptr || !tryGameStart()) {
        return;
    }
    // A request made alone would count alone: the other player must be in the room.
    if (static_cast<std::int32_t>(connector->PlayersInRoom().size()) !=
        MapConfiguration()->MaxPlayerCount()) {
        LoadingIndicator()->SetObjectEnabled(true);
        LoadingIndicator()->SetText("WAITING FOR PLAYERS");
        return;
    }
    StartGameButton()->SetObjectEnabled(false);
    LoadingIndicator()->SetObjectEnabled(true);
    LoadingIndicator()->SetText("WAITING FOR PLAYERS");
    // This only asks. The match begins in onGameStateChangedSlot, when the connector reports
    // StartGame.
    connector->StartGameRequestEvent();
}

// Every check that can fail comes before the first change, so a refused start leaves the list, the
// ids and the listening as they were.
void MapConfigNetworkFrame::onGameStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->GameState() != kel::network::Keys::Game().StartGame ||
        StartingGame()) {
        return;
    }
    std::vector<RoomPlayer> room = connector->PlayersInRoom();
    // Both devices must reach the same order without talking to each other. Example: one device
    // sees itself as 1 and its peer as 4, the other the reverse; both sort to 1, 4, so 1 gets the
    // first start position and 4 the second.
    std::sort(room.begin(), room.end(),
              [](const RoomPlayer& a_l, const RoomPlayer& a_r) { return a_l.number < a_r.number; });
    // Both room players must be listed, the player himself under his actor number from now on;
    // a room left by the other player does not start a match of one.
    const PlayerConfigurationPtr human = localHuman();
    std::vector<PlayerConfigurationPtr> order;
    for (const RoomPlayer& peer : room) {
        const PlayerConfigurationPtr player = peer.isLocal ? human : listedPlayer(ActorId(peer));
        if (player == nullptr) {
            Logger::Error(kTag,
                          kel::Format("player cannot find Player for network id {0}", peer.number));
            return;
        }
        order.push_back(player);
    }
    const auto& positions = MapConfiguration()->StartPositions();
    // The second condition keeps positions[n] in range in the loop below.
    if (static_cast<std::int32_t>(order.size()) != MapConfiguration()->MaxPlayerCount() ||
        order.size() > positions.size()) {
        Logger::Warning(kTag, kel::Format("The match needs {0} players in the room, it holds {1}; "
                                          "it does not start",
                                          MapConfiguration()->MaxPlayerCount(), order.size()));
        return;
    }
    // From here the list is final; a player count or room change must no longer alter it.
    listen(false);
    for (std::size_t n = 0; n < order.size(); ++n) {
        order[n]->SetStartPosition(positions[n]);
        if (order[n] == human) {
            if (const auto local = connector->LocalPlayer()) {
                // human was fetched before the loop because localHuman searches by
                // HumanPlayerType, the id replaced here.
                human->SetPlayerId(ActorId(*local));
            }
        }
    }
    reorderPlayers(std::move(order));
    // The hand-over precedes startGame so that the match part is in place when the level is
    // requested.
    HandOverMatch(m_match);
    startGame();
}

}  // namespace vandrel::lobby
