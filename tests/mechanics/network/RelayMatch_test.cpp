/*
 * Plays relay matches between two engines in one process and checks that both reach the same end,
 * keep to a message rate, and stop when a player leaves or a frame limit runs out. Make builds the
 * hub from m_limits and then the two devices, so a test has to change the limits before calling
 * it. After that Pump moves messages and steps both matches, and the waiting helpers repeat it up
 * to a limit, so a stalled match fails a test instead of hanging it. Work on one device goes
 * through On, which makes that device's engine current.
 */
#include "mechanics/network/RelayMatch.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/support/MatchFixture.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/LoopbackHub.h"
#include "platform/multiplayer/WireCodec.h"
#include "support/TestEnvironment.h"

namespace networktest {
namespace {

using kel::network::RelayMatch;
using kel::network::RelayMatchResult;
using kel::network::RelayMatchSetup;
using platform::Engine;
using platform::multiplayer::ConnectionState;
using platform::multiplayer::LoopbackClient;
using platform::multiplayer::LoopbackHub;

// One device: an engine of its own with the content's match scene, and its relay match.
struct Device {
    // The scene is built on the engine, and the match on the scene and the client, so they have to
    // be taken down in the opposite order.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<kel::match::MatchScene> scene;
    std::shared_ptr<LoopbackClient> client;
    std::unique_ptr<RelayMatch> match;
};

// Two devices of a relay match in one process over a loopback hub. Each device runs with its
// engine current; pumping one holds the other's inbox, so each client's callbacks run in its
// own device.
class RelayMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        kel::game::crafting::Constants::Init(3, 4);
        matchtest::InstallContent(matchtest::MatchContentKind::Shipped);
        m_content = kel::match::MatchContent::Load();
        ASSERT_TRUE(m_content.has_value());
    }

    // The match goes before the scene and the scene before the engine, each while its own engine
    // is current. The null check covers devices that Make never built, as after a failed SetUp.
    void TearDown() override {
        for (Device& device : m_devices) {
            if (device.engine != nullptr) {
                const Engine::CurrentScope scope(device.engine.get());
                device.match.reset();
                device.scene.reset();
                device.engine.reset();
            }
        }
    }

    void Make(const RelayMatchSetup& a_setup, kel::match::MatchSceneActions a_actions = {}) {
        m_hub = LoopbackHub::Create(m_limits);
        for (Device& device : m_devices) {
            // No engine is current while a device is built, so the second device's setup cannot
            // pick up the first one's engine by accident.
            const Engine::CurrentScope none(nullptr);
            device.engine = std::make_unique<Engine>();
            device.scene =
                std::make_unique<kel::match::MatchScene>(*device.engine, *m_content, a_actions);
            ASSERT_TRUE(device.scene->Ready());
            device.client = m_hub->CreateClient();
            // The match shares the client with the device, which lets a test limit, drop or
            // inspect the connection the match is using.
            device.match = std::make_unique<RelayMatch>(*device.scene, device.client, a_setup);
        }
    }

    // The call runs before On returns, so lambdas may capture the caller's locals by reference.
    void On(int a_device, const std::function<void()>& a_call) {
        const Engine::CurrentScope scope(
            m_devices[static_cast<std::size_t>(a_device)].engine.get());
        a_call();
    }

    // Device 0 takes its turn first: client 1 is held, the hub delivers, client 1 is released and
    // match 0 steps. Then the roles swap. The hub is thus pumped twice for each step of m_pumps:
    // 100 calls make 200 hub pumps.
    void Pump() {
        ++m_pumps;
        for (int d = 0; d < 2; ++d) {
            On(d, [&] {
                const LoopbackClient& other = *m_devices[static_cast<std::size_t>(1 - d)].client;
                m_hub->Hold(other);
                m_hub->Pump();
                m_hub->Release(other);
                m_devices[static_cast<std::size_t>(d)].match->Step();
            });
        }
    }

    // The condition is tested before each pump, so one that already holds costs none, and once
    // more at the end to catch what the last pump changed. It runs with neither device's engine
    // made current.
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps) {
        for (int i = 0; i < a_maxPumps && !a_condition(); ++i) {
            Pump();
        }
        return a_condition();
    }

    bool BothDone(int a_maxPumps = 20000) {
        return PumpUntil([this] { return Match(0).Done() && Match(1).Done(); }, a_maxPumps);
    }

    // Both matches must be in the running phase at the same moment; one being there while the
    // other still connects is not enough.
    bool BothRunning() {
        return PumpUntil(
            [this] {
                return Match(0).GetPhase() == RelayMatch::Phase::Running &&
                       Match(1).GetPhase() == RelayMatch::Phase::Running;
            },
            200);
    }

    RelayMatch& Match(int a_device) { return *m_devices[static_cast<std::size_t>(a_device)].match; }

    // Checks each result on its own first and then the pair, since two matches that failed in the
    // same way would also agree with each other.
    static void ExpectSameEnd(const RelayMatchResult& a_first, const RelayMatchResult& a_second) {
        for (const RelayMatchResult* result : {&a_first, &a_second}) {
            EXPECT_EQ(result->error, "");
            EXPECT_EQ(result->refused, 0);
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(result->match.violations.empty()) << result->match.violations.front();
        }
        EXPECT_EQ(a_first.side + a_second.side, 1) << "one device plays each side";
        EXPECT_EQ(a_first.match.hash, a_second.match.hash);
        EXPECT_EQ(a_first.match.rounds, a_second.match.rounds);
        EXPECT_EQ(a_first.match.winner, a_second.match.winner);
        EXPECT_EQ(a_first.match.commands, a_second.match.commands);
        // Two matches that never got going could also have equal hashes, so a minimum of commands
        // is required.
        EXPECT_GT(a_first.match.commands, 20U) << "the match was played, not stalled";
    }

    std::optional<kel::match::MatchContent> m_content;
    platform::multiplayer::RoomServerLimits m_limits;
    std::shared_ptr<LoopbackHub> m_hub;
    std::array<Device, 2> m_devices;
    int m_pumps = 0;
};

struct Case {
    const char* name;
    std::uint32_t seed;
    int pathLatency;  // frames the path finder takes to answer
    int roundCap;
};

class RelayMatchCases : public RelayMatchTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RelayMatchCases, BothDevicesPlayTheMatchToTheSameEnd) {
    RelayMatchSetup setup;
    setup.seed = GetParam().seed;
    setup.roundCap = GetParam().roundCap;
    setup.sendBudget = 0;
    kel::match::MatchSceneActions actions;
    actions.pathLatency = GetParam().pathLatency;
    Make(setup, actions);
    ASSERT_TRUE(BothDone());
    ExpectSameEnd(Match(0).Result(), Match(1).Result());
    const auto& result = Match(0).Result().match;
    // With a round cap of 2, a match without a winner must report 3 rounds. Looking at the first
    // device is enough, because both results were just compared.
    EXPECT_TRUE(!result.winner.empty() || result.rounds == setup.roundCap + 1)
        << "a match ends with a dead hero or past the round cap";
    // The test disconnects nobody, so a finished match has to close its own connection.
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(m_devices[static_cast<std::size_t>(d)].client->State(),
                  ConnectionState::Disconnected);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RelayMatchCases,
                         ::testing::Values(Case{"Seed1", 1, 0, 30}, Case{"Seed7", 7, 0, 30},
                                           Case{"RoundCap", 3, 0, 2},
                                           Case{"DelayedPaths", 5, 2, 30}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(RelayMatchTest, PacedTurnsStayUnderTheRelaysMessageRate) {
    // The relay's message rate on the hub's clock (its pump count as milliseconds); the
    // clients keep to three quarters of it on the same clock, as the ENet client does; the
    // devices' pacing clock is the pump count in milliseconds.
    constexpr platform::multiplayer::RoomServerLimits relay = platform::multiplayer::RelayLimits();
    // Only the rate and the burst are taken from the relay; the other limits keep the values
    // m_limits started with.
    m_limits.messagesPerSecond = relay.messagesPerSecond;
    m_limits.messageBurst = relay.messageBurst;
    RelayMatchSetup setup;
    setup.seed = 5;  // to the round cap: some 1,600 commands, far over the rate unpaced
    setup.sendBudget = 100;
    // Time moves only when Pump is called, so pacing does not depend on how fast the machine runs.
    setup.clock = [this] {
        return RelayMatchSetup::Clock::time_point(std::chrono::milliseconds(m_pumps));
    };
    Make(setup);
    for (Device& device : m_devices) {
        // The clients exist only after Make, and the limit has to be in place before the first
        // pump to cover the whole match.
        device.client->LimitSendRate(relay.messagesPerSecond * 3 / 4, relay.messageBurst * 3 / 4,
                                     [this] { return m_hub->PumpCount(); });
    }
    // On the pacing clock 400,000 pumps are 400 seconds, against 20 seconds for the default limit,
    // because paced turns take many more pumps.
    ASSERT_TRUE(BothDone(400000));
    ExpectSameEnd(Match(0).Result(), Match(1).Result());
}

TEST_F(RelayMatchTest, TheOtherPlayerLeavingEndsTheMatchWithAMessageAndNoNewRoom) {
    RelayMatchSetup setup;
    setup.sendBudget = 0;
    Make(setup);
    ASSERT_TRUE(BothRunning());
    for (int i = 0; i < 3; ++i) {
        Pump();
    }
    // Makes sure the match is still going, so that the end seen below comes from the drop.
    ASSERT_FALSE(Match(0).Done());
    On(1, [&] { m_hub->DropClient(*m_devices[1].client); });
    ASSERT_TRUE(BothDone(200));
    // The two sides get different messages: the one that stayed hears that the other left, the
    // dropped one that its connection was lost.
    EXPECT_EQ(Match(0).Result().error, "The other player left the match");
    EXPECT_EQ(Match(1).Result().error, "The connection to the other player was lost");
    // The extra pumps give a finished match time to connect again or open a room, if it were to
    // try.
    for (int i = 0; i < 20; ++i) {
        Pump();
    }
    EXPECT_FALSE(m_devices[0].client->InRoom());
    EXPECT_EQ(m_devices[0].client->State(), ConnectionState::Disconnected);
}

TEST_F(RelayMatchTest, CallsNoHandlerTakesCountAsRefusedInTheResult) {
    using platform::multiplayer::Value;
    RelayMatchSetup setup;
    setup.sendBudget = 0;
    setup.roundCap = 2;
    Make(setup);
    // The calls below need a room, a local player number and the networked inputs, which the match
    // must have by the time it runs.
    ASSERT_TRUE(BothRunning());
    // Six calls to the second device's networked input system, past its own client: unknown
    // methods, arguments of wrong types, wrong counts of them.
    const struct {
        const char* method;
        std::vector<Value> arguments;
    } forged[] = {
        {"refillRPC", {}},
        {"generateRadRPC", {Value::Text("2")}},
        {"generateRadRPC", {}},
        {"skipActionRPC", {Value::Int(0)}},
        {"jumpToNodeRPC", {Value::Int(0), Value::Int(0)}},
        {"moveRPC", {Value::Int(0), Value::Int(0), Value::Int(0)}},
    };
    On(1, [&] {
        for (kel::network::NetworkInputSystem* input : Match(1).Match()->NetworkInputs()) {
            // Only the device's own input is used, so the sender and the object in each message
            // are genuine and just the method or its arguments are wrong.
            if (!input->IsMine()) {
                continue;
            }
            for (const auto& call : forged) {
                platform::multiplayer::Message message;
                message.kind = platform::multiplayer::MessageKind::RemoteCall;
                message.player = m_devices[1].client->LocalPlayer()->number;
                message.objectId = input->NetworkObject()->Id();
                message.text = call.method;
                message.values = call.arguments;
                // Sends the encoded bytes through the hub in the client's name, so they count as
                // coming from that player.
                m_hub->SendRaw(*m_devices[1].client,
                               *platform::multiplayer::EncodeMessage(message));
            }
        }
    });
    ASSERT_TRUE(BothDone());
    // The receiving device counts the refusals, one per forged call, and the sender counts none.
    // The equal hashes below show that the refused calls did not change the match on one side
    // only.
    EXPECT_EQ(Match(0).Result().refused, 6);
    EXPECT_EQ(Match(1).Result().refused, 0);
    EXPECT_EQ(Match(0).Result().error, "");
    EXPECT_EQ(Match(0).Result().match.hash, Match(1).Result().match.hash);
}

TEST_F(RelayMatchTest, AMatchThatHangsEndsAtItsBound) {
    RelayMatchSetup setup;
    Make(setup);
    // Nothing moves without the hub's pumps: the match never meets.
    kel::network::RelayMatchLimits limits;
    // Thirty frames without sleeping reach the bound at once, so the test does not wait in real
    // time.
    limits.maxFrames = 30;
    limits.frameSleep = std::chrono::microseconds(0);
    // Play runs the frames itself, and for device 0 alone. Giving up must leave the match done as
    // well as return the error.
    On(0, [&] {
        EXPECT_EQ(Match(0).Play(limits).error, "the match did not end within the time limit");
    });
    EXPECT_TRUE(Match(0).Done());
}

}  // namespace
}  // namespace networktest
