#pragma once
// The multiplayer service in one process: clients and a server joined by queues, every
// message going through the real codec and the same room rules as the relay (RoomServer).
// Nothing moves until Pump(): one pump hands the server what the clients sent, then gives
// each client what is due to it and services it (its callbacks run there).
//
// Test knobs, per client: hold and release its inbox, a latency in pumps, the next event
// delivered twice, a dropped connection, and raw frames sent in its name.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/multiplayer/MultiplayerClient.h"
#include "platform/multiplayer/RoomServer.h"

namespace platform::multiplayer {

class LoopbackHub;

class LoopbackClient final : public MultiplayerClient {
public:
    LoopbackClient(std::weak_ptr<LoopbackHub> a_hub, ClientId a_id);
    ~LoopbackClient() override;

    ClientId Id() const { return m_id; }

protected:
    bool OpenTransport() override;
    void CloseTransport() override;
    void SendFrame(std::vector<std::uint8_t> a_frame) override;
    void PollTransport() override;

private:
    friend class LoopbackHub;

    std::weak_ptr<LoopbackHub> m_hub;
    ClientId m_id;
    // What the hub delivered and this client has not handled yet; a null entry closes.
    std::deque<std::optional<std::vector<std::uint8_t>>> m_arrived;
};

class LoopbackHub : public std::enable_shared_from_this<LoopbackHub>, private IRoomTransport {
public:
    // A hub whose server keeps the given limits (no message-rate limit unless set).
    static std::shared_ptr<LoopbackHub> Create(RoomServerLimits a_limits = {});
    ~LoopbackHub() override;

    std::shared_ptr<LoopbackClient> CreateClient();

    // One step: the server takes every frame sent so far, then every client gets what is
    // due and not held, and is serviced.
    void Pump();
    // Pumps until the condition holds, at most `a_maxPumps` times; whether it held.
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps);
    std::uint64_t PumpCount() const { return m_pumps; }

    // Keeps a client's inbox until released (frames keep their order).
    void Hold(const LoopbackClient& a_client);
    void Release(const LoopbackClient& a_client);
    // Frames sent to a client from now on arrive this many pumps later (0: the same pump).
    void SetLatency(const LoopbackClient& a_client, int a_pumps);
    // The next event sent to the client is delivered twice.
    void DuplicateNextEvent(const LoopbackClient& a_client);
    // The client's connection breaks: the server forgets it, and the client hears of it
    // at once, whatever is still in its inbox.
    void DropClient(LoopbackClient& a_client);
    // A frame as given, as if the client had sent it (forged or malformed messages).
    void SendRaw(const LoopbackClient& a_client, std::vector<std::uint8_t> a_frame);

    const RoomServer& Server() const { return m_server; }
    // The server's log lines so far.
    const std::vector<std::string>& LogLines() const { return m_log; }

private:
    friend class LoopbackClient;
    struct Inbox {
        std::weak_ptr<LoopbackClient> client;
        std::deque<std::pair<std::uint64_t, std::optional<std::vector<std::uint8_t>>>> frames;
        bool held = false;
        int latency = 0;
        bool duplicateEvent = false;
        bool connected = false;
    };

    explicit LoopbackHub(RoomServerLimits a_limits);

    void Open(ClientId a_client);
    void Close(ClientId a_client);
    void FromClient(ClientId a_client, std::vector<std::uint8_t> a_frame);
    void Queue(Inbox& a_inbox, std::optional<std::vector<std::uint8_t>> a_frame);

    void SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) override;
    void DropClient(ClientId a_client) override;
    void LogLine(std::string_view a_line) override;

    RoomServer m_server;
    std::map<ClientId, Inbox> m_inboxes;
    std::deque<std::pair<ClientId, std::vector<std::uint8_t>>> m_toServer;
    std::vector<std::string> m_log;
    ClientId m_nextId = 1;
    std::uint64_t m_pumps = 0;
};

}  // namespace platform::multiplayer
