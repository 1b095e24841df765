#pragma once
// The multiplayer client over ENet, talking to vandrel-relay: one reliable, ordered
// channel, one frame per packet. Service() takes what arrived without waiting. It keeps its
// sending to three quarters of the relay's message rate and burst (RelayLimits), leaving
// room for arrival jitter; frames beyond wait (MultiplayerClient::LimitSendRate).

#include <cstdint>
#include <string>

#include "platform/multiplayer/MultiplayerClient.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform::multiplayer {

class EnetClient : public MultiplayerClient {
public:
    // A client of the relay at the host (a name or an address) and port.
    static constexpr std::uint32_t kSendRate = 150;
    static constexpr std::uint32_t kSendBurst = 75;
    EnetClient(std::string a_host, std::uint16_t a_port);
    ~EnetClient() override;

protected:
    bool OpenTransport() override;
    void CloseTransport() override;
    void SendFrame(std::vector<std::uint8_t> a_frame) override;
    void PollTransport() override;

private:
    void DestroyHost();

    std::string m_hostName;
    std::uint16_t m_port;
    _ENetHost* m_host = nullptr;
    _ENetPeer* m_peer = nullptr;
    bool m_open = false;
    bool m_polling = false;
};

}  // namespace platform::multiplayer
