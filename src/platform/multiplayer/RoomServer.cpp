/*
 * Takes the frames of many clients, checks each one, and answers it or relays it to the sender's
 * room. Accept records a connection as pending; Receive limits, decodes and filters its frames;
 * Handle makes it a welcomed client on Hello, then joins it to a room or relays its traffic. Rooms
 * hold client ids and clients hold a room name, so Leave must run before a client is erased. A
 * refusal either just tells the client, through Refuse, or also ends its connection, through
 * RefuseAndDrop.
 */
#include "platform/multiplayer/RoomServer.h"

#include <algorithm>

#include "platform/multiplayer/TokenBucket.h"

namespace platform::multiplayer {

namespace {

std::string ClientText(ClientId a_client) {
    return "client " + std::to_string(a_client);
}

// A kind not listed here passes on to Handle, where a kind without a case is refused but the
// connection stays. A new kind that only the server sends must be added here for its sender to be
// dropped.
bool OnlyServerSends(MessageKind a_kind) {
    switch (a_kind) {
        case MessageKind::Welcome:
        case MessageKind::Joined:
        case MessageKind::JoinFailed:
        case MessageKind::Left:
        case MessageKind::PlayerEntered:
        case MessageKind::PlayerLeft:
        case MessageKind::Pong:
        case MessageKind::Refused:
            return true;
        default:
            return false;
    }
}

// Extra properties of the room do not matter, and asking for nothing fits any room. A room with
// map=1 and mode=2 holds a request for mode=2, but not one for mode=3.
bool Holds(const Properties& a_room, const Properties& a_wanted) {
    return std::all_of(a_wanted.begin(), a_wanted.end(), [&](const Property& a_property) {
        const Value* value = FindProperty(a_room, a_property.name);
        return value && *value == a_property.value;
    });
}

}  // namespace

// One connection, pending until welcomed is set. The number and properties belong to the current
// room: Leave resets both, and JoinOrCreate gives them anew.
struct RoomServer::Client {
    ClientId id = 0;
    std::uint64_t origin = kNoOrigin;
    std::uint64_t connectedAt = 0;
    bool welcomed = false;
    std::string gameVersion;
    std::string room;  // empty when in none
    std::int32_t number = 0;
    Properties properties;
    TokenBucket messages;
};

// Exists only while it has players: Leave erases it with the last one. Each id in players has an
// entry in m_clients, which JoinOrCreate relies on when it lists them.
struct RoomServer::Room {
    std::string name;
    std::string gameVersion;
    std::int32_t maxPlayers = 0;
    Properties properties;
    std::vector<ClientId> players;  // in join order
    // Only goes up, so a number is not given again after its player leaves: if player 2 of two
    // leaves, the next to join is player 3.
    std::int32_t nextNumber = 1;
    std::map<std::int32_t, std::int32_t> owners;  // object id -> owner number
};

RoomServer::RoomServer(IRoomTransport& a_transport, RoomServerLimits a_limits)
    : m_transport(a_transport), m_limits(a_limits) {}

// Defined here because destroying the maps needs the complete Client and Room types, which the
// header only declares.
RoomServer::~RoomServer() = default;

bool RoomServer::Accept(ClientId a_client, std::uint64_t a_nowMilliseconds,
                        std::uint64_t a_origin) {
    // Only logged: a Refused message or a drop under this id would hit the client that already
    // holds it.
    if (a_client == kNoClient || m_clients.count(a_client) != 0) {
        m_transport.LogLine("refused " + ClientText(a_client) + ": id in use");
        return false;
    }
    const auto fromOrigin = m_pendingByOrigin.find(a_origin);
    const char* refusal = nullptr;
    // Compares welcomed clients only; pending ones have their own limits below, so more may wait
    // than there are places left. Handle checks again at the Hello.
    if (m_welcomed >= m_limits.maxClients) {
        refusal = "server full";
    } else if (PendingCount() >= m_limits.maxPendingClients) {
        refusal = "server busy: too many connections waiting for their hello";
    } else if (a_origin != kNoOrigin && fromOrigin != m_pendingByOrigin.end() &&
               fromOrigin->second >= m_limits.maxPendingPerOrigin) {
        refusal = "too many connections from one address waiting for their hello";
    }
    if (refusal) {
        RefuseConnection(a_client, refusal);
        return false;
    }
    auto client = std::make_unique<Client>();
    client->id = a_client;
    client->origin = a_origin;
    client->connectedAt = a_nowMilliseconds;
    client->messages =
        TokenBucket(m_limits.messagesPerSecond, m_limits.messageBurst, a_nowMilliseconds);
    // Must mirror Forget, which takes this count back when the client is welcomed or removed.
    if (a_origin != kNoOrigin) {
        ++m_pendingByOrigin[a_origin];
    }
    m_clients.emplace(a_client, std::move(client));
    m_transport.LogLine(ClientText(a_client) + " connected");
    return true;
}

void RoomServer::Receive(ClientId a_client, std::span<const std::uint8_t> a_frame,
                         std::uint64_t a_nowMilliseconds) {
    auto it = m_clients.find(a_client);
    if (it == m_clients.end()) {
        return;
    }
    Client& client = *it->second;
    // Charged before decoding, so a malformed frame costs a message too. With the values of
    // RelayLimits, a full bucket lets 100 frames through in one millisecond and the 101st drops
    // the client; each 5 ms of waiting earns one more.
    if (!client.messages.Take(a_nowMilliseconds)) {
        RefuseAndDrop(a_client, "message rate exceeded");
        return;
    }
    std::string error;
    std::optional<Message> message = DecodeMessage(a_frame, &error);
    if (!message) {
        RefuseAndDrop(a_client, "malformed frame: " + error);
        return;
    }
    if (OnlyServerSends(message->kind)) {
        RefuseAndDrop(a_client, "unexpected message");
        return;
    }
    // Holds for Ping as well: a pending client can do nothing but say Hello.
    if (!client.welcomed && message->kind != MessageKind::Hello) {
        RefuseAndDrop(a_client, "hello expected");
        return;
    }
    Handle(client, std::move(*message));
}

void RoomServer::Expire(std::uint64_t a_nowMilliseconds) {
    if (m_limits.handshakeMilliseconds == 0 || PendingCount() == 0) {
        return;
    }
    // Ids are gathered first because RefuseAndDrop erases from m_clients, which would invalidate
    // the iterator of the loop above it.
    std::vector<ClientId> late;
    for (const auto& [id, client] : m_clients) {
        // The first comparison keeps the unsigned subtraction from wrapping when the given time is
        // before the connection's. With a deadline of 5000, a client connected at 1000 is late
        // from 6000 on.
        if (!client->welcomed && a_nowMilliseconds >= client->connectedAt &&
            a_nowMilliseconds - client->connectedAt >= m_limits.handshakeMilliseconds) {
            late.push_back(id);
        }
    }
    for (ClientId id : late) {
        RefuseAndDrop(id, "no hello in time");
    }
}

void RoomServer::Remove(ClientId a_client) {
    auto it = m_clients.find(a_client);
    if (it == m_clients.end()) {
        return;
    }
    // Leave and Forget both read the client, so it is erased last. No Left message is sent, as the
    // connection is going away.
    Leave(*it->second, false);
    Forget(*it->second);
    m_clients.erase(it);
    m_transport.LogLine(ClientText(a_client) + " disconnected");
}

// Reads welcomed to pick the count to lower, so it must run before that flag changes, and once for
// each change of state.
void RoomServer::Forget(Client& a_client) {
    if (a_client.welcomed) {
        --m_welcomed;
        return;
    }
    // Clients of kNoOrigin were not counted by Accept, so nothing is found for them. An entry that
    // reaches zero is erased, which keeps the map to origins with pending clients.
    auto origin = m_pendingByOrigin.find(a_client.origin);
    if (origin != m_pendingByOrigin.end() && --origin->second == 0) {
        m_pendingByOrigin.erase(origin);
    }
}

std::size_t RoomServer::ClientCount() const {
    return m_welcomed;
}

std::size_t RoomServer::PendingCount() const {
    return m_clients.size() - m_welcomed;
}

std::size_t RoomServer::RoomCount() const {
    return m_rooms.size();
}

void RoomServer::Handle(Client& a_client, Message a_message) {
    switch (a_message.kind) {
        case MessageKind::Hello: {
            if (a_client.welcomed) {
                Refuse(a_client.id, "hello repeated");
                return;
            }
            if (a_message.protocol != kProtocolVersion) {
                // This destroys the client, so a_client must not be used after it; hence the
                // immediate return.
                RefuseAndDrop(a_client.id, "protocol mismatch");
                return;
            }
            // Several pending clients can compete for the last place: with a maximum of 256 and
            // 255 welcomed, the first Hello gets in and the second is dropped here.
            if (m_welcomed >= m_limits.maxClients) {
                RefuseAndDrop(a_client.id, "server full");
                return;
            }
            // Must come before welcomed is set; otherwise Forget would lower m_welcomed and leave
            // the origin's pending count too high.
            Forget(a_client);  // no longer pending
            a_client.welcomed = true;
            ++m_welcomed;
            a_client.gameVersion = a_message.text;
            Message welcome;
            welcome.kind = MessageKind::Welcome;
            welcome.protocol = kProtocolVersion;
            welcome.text = a_message.text;
            Send(a_client.id, welcome);
            return;
        }
        case MessageKind::JoinOrCreate:
            JoinOrCreate(a_client, a_message);
            return;
        case MessageKind::Leave:
            if (a_client.room.empty()) {
                Refuse(a_client.id, "not in a room");
                return;
            }
            Leave(a_client, true);
            return;
        case MessageKind::Ping: {
            Message pong;
            pong.kind = MessageKind::Pong;
            pong.nonce = a_message.nonce;
            Send(a_client.id, pong);
            return;
        }
        default:
            break;
    }
    // The rest is room traffic.
    Room* room = RoomOf(a_client);
    if (!room) {
        Refuse(a_client.id, "not in a room");
        return;
    }
    // Overwrites whatever the client wrote, so receivers can rely on the number to tell who sent
    // it.
    a_message.player = a_client.number;
    switch (a_message.kind) {
        case MessageKind::PlayerProperties: {
            // Merged into a copy, so a refused update leaves the player's properties as they were.
            Properties merged = a_client.properties;
            for (Property& property : a_message.properties) {
                SetProperty(merged, property.name, property.value);
            }
            if (merged.size() > WireLimits::kMaxProperties) {
                Refuse(a_client.id, "too many player properties");
                return;
            }
            if (!FitPlayer(merged)) {
                Refuse(a_client.id, "player properties too large");
                return;
            }
            a_client.properties = std::move(merged);
            // The others get the message with the properties as sent, not the merged set; a later
            // joiner gets the merged set in Joined.
            SendToRoom(*room, a_message, a_client.id);
            return;
        }
        case MessageKind::Event:
            SendToRoom(*room, a_message, kNoClient);
            return;
        case MessageKind::Instantiate: {
            std::int32_t id = a_message.objectId;
            // Each player has its own block of kObjectIdSpan ids: player 2 may use 2 *
            // kObjectIdSpan up to 3 * kObjectIdSpan - 1. Ids below one span divide to 0, which is
            // no player's number, as numbering starts at 1.
            if (id <= 0 || id / kObjectIdSpan != a_client.number) {
                Refuse(a_client.id, "object id outside the owner's range");
                return;
            }
            if (room->owners.count(id) != 0) {
                Refuse(a_client.id, "object id in use");
                return;
            }
            if (room->owners.size() >= m_limits.maxObjectsPerRoom) {
                Refuse(a_client.id, "too many objects in the room");
                return;
            }
            room->owners.emplace(id, a_client.number);
            SendToRoom(*room, a_message, a_client.id);
            return;
        }
        case MessageKind::RemoteCall: {
            auto owner = room->owners.find(a_message.objectId);
            if (owner == room->owners.end()) {
                Refuse(a_client.id, "remote call on an unknown object");
                return;
            }
            if (owner->second != a_client.number) {
                Refuse(a_client.id, "remote call from a player who does not own the object");
                return;
            }
            SendToRoom(*room, a_message, a_client.id);
            return;
        }
        default:
            Refuse(a_client.id, "unexpected message");
            return;
    }
}

void RoomServer::JoinOrCreate(Client& a_client, const Message& a_message) {
    if (!a_client.room.empty()) {
        Refuse(a_client.id, "already in a room");
        return;
    }
    Room* room = nullptr;
    // The map is ordered by name as text, so the first match is not always the oldest room:
    // "room-10" comes before "room-2".
    for (auto& [name, candidate] : m_rooms) {
        if (candidate->gameVersion == a_client.gameVersion &&
            candidate->maxPlayers == a_message.maxPlayers &&
            candidate->players.size() < static_cast<std::size_t>(candidate->maxPlayers) &&
            Holds(candidate->properties, a_message.properties)) {
            room = candidate.get();
            break;
        }
    }
    if (!room) {
        const char* failure = nullptr;
        // Checked only when a room is to be created, since an existing match brings its own
        // properties. A failure is answered with JoinFailed, and the client stays connected and
        // may ask again.
        if (!FitRoom(a_message.properties)) {
            failure = "room properties too large";
        } else if (m_rooms.size() >= m_limits.maxRooms) {
            failure = "no room available";
        }
        if (failure) {
            Message failed;
            failed.kind = MessageKind::JoinFailed;
            failed.text = failure;
            Send(a_client.id, failed);
            m_transport.LogLine("refused " + ClientText(a_client.id) + ": " + failure);
            return;
        }
        auto made = std::make_unique<Room>();
        made->name = "room-" + std::to_string(++m_roomsMade);
        made->gameVersion = a_client.gameVersion;
        made->maxPlayers = a_message.maxPlayers;
        made->properties = a_message.properties;
        // Taken before the move below, which leaves made empty. The pointer stays valid because
        // the map takes over the same heap object.
        room = made.get();
        m_rooms.emplace(made->name, std::move(made));
        m_transport.LogLine("created " + room->name);
    }
    a_client.room = room->name;
    a_client.number = room->nextNumber++;
    a_client.properties.clear();
    // Added before Joined is built, so the list sent to the joiner includes itself, with no
    // properties yet.
    room->players.push_back(a_client.id);

    Message joined;
    joined.kind = MessageKind::Joined;
    joined.text = room->name;
    joined.player = a_client.number;
    joined.maxPlayers = room->maxPlayers;
    joined.properties = room->properties;
    for (ClientId id : room->players) {
        const Client& player = *m_clients.at(id);
        joined.players.push_back(PlayerInfo{player.number, player.properties});
    }
    Send(a_client.id, joined);

    Message entered;
    entered.kind = MessageKind::PlayerEntered;
    entered.player = a_client.number;
    // The joiner is left out because its Joined message already told it its number.
    SendToRoom(*room, entered, a_client.id);
    m_transport.LogLine(ClientText(a_client.id) + " joined " + room->name + " as player " +
                        std::to_string(a_client.number));
}

// Does nothing for a client in no room, so Remove can call it for any client, pending ones
// included.
void RoomServer::Leave(Client& a_client, bool a_tellClient) {
    Room* room = RoomOf(a_client);
    if (!room) {
        return;
    }
    std::erase(room->players, a_client.id);
    // The player's objects go with it: later calls on their ids are refused as unknown, and they
    // no longer count towards maxObjectsPerRoom.
    std::erase_if(room->owners,
                  [&](const auto& a_entry) { return a_entry.second == a_client.number; });
    m_transport.LogLine(ClientText(a_client.id) + " left " + room->name);
    // Kept for the PlayerLeft message, because the client's own number is reset before that is
    // sent.
    std::int32_t number = a_client.number;
    a_client.room.clear();
    a_client.number = 0;
    a_client.properties.clear();
    if (a_tellClient) {
        Message left;
        left.kind = MessageKind::Left;
        Send(a_client.id, left);
    }
    if (room->players.empty()) {
        m_transport.LogLine("closed " + room->name);
        // Destroys the room, so nothing may use it afterwards.
        m_rooms.erase(room->name);
        return;
    }
    Message playerLeft;
    playerLeft.kind = MessageKind::PlayerLeft;
    playerLeft.player = number;
    SendToRoom(*room, playerLeft, kNoClient);
}

void RoomServer::Send(ClientId a_client, const Message& a_message) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(a_message, &error);
    // The message is skipped, the client stays connected and the caller is not told.
    if (!frame) {
        // Only a room's own state can be too large here (merged properties are bounded).
        m_transport.LogLine("cannot send to " + ClientText(a_client) + ": " + error);
        return;
    }
    m_transport.SendFrame(a_client, std::move(*frame));
}

void RoomServer::SendToRoom(const Room& a_room, const Message& a_message, ClientId a_except) {
    for (ClientId id : a_room.players) {
        if (id != a_except) {
            Send(id, a_message);
        }
    }
}

void RoomServer::Refuse(ClientId a_client, std::string_view a_reason) {
    Message refused;
    refused.kind = MessageKind::Refused;
    refused.text = std::string(a_reason);
    Send(a_client, refused);
    m_transport.LogLine("refused " + ClientText(a_client) + ": " + std::string(a_reason));
}

// The order matters: the reason is sent first, then the client is forgotten, and only then is the
// transport told to close. An id already removed is ignored, so a connection is not dropped twice
// from here.
void RoomServer::RefuseAndDrop(ClientId a_client, std::string_view a_reason) {
    auto it = m_clients.find(a_client);
    if (it == m_clients.end()) {
        return;
    }
    Refuse(a_client, a_reason);
    Remove(a_client);
    m_transport.DropClient(a_client);
}

// For Accept, which refuses before it records the client: RefuseAndDrop would not find the id and
// would do nothing.
void RoomServer::RefuseConnection(ClientId a_client, std::string_view a_reason) {
    Refuse(a_client, a_reason);
    m_transport.DropClient(a_client);
}

RoomServer::Room* RoomServer::RoomOf(const Client& a_client) {
    if (a_client.room.empty()) {
        return nullptr;
    }
    auto it = m_rooms.find(a_client.room);
    return it == m_rooms.end() ? nullptr : it->second.get();
}

}  // namespace platform::multiplayer
