/*
 * Keeps the client's view of one connection and one room. Calls from the application become a
 * Message, are encoded and leave through Transmit; frames from the transport are decoded in
 * ReceiveFrame and applied in Handle. Connect starts the connection, a Welcome completes it, and a
 * Joined message sets m_localNumber, whose nonzero value means being in a room. The local player's
 * own properties, objects and remote calls are applied at once, without waiting for the server.
 * Callbacks run after the state they report has been updated, so they may call back into the
 * client.
 */
#include "platform/multiplayer/MultiplayerClient.h"

#include <algorithm>
#include <chrono>

#include "platform/Log.h"

namespace platform::multiplayer {

namespace {

void LogMultiplayerError(std::string_view a_text) {
    LogError("Multiplayer: " + std::string(a_text));
}

}  // namespace

template <class Call>
void MultiplayerClient::Notify(const Call& a_call) {
    // Over a copy: a callback may add or remove callbacks; removed ones are not called.
    std::vector<IMultiplayerCallbacks*> callbacks = m_callbacks;
    for (IMultiplayerCallbacks* callback : callbacks) {
        if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end()) {
            a_call(*callback);
        }
    }
}

// The list does not own its entries, so a callback object must be removed before it is destroyed.
// Null and repeated additions are ignored, so each object is notified once.
void MultiplayerClient::AddCallbacks(IMultiplayerCallbacks* a_callbacks) {
    if (a_callbacks &&
        std::find(m_callbacks.begin(), m_callbacks.end(), a_callbacks) == m_callbacks.end()) {
        m_callbacks.push_back(a_callbacks);
    }
}

void MultiplayerClient::RemoveCallbacks(IMultiplayerCallbacks* a_callbacks) {
    std::erase(m_callbacks, a_callbacks);
}

bool MultiplayerClient::Connect(const std::string& a_gameVersion) {
    // An overlong version is refused here because TransportOpened ignores whether its hello could
    // be encoded, and the client would stay in Connecting.
    if (m_state != ConnectionState::Disconnected ||
        a_gameVersion.size() > WireLimits::kMaxTextBytes) {
        return false;
    }
    m_gameVersion = a_gameVersion;
    // State, queue and bucket are ready before OpenTransport, since a transport may call
    // TransportOpened from inside it, as the loopback one does, and the hello is then sent at
    // once.
    m_state = ConnectionState::Connecting;
    m_waiting.clear();
    m_sendBucket = TokenBucket(m_sendRate, m_sendBurst, SendClock());
    if (!OpenTransport()) {
        m_state = ConnectionState::Disconnected;
        return false;
    }
    return true;
}

void MultiplayerClient::Disconnect() {
    if (m_state == ConnectionState::Disconnected) {
        return;
    }
    // The state is not changed here: the transport reports back through TransportClosed, which
    // resets everything and notifies.
    CloseTransport();
}

void MultiplayerClient::Service() {
    // Polling comes first, so frames that callbacks queue can leave in the same call, and a close
    // found here empties m_waiting before anything more is sent.
    PollTransport();
    SendWaiting();
}

void MultiplayerClient::LimitSendRate(std::uint32_t a_perSecond, std::uint32_t a_burst,
                                      std::function<std::uint64_t()> a_clockMilliseconds) {
    m_sendRate = a_perSecond;
    m_sendBurst = a_burst;
    // The clock is replaced before the bucket is built, because the bucket must start from the
    // same clock that SendWaiting later passes to Take.
    m_sendClock = std::move(a_clockMilliseconds);
    m_sendBucket = TokenBucket(m_sendRate, m_sendBurst, SendClock());
    SendWaiting();
}

std::uint64_t MultiplayerClient::SendClock() const {
    if (m_sendClock) {
        return m_sendClock();
    }
    // The steady clock does not jump when the system time is changed, which would otherwise
    // distort the refill.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

void MultiplayerClient::Transmit(std::vector<std::uint8_t> a_frame) {
    if (!m_sendBucket.Limited()) {
        SendFrame(std::move(a_frame));
        return;
    }
    // Even when a token is free the frame goes through the queue, so it cannot overtake frames
    // already waiting.
    m_waiting.push_back(std::move(a_frame));
    SendWaiting();
}

void MultiplayerClient::SendWaiting() {
    if (m_waiting.empty()) {
        return;
    }
    const std::uint64_t now = SendClock();
    // With a burst of 3 and five frames waiting, at most three leave at once and the rest wait for
    // a later Service. Each frame is removed before SendFrame runs, so the queue is consistent if
    // that call changes it.
    while (!m_waiting.empty() && m_sendBucket.Take(now)) {
        std::vector<std::uint8_t> frame = std::move(m_waiting.front());
        m_waiting.pop_front();
        SendFrame(std::move(frame));
    }
}

// The hello goes through Transmit and so counts against the send rate. The client stays in
// Connecting until the Welcome arrives.
void MultiplayerClient::TransportOpened() {
    Message hello;
    hello.kind = MessageKind::Hello;
    hello.protocol = kProtocolVersion;
    hello.text = m_gameVersion;
    SendToServer(hello);
}

void MultiplayerClient::TransportClosed(std::string_view a_reason) {
    // A repeated report is ignored, so OnDisconnected runs once per connection. State and room are
    // reset before the notification, which lets a callback connect again; a room lost this way
    // gives no OnLeftRoom.
    if (m_state == ConnectionState::Disconnected) {
        return;
    }
    m_state = ConnectionState::Disconnected;
    m_waiting.clear();
    ForgetRoom();
    std::string reason(a_reason);
    Notify([&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnDisconnected(reason); });
}

bool MultiplayerClient::JoinRandomOrCreateRoom(const RoomOptions& a_options) {
    if (m_state != ConnectionState::Connected || InRoom() || m_joining) {
        return false;
    }
    if (!FitRoom(a_options.customRoomProperties)) {
        LogMultiplayerError("room properties too large");
        return false;
    }
    Message join;
    join.kind = MessageKind::JoinOrCreate;
    join.maxPlayers = a_options.maxPlayers;
    join.properties = a_options.customRoomProperties;
    if (!SendToServer(join)) {
        return false;
    }
    // Set only once the request was encoded, so a failed one does not block the next try. It stays
    // set until Joined, JoinFailed or the loss of the room state, and blocks a second request
    // meanwhile.
    m_joining = true;
    return true;
}

bool MultiplayerClient::LeaveRoom() {
    if (!InRoom()) {
        return false;
    }
    Message leave;
    leave.kind = MessageKind::Leave;
    SendToServer(leave);
    // Leaving does not wait for the server. With the local number back at 0, frames of the old
    // room still on their way fail the InRoom checks in Handle.
    ForgetRoom();
    Notify([](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnLeftRoom(); });
    return true;
}

std::optional<RoomPlayer> MultiplayerClient::LocalPlayer() const {
    for (const RoomPlayer& player : m_players) {
        if (player.isLocal) {
            return player;
        }
    }
    return std::nullopt;
}

std::vector<RoomPlayer> MultiplayerClient::PlayersInRoom() const {
    return m_players;
}

bool MultiplayerClient::SetLocalPlayerProperties(const Properties& a_properties) {
    RoomPlayer* local = InRoom() ? FindPlayer(m_localNumber) : nullptr;
    if (!local) {
        return false;
    }
    // The limits apply to the whole merged set, although only the changes are sent. Working on a
    // copy leaves the player untouched when a check or the encoding fails.
    Properties merged = local->properties;
    for (const Property& property : a_properties) {
        SetProperty(merged, property.name, property.value);
    }
    if (merged.size() > WireLimits::kMaxProperties) {
        LogMultiplayerError("too many player properties");
        return false;
    }
    if (!FitPlayer(merged)) {
        LogMultiplayerError("player properties too large");
        return false;
    }
    Message message;
    message.kind = MessageKind::PlayerProperties;
    message.player = m_localNumber;
    message.properties = a_properties;
    std::sort(message.properties.begin(), message.properties.end(),
              [](const Property& a, const Property& b) { return a.name < b.name; });
    if (!SendToServer(message)) {
        return false;
    }
    local->properties = std::move(merged);
    // Callbacks get a copy, since one that leaves the room clears m_players and would leave the
    // pointer dangling.
    RoomPlayer changed = *local;
    Notify([&](IMultiplayerCallbacks& a_callbacks) {
        a_callbacks.OnPlayerPropertiesChanged(changed);
    });
    return true;
}

// Nothing is raised locally: OnEvent runs only for event frames that arrive from the server, and
// Handle does not filter out the local player's number.
bool MultiplayerClient::RaiseEvent(std::uint8_t a_code, const Value& a_content) {
    if (!InRoom()) {
        return false;
    }
    Message event;
    event.kind = MessageKind::Event;
    event.player = m_localNumber;
    event.code = a_code;
    event.values.push_back(a_content);
    return SendToServer(event);
}

std::shared_ptr<NetworkedObject> MultiplayerClient::Instantiate(const std::string& a_path) {
    // Each player number has its own id range, so clients can choose ids without asking the
    // server. If the span were 1000, player 2 would make 2001, 2002 and so on up to 2999. The
    // second test keeps the top of the range within 32 bits.
    if (!InRoom() || m_objectsMade + 1 >= kObjectIdSpan ||
        m_localNumber > INT32_MAX / kObjectIdSpan - 1) {
        return nullptr;
    }
    Message message;
    message.kind = MessageKind::Instantiate;
    message.player = m_localNumber;
    message.objectId = m_localNumber * kObjectIdSpan + m_objectsMade + 1;
    message.text = a_path;
    // Encoded before the object is registered, so a path that cannot be sent leaves no object
    // behind and uses up no id.
    std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(message);
    if (!frame) {
        LogMultiplayerError("cannot instantiate: the path is too long");
        return nullptr;
    }
    std::shared_ptr<NetworkedObject> object =
        m_objects.Add(message.objectId, m_localNumber, a_path);
    if (!object) {
        return nullptr;
    }
    ++m_objectsMade;
    Transmit(std::move(*frame));
    Notify([&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnInstantiated(object); });
    return object;
}

bool MultiplayerClient::RemoteCall(const NetworkedObject& a_object, const std::string& a_method,
                                   std::vector<Value> a_arguments) {
    // The address is compared as well as the id. Ids start over after a room is left, so an object
    // kept from an earlier room could share its id with a current one.
    if (!InRoom() || m_objects.Find(a_object.Id()).get() != &a_object) {
        LogMultiplayerError("remote call on an object of no room");
        return false;
    }
    if (a_object.Owner() != m_localNumber) {
        LogMultiplayerError("remote call refused: the local player does not own the object");
        return false;
    }
    Message call;
    call.kind = MessageKind::RemoteCall;
    call.player = m_localNumber;
    call.objectId = a_object.Id();
    call.text = a_method;
    call.values = std::move(a_arguments);
    std::string error;
    std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(call, &error);
    if (!frame) {
        LogMultiplayerError("remote call refused: " + error);
        return false;
    }
    // Sent first, then applied here inside the call; the others apply it when it arrives. A
    // call made while this one is applied here (by a listener of what it changed) is sent
    // after it, so every device applies the two in the same order.
    std::shared_ptr<NetworkedObject> keep = m_objects.Find(a_object.Id());
    Transmit(std::move(*frame));
    // The shared pointer keeps the object alive if a listener leaves the room during Dispatch,
    // which clears m_objects. A failure here is only logged, because the frame has already been
    // handed on.
    if (!keep->Dispatch(RemoteCallContext{m_localNumber, call.objectId}, call.text, call.values,
                        &error)) {
        LogMultiplayerError("remote call not applied: " + error);
    }
    return true;
}

// The answer arrives later, in Handle. LastPong() starts at 0 and is not reset by a new
// connection, so use a nonce that differs from its current value to recognise the reply.
bool MultiplayerClient::Ping(std::int32_t a_nonce) {
    if (m_state != ConnectionState::Connected) {
        return false;
    }
    Message ping;
    ping.kind = MessageKind::Ping;
    ping.nonce = a_nonce;
    return SendToServer(ping);
}

bool MultiplayerClient::SendToServer(const Message& a_message) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> frame = EncodeMessage(a_message, &error);
    if (!frame) {
        LogMultiplayerError("message not sent: " + error);
        return false;
    }
    // True means the frame was encoded and handed on; it may still be waiting for the send rate.
    Transmit(std::move(*frame));
    return true;
}

void MultiplayerClient::ReceiveFrame(std::span<const std::uint8_t> a_frame) {
    std::string error;
    std::optional<Message> message = DecodeMessage(a_frame, &error);
    if (!message) {
        LogMultiplayerError("frame from the server dropped: " + error);
        return;
    }
    Handle(*message);
}

void MultiplayerClient::Handle(const Message& a_message) {
    // A case that returns has dealt with its message. One that breaks found it unfit for the
    // current state, and it ends at the log line below without changing anything.
    switch (a_message.kind) {
        case MessageKind::Welcome:
            if (m_state != ConnectionState::Connecting) {
                break;
            }
            m_state = ConnectionState::Connected;
            Notify([](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnConnected(); });
            return;
        case MessageKind::Joined:
            if (!m_joining) {
                break;
            }
            m_joining = false;
            m_roomName = a_message.text;
            m_roomProperties = a_message.properties;
            // Must be set before the loop, which marks the local player by comparing numbers.
            m_localNumber = a_message.player;
            m_players.clear();
            for (const PlayerInfo& info : a_message.players) {
                m_players.push_back(
                    RoomPlayer{info.number, info.number == m_localNumber, info.properties});
            }
            // PlayerEntered finds its place by binary search, so the list has to be in ascending
            // order from the start.
            std::sort(m_players.begin(), m_players.end(),
                      [](const RoomPlayer& a, const RoomPlayer& b) { return a.number < b.number; });
            Notify([](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnJoinedRoom(); });
            return;
        case MessageKind::JoinFailed:
            if (!m_joining) {
                break;
            }
            m_joining = false;
            Notify([&](IMultiplayerCallbacks& a_callbacks) {
                a_callbacks.OnJoinRoomFailed(a_message.text);
            });
            return;
        case MessageKind::Left:
            return;  // the room was forgotten when leaving
        case MessageKind::PlayerEntered: {
            if (!InRoom() || FindPlayer(a_message.player)) {
                break;
            }
            RoomPlayer player{a_message.player, false, a_message.properties};
            // Keeps the order by number: with 1, 3 and 5 present, 4 goes in before 5.
            auto at = std::lower_bound(
                m_players.begin(), m_players.end(), player.number,
                [](const RoomPlayer& a_p, std::int32_t a_n) { return a_p.number < a_n; });
            m_players.insert(at, player);
            Notify(
                [&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnPlayerEntered(player); });
            return;
        }
        case MessageKind::PlayerLeft: {
            RoomPlayer* found = InRoom() ? FindPlayer(a_message.player) : nullptr;
            // The server cannot remove the local player this way; that happens only through
            // LeaveRoom or a closed connection.
            if (!found || found->isLocal) {
                break;
            }
            // Copied first, because erasing invalidates the pointer and the callbacks still need
            // the player.
            RoomPlayer player = *found;
            std::erase_if(m_players,
                          [&](const RoomPlayer& a_p) { return a_p.number == player.number; });
            Notify([&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnPlayerLeft(player); });
            return;
        }
        case MessageKind::PlayerProperties: {
            RoomPlayer* found = InRoom() ? FindPlayer(a_message.player) : nullptr;
            // The local player's properties were already set in SetLocalPlayerProperties, so a
            // message carrying that number is not applied.
            if (!found || found->isLocal) {
                break;
            }
            for (const Property& property : a_message.properties) {
                SetProperty(found->properties, property.name, property.value);
            }
            RoomPlayer player = *found;
            Notify([&](IMultiplayerCallbacks& a_callbacks) {
                a_callbacks.OnPlayerPropertiesChanged(player);
            });
            return;
        }
        case MessageKind::Event:
            if (!InRoom()) {
                break;
            }
            Notify([&](IMultiplayerCallbacks& a_callbacks) {
                a_callbacks.OnEvent(a_message.code, a_message.values.front(), a_message.player);
            });
            return;
        case MessageKind::Instantiate: {
            // The local player's objects were registered in Instantiate, so adding one again would
            // clash with its own id.
            if (!InRoom() || a_message.player == m_localNumber) {
                break;
            }
            std::shared_ptr<NetworkedObject> object =
                m_objects.Add(a_message.objectId, a_message.player, a_message.text);
            if (!object) {
                LogMultiplayerError("instantiation dropped: the object id is in use");
                return;
            }
            Notify([&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnInstantiated(object); });
            return;
        }
        case MessageKind::RemoteCall: {
            if (!InRoom()) {
                break;
            }
            std::shared_ptr<NetworkedObject> object = m_objects.Find(a_message.objectId);
            if (!object) {
                LogMultiplayerError("remote call dropped: unknown object");
                return;
            }
            // The same ownership rule as in RemoteCall, applied again on arrival to the sender
            // named in the message.
            if (object->Owner() != a_message.player) {
                LogMultiplayerError("remote call dropped: the sender does not own the object");
                return;
            }
            std::string error;
            if (!object->Dispatch(RemoteCallContext{a_message.player, a_message.objectId},
                                  a_message.text, a_message.values, &error)) {
                LogMultiplayerError("remote call dropped: " + error);
            }
            return;
        }
        case MessageKind::Pong:
            m_lastPong = a_message.nonce;
            return;
        case MessageKind::Refused:
            Notify(
                [&](IMultiplayerCallbacks& a_callbacks) { a_callbacks.OnRefused(a_message.text); });
            return;
        default:
            break;
    }
    LogMultiplayerError("unexpected message from the server dropped");
}

// Shared by leaving and by losing the connection; it notifies nobody, as each caller sends its own
// callback. Objects the application still holds survive, but RemoteCall refuses them once the
// registry is empty.
void MultiplayerClient::ForgetRoom() {
    m_joining = false;
    m_roomName.clear();
    m_roomProperties.clear();
    m_localNumber = 0;
    m_players.clear();
    m_objects.Clear();
    m_objectsMade = 0;
}

// The pointer is into m_players and holds only until that vector next changes.
RoomPlayer* MultiplayerClient::FindPlayer(std::int32_t a_number) {
    for (RoomPlayer& player : m_players) {
        if (player.number == a_number) {
            return &player;
        }
    }
    return nullptr;
}

}  // namespace platform::multiplayer
