/*
 * Carries frames between ENet peers and the RoomServer. Open builds the host and then the room
 * rules on top of it, and Service pumps events through Handle, which turns connects, packets and
 * disconnects into Accept, Receive and Remove. The room rules answer through SendFrame and
 * DropClient, which may happen while Handle is still inside one of those calls. A client's id
 * lives both in m_peers and in the peer's data pointer, and a peer whose pointer is null is no
 * longer a client. Maintain frees slots held by unfinished connections.
 */
#include "platform/multiplayer/enet/EnetRelay.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace platform::multiplayer {

namespace {

constexpr int kMaxEventsPerService = 4096;
constexpr std::uint64_t kMaintenanceMilliseconds = 100;
// How long a peer may wait in ENet's handshake before it counts against its address's bound.
constexpr std::uint64_t kPendingGraceMilliseconds = 1000;

std::uint64_t NowMilliseconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Null data reads as 0, which lies below the first id given out (m_nextId starts at 1).
ClientId IdOf(const ENetPeer* a_peer) {
    return static_cast<ClientId>(reinterpret_cast<std::uintptr_t>(a_peer->data));
}

// The room rules' origin of a peer: its IPv4 address, never kNoOrigin.
std::uint64_t OriginOf(const ENetPeer* a_peer) {
    // Bit 32 lies above the 32-bit address, so even an address of 0 gives 4294967296.
    return (std::uint64_t{1} << 32) | a_peer->address.host;
}

// With 64 clients and 16 pending, the host gets 64 + 16 + 16 = 96 slots.
std::size_t PeerSlots(const RoomServerLimits& a_limits) {
    return a_limits.maxClients + a_limits.maxPendingClients + EnetRelay::kRefusalSlots;
}

}  // namespace

std::size_t EnetRelay::MaxClients(const RoomServerLimits& a_limits) {
    // ENet's ceiling is 4095, so 16 pending clients leave 4095 - 32 = 4063. The comparison below
    // keeps the unsigned subtraction from wrapping.
    const std::size_t others = a_limits.maxPendingClients + kRefusalSlots;
    return ENET_PROTOCOL_MAXIMUM_PEER_ID > others ? ENET_PROTOCOL_MAXIMUM_PEER_ID - others : 0;
}

EnetRelay::EnetRelay(std::function<void(std::string_view)> a_log) : m_log(std::move(a_log)) {}

EnetRelay::~EnetRelay() {
    Close();
}

bool EnetRelay::Open(const EnetRelayOptions& a_options, std::string* a_error) {
    auto fail = [&](std::string a_reason) {
        if (a_error) {
            *a_error = std::move(a_reason);
        }
        return false;
    };
    if (!m_library.Ready()) {
        return fail("ENet cannot be initialized");
    }
    if (m_host) {
        return fail("already open");
    }
    if (a_options.limits.maxClients == 0 ||
        a_options.limits.maxClients > MaxClients(a_options.limits)) {
        return fail("one relay takes 1 to " + std::to_string(MaxClients(a_options.limits)) +
                    " clients");
    }
    ENetAddress address;
    if (enet_address_set_host(&address, a_options.host.c_str()) != 0) {
        return fail("the host cannot be resolved");
    }
    address.port = a_options.port;
    m_host = enet_host_create(&address, PeerSlots(a_options.limits), 1, 0, 0);
    if (!m_host) {
        return fail("the address cannot be bound");
    }
    // Room for an oversize frame to arrive and be refused by the room rules.
    m_host->maximumPacketSize = 2 * WireLimits::kMaxFrameBytes;
    m_host->maximumWaitingData = 8 * WireLimits::kMaxFrameBytes;
    // With port 0 the system picks the port, so it is read back from the socket.
    ENetAddress bound;
    if (enet_socket_get_address(m_host->socket, &bound) != 0) {
        Close();
        return fail("the bound port cannot be read");
    }
    m_port = bound.port;
    m_maxPendingPerAddress = a_options.limits.maxPendingPerOrigin;
    m_handshakeMilliseconds = a_options.limits.handshakeMilliseconds;
    // The base is private, so the conversion has to happen here; make_unique could not do it.
    IRoomTransport& transport = *this;
    m_server = std::make_unique<RoomServer>(transport, a_options.limits);
    return true;
}

void EnetRelay::Service(std::uint32_t a_timeoutMilliseconds) {
    if (!m_host) {
        return;
    }
    ENetEvent event;
    // Only this first call waits; the later ones pass 0 and drain what is there. A negative
    // result, ENet's failure, ends the loop too.
    int got = enet_host_service(m_host, &event, a_timeoutMilliseconds);
    for (int i = 0; got > 0 && i < kMaxEventsPerService; ++i) {
        Handle(event);
        got = enet_host_service(m_host, &event, 0);
    }
    // When the count runs out, the event still holds one that ENet will not report again; losing a
    // receive would also leak its packet.
    if (got > 0) {
        Handle(event);  // taken already: the rest waits for the next call
    }
    const std::uint64_t now = NowMilliseconds();
    if (now - m_lastMaintained >= kMaintenanceMilliseconds) {
        m_lastMaintained = now;
        Maintain(now);
    }
    enet_host_flush(m_host);
}

void EnetRelay::Handle(const ENetEvent& a_event) {
    switch (a_event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            m_connecting.erase(a_event.peer);
            ClientId id = m_nextId++;
            // The data pointer and m_peers are set before Accept, because the room rules may call
            // SendFrame or DropClient for this id from inside it.
            a_event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            // ENet gives up on a peer whose reliable data stays unacknowledged, after 2 seconds at
            // the earliest and 8 at the latest.
            enet_peer_timeout(a_event.peer, 8, 2000, 8000);
            m_peers[id] = a_event.peer;
            // A refusal is sent and the peer dropped (DropClient) inside Accept.
            if (!m_server->Accept(id, NowMilliseconds(), OriginOf(a_event.peer)) &&
                m_peers.erase(id) != 0) {
                // The id was still in m_peers, so DropClient did not run. The peer is cut at once,
                // and ENet raises no disconnect event for it.
                a_event.peer->data = nullptr;
                enet_peer_disconnect_now(a_event.peer, 0);
            }
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            ClientId id = IdOf(a_event.peer);
            if (id != kNoClient) {
                m_server->Receive(id, {a_event.packet->data, a_event.packet->dataLength},
                                  NowMilliseconds());
            }
            enet_packet_destroy(a_event.packet);
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            ClientId id = IdOf(a_event.peer);
            a_event.peer->data = nullptr;
            m_closing.erase(a_event.peer);
            // After DropClient the id is gone, so the room rules are not told of a departure they
            // ordered.
            if (id != kNoClient) {
                m_peers.erase(id);
                m_server->Remove(id);
            }
            return;
        }
        case ENET_EVENT_TYPE_NONE:
            return;
    }
}

void EnetRelay::Maintain(std::uint64_t a_nowMilliseconds) {
    m_server->Expire(a_nowMilliseconds);

    // ENet's handshake: the slots of peers that asked to connect and never finished.
    std::map<enet_uint32, std::vector<std::pair<std::uint64_t, ENetPeer*>>> byAddress;
    std::size_t reset = 0;
    for (ENetPeer* peer = m_host->peers; peer < m_host->peers + m_host->peerCount; ++peer) {
        if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            m_connecting.erase(peer);
            continue;
        }
        auto [it, added] =
            m_connecting.try_emplace(peer, Watched{peer->connectID, a_nowMilliseconds});
        // ENet reuses peer slots: another connectID means a new connection in an old slot, and its
        // clock starts over.
        if (!added && it->second.connectId != peer->connectID) {
            it->second = Watched{peer->connectID, a_nowMilliseconds};
        }
        // A deadline of 0 turns this check off.
        if (m_handshakeMilliseconds != 0 &&
            a_nowMilliseconds - it->second.since >= m_handshakeMilliseconds) {
            m_connecting.erase(it);
            enet_peer_reset(peer);
            ++reset;
            continue;
        }
        // Honest peers finish ENet's handshake within a round trip; the bound is for those
        // still waiting after the grace.
        if (a_nowMilliseconds - it->second.since >= kPendingGraceMilliseconds) {
            byAddress[peer->address.host].emplace_back(it->second.since, peer);
        }
    }
    for (auto& [address, peers] : byAddress) {
        if (peers.size() <= m_maxPendingPerAddress) {
            continue;
        }
        // The oldest ones keep their slots; the newest ones go.
        std::stable_sort(peers.begin(), peers.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // With a bound of 4 and six waiting peers, indexes 4 and 5 are reset.
        for (std::size_t i = m_maxPendingPerAddress; i < peers.size(); ++i) {
            m_connecting.erase(peers[i].second);
            enet_peer_reset(peers[i].second);
            ++reset;
        }
    }

    // Refused peers that do not take their disconnection.
    for (auto it = m_closing.begin(); it != m_closing.end();) {
        // A peer dropped during Expire above can be stamped after a_nowMilliseconds was read.
        // Without the >= test below, 1000 - 1001 would wrap to a huge unsigned age and reset it
        // before its refusal went out.
        ENetPeer* peer = it->first;
        if (peer->state == ENET_PEER_STATE_DISCONNECTED ||
            peer->connectID != it->second.connectId) {
            it = m_closing.erase(it);
        } else if (a_nowMilliseconds >= it->second.since &&
                   a_nowMilliseconds - it->second.since >= kClosingMilliseconds) {
            enet_peer_reset(peer);
            ++reset;
            it = m_closing.erase(it);
        } else {
            ++it;
        }
    }
    if (reset != 0) {
        LogLine("reset " + std::to_string(reset) + " unfinished connections");
    }
}

void EnetRelay::Close() {
    if (!m_host) {
        return;
    }
    for (auto& [id, peer] : m_peers) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, 0);
    }
    // With m_peers empty, a call from the room rules while they are torn down finds no peer.
    m_peers.clear();
    m_connecting.clear();
    m_closing.clear();
    m_server.reset();
    enet_host_flush(m_host);
    enet_host_destroy(m_host);
    m_host = nullptr;
}

void EnetRelay::SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) {
    auto it = m_peers.find(a_client);
    if (it == m_peers.end()) {
        return;
    }
    ENetPacket* packet =
        enet_packet_create(a_frame.data(), a_frame.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; on failure it stays ours to destroy.
    if (packet && enet_peer_send(it->second, 0, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void EnetRelay::DropClient(ClientId a_client) {
    auto it = m_peers.find(a_client);
    if (it == m_peers.end()) {
        return;
    }
    // What was sent to it (the refusal) goes out first; its later packets are ignored.
    ENetPeer* peer = it->second;
    peer->data = nullptr;
    enet_peer_disconnect_later(peer, 0);
    m_closing[peer] = Watched{peer->connectID, NowMilliseconds()};
    m_peers.erase(it);
}

void EnetRelay::LogLine(std::string_view a_line) {
    if (m_log) {
        m_log(a_line);
    }
}

}  // namespace platform::multiplayer
