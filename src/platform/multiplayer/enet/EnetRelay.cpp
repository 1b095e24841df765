#include "platform/multiplayer/enet/EnetRelay.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdint>

namespace platform::multiplayer {

namespace {

constexpr int kMaxEventsPerService = 4096;

std::uint64_t NowMilliseconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

ClientId IdOf(const ENetPeer* a_peer) {
    return static_cast<ClientId>(reinterpret_cast<std::uintptr_t>(a_peer->data));
}

}  // namespace

EnetRelay::EnetRelay(std::function<void(std::string_view)> a_log) : m_log(std::move(a_log)) {}

EnetRelay::~EnetRelay() {
    Close();
}

bool EnetRelay::Open(const EnetRelayOptions& a_options, std::string* a_error) {
    auto fail = [&](const char* a_reason) {
        if (a_error) {
            *a_error = a_reason;
        }
        return false;
    };
    if (!m_library.Ready()) {
        return fail("ENet cannot be initialized");
    }
    if (m_host) {
        return fail("already open");
    }
    ENetAddress address;
    if (enet_address_set_host(&address, a_options.host.c_str()) != 0) {
        return fail("the host cannot be resolved");
    }
    address.port = a_options.port;
    m_host = enet_host_create(&address, a_options.maxPeers, 1, 0, 0);
    if (!m_host) {
        return fail("the address cannot be bound");
    }
    // Room for an oversize frame to arrive and be refused by the room rules.
    m_host->maximumPacketSize = 2 * WireLimits::kMaxFrameBytes;
    m_host->maximumWaitingData = 8 * WireLimits::kMaxFrameBytes;
    ENetAddress bound;
    if (enet_socket_get_address(m_host->socket, &bound) != 0) {
        Close();
        return fail("the bound port cannot be read");
    }
    m_port = bound.port;
    IRoomTransport& transport = *this;
    m_server = std::make_unique<RoomServer>(transport, a_options.limits);
    return true;
}

void EnetRelay::Service(std::uint32_t a_timeoutMilliseconds) {
    if (!m_host) {
        return;
    }
    ENetEvent event;
    if (enet_host_service(m_host, &event, a_timeoutMilliseconds) <= 0) {
        return;
    }
    Handle(event);
    for (int i = 1; i < kMaxEventsPerService && enet_host_service(m_host, &event, 0) > 0; ++i) {
        Handle(event);
    }
    enet_host_flush(m_host);
}

void EnetRelay::Handle(const ENetEvent& a_event) {
    switch (a_event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            ClientId id = m_nextId++;
            if (!m_server->Accept(id)) {
                a_event.peer->data = nullptr;
                enet_peer_disconnect_now(a_event.peer, 0);
                return;
            }
            a_event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            enet_peer_timeout(a_event.peer, 8, 2000, 8000);
            m_peers[id] = a_event.peer;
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

void EnetRelay::Close() {
    if (!m_host) {
        return;
    }
    for (auto& [id, peer] : m_peers) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, 0);
    }
    m_peers.clear();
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
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    m_peers.erase(it);
}

void EnetRelay::LogLine(std::string_view a_line) {
    if (m_log) {
        m_log(a_line);
    }
}

}  // namespace platform::multiplayer
