#pragma once
// The room relay over ENet: the room rules (RoomServer) behind an ENet host, one reliable
// ordered channel, one frame per packet. Single-threaded: Service() waits for traffic at
// most the given time, then handles a bounded number of events.
//
// The host has a few more peer slots than the room rules take clients and pending clients
// (kRefusalSlots), so a peer over a limit still gets in far enough to be told why ("server
// full") and disconnected. Connections are bounded in time and per address before the room
// rules see them, too: one that never finishes ENet's own handshake is reset after the
// handshake deadline, and those of one address beyond the room rules' pending bound are
// reset once they have waited a second; a refused peer that does not take its disconnection is reset after
// kClosingMilliseconds. Packets are bounded by ENet's size cap (a little above the
// protocol's frame limit, so an oversize frame reaches the room rules and is refused),
// idle or silent peers by ENet's timeouts. A dropped peer's later packets are ignored.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/multiplayer/RoomServer.h"
#include "platform/multiplayer/enet/EnetLibrary.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace platform::multiplayer {

struct EnetRelayOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultRelayPort;  // 0: a free port
    RoomServerLimits limits = RelayLimits();
};

class EnetRelay : private IRoomTransport {
public:
    // Peer slots beyond the clients and pending clients of the room rules.
    static constexpr std::size_t kRefusalSlots = 16;
    // How long a refused peer may take to acknowledge its disconnection.
    static constexpr std::uint64_t kClosingMilliseconds = 1000;
    // The most clients one relay takes (ENet's peer limit, less the other slots).
    static std::size_t MaxClients(const RoomServerLimits& a_limits);

    // `a_log` receives the relay's log lines.
    explicit EnetRelay(std::function<void(std::string_view)> a_log);
    ~EnetRelay() override;
    EnetRelay(const EnetRelay&) = delete;
    EnetRelay& operator=(const EnetRelay&) = delete;

    // Binds the host; false with the reason when it cannot (or the limits need more peers
    // than one ENet host has).
    [[nodiscard]] bool Open(const EnetRelayOptions& a_options, std::string* a_error);
    // The port bound (the one taken when 0 was asked).
    std::uint16_t Port() const { return m_port; }
    // Waits at most `a_timeoutMilliseconds` for traffic and handles what came; every tenth
    // of a second it also applies the handshake deadlines.
    void Service(std::uint32_t a_timeoutMilliseconds);
    // Disconnects every peer and closes the host.
    void Close();

private:
    // A peer slot being watched, as of the connection it held when first seen.
    struct Watched {
        std::uint32_t connectId = 0;
        std::uint64_t since = 0;
    };

    void Handle(const _ENetEvent& a_event);
    // The handshake deadlines and bounds below the room rules (see above).
    void Maintain(std::uint64_t a_nowMilliseconds);
    void SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) override;
    void DropClient(ClientId a_client) override;
    void LogLine(std::string_view a_line) override;

    std::function<void(std::string_view)> m_log;
    EnetLibrary m_library;
    std::unique_ptr<RoomServer> m_server;
    _ENetHost* m_host = nullptr;
    std::uint16_t m_port = 0;
    std::size_t m_maxPendingPerAddress = 0;
    std::uint64_t m_handshakeMilliseconds = 0;
    std::map<ClientId, _ENetPeer*> m_peers;
    std::map<_ENetPeer*, Watched> m_connecting;  // inside ENet's handshake
    std::map<_ENetPeer*, Watched> m_closing;     // refused, disconnecting
    std::uint64_t m_lastMaintained = 0;
    ClientId m_nextId = 1;
};

}  // namespace platform::multiplayer
