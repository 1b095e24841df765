#pragma once
// The room relay over ENet: the room rules (RoomServer) behind an ENet host, one reliable
// ordered channel, one frame per packet. Single-threaded: Service() waits for traffic at
// most the given time, then handles a bounded number of events.
//
// Peers are bounded by the host's peer count, packets by ENet's size cap (a little above
// the protocol's frame limit, so an oversize frame reaches the room rules and is refused),
// idle or silent peers by ENet's timeouts. A dropped peer's later packets are ignored.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/multiplayer/RoomServer.h"
#include "platform/multiplayer/enet/EnetLibrary.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace platform::multiplayer {

inline constexpr std::uint16_t kDefaultRelayPort = 7791;

struct EnetRelayOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultRelayPort;  // 0: a free port
    std::size_t maxPeers = 64;
    RoomServerLimits limits{.maxClients = 64,
                            .maxRooms = 32,
                            .maxObjectsPerRoom = 64,
                            .maxMessagesPerWindow = 200,
                            .windowMilliseconds = 1000};
};

class EnetRelay : private IRoomTransport {
public:
    // `a_log` receives the relay's log lines.
    explicit EnetRelay(std::function<void(std::string_view)> a_log);
    ~EnetRelay() override;
    EnetRelay(const EnetRelay&) = delete;
    EnetRelay& operator=(const EnetRelay&) = delete;

    // Binds the host; false with the reason when it cannot.
    [[nodiscard]] bool Open(const EnetRelayOptions& a_options, std::string* a_error);
    // The port bound (the one taken when 0 was asked).
    std::uint16_t Port() const { return m_port; }
    // Waits at most `a_timeoutMilliseconds` for traffic and handles what came.
    void Service(std::uint32_t a_timeoutMilliseconds);
    // Disconnects every peer and closes the host.
    void Close();

private:
    void Handle(const _ENetEvent& a_event);
    void SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) override;
    void DropClient(ClientId a_client) override;
    void LogLine(std::string_view a_line) override;

    std::function<void(std::string_view)> m_log;
    EnetLibrary m_library;
    std::unique_ptr<RoomServer> m_server;
    _ENetHost* m_host = nullptr;
    std::uint16_t m_port = 0;
    std::map<ClientId, _ENetPeer*> m_peers;
    ClientId m_nextId = 1;
};

}  // namespace platform::multiplayer
