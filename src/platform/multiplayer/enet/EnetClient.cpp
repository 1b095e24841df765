/*
 * Runs a client's connection to the relay over ENet, one reliable channel to one peer.
 * OpenTransport() only starts the attempt; m_open turns true when PollTransport() sees the connect
 * event, and SendFrame() drops frames until then. PollTransport() passes ENet's events on as
 * TransportOpened(), ReceiveFrame() and TransportClosed(). While it runs, m_polling makes
 * CloseTransport() leave the host alive, and the poll destroys it after its loop.
 */
#include "platform/multiplayer/enet/EnetClient.h"

#include <enet/enet.h>

#include "platform/Log.h"
#include "platform/multiplayer/RoomServer.h"
#include "platform/multiplayer/enet/EnetLibrary.h"

namespace platform::multiplayer {

namespace {

// At most this many events are taken in one Service(), so a flooding server cannot hold
// the caller.
constexpr int kMaxEventsPerService = 1024;

// Created on first use and never deleted, so a client destroyed late in the process's exit still
// finds the object alive.
EnetLibrary& Library() {
    static EnetLibrary* library = new EnetLibrary();  // for the process
    return *library;
}

}  // namespace

EnetClient::EnetClient(std::string a_host, std::uint16_t a_port)
    : m_hostName(std::move(a_host)), m_port(a_port) {
    LimitSendRate(kSendRate, kSendBurst);
}

// Multiplying both sides keeps the three-quarters test in whole numbers, with no rounding from a
// division.
static_assert(EnetClient::kSendRate * 4 <= RelayLimits().messagesPerSecond * 3 &&
                  EnetClient::kSendBurst * 4 <= RelayLimits().messageBurst * 3,
              "three quarters of the relay's rate and burst");

EnetClient::~EnetClient() {
    if (m_peer) {
        enet_peer_disconnect_now(m_peer, 0);
        m_peer = nullptr;
    }
    DestroyHost();
}

bool EnetClient::OpenTransport() {
    if (!Library().Ready()) {
        LogError("Multiplayer: ENet cannot be initialized");
        return false;
    }
    DestroyHost();
    ENetAddress address;
    if (enet_address_set_host(&address, m_hostName.c_str()) != 0) {
        LogError("Multiplayer: the relay's host cannot be resolved");
        return false;
    }
    address.port = m_port;
    m_host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!m_host) {
        LogError("Multiplayer: no ENet host");
        return false;
    }
    m_host->maximumPacketSize = WireLimits::kMaxFrameBytes;
    m_peer = enet_host_connect(m_host, &address, 1, 0);
    if (!m_peer) {
        DestroyHost();
        LogError("Multiplayer: cannot start connecting to the relay");
        return false;
    }
    // The last two arguments are milliseconds: a relay that stops answering is given up after 8
    // seconds at the latest.
    enet_peer_timeout(m_peer, 8, 2000, 8000);
    m_open = false;
    return true;
}

void EnetClient::CloseTransport() {
    if (m_peer) {
        // enet_peer_disconnect_now() raises no local event, so the peer is cleared here and the
        // closing reported below.
        enet_peer_disconnect_now(m_peer, 0);
        m_peer = nullptr;
    }
    if (!m_polling) {
        DestroyHost();
    }
    m_open = false;
    TransportClosed("disconnected");
}

void EnetClient::SendFrame(std::vector<std::uint8_t> a_frame) {
    if (!m_peer || !m_open) {
        return;
    }
    ENetPacket* packet =
        enet_packet_create(a_frame.data(), a_frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) {
        return;
    }
    // ENet owns the packet only once the send succeeds; after a failure it has to be destroyed
    // here.
    if (enet_peer_send(m_peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return;
    }
    enet_host_flush(m_host);
}

void EnetClient::PollTransport() {
    if (!m_host) {
        return;
    }
    m_polling = true;
    ENetEvent event;
    // m_peer is tested again on each round, as a callback may have closed the connection; the
    // timeout of 0 means the call does not wait.
    for (int i = 0; i < kMaxEventsPerService && m_peer && enet_host_service(m_host, &event, 0) > 0;
         ++i) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                m_open = true;
                TransportOpened();
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                std::vector<std::uint8_t> frame(event.packet->data,
                                                event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                ReceiveFrame(frame);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                // Saved before it is cleared, to tell a lost connection from one that never
                // opened.
                bool wasOpen = m_open;
                m_peer = nullptr;
                m_open = false;
                TransportClosed(wasOpen ? "connection lost" : "cannot connect to the relay");
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    m_polling = false;
    if (!m_peer) {
        DestroyHost();
    } else {
        enet_host_flush(m_host);
    }
}

void EnetClient::DestroyHost() {
    if (m_host) {
        enet_host_destroy(m_host);
        m_host = nullptr;
    }
}

}  // namespace platform::multiplayer
