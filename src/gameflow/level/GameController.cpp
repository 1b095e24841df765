/*
 * Carries one match from its configuration to its clean-up as a state machine that only moves
 * forward, and nearly every entry point checks m_state first so that late or repeated signals do
 * nothing. Init decides between a local match, which is made and started in the same call, and a
 * network match, which waits for connection and room signals before initGame and for the network
 * match's starter before startGame. initGame fills m_playerInputs, m_roundSystem and m_turnQueue,
 * which startGame and endGame then use. Completed from the in-game UI and a leaving opponent both
 * lead to endGame, which takes effect once.
 */
#include "gameflow/level/GameController.h"

#include <utility>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "content/crafting/Constants.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/network/Keys.h"

namespace vandrel::level {

using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::Key;

namespace {

constexpr const char* kTag = "GameController";

}  // namespace

GameController::GameController(MatchStage a_stage, std::shared_ptr<IGameUIController> a_gameUI,
                               NetworkSeat a_network)
    : m_stage(std::move(a_stage)), m_gameUI(std::move(a_gameUI)), m_network(std::move(a_network)) {}

// Both the client and the network match can outlive this object while holding a raw pointer to it,
// the match through the lambda set in PostConstruct, so both links are cut here.
GameController::~GameController() {
    if (m_network.client != nullptr) {
        m_network.client->RemoveCallbacks(this);
    }
    if (m_networkMatch != nullptr) {
        m_networkMatch->SetStarter({});  // the match may be held elsewhere as well
    }
}

void GameController::PostConstruct() {
    KObject::PostConstruct();
    // A match handed over in the seat is moved out, which leaves m_networkMatch as the one member
    // that refers to it. With neither a match nor a connector and client, it stays null, which a
    // local match accepts.
    if (m_network.match != nullptr) {
        m_networkMatch = std::move(m_network.match);
    } else if (m_network.connector != nullptr && m_network.client != nullptr) {
        // Made before the device joins a room, so no networked object of the other device
        // arrives unseen.
        m_networkMatch =
            KObject::Make<kel::network::NetworkMatch>(*m_network.connector, m_network.client);
    }
    if (m_networkMatch != nullptr) {
        m_networkMatch->SetStarter([this] { startGame(); });
    }
    if (m_network.client != nullptr) {
        m_network.client->AddCallbacks(this);  // after the match's, which ends first
    }
}

void GameController::Init() {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const Key& key = configuration::GameConfiguration::kGameConfiguration();
    // A missing store or entry becomes a null configuration, so the other overload reports it
    // together with the other missing parts.
    Init(store != nullptr && store->ContainsConfig(key)
             ? store->RetrieveConfig<configuration::GameConfigurationPtr>(key)
             : nullptr);
}

void GameController::Init(configuration::GameConfigurationPtr a_configuration) {
    // The state leaves Created only once the checks below have passed, so a rejected call can be
    // repeated with a better configuration, while a call after a successful one is ignored.
    if (m_state != State::Created) {
        return;
    }
    m_gameConfiguration = std::move(a_configuration);
    if (m_gameConfiguration == nullptr || m_gameConfiguration->MapConfiguration() == nullptr ||
        m_gameConfiguration->Players().empty() || m_stage.level == nullptr ||
        m_stage.loader == nullptr || m_gameUI == nullptr) {
        kel::debug::Logger::Error(kTag,
                                  "GameController finds no GameConfiguration with players, level, "
                                  "unit loader or in-game UI; no match is set up");
        return;
    }
    const Key& networkType = kel::game::unit::Keys::Player().NetworkPlayerType;
    // Worked out afresh on each attempt, because a network attempt rejected below for lack of a
    // connector leaves the flag true. One network player among the configured ones is enough to
    // set it.
    m_networkGame = false;
    for (const auto& player : m_gameConfiguration->Players()) {
        m_networkGame = m_networkGame || player->PlayerType() == networkType;
    }
    if (!m_networkGame) {
        initGame();
        startGame();
        return;
    }
    if (m_networkMatch == nullptr || m_network.connector == nullptr) {
        kel::debug::Logger::Error(kTag,
                                  "GameController has no network connector for a network match");
        return;
    }
    // Set before the slots are connected and before Connect or Join is called, because both slots
    // ignore any signal that arrives in another state.
    m_state = State::WaitingForNetwork;
    kel::network::NetworkConnector& connector = *m_network.connector;
    const auto& signalizer = connector.Signalizer();
    const auto& network = kel::network::Keys::Connection();
    (void)signalizer->Connect(this, network.ConnectionState,
                              SlotDelegate(this, &GameController::onConnectionStateSlot));
    (void)signalizer->Connect(this, kel::network::Keys::Room().RoomState,
                              SlotDelegate(this, &GameController::onRoomStateSlot));
    // The slots react only to changes, so the present state is handled here. A device already in
    // the room would get no further change and makes the match now; an unconnected one connects,
    // and onConnectionStateSlot then joins; a connected one outside a room joins directly.
    if (inRoom()) {
        initGame();
    } else if (!(connector.State() == network.Connected)) {
        connector.Connect();
    } else {
        connector.Join();
    }
}

// Dereferences the connector unchecked, so it may be called only after Init has found one. The
// room state counts only while the connection itself is up.
bool GameController::inRoom() const {
    const kel::network::NetworkConnector& connector = *m_network.connector;
    return connector.State() == kel::network::Keys::Connection().Connected &&
           connector.RoomState() == kel::network::Keys::Room().Joined;
}

void GameController::onConnectionStateSlot(const kel::basic::BasicSignalParameterPtr&) {
    if (m_state == State::WaitingForNetwork &&
        m_network.connector->State() == kel::network::Keys::Connection().Connected) {
        m_network.connector->Join();
    }
}

void GameController::onRoomStateSlot(const kel::basic::BasicSignalParameterPtr&) {
    // initGame moves the state on to Initialised, so later room changes do not make the match a
    // second time.
    if (m_state == State::WaitingForNetwork && inRoom()) {
        initGame();
    }
}

void GameController::initGame() {
    kel::game::crafting::Constants::Init(crafting::Constants::MaxLevel,
                                         crafting::Constants::MaxAbilityCount);
    m_stage.level->Init(m_gameConfiguration);
    const auto& map = *m_gameConfiguration->MapConfiguration();
    std::vector<kel::game::input::IInputSystemPtr> inputs;
    // Inputs are added in the configuration's player order; the pairing by index with the computer
    // players further down depends on it.
    for (const auto& player : m_gameConfiguration->Players()) {
        inputs.push_back(kel::game::input::ActionInputSystemFactory::Create(
            player, m_stage.level, m_stage.loader, map.StartRad()));
    }
    // A network match supplies its own input list and round system in place of the local ones. If
    // its set-up fails, the return comes before the state becomes Initialised, so startGame stays
    // without effect.
    if (m_networkGame) {
        // Wraps the local humans' inputs, makes the round system and announces readiness.
        if (!m_networkMatch->SetUp(inputs, m_stage.level, map.RoundTime())) {
            kel::debug::Logger::Error(kTag, "GameController cannot set the network match up");
            return;
        }
        m_playerInputs = m_networkMatch->Players();
        m_roundSystem = m_networkMatch->Round();
    } else {
        // The inputs must be moved into the member first, since the round system is built from
        // m_playerInputs and not from the emptied local vector.
        m_playerInputs = std::move(inputs);
        m_roundSystem =
            KObject::Make<kel::game::input::RoundSystem>(m_playerInputs, map.RoundTime());
    }
    m_turnQueue = KObject::Make<kel::game::input::AITurnQueue>(m_roundSystem);
    const Key& aiType = kel::game::unit::Keys::Player().AIPlayerType;
    const auto& players = m_gameConfiguration->Players();
    // Player i belongs to input i: with a human at 0 and a computer at 1, only m_playerInputs[1]
    // gets a controller. The second bound stops the loop if there are fewer inputs than players.
    for (std::size_t i = 0; i < players.size() && i < m_playerInputs.size(); ++i) {
        if (!(players[i]->PlayerType() == aiType)) {
            continue;
        }
        auto controller = KObject::Make<kel::game::input::AIInputSystemController>(
            m_playerInputs[i], m_roundSystem, m_stage.level);
        (void)m_turnQueue->Add(controller);
        // The controller is moved only after the queue has received it. A repeated player id would
        // replace the earlier entry in this map.
        m_aiPlayers.insert_or_assign(players[i]->PlayerId(), std::move(controller));
    }
    m_gameUI->Init(m_stage.level, m_roundSystem);
    (void)m_gameUI->Publisher().Connect(this, kel::basic::Keys::Signal().Completed,
                                        SlotDelegate(this, &GameController::onGameUICompletedSlot));
    // Set last, so that startGame can pass its check only when inputs, round system, turn queue
    // and UI are all in place.
    m_state = State::Initialised;
}

void GameController::startGame() {
    if (m_state != State::Initialised) {
        return;
    }
    // Set before the first turn starts: a computer player may play it inside Start, and the match
    // may end there. Heroes are built before that turn, so it finds them on the battlefield.
    m_state = State::Running;
    if (!m_networkGame) {
        // The network match builds the heroes itself before it calls the starter.
        for (const auto& input : m_playerInputs) {
            input->BuildHero();
        }
    }
    m_turnQueue->Start();
    // If the match already ended during Start, the UI is not started for it.
    if (m_state == State::Running) {
        m_gameUI->StartGame();
    }
}

// Can be called at any time: without a level it gives an empty state, inputs without a player are
// skipped, and before the round system exists the active player is an empty string.
kel::match::MatchState GameController::BattlefieldState() const {
    if (m_stage.level == nullptr) {
        return {};
    }
    std::vector<kel::game::unit::FactionPtr> sides;
    for (const auto& input : m_playerInputs) {
        if (input != nullptr && input->Player() != nullptr) {
            sides.push_back(input->Player());
        }
    }
    const auto active = m_roundSystem != nullptr ? m_roundSystem->ActivePlayer() : nullptr;
    return kel::match::Capture(*m_stage.level, sides,
                               active != nullptr ? active->Id().FullPath() : "");
}

void GameController::onGameUICompletedSlot(const kel::basic::BasicSignalParameterPtr&) {
    endGame();
}

void GameController::OnPlayerLeft(const platform::multiplayer::RoomPlayer& a_player) {
    if (!m_networkGame || m_state != State::Running || a_player.isLocal) {
        return;
    }
    kel::debug::Logger::Log(kTag, "The other player left the match; it ends as won");
    // Set before the UI is told, because the UI may emit Completed during that call and so run
    // endGame; the reason is then already readable. The endGame call after it finds Ended and
    // returns.
    m_otherPlayerLeft = true;
    m_gameUI->OtherPlayerLeft();
    endGame();  // an in-game UI that does not end on its own ends here all the same
}

void GameController::endGame() {
    if (m_state == State::Ended) {
        return;
    }
    // Set first, so that a signal raised by the clean-up below cannot enter it again. The
    // battlefield is captured next, while the units still stand in their slots.
    m_state = State::Ended;
    m_endState = BattlefieldState();
    // Nothing plays after the end: computer players get no further turns.
    if (m_turnQueue != nullptr) {
        m_turnQueue->DisconnectEstablishedConnections();
    }
    for (const auto& input : m_playerInputs) {
        const kel::game::unit::FactionPtr faction = input != nullptr ? input->Player() : nullptr;
        if (faction == nullptr) {
            continue;
        }
        const auto units = faction->BuildUnits();  // a copy: a return must not change the loop
        for (const auto& [id, unit] : units) {
            // A slot is freed only if it still names this unit, so a slot meanwhile held by
            // another actor is left alone. Units without a slot go back to the loader too.
            if (kel::game::map::NodeSlot* slot = unit->CurrentSlot();
                slot != nullptr && slot->Actor() == unit) {
                slot->Free();
            }
            m_stage.loader->Return(unit);
        }
    }
    // The network match is ended while the device may still be in the room; leaving comes after
    // it.
    if (m_networkMatch != nullptr) {
        m_networkMatch->End("The match is over");
    }
    // The player gave up: the other device hears of it when this one leaves the room.
    if (m_networkGame && m_gameUI->PlayerLeft() && m_network.client != nullptr &&
        m_network.client->InRoom()) {
        (void)m_network.client->LeaveRoom();
    }
}

}  // namespace vandrel::level
