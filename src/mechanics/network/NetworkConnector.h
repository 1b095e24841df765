#pragma once
// NetworkConnector: the one place that talks to the multiplayer service about the
// connection, the room, the start handshake and network signals. A singleton behaviour
// that survives scene loads; it takes the client it uses, so two devices can run in one
// process (the process-wide Instance() is only the game's convenience, and gets its
// client through SetClient).
//
// It mirrors the service into four signalizing properties on its Signalizer():
// "ConnectionState", "RoomState", "PlayerCount" and "GameState" (Network.Keys).
//
// - The start handshake counts players, not events: a player's second start request (or
//   game-ready announcement) does not count again.
// - Joining, leaving and losing the connection start afresh: counters, "GameState" and
//   the room state go back to their initial values, so a second match in one run works.
//   Another player entering starts the handshake afresh too (its counters and "GameState":
//   the newcomer saw none of the requests made before it came, so every device of the room
//   counts the same ones); another player leaving clears the counters only.
// - Received keys are looked up among the registered ids, never interned.
// - Every callback runs inside the client's Service() (called each frame by Update), on
//   the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/basic/IKELObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalKObjectBehavior.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace kel::network {

class NetworkSignal;
class NetworkSignalParamter;

class NetworkConnector : public structure::SingletonGlobalKObjectBehavior<NetworkConnector>,
                         private platform::multiplayer::IMultiplayerCallbacks {
public:
    enum class CustomEventCodes : std::uint8_t {
        StartGameRequest = 16,
        GameReady = 17,
        NetworkSignal = 51,
    };

    // The version given to the service; only devices of equal versions meet.
    static constexpr const char* k_gameVersion = "1";
    // The room property every match room holds, and its value.
    static constexpr const char* k_mapProperty = "map";
    static constexpr const char* k_mapName = "DodavuvaVodaRevo";
    static constexpr std::int32_t k_maxPlayers = 2;

    // Without a client until SetClient.
    NetworkConnector();
    explicit NetworkConnector(std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client);
    ~NetworkConnector() override;

    // Uses another client (none: none); the state starts afresh as after a disconnect.
    void SetClient(std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client);
    [[nodiscard]] platform::multiplayer::IMultiplayerClient* Client() const noexcept {
        return m_client.get();
    }
    // The same, shared (for what must keep the client alive, such as a NetworkMatch).
    [[nodiscard]] const std::shared_ptr<platform::multiplayer::IMultiplayerClient>& SharedClient()
        const noexcept {
        return m_client;
    }

    // The carried object, which holds the four properties.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }
    [[nodiscard]] const std::shared_ptr<DefaultKObject>& Signalizer() const noexcept {
        return m_kObject;
    }

    [[nodiscard]] structure::Key State() const { return m_connectionState->Value(); }
    [[nodiscard]] structure::Key RoomState() const { return m_roomState->Value(); }
    [[nodiscard]] structure::Key GameState() const { return m_gameState->Value(); }
    [[nodiscard]] int PlayerCount() const { return m_playerCnt->Value(); }
    // The local player of the room, or none.
    [[nodiscard]] std::optional<platform::multiplayer::RoomPlayer> LocalPlayer() const;
    // The room's players by number (empty in no room).
    [[nodiscard]] std::vector<platform::multiplayer::RoomPlayer> PlayersInRoom() const;
    // The players that asked to start, and that announced readiness, since joining.
    [[nodiscard]] int PlayerReadyCount() const noexcept {
        return static_cast<int>(m_readyPlayers.size());
    }
    [[nodiscard]] int PlayerGameReadyCount() const noexcept {
        return static_cast<int>(m_gameReadyPlayers.size());
    }

    // The object operations of the same names (connecting slots to the properties).
    using basic::KObjectBehavior::Connect;
    using basic::KObjectBehavior::Disconnect;

    // Connects with the game version; nothing when connected or connecting.
    void Connect();
    // Disconnects; nothing when disconnected.
    void Disconnect();
    // Joins an open room of the match map, or creates one, in one step.
    void Join();
    // Custom event 16 (content 0) to every player, this one included.
    void StartGameRequestEvent();
    // Custom event 17 (content 0) to every player, this one included.
    void GameReadyEvent();

    // Registers the signal under its sender id and signal id, replacing one registered
    // there before.
    void RegisterSignal(NetworkSignal& a_signal);
    // Withdraws the signal, when it is the one registered under its ids.
    void UnregisterSignal(const NetworkSignal& a_signal);
    // The signal registered under the ids, or null.
    [[nodiscard]] NetworkSignal* FindSignal(const structure::Key& a_senderId,
                                            const structure::Key& a_signalId) const;
    // Sends the signal with the parameter as custom event 51 to every player; false
    // (logged) without a room or when the data is over the service's limits.
    bool EmitNetworkSignal(const NetworkSignal& a_signal, const NetworkSignalParamter& a_parameter);

protected:
    void Update() override;

private:
    using SignalTable = std::unordered_map<structure::Key, NetworkSignal*, structure::KeyHasher>;

    void OnConnected() override;
    void OnDisconnected(std::string_view a_reason) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(std::string_view a_reason) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const platform::multiplayer::RoomPlayer& a_player) override;
    void OnPlayerLeft(const platform::multiplayer::RoomPlayer& a_player) override;
    void OnEvent(std::uint8_t a_code, const platform::multiplayer::Value& a_content,
                 std::int32_t a_sender) override;

    void resetRoom();
    void updatePlayerCount();
    void countReady(std::set<std::int32_t>& a_players, std::int32_t a_sender,
                    const structure::Key& a_completeState);
    void receiveNetworkSignal(const platform::multiplayer::Value& a_content);
    bool raise(CustomEventCodes a_code, const platform::multiplayer::Value& a_content);

    std::shared_ptr<DefaultKObject> m_kObject;
    std::unordered_map<structure::Key, SignalTable, structure::KeyHasher> m_networkSignals;
    std::set<std::int32_t> m_readyPlayers;
    std::set<std::int32_t> m_gameReadyPlayers;
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> m_client;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_connectionState;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_roomState;
    std::shared_ptr<basic::SignalizingProperty<int>> m_playerCnt;
    std::shared_ptr<basic::SignalizingProperty<structure::Key>> m_gameState;
};

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::NetworkConnector, "KEL.Lib.Network.NetworkConnector")
