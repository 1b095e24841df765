// A network match set up by the match controller on two devices in one process, joined by the
// loopback hub: each device connects and joins by itself, sets its match up once in the room
// and announces readiness, and its first turn waits until both devices have announced it.

#include <gtest/gtest.h>

#include "core/basic/KObject.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/NetworkDevices.h"
#include "gameflow/level/GameController.h"
#include "mechanics/network/Keys.h"
#include "support/TestEnvironment.h"

namespace {

using gameflowtest::RecordingGameUI;
using vandrel::level::GameController;

class NetworkStartTest : public gameflowtest::NetworkDevicesTest<RecordingGameUI> {
protected:
    NetworkStartTest()
        : NetworkDevicesTest([](gameflowtest::DeviceFixture&) {
              return kel::basic::KObject::Make<RecordingGameUI>();
          }) {}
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
