#pragma once
// GameController: sets up the match of the GameConfiguration stored under "GameConfiguration"
// and runs it to its end.
//
// Init takes the configuration. A match without a "NetworkPlayerType" player is made and
// started at once. A network match first connects and joins a room through the connector
// (by its current states, then on its "ConnectionState" and "RoomState" changes), is made once
// in a room, announces readiness ("GameReady" event) and starts only when every player of the
// room has announced it (its "GameState" becomes "GameReady"); the network part of the match
// (wrapping the local humans' input systems, binding the other device's) is NetworkMatch's.
//
// Making the match: the level takes the configuration; one input system per player in the
// configuration's order (ActionInputSystemFactory, the map's start Rad, the stage's loader); the
// round system with the map's round time; a computer controller per "AIPlayerType" player; the
// in-game UI is initialised and its Completed subscribed. Starting: every input system builds
// its hero, the first player is activated, and its turn is played at once when it is a
// computer player; then the in-game UI starts. Every computer turn that comes due is played
// by the computer players' turn queue (AITurnQueue): a turn due while another computer turn
// is being played waits for it, so turns never nest.
//
// On the in-game UI's Completed (once): the state of the battlefield is kept (EndState), computer
// players get no further turns, and every unit of every player's built-unit table leaves its
// slot and goes back to the loader's pool. A network match that this device's player left (the
// in-game UI's PlayerLeft) leaves the room as well, so the other device hears of it; the other
// player leaving the room of a running match (or dropping from it) ends the match on this device
// through the in-game UI (OtherPlayerLeft: won, the end dialog, Completed).
//
// Given a network seat, the controller takes the seat's NetworkMatch, or makes one at once: the
// NetworkMatch must exist before the device joins the room, so that the other device's
// networked input systems are seen as they arrive. The network lobby makes it before it joins
// and hands it over with the configuration, so a device whose level loads later than the
// other's still sees every networked input system.
//
// Make it with KObject::Make<GameController>(stage, ui, network seat).

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/level/IGameUIController.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace vandrel::level {

// Where the match is played: the level of the scene and the loader of its units.
struct MatchStage {
    kel::game::map::Level* level = nullptr;
    kel::game::unit::UnitLoaderPtr loader;
};

// The device's way into the room of a network match: its connector and the connector's client,
// and the network part of the match when one was made earlier (by the network lobby, before
// the device joined the room); without one the controller makes it.
struct NetworkSeat {
    kel::network::NetworkConnector* connector = nullptr;
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> client;
    kel::network::NetworkMatchPtr match;
};

class GameController : public kel::basic::KObject,
                       private platform::multiplayer::IMultiplayerCallbacks {
public:
    enum class State { Created, WaitingForNetwork, Initialised, Running, Ended };

    GameController(MatchStage a_stage, std::shared_ptr<IGameUIController> a_gameUI,
                   NetworkSeat a_network = {});
    ~GameController() override;

    static const kel::structure::Key& k_type() {
        return kel::structure::StaticKey<"GameController">();
    }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(k_type());
    }

    // Starts the set-up of the configuration stored under "GameConfiguration" (once). Without a
    // stored configuration with players, a stage, or, in a network match, a connector and its
    // client, logs an error and does nothing.
    void Init();
    // The same with the configuration given.
    void Init(configuration::GameConfigurationPtr a_configuration);

    [[nodiscard]] State GetState() const noexcept { return m_state; }
    [[nodiscard]] bool NetworkGame() const noexcept { return m_networkGame; }
    // The level of the match's stage.
    [[nodiscard]] kel::game::map::Level* Level() const noexcept { return m_stage.level; }
    [[nodiscard]] const configuration::GameConfigurationPtr& Configuration() const noexcept {
        return m_gameConfiguration;
    }
    // The players' input systems in turn order (in a network match the local humans' are
    // networked).
    [[nodiscard]] const std::vector<kel::game::input::IInputSystemPtr>& PlayerInputs()
        const noexcept {
        return m_playerInputs;
    }
    [[nodiscard]] const kel::game::input::RoundSystemPtr& RoundSystem() const noexcept {
        return m_roundSystem;
    }
    // The computer players' controllers by player id.
    using AIPlayerMap =
        std::unordered_map<kel::structure::Key, kel::game::input::AIInputSystemControllerPtr,
                           kel::structure::KeyHasher>;
    [[nodiscard]] const AIPlayerMap& AIPlayers() const noexcept { return m_aiPlayers; }
    [[nodiscard]] const kel::network::NetworkMatchPtr& NetworkMatch() const noexcept {
        return m_networkMatch;
    }
    // The battlefield now: the sides in turn order, the active player (none before the match
    // is made).
    [[nodiscard]] kel::match::MatchState BattlefieldState() const;
    // The battlefield as the match ended, taken before the units went back; none before the
    // end.
    [[nodiscard]] const std::optional<kel::match::MatchState>& EndState() const noexcept {
        return m_endState;
    }
    // Whether the match ended because the other player of the network match left it.
    [[nodiscard]] bool OtherPlayerLeft() const noexcept { return m_otherPlayerLeft; }

protected:
    void PostConstruct() override;

private:
    void initGame();
    void startGame();
    void endGame();
    [[nodiscard]] bool inRoom() const;
    void onConnectionStateSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onRoomStateSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onGameUICompletedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void OnPlayerLeft(const platform::multiplayer::RoomPlayer& a_player) override;

    MatchStage m_stage;
    std::shared_ptr<IGameUIController> m_gameUI;
    NetworkSeat m_network;
    configuration::GameConfigurationPtr m_gameConfiguration;
    bool m_networkGame = false;
    State m_state = State::Created;
    kel::network::NetworkMatchPtr m_networkMatch;
    std::vector<kel::game::input::IInputSystemPtr> m_playerInputs;
    kel::game::input::RoundSystemPtr m_roundSystem;
    kel::game::input::AITurnQueuePtr m_turnQueue;
    AIPlayerMap m_aiPlayers;
    std::optional<kel::match::MatchState> m_endState;
    bool m_otherPlayerLeft = false;
};

using GameControllerPtr = std::shared_ptr<GameController>;

}  // namespace vandrel::level

KEL_TYPE_NAME(vandrel::level::GameController, "KEL.Game.Vandrel.Level.GameController")
