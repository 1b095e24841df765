#pragma once
// Two devices of a network match in one test process, joined by the loopback hub, each with
// the match controller over its own match fixture and engine and an in-game UI the test makes.
// The engine is one at a time, so a device's engine is made current (Engine::CurrentScope)
// whenever that device runs; pumping one device holds the other's inbox, so each client's
// callbacks run inside its own device's scope. Every wait is bounded by a pump count.
//
// Device d plays "Player<d>" at the device and sees the other as its network player: the
// Council's "Player0" first, the Vuzu's "Player1" second.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/level/GameController.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/LoopbackHub.h"

namespace gameflowtest {

class DeviceFixture : public GameflowTest {
public:
    void TestBody() override {}
    using GameflowTest::Configure;
    using GameflowTest::DeckId;
    using GameflowTest::Engine;
    using GameflowTest::Loader;
    using GameflowTest::Map;
    using GameflowTest::StepFrames;
};

template <class UI>
struct NetworkDevice {
    std::unique_ptr<DeviceFixture> fixture;
    std::shared_ptr<platform::multiplayer::LoopbackClient> client;
    kel::network::NetworkConnector* connector = nullptr;
    std::shared_ptr<UI> ui;
    vandrel::level::GameControllerPtr controller;
};

template <class UI>
class NetworkDevicesTest : public ::testing::Test {
public:
    using Device = NetworkDevice<UI>;
    // Makes a device's in-game UI, with the device's engine current.
    using UIMaker = std::function<std::shared_ptr<UI>(DeviceFixture&)>;

protected:
    explicit NetworkDevicesTest(const UIMaker& a_makeUI)
        : m_hub(platform::multiplayer::LoopbackHub::Create()) {
        for (int d = 0; d < 2; ++d) {
            Device& device = (*this)[d];
            device.client = m_hub->CreateClient();
            const platform::Engine::CurrentScope none(nullptr);
            device.fixture = std::make_unique<DeviceFixture>();
            On(d, [&] {
                device.connector =
                    device.fixture->Engine()
                        .CreateObject("Connector")
                        ->template AddBehavior<kel::network::NetworkConnector>(device.client);
                device.ui = a_makeUI(*device.fixture);
                device.controller = kel::basic::KObject::Make<vandrel::level::GameController>(
                    vandrel::level::MatchStage{&device.fixture->Map().Level(),
                                               device.fixture->Loader()},
                    device.ui,
                    vandrel::level::NetworkSeat{device.connector, device.client, nullptr});
            });
        }
    }
    ~NetworkDevicesTest() override {
        for (int d = 1; d >= 0; --d) {
            Device& device = (*this)[d];
            On(d, [&] {
                device.controller.reset();
                device.ui.reset();
            });
            device.connector = nullptr;
            device.fixture.reset();
            device.client.reset();
        }
    }

    Device& operator[](int a_device) { return m_devices[static_cast<std::size_t>(a_device)]; }

    void On(int a_device, const std::function<void()>& a_call) {
        const platform::Engine::CurrentScope scope(&(*this)[a_device].fixture->Engine());
        a_call();
    }
    // One pump for each device in turn (the other's inbox held), then a frame on each.
    void Pump() {
        for (int d = 0; d < 2; ++d) {
            const auto& other = *(*this)[1 - d].client;
            On(d, [&] {
                m_hub->Hold(other);
                m_hub->Pump();
                m_hub->Release(other);
            });
        }
        for (int d = 0; d < 2; ++d) {
            On(d, [&] { (*this)[d].fixture->StepFrames(1); });
        }
    }
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps) {
        for (int i = 0; i < a_maxPumps && !a_condition(); ++i) {
            Pump();
        }
        return a_condition();
    }
    // Initialises the device's controller with its configuration of the two players.
    void Start(int a_device) {
        On(a_device, [&] {
            DeviceFixture& fixture = *(*this)[a_device].fixture;
            const auto& types = kel::game::unit::Keys::Player();
            auto configuration = fixture.Configure(nullptr);
            for (int player = 0; player < 2; ++player) {
                const kel::structure::Key faction(player == 0 ? "Council" : "Vuzu");
                (void)configuration->AddPlayer(
                    player == a_device ? types.HumanPlayerType : types.NetworkPlayerType, faction,
                    fixture.DeckId(faction),
                    kel::structure::Key("Player" + std::to_string(player)));
            }
            (*this)[a_device].controller->Init(configuration);
        });
    }

private:
    std::shared_ptr<platform::multiplayer::LoopbackHub> m_hub;
    std::array<Device, 2> m_devices;
};

}  // namespace gameflowtest
