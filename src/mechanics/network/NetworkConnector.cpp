/*
 * Turns the multiplayer client's callbacks into values of four signalizing properties, and local
 * requests into custom events sent through raise. Update pumps the client; events then arrive in
 * OnEvent, which feeds either the two player sets of the start handshake or the table of
 * registered signals. The constructor builds the properties before it calls SetClient, because
 * SetClient writes them through resetRoom. Signals are held as plain pointers, so one has to be
 * unregistered before it is destroyed, and a change of client leaves that table as it is.
 */
#include "mechanics/network/NetworkConnector.h"

#include <string>
#include <utility>

#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkSignal.h"
#include "mechanics/network/NetworkSignalParamter.h"
#include "mechanics/network/WireKeys.h"

namespace kel::network {

using platform::multiplayer::ConnectionState;
using platform::multiplayer::RoomOptions;
using platform::multiplayer::RoomPlayer;
using platform::multiplayer::TableEntry;
using platform::multiplayer::Value;
using platform::multiplayer::ValueKind;
using structure::Key;

namespace {

constexpr const char* k_tag = "NetworkConnector";

// The entries of a network signal's table.
constexpr std::int32_t k_senderEntry = 0;
constexpr std::int32_t k_signalEntry = 1;
// Holds the null key for a signal without data; entry 3 is then left out.
constexpr std::int32_t k_dataTypeEntry = 2;
constexpr std::int32_t k_dataEntry = 3;

// The key under an entry of a table, or none (logged) when it is missing or no key.
const platform::multiplayer::WireKey* KeyEntry(const Value& a_table, std::int32_t a_entry) {
    const Value* value = a_table.Find(a_entry);
    if (value == nullptr || value->Kind() != ValueKind::Key) {
        debug::Logger::Error(k_tag, "Network signal event without a key in entry " +
                                        std::to_string(a_entry) + "; dropped");
        return nullptr;
    }
    // Points into the received table, so the result must not be used after that table is gone.
    return &value->AsKey();
}

}  // namespace

// The properties are built even without a client, so state can be read and slots connected before
// SetClient.
NetworkConnector::NetworkConnector() : NetworkConnector(nullptr) {}

NetworkConnector::NetworkConnector(
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client)
    : m_kObject(basic::KObject::Make<DefaultKObject>()) {
    const auto& connection = Keys::Connection();
    const auto& room = Keys::Room();
    const auto& game = Keys::Game();
    m_connectionState = std::make_shared<basic::SignalizingProperty<Key>>(
        connection.ConnectionState, connection.Idle, m_kObject.get());
    m_roomState = std::make_shared<basic::SignalizingProperty<Key>>(room.RoomState, room.NotInRoom,
                                                                    m_kObject.get());
    m_playerCnt =
        std::make_shared<basic::SignalizingProperty<int>>(room.PlayerCount, 0, m_kObject.get());
    m_gameState = std::make_shared<basic::SignalizingProperty<Key>>(game.GameState, game.Idle,
                                                                    m_kObject.get());
    m_kObject->AddProperty(m_connectionState);
    m_kObject->AddProperty(m_roomState);
    m_kObject->AddProperty(m_playerCnt);
    m_kObject->AddProperty(m_gameState);
    SetClient(std::move(a_client));
}

NetworkConnector::~NetworkConnector() {
    // The client is shared and may outlive the connector, so it must not keep a pointer to this
    // object.
    if (m_client != nullptr) {
        m_client->RemoveCallbacks(this);
    }
}

void NetworkConnector::SetClient(
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client) {
    // The old client is left before the swap; afterwards there would be no pointer to withdraw
    // from it, and it would go on calling this object.
    if (m_client != nullptr) {
        m_client->RemoveCallbacks(this);
    }
    m_client = std::move(a_client);
    resetRoom();
    if (m_client == nullptr) {
        return;
    }
    m_client->AddCallbacks(this);
    // A client handed over connected, or already in a room, gave its callbacks before this object
    // listened, so the properties are brought up to its present state here.
    if (m_client->State() == ConnectionState::Connected) {
        m_connectionState->SetValue(Keys::Connection().Connected);
        if (m_client->InRoom()) {
            m_roomState->SetValue(Keys::Room().Joined);
            updatePlayerCount();
        }
    }
}

std::optional<RoomPlayer> NetworkConnector::LocalPlayer() const {
    return m_client != nullptr ? m_client->LocalPlayer() : std::nullopt;
}

std::vector<RoomPlayer> NetworkConnector::PlayersInRoom() const {
    return m_client != nullptr ? m_client->PlayersInRoom() : std::vector<RoomPlayer>{};
}

void NetworkConnector::Connect() {
    if (m_client == nullptr) {
        debug::Logger::Error(k_tag, "NetworkConnector has no client to connect with");
        return;
    }
    if (m_client->State() != ConnectionState::Disconnected) {
        return;
    }
    // True means only that connecting began; ConnectionState changes when OnConnected arrives.
    if (!m_client->Connect(k_gameVersion)) {
        debug::Logger::Error(k_tag, "NetworkConnector cannot start connecting");
    }
}

void NetworkConnector::Disconnect() {
    if (m_client != nullptr && m_client->State() != ConnectionState::Disconnected) {
        m_client->Disconnect();
    }
}

void NetworkConnector::Join() {
    if (m_client == nullptr) {
        debug::Logger::Error(k_tag, "NetworkConnector has no client to join with");
        return;
    }
    RoomOptions options;
    platform::multiplayer::SetProperty(options.customRoomProperties, k_mapProperty,
                                       Value::Text(k_mapName));
    options.maxPlayers = k_maxPlayers;
    // Success sets nothing here: RoomState changes in OnJoinedRoom or OnJoinRoomFailed.
    if (!m_client->JoinRandomOrCreateRoom(options)) {
        debug::Logger::Warning(k_tag,
                               "NetworkConnector cannot join: not connected, or in a room "
                               "already");
    }
}

void NetworkConnector::StartGameRequestEvent() {
    // The content is a filler, as OnEvent counts the sender and reads no content for this code.
    // The own player is not counted here either, but when the event comes back.
    raise(CustomEventCodes::StartGameRequest, Value::Int(0));
}

void NetworkConnector::GameReadyEvent() {
    raise(CustomEventCodes::GameReady, Value::Int(0));
}

void NetworkConnector::RegisterSignal(NetworkSignal& a_signal) {
    // The sender's inner table is created on first use. No ownership is taken.
    m_networkSignals[a_signal.SenderId()][a_signal.SignalId()] = &a_signal;
}

void NetworkConnector::UnregisterSignal(const NetworkSignal& a_signal) {
    const auto sender = m_networkSignals.find(a_signal.SenderId());
    if (sender == m_networkSignals.end()) {
        return;
    }
    const auto entry = sender->second.find(a_signal.SignalId());
    // A signal that was replaced must not take out its successor: after A and then B register
    // under the same ids, unregistering A leaves B in place.
    if (entry == sender->second.end() || entry->second != &a_signal) {
        return;
    }
    sender->second.erase(entry);
    // Senders that come and go leave no empty tables behind.
    if (sender->second.empty()) {
        m_networkSignals.erase(sender);
    }
}

NetworkSignal* NetworkConnector::FindSignal(const Key& a_senderId, const Key& a_signalId) const {
    const auto sender = m_networkSignals.find(a_senderId);
    if (sender == m_networkSignals.end()) {
        return nullptr;
    }
    const auto entry = sender->second.find(a_signalId);
    return entry != sender->second.end() ? entry->second : nullptr;
}

bool NetworkConnector::EmitNetworkSignal(const NetworkSignal& a_signal,
                                         const NetworkSignalParamter& a_parameter) {
    std::vector<TableEntry> entries;
    entries.push_back({k_senderEntry, Value::Key(ToWireKey(a_signal.SenderId()))});
    entries.push_back({k_signalEntry, Value::Key(ToWireKey(a_signal.SignalId()))});
    const bool hasData = a_parameter.Data().has_value();
    // A signal without data sends three entries and one with data sends four. The receiver tells
    // them apart by the null key in this entry, not by the missing fourth.
    entries.push_back(
        {k_dataTypeEntry, Value::Key(ToWireKey(hasData ? a_parameter.DataType() : Key::Null()))});
    if (hasData) {
        entries.push_back({k_dataEntry, Value::Bytes(*a_parameter.Data())});
    }
    return raise(CustomEventCodes::NetworkSignal, Value::Table(std::move(entries)));
}

void NetworkConnector::Update() {
    if (m_client != nullptr) {
        m_client->Service();
    }
}

void NetworkConnector::OnConnected() {
    m_connectionState->SetValue(Keys::Connection().Connected);
}

void NetworkConnector::OnDisconnected(std::string_view a_reason) {
    debug::Logger::Log(k_tag, "Disconnected: " + std::string(a_reason));
    // The room is reset first, so whoever reacts to Disconnected already reads NotInRoom and a
    // count of 0.
    resetRoom();
    m_connectionState->SetValue(Keys::Connection().Disconnected);
}

void NetworkConnector::OnJoinedRoom() {
    // Clears what an earlier room left. The count is updated after Joined is set, so a slot that
    // reacts to RoomState still reads a PlayerCount of 0.
    resetRoom();
    m_roomState->SetValue(Keys::Room().Joined);
    updatePlayerCount();
}

void NetworkConnector::OnJoinRoomFailed(std::string_view a_reason) {
    debug::Logger::Error(k_tag, "Joining a room failed: " + std::string(a_reason));
    m_roomState->SetValue(Keys::Room().JoinFailed);
}

void NetworkConnector::OnLeftRoom() {
    resetRoom();
}

void NetworkConnector::OnPlayerEntered(const RoomPlayer& /*a_player*/) {
    // The newcomer joined with empty counters and saw none of the requests made before: every
    // device of the room starts the handshake afresh, so all count the same requests.
    m_readyPlayers.clear();
    m_gameReadyPlayers.clear();
    m_gameState->SetValue(Keys::Game().Idle);
    updatePlayerCount();
}

void NetworkConnector::OnPlayerLeft(const RoomPlayer& /*a_player*/) {
    // Whoever comes next meets a handshake that starts afresh.
    m_readyPlayers.clear();
    m_gameReadyPlayers.clear();
    updatePlayerCount();
}

void NetworkConnector::OnEvent(std::uint8_t a_code, const Value& a_content, std::int32_t a_sender) {
    // The enum has a fixed underlying type, so casting any byte to it is valid; codes without a
    // case end in default and are ignored.
    switch (static_cast<CustomEventCodes>(a_code)) {
        case CustomEventCodes::StartGameRequest:
            countReady(m_readyPlayers, a_sender, Keys::Game().StartGame);
            break;
        case CustomEventCodes::GameReady:
            countReady(m_gameReadyPlayers, a_sender, Keys::Game().GameReady);
            break;
        case CustomEventCodes::NetworkSignal:
            receiveNetworkSignal(a_content);
            break;
        default:
            break;
    }
}

void NetworkConnector::resetRoom() {
    // The sets are emptied before GameState is written, so a slot that reads the ready counts
    // finds 0. ConnectionState is left alone, since leaving a room does not end the connection.
    m_readyPlayers.clear();
    m_gameReadyPlayers.clear();
    m_gameState->SetValue(Keys::Game().Idle);
    m_roomState->SetValue(Keys::Room().NotInRoom);
    m_playerCnt->SetValue(0);
}

void NetworkConnector::updatePlayerCount() {
    // The whole list is counted anew instead of adding or subtracting one per callback, so the
    // number cannot drift from the client's.
    const auto players = PlayersInRoom();
    m_playerCnt->SetValue(static_cast<int>(players.size()));
}

void NetworkConnector::countReady(std::set<std::int32_t>& a_players, std::int32_t a_sender,
                                  const Key& a_completeState) {
    // The set absorbs a repeated request. With two players in the room, the first request gives 1
    // against a PlayerCount of 2 and sets WaitForOtherPlayers; the other player's gives 2 against
    // 2 and sets the complete state.
    a_players.insert(a_sender);
    const bool complete = static_cast<int>(a_players.size()) == PlayerCount();
    m_gameState->SetValue(complete ? a_completeState : Keys::Game().WaitForOtherPlayers);
}

void NetworkConnector::receiveNetworkSignal(const Value& a_content) {
    if (a_content.Kind() != ValueKind::Table) {
        debug::Logger::Error(k_tag, "Network signal event without a table; dropped");
        return;
    }
    // All three entries are read before the check below, so each bad one gets its own log line.
    const auto* senderId = KeyEntry(a_content, k_senderEntry);
    const auto* signalId = KeyEntry(a_content, k_signalEntry);
    const auto* dataType = KeyEntry(a_content, k_dataTypeEntry);
    if (senderId == nullptr || signalId == nullptr || dataType == nullptr) {
        return;
    }
    NetworkSignal* signal = FindSignal(FromWireKey(*senderId), FromWireKey(*signalId));
    // A signal not registered on this device is dropped without a log line.
    if (signal == nullptr) {
        return;
    }
    const Key type = FromWireKey(*dataType);
    // The null type alone decides that there is no data; entry 3 is not looked at, even if it was
    // sent.
    if (type == Key::Null()) {
        signal->Emit(std::make_shared<const NetworkSignalParamter>(signal->Parent()));
        return;
    }
    const Value* data = a_content.Find(k_dataEntry);
    if (data == nullptr || data->Kind() != ValueKind::Bytes) {
        debug::Logger::Error(k_tag, "Network signal " + signal->SignalId().FullPath() +
                                        " carries data of type " + type.FullPath() +
                                        " that are no bytes; dropped");
        return;
    }
    // The parent is that of the signal registered here, because the sender's object does not
    // travel with the event.
    signal->Emit(
        std::make_shared<const NetworkSignalParamter>(signal->Parent(), type, data->AsBytes()));
}

bool NetworkConnector::raise(CustomEventCodes a_code, const Value& a_content) {
    // The client is tested first, so a missing one fails like a refused event. EmitNetworkSignal
    // passes the result on; the two handshake events drop it, as the failure is logged here.
    if (m_client == nullptr ||
        !m_client->RaiseEvent(static_cast<std::uint8_t>(a_code), a_content)) {
        debug::Logger::Error(k_tag, "NetworkConnector cannot send event " +
                                        std::to_string(static_cast<int>(a_code)) +
                                        ": no room, or over the service's limits");
        return false;
    }
    return true;
}

}  // namespace kel::network
