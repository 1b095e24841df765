/*
 * Carries frames between clients and a RoomServer inside one process, with the pump count as the
 * only time. A client's frame passes FromClient into m_toServer, and Pump hands it to the server.
 * Answers come back through the hub's SendFrame and DropClient, which put them into the client's
 * Inbox with the pump they are due at. Pump moves due entries to m_arrived, and Service drains
 * those through PollTransport. An empty optional in these queues marks the end of a connection, so
 * a close keeps its place behind earlier frames.
 */
#include "platform/multiplayer/LoopbackHub.h"

namespace platform::multiplayer {

LoopbackClient::LoopbackClient(std::weak_ptr<LoopbackHub> a_hub, ClientId a_id)
    : m_hub(std::move(a_hub)), m_id(a_id) {}

LoopbackClient::~LoopbackClient() {
    if (auto hub = m_hub.lock()) {
        hub->m_server.Remove(m_id);
        hub->m_inboxes.erase(m_id);
    }
}

bool LoopbackClient::OpenTransport() {
    auto hub = m_hub.lock();
    if (!hub) {
        return false;
    }
    // Entries left from an earlier connection go first, since an old close marker would end the
    // new one.
    m_arrived.clear();
    hub->Open(m_id);
    return true;
}

void LoopbackClient::CloseTransport() {
    if (auto hub = m_hub.lock()) {
        hub->Close(m_id);
    }
    m_arrived.clear();
    TransportClosed("disconnected");
}

void LoopbackClient::SendFrame(std::vector<std::uint8_t> a_frame) {
    if (auto hub = m_hub.lock()) {
        hub->FromClient(m_id, std::move(a_frame));
    }
}

void LoopbackClient::PollTransport() {
    while (!m_arrived.empty()) {
        // Moved out before it is handled, because a callback may disconnect and clear m_arrived
        // while ReceiveFrame still reads the bytes.
        std::optional<std::vector<std::uint8_t>> frame = std::move(m_arrived.front());
        m_arrived.pop_front();
        if (!frame) {
            m_arrived.clear();
            TransportClosed("connection closed by the server");
            return;
        }
        ReceiveFrame(*frame);
    }
}

std::shared_ptr<LoopbackHub> LoopbackHub::Create(RoomServerLimits a_limits) {
    // The constructor is private, so make_shared cannot reach it. The hub has to be shared-owned
    // for weak_from_this in CreateClient.
    return std::shared_ptr<LoopbackHub>(new LoopbackHub(a_limits));
}

LoopbackHub::LoopbackHub(RoomServerLimits a_limits) : m_server(*this, a_limits) {}

LoopbackHub::~LoopbackHub() = default;

std::shared_ptr<LoopbackClient> LoopbackHub::CreateClient() {
    ClientId id = m_nextId++;
    auto client = std::make_shared<LoopbackClient>(weak_from_this(), id);
    m_inboxes[id].client = client;
    return client;
}

void LoopbackHub::Pump() {
    ++m_pumps;
    // The hub's clock, for the message rate and the handshake deadline, is the pump count.
    m_server.Expire(m_pumps);
    std::deque<std::pair<ClientId, std::vector<std::uint8_t>>> frames;
    // Swapped out so that a frame sent while the server works joins the next pump and leaves this
    // loop's queue alone.
    frames.swap(m_toServer);
    for (auto& [client, frame] : frames) {
        m_server.Receive(client, frame, m_pumps);
    }
    // The ids are copied because Service runs callbacks, which may destroy a client and erase its
    // inbox. The lookup below then skips it.
    std::vector<ClientId> ids;
    for (const auto& [id, inbox] : m_inboxes) {
        ids.push_back(id);
    }
    for (ClientId id : ids) {
        auto it = m_inboxes.find(id);
        if (it == m_inboxes.end()) {
            continue;
        }
        std::shared_ptr<LoopbackClient> client = it->second.client.lock();
        if (!client) {
            continue;
        }
        Inbox& inbox = it->second;
        // Only the front is tested, which keeps the order when latency drops: a frame due at pump
        // 8 holds back a later one due at 6.
        while (!inbox.held && !inbox.frames.empty() && inbox.frames.front().first <= m_pumps) {
            client->m_arrived.push_back(std::move(inbox.frames.front().second));
            inbox.frames.pop_front();
        }
        client->Service();
    }
}

bool LoopbackHub::PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps) {
    for (int i = 0; i < a_maxPumps; ++i) {
        if (a_condition()) {
            return true;
        }
        Pump();
    }
    return a_condition();
}

void LoopbackHub::Hold(const LoopbackClient& a_client) {
    m_inboxes[a_client.Id()].held = true;
}

void LoopbackHub::Release(const LoopbackClient& a_client) {
    m_inboxes[a_client.Id()].held = false;
}

void LoopbackHub::SetLatency(const LoopbackClient& a_client, int a_pumps) {
    m_inboxes[a_client.Id()].latency = a_pumps < 0 ? 0 : a_pumps;
}

void LoopbackHub::DuplicateNextEvent(const LoopbackClient& a_client) {
    m_inboxes[a_client.Id()].duplicateEvent = true;
}

void LoopbackHub::DropClient(LoopbackClient& a_client) {
    m_server.Remove(a_client.Id());
    auto it = m_inboxes.find(a_client.Id());
    if (it != m_inboxes.end()) {
        it->second.frames.clear();
        it->second.connected = false;
    }
    a_client.m_arrived.clear();
    a_client.TransportClosed("connection lost");
}

void LoopbackHub::SendRaw(const LoopbackClient& a_client, std::vector<std::uint8_t> a_frame) {
    FromClient(a_client.Id(), std::move(a_frame));
}

void LoopbackHub::Open(ClientId a_client) {
    Inbox& inbox = m_inboxes[a_client];
    inbox.frames.clear();
    // Connected first, so that a refusal reaches the client before the connection closes.
    inbox.connected = true;
    // The server may already have called DropClient inside Accept. That queued the close marker
    // and cleared connected, so a second marker is not added.
    if (!m_server.Accept(a_client, m_pumps) && inbox.connected) {
        Queue(inbox, std::nullopt);
        inbox.connected = false;
    }
    // As over a real transport, the connection opens before the server's answer arrives.
    if (auto client = inbox.client.lock()) {
        client->TransportOpened();
    }
}

void LoopbackHub::Close(ClientId a_client) {
    m_server.Remove(a_client);
    auto it = m_inboxes.find(a_client);
    if (it != m_inboxes.end()) {
        it->second.frames.clear();
        it->second.connected = false;
    }
}

void LoopbackHub::FromClient(ClientId a_client, std::vector<std::uint8_t> a_frame) {
    auto it = m_inboxes.find(a_client);
    if (it != m_inboxes.end() && it->second.connected) {
        m_toServer.emplace_back(a_client, std::move(a_frame));
    }
}

void LoopbackHub::Queue(Inbox& a_inbox, std::optional<std::vector<std::uint8_t>> a_frame) {
    // At pump 5 a latency of 2 gives 7. Latency 0 gives 5, which the same Pump still delivers, as
    // the server runs before the inboxes are emptied.
    std::uint64_t due = m_pumps + static_cast<std::uint64_t>(a_inbox.latency);
    // The second byte of a frame is compared with the event kind. Close markers and other kinds
    // leave the flag set for a later event.
    bool twice = a_inbox.duplicateEvent && a_frame && a_frame->size() > 1 &&
                 (*a_frame)[1] == static_cast<std::uint8_t>(MessageKind::Event);
    if (twice) {
        a_inbox.duplicateEvent = false;
        a_inbox.frames.emplace_back(due, a_frame);
    }
    a_inbox.frames.emplace_back(due, std::move(a_frame));
}

void LoopbackHub::SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) {
    auto it = m_inboxes.find(a_client);
    if (it != m_inboxes.end() && it->second.connected) {
        Queue(it->second, std::move(a_frame));
    }
}

void LoopbackHub::DropClient(ClientId a_client) {
    auto it = m_inboxes.find(a_client);
    if (it != m_inboxes.end()) {
        // Unlike the public DropClient, this close waits its turn, subject to hold and latency, so
        // a refusal sent just before it is still read.
        Queue(it->second, std::nullopt);
        it->second.connected = false;
    }
}

void LoopbackHub::LogLine(std::string_view a_line) {
    m_log.emplace_back(a_line);
}

}  // namespace platform::multiplayer
