#pragma once
// The client side of the protocol over any transport: the state of the connection and the
// room, the networked objects, and the callbacks. A transport derives from it, carries the
// frames and reports when the connection opens, closes and a frame arrives.
//
// It can keep its own sending within a message rate (LimitSendRate): frames beyond the
// bucket wait, in the order sent, and go out from Service() as it refills, so a burst of
// calls is slowed down instead of refused by the server.

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/multiplayer/IMultiplayerClient.h"
#include "platform/multiplayer/TokenBucket.h"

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

    // Sends at most `a_burst` frames at once and `a_perSecond` a second on average, by the
    // clock (milliseconds; the steady clock when none is given), from now on; the bucket
    // starts full, and again at every connection; frames still waiting when the connection
    // closes are dropped. 0 a second: no limit, the default.
    void LimitSendRate(std::uint32_t a_perSecond, std::uint32_t a_burst,
                       std::function<std::uint64_t()> a_clockMilliseconds = {});
    // Frames waiting for the send rate.
    std::size_t WaitingFrames() const { return m_waiting.size(); }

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
    // Sends bytes as they are, past the send rate (forged frames in tests).
    void SendRawFrame(std::vector<std::uint8_t> a_frame) { SendFrame(std::move(a_frame)); }

private:
    // Sends the frame now, or after the waiting ones when the send rate says so.
    void Transmit(std::vector<std::uint8_t> a_frame);
    // Sends the waiting frames the send rate allows.
    void SendWaiting();
    std::uint64_t SendClock() const;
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
    std::uint32_t m_sendRate = 0;
    std::uint32_t m_sendBurst = 0;
    std::function<std::uint64_t()> m_sendClock;
    TokenBucket m_sendBucket;
    std::deque<std::vector<std::uint8_t>> m_waiting;
};

}  // namespace platform::multiplayer
