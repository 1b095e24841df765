#pragma once
// Two devices of a network match in one test process (LoopbackDevices.h), each with the match
// controller over its own match fixture and engine and an in-game UI the test makes.
//
// Device d plays "Player<d>" at the device and sees the other as its network player: the
// Council's "Player0" first, the Vuzu's "Player1" second.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/LoopbackDevices.h"
#include "gameflow/level/GameController.h"

namespace gameflowtest {

template <class UI>
struct NetworkDevice : LoopbackDevice {
    std::shared_ptr<UI> ui;
    vandrel::level::GameControllerPtr controller;
};

template <class UI>
class NetworkDevicesTest : public LoopbackDevices<NetworkDevice<UI>> {
public:
    using Device = NetworkDevice<UI>;
    using Base = LoopbackDevices<Device>;
    // Makes a device's in-game UI, with the device's engine current.
    using UIMaker = std::function<std::shared_ptr<UI>(DeviceFixture&)>;

protected:
    explicit NetworkDevicesTest(const UIMaker& a_makeUI) {
        for (int d = 0; d < 2; ++d) {
            Device& device = this->At(d);
            this->On(d, [&] {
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
            Device& device = this->At(d);
            this->On(d, [&] {
                device.controller.reset();
                device.ui.reset();
            });
        }
    }

    using Base::On;
    using Base::Pump;
    using Base::PumpFor;
    using Base::PumpUntil;
    using Base::operator[];

    // Initialises the device's controller with its configuration of the two players, and a
    // Story mission of the device's faction when asked.
    void Start(int a_device, bool a_withMission = false) {
        this->On(a_device, [&] {
            DeviceFixture& fixture = *this->At(a_device).fixture;
            const auto& types = kel::game::unit::Keys::Player();
            auto configuration = fixture.Configure(nullptr);
            for (int player = 0; player < 2; ++player) {
                const kel::structure::Key faction(player == 0 ? "Council" : "Vuzu");
                (void)configuration->AddPlayer(
                    player == a_device ? types.HumanPlayerType : types.NetworkPlayerType, faction,
                    fixture.DeckId(faction),
                    kel::structure::Key("Player" + std::to_string(player)));
            }
            if (a_withMission) {
                configuration->SetMission(
                    gameflowtest::Mission({}, kel::structure::Key(a_device == 0 ? "Council" : "Vuzu")));
            }
            this->At(a_device).controller->Init(configuration);
        });
    }
};

}  // namespace gameflowtest
