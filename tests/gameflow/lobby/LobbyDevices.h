#pragma once
// Two devices of a lobby over a room in one test process (gameflow/LoopbackDevices.h), each
// with a deck choice window over its fixture's decks.
//
// A test adds what it keeps per device (its lobby, ...) as `Own`, a default-constructible
// aggregate whose members are released in declaration order, with the device's engine current,
// before the device goes. The scene requests and the scene transfer store are the process's:
// the recording stack notes the configuration stored under "GameConfiguration" at each push of
// "Level1", so each device's start is read at its push.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/LoopbackDevices.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"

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

using gameflowtest::DeviceFixture;

template <class Own>
struct Device : gameflowtest::LoopbackDevice, Own {
    std::shared_ptr<vandrel::decksystem::DeckSelectionWindow> window;
};

// Device 0 plays the Council, device 1 the Vuzu.
template <class Own>
class TwoLobbyDevices : public gameflowtest::LoopbackDevices<Device<Own>> {
protected:
    TwoLobbyDevices() {
        for (int d = 0; d < 2; ++d) {
            Device<Own>& device = At(d);
            On(d, [&] {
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
        }
    }

    using Base = gameflowtest::LoopbackDevices<Device<Own>>;
    using Base::At;
    using Base::m_hub;
    using Base::m_devices;
    using Base::On;
    using Base::Pump;
    using Base::PumpFor;
    using Base::PumpUntil;

    static kel::structure::Key Faction(int a_device) {
        return kel::structure::Key(a_device == 0 ? "Council" : "Vuzu");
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

    std::shared_ptr<StartRecordingScenes> m_scenes = std::make_shared<StartRecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

}  // namespace lobbytest
