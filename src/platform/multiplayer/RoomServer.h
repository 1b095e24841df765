#pragma once
// The room rules of the multiplayer service, independent of any transport: the loopback
// hub and the ENet relay both put their connections in front of one RoomServer.
//
// Single-threaded; every call runs to the end before the next one, so join-or-create is
// atomic and the frames of one client are handled, and answered, in the order they came.
// - A client says Hello (protocol and game version) first; rooms only mix equal versions.
// - JoinOrCreate puts the client into the first open room of its version whose properties
//   hold every property asked for, or creates one with them; players are numbered from 1
//   in the order they joined the room.
// - Events go to every player of the room, the sender included; instantiations, remote
//   calls and player properties go to the others. Each is stamped with the sender's
//   number, whatever the client wrote there.
// - A networked object is recorded with its owner; a remote call on an object the sender
//   does not own, or on an unknown one, is dropped and the sender told why.
// - A frame that does not decode exactly, a message only a server sends, a missing Hello,
//   a protocol mismatch or a client over the message rate gets a Refused message with the
//   reason and the connection is dropped.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/multiplayer/WireCodec.h"

namespace platform::multiplayer {

using ClientId = std::uint32_t;
// No client: never a connection's id.
inline constexpr ClientId kNoClient = 0;

// What the room rules need of a transport.
class IRoomTransport {
public:
    virtual ~IRoomTransport() = default;
    // Sends a frame to a client, after every frame sent to it before.
    virtual void SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) = 0;
    // Closes a client's connection once the frames sent to it so far are out. The server
    // has already forgotten the client.
    virtual void DropClient(ClientId a_client) = 0;
    // One line of the server's log (joins, leaves, refusals); never carries wire texts.
    virtual void LogLine(std::string_view a_line) = 0;
};

struct RoomServerLimits {
    std::size_t maxClients = 256;
    std::size_t maxRooms = 128;
    std::size_t maxObjectsPerRoom = 64;
    // At most this many messages of one client within one window; 0 means no limit.
    std::size_t maxMessagesPerWindow = 0;
    std::uint64_t windowMilliseconds = 1000;
};

class RoomServer {
public:
    RoomServer(IRoomTransport& a_transport, RoomServerLimits a_limits);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Takes a new connection; false (and logged) when the server is full or the id in use.
    [[nodiscard]] bool Accept(ClientId a_client);
    // Handles one frame of a client; frames of unknown clients are ignored.
    void Receive(ClientId a_client, std::span<const std::uint8_t> a_frame,
                 std::uint64_t a_nowMilliseconds);
    // The connection is gone: the client leaves its room. Unknown clients are ignored.
    void Remove(ClientId a_client);

    std::size_t ClientCount() const;
    std::size_t RoomCount() const;

private:
    struct Client;
    struct Room;

    void Handle(Client& a_client, Message a_message);
    void JoinOrCreate(Client& a_client, const Message& a_message);
    void Leave(Client& a_client, bool a_tellClient);
    void Send(ClientId a_client, const Message& a_message);
    // Sends to every player of the room but `a_except` (kNoClient: to all).
    void SendToRoom(const Room& a_room, const Message& a_message, ClientId a_except);
    void Refuse(Client& a_client, std::string_view a_reason);
    void RefuseAndDrop(ClientId a_client, std::string_view a_reason);
    Room* RoomOf(const Client& a_client);

    IRoomTransport& m_transport;
    RoomServerLimits m_limits;
    std::map<ClientId, std::unique_ptr<Client>> m_clients;
    std::map<std::string, std::unique_ptr<Room>> m_rooms;
    std::uint64_t m_roomsMade = 0;
};

}  // namespace platform::multiplayer
