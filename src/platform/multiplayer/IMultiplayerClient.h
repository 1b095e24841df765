#pragma once
// The client of the multiplayer service, as the game sees it. Two implementations stand
// behind it: the loopback hub's clients (tests, two devices in one process) and the ENet
// client of the relay. Everything runs on the caller's thread: what arrived is handled,
// and the callbacks run, inside Service() (the hub's Pump() services its clients).
//
// - Connect with a game version; only clients of equal versions meet in a room.
// - JoinRandomOrCreateRoom: the server puts the client into an open room whose custom
//   properties hold the options' properties, or creates one with them, in one step.
// - Events reach every player of the room, the sender included, through the server.
// - A networked object is made on every device by Instantiate; a remote call on it runs at
//   once on the sender (inside RemoteCall) and, in the order sent, on the other devices. A
//   call is sent before it runs on the sender, so a call made while it runs there goes after
//   it on every device. Only the owner may call.
// - Leaving the room or losing the connection forgets the room, its players and its
//   networked objects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/multiplayer/NetworkedObject.h"
#include "platform/multiplayer/WireCodec.h"

namespace platform::multiplayer {

enum class ConnectionState { Disconnected, Connecting, Connected };

struct RoomPlayer {
    std::int32_t number = 0;
    bool isLocal = false;
    Properties properties;
};

struct RoomOptions {
    // The properties a room must hold to be joined, and the ones a new room gets.
    Properties customRoomProperties;
    std::int32_t maxPlayers = 2;
};

// The service's callbacks; every one is optional.
class IMultiplayerCallbacks {
public:
    virtual ~IMultiplayerCallbacks() = default;
    virtual void OnConnected() {}
    // Any cause: Disconnect(), a refused hello, a lost connection.
    virtual void OnDisconnected(std::string_view /*a_reason*/) {}
    virtual void OnJoinedRoom() {}
    // Neither an open room nor a new one could be had.
    virtual void OnJoinRoomFailed(std::string_view /*a_reason*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEntered(const RoomPlayer& /*a_player*/) {}
    virtual void OnPlayerLeft(const RoomPlayer& /*a_player*/) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*a_player*/) {}
    virtual void OnEvent(std::uint8_t /*a_code*/, const Value& /*a_content*/,
                         std::int32_t /*a_sender*/) {}
    // A networked object was made: at once on the owner, when it arrives on the others.
    virtual void OnInstantiated(const std::shared_ptr<NetworkedObject>& /*a_object*/) {}
    // The server refused something this client sent.
    virtual void OnRefused(std::string_view /*a_reason*/) {}
};

class IMultiplayerClient {
public:
    virtual ~IMultiplayerClient() = default;

    // Callbacks are called in the order they were added; the client does not own them.
    virtual void AddCallbacks(IMultiplayerCallbacks* a_callbacks) = 0;
    virtual void RemoveCallbacks(IMultiplayerCallbacks* a_callbacks) = 0;

    // Starts connecting; false when not disconnected or the transport cannot start.
    virtual bool Connect(const std::string& a_gameVersion) = 0;
    // Closes the connection (OnDisconnected follows); nothing when disconnected.
    virtual void Disconnect() = 0;
    virtual ConnectionState State() const = 0;
    // Handles what arrived; the callbacks run inside.
    virtual void Service() = 0;

    // False when not connected, already in a room or joining, or the options are invalid.
    virtual bool JoinRandomOrCreateRoom(const RoomOptions& a_options) = 0;
    // False when in no room.
    virtual bool LeaveRoom() = 0;
    virtual bool InRoom() const = 0;
    virtual const std::string& RoomName() const = 0;
    virtual const Properties& RoomProperties() const = 0;
    // The local player, when in a room.
    virtual std::optional<RoomPlayer> LocalPlayer() const = 0;
    // The room's players by number.
    virtual std::vector<RoomPlayer> PlayersInRoom() const = 0;

    // Sets properties of the local player (at once here, on the others when it arrives);
    // false when in no room or over the limits.
    virtual bool SetLocalPlayerProperties(const Properties& a_properties) = 0;
    // Sends a custom event, reliably, to every player of the room, this one included.
    virtual bool RaiseEvent(std::uint8_t a_code, const Value& a_content) = 0;
    // Makes a networked object owned by the local player on every device; null when in no
    // room or the path is over the limits.
    virtual std::shared_ptr<NetworkedObject> Instantiate(const std::string& a_path) = 0;
    // Calls a method of a networked object on every device: sent, then run at once here (a
    // call made while it runs is sent after it), then in order on the others. False (and logged) when in no room, the local player is not the owner or
    // the call is over the limits; the local handler's refusal is logged, and the call is
    // still sent, as every device decides for itself.
    virtual bool RemoteCall(const NetworkedObject& a_object, const std::string& a_method,
                            std::vector<Value> a_arguments) = 0;
    // The networked objects of the current room.
    virtual const NetworkedObjectRegistry& Objects() const = 0;
};

// Calls a remote method with typed arguments (see ToValue).
template <class... Args>
bool CallRemote(IMultiplayerClient& a_client, const NetworkedObject& a_object,
                const std::string& a_method, Args&&... a_arguments) {
    std::vector<Value> values;
    values.reserve(sizeof...(Args));
    (values.push_back(ToValue(std::forward<Args>(a_arguments))), ...);
    return a_client.RemoteCall(a_object, a_method, std::move(values));
}

}  // namespace platform::multiplayer
