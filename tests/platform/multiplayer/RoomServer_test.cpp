// The room rules' limits on their own, on a clock the test sets: the message rate, a full
// server, pending clients and their deadline, and the size of room and player properties.

#include "platform/multiplayer/RoomServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace platform::multiplayer {
namespace {

// A transport that keeps what the server sent and whom it dropped.
struct Recorder : IRoomTransport {
    void SendFrame(ClientId a_client, std::vector<std::uint8_t> a_frame) override {
        std::optional<Message> message = DecodeMessage(a_frame);
        ASSERT_TRUE(message.has_value());
        received[a_client].push_back(*message);
    }
    void DropClient(ClientId a_client) override { dropped.push_back(a_client); }
    void LogLine(std::string_view a_line) override { log.emplace_back(a_line); }

    // The reasons of the Refused messages a client got, in order.
    std::vector<std::string> Refusals(ClientId a_client) const {
        std::vector<std::string> reasons;
        auto it = received.find(a_client);
        for (const Message& message : it == received.end() ? std::vector<Message>{} : it->second) {
            if (message.kind == MessageKind::Refused) {
                reasons.push_back(message.text);
            }
        }
        return reasons;
    }
    bool Dropped(ClientId a_client) const {
        return std::find(dropped.begin(), dropped.end(), a_client) != dropped.end();
    }
    // The last message of a kind a client got, or none.
    std::optional<Message> Last(ClientId a_client, MessageKind a_kind) const {
        auto it = received.find(a_client);
        if (it == received.end()) {
            return std::nullopt;
        }
        for (auto message = it->second.rbegin(); message != it->second.rend(); ++message) {
            if (message->kind == a_kind) {
                return *message;
            }
        }
        return std::nullopt;
    }

    std::map<ClientId, std::vector<Message>> received;
    std::vector<ClientId> dropped;
    std::vector<std::string> log;
};

std::vector<std::uint8_t> Frame(const Message& a_message) {
    return *EncodeMessage(a_message);
}

Message Hello() {
    Message hello;
    hello.kind = MessageKind::Hello;
    hello.protocol = kProtocolVersion;
    hello.text = "1";
    return hello;
}

Message Join(Properties a_properties = {}) {
    Message join;
    join.kind = MessageKind::JoinOrCreate;
    join.maxPlayers = 2;
    join.properties = std::move(a_properties);
    return join;
}

Message Ping(std::int32_t a_nonce) {
    Message ping;
    ping.kind = MessageKind::Ping;
    ping.nonce = a_nonce;
    return ping;
}

Message PlayerProperties(Properties a_properties) {
    Message message;
    message.kind = MessageKind::PlayerProperties;
    message.properties = std::move(a_properties);
    return message;
}

// Properties of one bytes value, `a_bytes` long.
Properties Sized(std::size_t a_bytes) {
    Properties properties;
    SetProperty(properties, "deck", Value::Bytes(std::vector<std::uint8_t>(a_bytes, 7)));
    return properties;
}

class RoomServerTest : public ::testing::Test {
protected:
    RoomServer& Make(RoomServerLimits a_limits) {
        m_server = std::make_unique<RoomServer>(m_transport, a_limits);
        return *m_server;
    }
    bool Connect(ClientId a_client, std::uint64_t a_origin = kNoOrigin) {
        return m_server->Accept(a_client, m_now, a_origin);
    }
    void Send(ClientId a_client, const Message& a_message) {
        m_server->Receive(a_client, Frame(a_message), m_now);
    }
    // Connects and says hello.
    void Welcome(ClientId a_client, std::uint64_t a_origin = kNoOrigin) {
        ASSERT_TRUE(Connect(a_client, a_origin));
        Send(a_client, Hello());
        ASSERT_TRUE(m_transport.Last(a_client, MessageKind::Welcome).has_value());
    }

    Recorder m_transport;
    std::unique_ptr<RoomServer> m_server;
    std::uint64_t m_now = 1000;
};

TEST_F(RoomServerTest, TheRateLimitKeepsClientsWithinItsRateAndBurstAndDropsTheOthers) {
    // The relay's figures: 200 messages a second, bursts of up to 100.
    constexpr RoomServerLimits relay = RelayLimits();
    ASSERT_EQ(relay.messagesPerSecond, 200u);
    ASSERT_EQ(relay.messageBurst, 100u);
    struct Case {
        const char* name;
        // The arrival times (ms after the connection) of the messages after Hello and Join.
        std::function<std::vector<std::uint64_t>()> arrivals;
        bool dropped;
    };
    const auto steady = [](double a_perSecond, int a_count, int a_jitter) {
        return [=] {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> late(0, a_jitter);
            std::vector<std::uint64_t> times;
            for (int i = 0; i < a_count; ++i) {
                // Each message is due at its slot and arrives up to the jitter late, in order.
                const auto due = static_cast<std::uint64_t>(i * 1000.0 / a_perSecond);
                const std::uint64_t at = due + static_cast<std::uint64_t>(late(random));
                times.push_back(times.empty() ? at : std::max(times.back(), at));
            }
            return times;
        };
    };
    const Case cases[] = {
        {"exactly 200 a second for 6 s", steady(200, 1200, 0), false},
        {"200 a second for 6 s, arriving up to 150 ms late", steady(200, 1200, 150), false},
        {"a burst of 98, then 200 a second",
         [] {
             std::vector<std::uint64_t> times(98, 0);
             for (int i = 1; i <= 400; ++i) {
                 times.push_back(static_cast<std::uint64_t>(i) * 5);
             }
             return times;
         },
         false},
        {"a burst of 99 (with Hello and Join, 101)",
         [] { return std::vector<std::uint64_t>(99, 0); }, true},
        {"250 a second", steady(250, 1000, 0), true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Recorder transport;
        RoomServer server(transport, relay);
        const std::uint64_t start = 5000;
        ASSERT_TRUE(server.Accept(1, start));
        server.Receive(1, Frame(Hello()), start);
        server.Receive(1, Frame(Join()), start);
        std::int32_t nonce = 0;
        for (std::uint64_t at : testCase.arrivals()) {
            server.Receive(1, Frame(Ping(++nonce)), start + at);
        }
        EXPECT_EQ(transport.Dropped(1), testCase.dropped);
        EXPECT_EQ(transport.Refusals(1), testCase.dropped
                                             ? std::vector<std::string>{"message rate exceeded"}
                                             : std::vector<std::string>{});
    }
}

TEST_F(RoomServerTest, AFullServerSaysSoAndDropsTheConnection) {
    Make({.maxClients = 2});
    Welcome(1);
    ASSERT_TRUE(Connect(2));  // pending: room for it still
    ASSERT_TRUE(Connect(3));
    Send(2, Hello());
    EXPECT_FALSE(Connect(4));
    EXPECT_EQ(m_transport.Refusals(4), std::vector<std::string>{"server full"});
    EXPECT_TRUE(m_transport.Dropped(4));
    // The third one waited for its hello while the last place was taken.
    Send(3, Hello());
    EXPECT_EQ(m_transport.Refusals(3), std::vector<std::string>{"server full"});
    EXPECT_TRUE(m_transport.Dropped(3));
    EXPECT_EQ(m_server->ClientCount(), 2u);
    EXPECT_EQ(m_server->PendingCount(), 0u);
    // A place comes free.
    m_server->Remove(1);
    EXPECT_TRUE(Connect(5));
}

TEST_F(RoomServerTest, PendingClientsAreBoundedInAllPerOriginAndInTime) {
    Make({.maxPendingClients = 3, .maxPendingPerOrigin = 2, .handshakeMilliseconds = 5000});
    constexpr std::uint64_t kSilent = 11;
    constexpr std::uint64_t kOther = 12;
    EXPECT_TRUE(Connect(1, kSilent));
    EXPECT_TRUE(Connect(2, kSilent));
    EXPECT_FALSE(Connect(3, kSilent));
    EXPECT_EQ(m_transport.Refusals(3),
              std::vector<std::string>{"too many connections from one address waiting for "
                                       "their hello"});
    EXPECT_TRUE(Connect(4, kOther));
    EXPECT_FALSE(Connect(5, kOther));
    EXPECT_EQ(
        m_transport.Refusals(5),
        std::vector<std::string>{"server busy: too many connections waiting for their hello"});
    EXPECT_TRUE(m_transport.Dropped(3) && m_transport.Dropped(5));

    // A client that says hello is no longer pending: its place is free for the next one.
    m_now += 1000;
    Send(4, Hello());
    EXPECT_TRUE(Connect(6, kOther));
    EXPECT_EQ(m_server->PendingCount(), 3u);

    // Past the deadline the silent ones go; the welcomed one stays, and so does the one that
    // came later, until its own deadline.
    m_now += 3999;
    m_server->Expire(m_now);
    EXPECT_FALSE(m_transport.Dropped(1));
    m_now += 1;
    m_server->Expire(m_now);
    for (ClientId silent : {1u, 2u}) {
        EXPECT_EQ(m_transport.Refusals(silent), std::vector<std::string>{"no hello in time"});
        EXPECT_TRUE(m_transport.Dropped(silent));
    }
    EXPECT_FALSE(m_transport.Dropped(4));
    EXPECT_FALSE(m_transport.Dropped(6));
    EXPECT_EQ(m_server->ClientCount(), 1u);
    EXPECT_EQ(m_server->PendingCount(), 1u);
    EXPECT_TRUE(Connect(7, kSilent));
}

TEST_F(RoomServerTest, PropertiesAreBoundedSoTheNextJoinerIsAlwaysTold) {
    Make({});
    Welcome(1);
    Welcome(2);
    Welcome(3);
    Send(1, Join());
    ASSERT_TRUE(m_transport.Last(1, MessageKind::Joined).has_value());

    // The largest deck a player may hold, then one byte more: refused, the old one kept.
    std::size_t largest = WireLimits::kMaxPlayerPropertiesBytes - *EncodedSize(Sized(0));
    Send(1, PlayerProperties(Sized(largest)));
    EXPECT_TRUE(m_transport.Refusals(1).empty());
    Send(1, PlayerProperties(Sized(largest + 1)));
    EXPECT_EQ(m_transport.Refusals(1), std::vector<std::string>{"player properties too large"});
    // Two properties that are each small enough but too large together.
    Properties second;
    SetProperty(second, "portrait", Value::Bytes(std::vector<std::uint8_t>(2000, 1)));
    Send(1, PlayerProperties(second));
    EXPECT_EQ(m_transport.Refusals(1).size(), 2u);

    Send(2, Join());
    const std::optional<Message> joined = m_transport.Last(2, MessageKind::Joined);
    ASSERT_TRUE(joined.has_value()) << "the joiner is told, with the holder's properties";
    ASSERT_EQ(joined->players.size(), 2u);
    EXPECT_EQ(joined->players.front().properties, Sized(largest));

    // A room asked with properties too large for every Joined message fails to join.
    std::size_t roomLargest = WireLimits::kMaxRoomPropertiesBytes - *EncodedSize(Sized(0));
    Send(3, Join(Sized(roomLargest + 1)));
    const std::optional<Message> failed = m_transport.Last(3, MessageKind::JoinFailed);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->text, "room properties too large");
    Send(3, Join(Sized(roomLargest)));
    EXPECT_TRUE(m_transport.Last(3, MessageKind::Joined).has_value());
}

}  // namespace
}  // namespace platform::multiplayer
