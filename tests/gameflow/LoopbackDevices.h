#pragma once
// Two devices in one test process, joined by the loopback hub. Each device is a game flow
// fixture on an engine of its own with its client and its connector; the engine is one at a
// time, so a device's engine is made current (Engine::CurrentScope) whenever that device runs.
// Pumping one device holds the other's inbox, so each client's callbacks run inside its own
// device's scope. Every wait is bounded by a pump count.
//
// A test's device type derives from LoopbackDevice and adds what it keeps; the test releases
// those members (with the device's engine current, through On) in its own destructor, before
// the devices go.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "gameflow/GameflowFixture.h"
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
    using GameflowTest::Scene;
    using GameflowTest::StepFrames;
};

struct LoopbackDevice {
    std::unique_ptr<DeviceFixture> fixture;
    std::shared_ptr<platform::multiplayer::LoopbackClient> client;
    kel::network::NetworkConnector* connector = nullptr;
};

template <class Device>
class LoopbackDevices : public ::testing::Test {
protected:
    LoopbackDevices() : m_hub(platform::multiplayer::LoopbackHub::Create()) {
        for (int d = 0; d < 2; ++d) {
            Device& device = At(d);
            device.client = m_hub->CreateClient();
            const platform::Engine::CurrentScope none(nullptr);
            device.fixture = std::make_unique<DeviceFixture>();
            On(d, [&] {
                device.connector =
                    device.fixture->Engine()
                        .CreateObject("Connector")
                        ->template AddBehavior<kel::network::NetworkConnector>(device.client);
            });
        }
    }
    ~LoopbackDevices() override {
        for (int d = 1; d >= 0; --d) {
            Device& device = At(d);
            device.connector = nullptr;
            device.fixture.reset();
            device.client.reset();
        }
    }

    Device& At(int a_device) { return m_devices[static_cast<std::size_t>(a_device)]; }
    Device& operator[](int a_device) { return At(a_device); }

    void On(int a_device, const std::function<void()>& a_call) {
        const platform::Engine::CurrentScope scope(&At(a_device).fixture->Engine());
        a_call();
    }
    // One pump for each device in turn (the other's inbox held), then a frame on each.
    void Pump() {
        for (int d = 0; d < 2; ++d) {
            const auto& other = *At(1 - d).client;
            On(d, [&] {
                m_hub->Hold(other);
                m_hub->Pump();
                m_hub->Release(other);
            });
        }
        for (int d = 0; d < 2; ++d) {
            On(d, [&] { At(d).fixture->StepFrames(1); });
        }
    }
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps = 40) {
        for (int i = 0; i < a_maxPumps && !a_condition(); ++i) {
            Pump();
        }
        return a_condition();
    }
    void PumpFor(int a_pumps) {
        for (int i = 0; i < a_pumps; ++i) {
            Pump();
        }
    }

    std::shared_ptr<platform::multiplayer::LoopbackHub> m_hub;
    std::array<Device, 2> m_devices;
};

}  // namespace gameflowtest
