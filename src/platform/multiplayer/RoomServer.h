#pragma once
// The room rules of the multiplayer service, independent of any transport: the loopback
// hub and the ENet relay both put their connections in front of one RoomServer.
//
// Single-threaded; every call runs to the end before the next one, so join-or-create is
// atomic and the frames of one client are handled, and answered, in the order they came.
// - A client says Hello (protocol and game version) first; rooms only mix equal versions.
//   Until then it is pending: pending clients are bounded in number, per origin (the
//   transport's address of the peer) and in time (the handshake deadline).
// - A connection the server cannot take (full, too many pending, too many pending from the
//   origin) is sent Refused with the reason and dropped, so the peer learns why.
// - JoinOrCreate puts the client into the first open room of its version whose properties
//   hold every property asked for, or creates one with them; players are numbered from 1
//   in the order they joined the room.
// - Events go to every player of the room, the sender included; instantiations, remote
//   calls and player properties go to the others. Each is stamped with the sender's
//   number, whatever the client wrote there.
// - Room properties and a player's merged properties are bounded in encoded size
//   (WireLimits), so the Joined message of the next joiner always fits in a frame; a room
//   asked with larger ones fails to join, a larger player property set is refused.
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
    // Clients past their Hello.
    std::size_t maxClients = 256;
    std::size_t maxRooms = 128;
    std::size_t maxObjectsPerRoom = 64;
    // Clients that have not said Hello yet: at most this many, at most maxPendingPerOrigin
    // of them from one origin, each for at most handshakeMilliseconds (0: no deadline).
    std::size_t maxPendingClients = 64;
    std::size_t maxPendingPerOrigin = 8;
    std::uint64_t handshakeMilliseconds = 0;
    // The message rate of one client, a token bucket: up to messageBurst messages at once,
    // refilled at messagesPerSecond. 0 messages a second: no limit.
    std::uint32_t messagesPerSecond = 0;
    std::uint32_t messageBurst = 0;
};

// The port vandrel-relay listens on, and the game connects to, unless told otherwise.
inline constexpr std::uint16_t kDefaultRelayPort = 7791;

// The limits vandrel-relay keeps unless told otherwise (docs/platform.md, "The relay"):
// 2,000 clients in 1,000 rooms, 64 pending for at most 5 s (8 per address), 200 messages
// a second in bursts of up to 100.
constexpr RoomServerLimits RelayLimits() {
    return RoomServerLimits{.maxClients = 2000,
                            .maxRooms = 1000,
                            .maxObjectsPerRoom = 64,
                            .maxPendingClients = 64,
                            .maxPendingPerOrigin = 8,
                            .handshakeMilliseconds = 5000,
                            .messagesPerSecond = 200,
                            .messageBurst = 100};
}

// An origin the server does not count pending clients of (the loopback hub's clients).
inline constexpr std::uint64_t kNoOrigin = 0;

class RoomServer {
public:
    RoomServer(IRoomTransport& a_transport, RoomServerLimits a_limits);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Takes a new connection from the origin (kNoOrigin: one not counted) at the time. False
    // when refused: the server full, too many clients pending (in all or from the origin);
    // the client was then sent Refused and dropped. False (logged only) for an id in use,
    // which the transport must never give.
    [[nodiscard]] bool Accept(ClientId a_client, std::uint64_t a_nowMilliseconds,
                              std::uint64_t a_origin = kNoOrigin);
    // Handles one frame of a client; frames of unknown clients are ignored.
    void Receive(ClientId a_client, std::span<const std::uint8_t> a_frame,
                 std::uint64_t a_nowMilliseconds);
    // Drops (Refused, "no hello in time") the pending clients whose handshake deadline has
    // passed. Transports call it regularly.
    void Expire(std::uint64_t a_nowMilliseconds);
    // The connection is gone: the client leaves its room. Unknown clients are ignored.
    void Remove(ClientId a_client);

    // Clients past their Hello, and those still to say it.
    std::size_t ClientCount() const;
    std::size_t PendingCount() const;
    std::size_t RoomCount() const;
    const RoomServerLimits& Limits() const { return m_limits; }

private:
    struct Client;
    struct Room;

    void Handle(Client& a_client, Message a_message);
    void JoinOrCreate(Client& a_client, const Message& a_message);
    void Leave(Client& a_client, bool a_tellClient);
    void Send(ClientId a_client, const Message& a_message);
    // Sends to every player of the room but `a_except` (kNoClient: to all).
    void SendToRoom(const Room& a_room, const Message& a_message, ClientId a_except);
    // Sends Refused with the reason and logs it.
    void Refuse(ClientId a_client, std::string_view a_reason);
    void RefuseAndDrop(ClientId a_client, std::string_view a_reason);
    // Tells a connection that is not (or no longer) a client why, and drops it.
    void RefuseConnection(ClientId a_client, std::string_view a_reason);
    // Takes the client out of the pending or welcomed count.
    void Forget(Client& a_client);
    Room* RoomOf(const Client& a_client);

    IRoomTransport& m_transport;
    RoomServerLimits m_limits;
    std::map<ClientId, std::unique_ptr<Client>> m_clients;
    std::map<std::string, std::unique_ptr<Room>> m_rooms;
    std::map<std::uint64_t, std::size_t> m_pendingByOrigin;
    std::size_t m_welcomed = 0;
    std::uint64_t m_roomsMade = 0;
};

}  // namespace platform::multiplayer
