#pragma once
// The client side of the protocol over any transport: the state of the connection and the
// room, the networked objects, and the callbacks. A transport derives from it, carries the
// frames and reports when the connection opens, closes and a frame arrives.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/multiplayer/IMultiplayerClient.h"

namespace platform::multiplayer {

class MultiplayerClient : public IMultiplayerClient {
public:
    MultiplayerClient() = default;
    MultiplayerClient(const MultiplayerClient&) = delete;
    MultiplayerClient& operator=(const MultiplayerClient&) = delete;

    void AddCallbacks(IMultiplayerCallbacks* a_callbacks) override;
    void RemoveCallbacks(IMultiplayerCallbacks* a_callbacks) override;

    bool Connect(const std::string& a_gameVersion) override;
    void Disconnect() override;
    ConnectionState State() const override { return m_state; }
    void Service() override;

    bool JoinRandomOrCreateRoom(const RoomOptions& a_options) override;
    bool LeaveRoom() override;
    bool InRoom() const override { return m_localNumber != 0; }
    const std::string& RoomName() const override { return m_roomName; }
    const Properties& RoomProperties() const override { return m_roomProperties; }
    std::optional<RoomPlayer> LocalPlayer() const override;
    std::vector<RoomPlayer> PlayersInRoom() const override;

    bool SetLocalPlayerProperties(const Properties& a_properties) override;
    bool RaiseEvent(std::uint8_t a_code, const Value& a_content) override;
    std::shared_ptr<NetworkedObject> Instantiate(const std::string& a_path) override;
    bool RemoteCall(const NetworkedObject& a_object, const std::string& a_method,
                    std::vector<Value> a_arguments) override;
    const NetworkedObjectRegistry& Objects() const override { return m_objects; }

    // Sends a ping; the answer's nonce is LastPong().
    bool Ping(std::int32_t a_nonce);
    std::int32_t LastPong() const { return m_lastPong; }

protected:
    // Begins opening the connection; false when it cannot start. The transport then calls
    // TransportOpened or TransportClosed.
    virtual bool OpenTransport() = 0;
    // Closes the connection; the transport calls TransportClosed afterwards or at once.
    virtual void CloseTransport() = 0;
    // Sends one frame, reliably and after the ones before.
    virtual void SendFrame(std::vector<std::uint8_t> a_frame) = 0;
    // Moves what arrived into the client (QueueFrame, TransportOpened, TransportClosed).
    virtual void PollTransport() = 0;

    void TransportOpened();
    void TransportClosed(std::string_view a_reason);
    // Handles a frame that arrived.
    void ReceiveFrame(std::span<const std::uint8_t> a_frame);
    // Encodes and sends; false (and logged) when the message breaks a limit.
    bool SendToServer(const Message& a_message);
    // Sends bytes as they are (forged frames in tests).
    void SendRawFrame(std::vector<std::uint8_t> a_frame) { SendFrame(std::move(a_frame)); }

private:
    void Handle(const Message& a_message);
    void ForgetRoom();
    RoomPlayer* FindPlayer(std::int32_t a_number);
    template <class Call>
    void Notify(const Call& a_call);

    std::vector<IMultiplayerCallbacks*> m_callbacks;
    ConnectionState m_state = ConnectionState::Disconnected;
    std::string m_gameVersion;
    bool m_joining = false;
    std::string m_roomName;
    Properties m_roomProperties;
    std::int32_t m_localNumber = 0;
    std::vector<RoomPlayer> m_players;  // by number
    NetworkedObjectRegistry m_objects;
    std::int32_t m_objectsMade = 0;
    std::int32_t m_lastPong = 0;
};

}  // namespace platform::multiplayer
