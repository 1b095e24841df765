// A network match set up by the match controller on two devices in one process, joined by the
// loopback hub: each device connects and joins by itself, sets its match up once in the room
// and announces readiness, and its first turn waits until both devices have announced it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/level/GameController.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/LoopbackHub.h"
#include "support/TestEnvironment.h"

namespace {

using gameflowtest::RecordingGameUI;
using kel::basic::KObject;
using kel::structure::Key;
using platform::Engine;
using vandrel::level::GameController;

class DeviceFixture : public gameflowtest::GameflowTest {
public:
    void TestBody() override {}
    using GameflowTest::Configure;
    using GameflowTest::DeckId;
    using GameflowTest::Engine;
    using GameflowTest::Loader;
    using GameflowTest::Map;
    using GameflowTest::StepFrames;
};

struct Device {
    std::unique_ptr<DeviceFixture> fixture;
    std::shared_ptr<platform::multiplayer::LoopbackClient> client;
    kel::network::NetworkConnector* connector = nullptr;
    std::shared_ptr<RecordingGameUI> ui;
    vandrel::level::GameControllerPtr controller;
};

// Two devices; device d plays "Player<d>" at the device and sees the other as its network
// player. The engine of the device that runs is made current.
class NetworkStartTest : public ::testing::Test {
protected:
    NetworkStartTest() : m_hub(platform::multiplayer::LoopbackHub::Create()) {
        for (int d = 0; d < 2; ++d) {
            Device& device = m_devices[static_cast<std::size_t>(d)];
            device.client = m_hub->CreateClient();
            const Engine::CurrentScope none(nullptr);
            device.fixture = std::make_unique<DeviceFixture>();
            On(d, [&] {
                device.connector = device.fixture->Engine()
                                       .CreateObject("Connector")
                                       ->AddBehavior<kel::network::NetworkConnector>(device.client);
                device.ui = KObject::Make<RecordingGameUI>();
                device.controller = KObject::Make<GameController>(
                    vandrel::level::MatchStage{&device.fixture->Map().Level(),
                                               device.fixture->Loader()},
                    device.ui, vandrel::level::NetworkSeat{device.connector, device.client, nullptr});
            });
        }
    }
    ~NetworkStartTest() override {
        for (int d = 1; d >= 0; --d) {
            Device& device = m_devices[static_cast<std::size_t>(d)];
            On(d, [&] {
                device.controller.reset();
                device.ui.reset();
            });
            device.connector = nullptr;
            device.fixture.reset();
            device.client.reset();
        }
    }

    void On(int a_device, const std::function<void()>& a_call) {
        const Engine::CurrentScope scope(
            &m_devices[static_cast<std::size_t>(a_device)].fixture->Engine());
        a_call();
    }
    // One pump for each device in turn (the other's inbox held), then a frame on each.
    void Pump() {
        for (int d = 0; d < 2; ++d) {
            const auto& other = *m_devices[static_cast<std::size_t>(1 - d)].client;
            On(d, [&] {
                m_hub->Hold(other);
                m_hub->Pump();
                m_hub->Release(other);
            });
        }
        for (int d = 0; d < 2; ++d) {
            On(d, [&] { m_devices[static_cast<std::size_t>(d)].fixture->StepFrames(1); });
        }
    }
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps) {
        for (int i = 0; i < a_maxPumps && !a_condition(); ++i) {
            Pump();
        }
        return a_condition();
    }
    // Device d's configuration: the Council's "Player0" first, the Vuzu's "Player1" second.
    void Start(int a_device) {
        On(a_device, [&] {
            DeviceFixture& fixture = *m_devices[static_cast<std::size_t>(a_device)].fixture;
            const auto& types = kel::game::unit::Keys::Player();
            auto configuration = fixture.Configure(nullptr);
            for (int player = 0; player < 2; ++player) {
                const Key faction(player == 0 ? "Council" : "Vuzu");
                (void)configuration->AddPlayer(
                    player == a_device ? types.HumanPlayerType : types.NetworkPlayerType, faction,
                    fixture.DeckId(faction), Key("Player" + std::to_string(player)));
            }
            m_devices[static_cast<std::size_t>(a_device)].controller->Init(configuration);
        });
    }
    Device& operator[](int a_device) { return m_devices[static_cast<std::size_t>(a_device)]; }

    std::shared_ptr<platform::multiplayer::LoopbackHub> m_hub;
    std::array<Device, 2> m_devices;
};

}  // namespace

TEST_F(NetworkStartTest, TheFirstTurnWaitsUntilBothDevicesAreReady) {
    // Device 1 waits in the room, as the network lobby leaves it.
    On(1, [&] { (*this)[1].connector->Connect(); });
    ASSERT_TRUE(PumpUntil(
        [&] { return (*this)[1].connector->State() == kel::network::Keys::Connection().Connected; },
        20));
    On(1, [&] { (*this)[1].connector->Join(); });
    ASSERT_TRUE(PumpUntil([&] { return (*this)[1].connector->PlayerCount() == 1; }, 20));

    // Device 0 connects and joins through its controller, then sets its match up.
    Start(0);
    EXPECT_EQ((*this)[0].controller->GetState(), GameController::State::WaitingForNetwork);
    EXPECT_EQ((*this)[0].ui->inits, 0) << "no match before the room";
    ASSERT_TRUE(PumpUntil(
        [&] { return (*this)[0].controller->GetState() == GameController::State::Initialised; },
        30))
        << "device 0 connects, joins and sets its match up";
    EXPECT_EQ((*this)[0].ui->inits, 1);
    for (int i = 0; i < 10; ++i) {
        Pump();
    }
    EXPECT_EQ((*this)[0].connector->PlayerCount(), 2);
    EXPECT_EQ((*this)[0].connector->PlayerGameReadyCount(), 1);
    EXPECT_EQ((*this)[0].ui->starts, 0) << "device 1 is not ready yet";
    EXPECT_FALSE((*this)[0].connector->GameState() == kel::network::Keys::Game().GameReady);

    // Device 1 is in the room already: it sets its match up at once.
    Start(1);
    EXPECT_EQ((*this)[1].controller->GetState(), GameController::State::Initialised);
    EXPECT_EQ((*this)[1].ui->starts, 0);
    ASSERT_TRUE(
        PumpUntil([&] { return (*this)[0].ui->starts == 1 && (*this)[1].ui->starts == 1; }, 60))
        << "both start once both are ready";
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ((*this)[d].controller->GetState(), GameController::State::Running) << d;
        EXPECT_TRUE((*this)[d].controller->NetworkGame());
        EXPECT_EQ((*this)[d].ui->activeAtStart, "Player0") << d;
        EXPECT_TRUE((*this)[d].controller->AIPlayers().empty());
        EXPECT_EQ((*this)[d].connector->PlayerGameReadyCount(), 2) << "one announcement each";
    }
    for (int i = 0; i < 5; ++i) {
        Pump();
    }
    EXPECT_EQ((*this)[0].ui->starts, 1);
    EXPECT_EQ((*this)[1].ui->starts, 1);
    EXPECT_FALSE(testsupport::EngineLogContains("cannot find NetworkInput"));
}
