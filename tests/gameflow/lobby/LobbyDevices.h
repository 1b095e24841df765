#pragma once
// Two devices of a lobby over a room in one test process, joined by the loopback hub. Each device
// is a game flow fixture on an engine of its own, with its client, its connector and a deck
// choice window over the fixture's decks; the engine is one at a time, so a device's engine is
// made current whenever that device runs. Pumping one device holds the other's inbox, so each
// client's callbacks run inside its own device's scope; every loop is bounded by a pump count.
//
// A test adds what it keeps per device (its lobby, ...) as `Own`, a default-constructible
// aggregate whose members are released in declaration order, with the device's engine current,
// before the device goes. The scene requests and the scene transfer store are the process's:
// the recording stack notes the configuration stored under "GameConfiguration" at each push of
// "Level1", so each device's start is read at its push.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/LoopbackHub.h"

namespace lobbytest {

inline kel::game::generic::ConfigurationSceneTransfer* Transfer() {
    return kel::game::generic::ConfigurationSceneTransfer::Instance();
}

// The recording stack, noting the match stored when "Level1" is pushed.
class StartRecordingScenes : public contenttest::RecordingScenes {
public:
    std::shared_ptr<kel::basic::ICompleteable> Push(const kel::structure::Key& a_id,
                                                    bool a_configure,
                                                    kel::scene::PushMode a_mode) override {
        if (a_id == kel::structure::Key("Level1")) {
            started.push_back(
                Transfer()->RetrieveConfig<vandrel::configuration::GameConfigurationPtr>(
                    vandrel::configuration::GameConfiguration::kGameConfiguration()));
        }
        return RecordingScenes::Push(a_id, a_configure, a_mode);
    }

    std::vector<vandrel::configuration::GameConfigurationPtr> started;
};

class DeviceFixture : public gameflowtest::GameflowTest {
public:
    void TestBody() override {}
    using GameflowTest::Engine;
    using GameflowTest::Loader;
    using GameflowTest::Map;
    using GameflowTest::Scene;
    using GameflowTest::StepFrames;
};

template <class Own>
struct Device : Own {
    std::unique_ptr<DeviceFixture> fixture;
    std::shared_ptr<platform::multiplayer::LoopbackClient> client;
    kel::network::NetworkConnector* connector = nullptr;
    std::shared_ptr<vandrel::decksystem::DeckSelectionWindow> window;
};

// Device 0 plays the Council, device 1 the Vuzu.
template <class Own>
class TwoLobbyDevices : public ::testing::Test {
protected:
    TwoLobbyDevices() : m_hub(platform::multiplayer::LoopbackHub::Create()) {
        for (int d = 0; d < 2; ++d) {
            Device<Own>& device = At(d);
            device.client = m_hub->CreateClient();
            const platform::Engine::CurrentScope none(nullptr);
            device.fixture = std::make_unique<DeviceFixture>();
            On(d, [&] {
                device.connector =
                    device.fixture->Engine()
                        .CreateObject("Connector")
                        ->template AddBehavior<kel::network::NetworkConnector>(device.client);
                auto decks = std::const_pointer_cast<kel::game::configuration::DeckConfigurationDB>(
                    device.fixture->Scene().DeckStore());
                device.window = kel::basic::KObject::Make<vandrel::decksystem::DeckSelectionWindow>(
                    kel::structure::Key("DeckSelectionWindow"), nullptr, decks,
                    device.fixture->Loader(), nullptr, nullptr, nullptr);
            });
        }
    }
    ~TwoLobbyDevices() override {
        for (int d = 1; d >= 0; --d) {
            Device<Own>& device = At(d);
            On(d, [&] {
                static_cast<Own&>(device) = Own{};
                device.window.reset();
            });
            device.connector = nullptr;
            device.fixture.reset();
            device.client.reset();
        }
    }

    Device<Own>& At(int a_device) { return m_devices[static_cast<std::size_t>(a_device)]; }
    static kel::structure::Key Faction(int a_device) {
        return kel::structure::Key(a_device == 0 ? "Council" : "Vuzu");
    }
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
    // The device's human (the frame's first entry) chooses the first deck of its faction.
    template <class Frame>
    void ChooseFirstDeck(int a_device, const Frame& a_frame) {
        Device<Own>& device = At(a_device);
        On(a_device, [&] {
            contenttest::Release(*a_frame.PlayerEntries().front()->SelectButton());
            ASSERT_FALSE(device.window->Decks().empty());
            device.window->DeckList()->Select(device.window->Decks().front());
        });
    }
    // The device's actor number in its room (-1 outside one).
    int Actor(int a_device) {
        const auto local = At(a_device).client->LocalPlayer();
        return local.has_value() ? local->number : -1;
    }
    // How many devices pushed "Level1".
    int Started() const { return static_cast<int>(m_scenes->started.size()); }

    std::shared_ptr<platform::multiplayer::LoopbackHub> m_hub;
    std::array<Device<Own>, 2> m_devices;
    std::shared_ptr<StartRecordingScenes> m_scenes = std::make_shared<StartRecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

}  // namespace lobbytest
