// The in-game UI in a network match: two devices in one process, joined by the loopback hub,
// each with the match controller and the real in-game UI (window, HUD, controller). The HUD of
// the device whose player is active follows that player's selection and action points through
// the networked input system; the device whose player waits commands nothing. A player who
// leaves by the back button ends the match on both devices: the other device's player wins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/SkirmishFixture.h"
#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/NetworkDevices.h"
#include "gameflow/hud/GameHud.h"
#include "gameflow/hud/HudFixture.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/level/GameController.h"
#include "mechanics/network/NetworkMatch.h"
#include "ui/scene/SceneRequests.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::gameui::GameUIMode;
using vandrel::level::GameController;

// The colour table, installed before the devices are made and kept until they are gone.
struct WhiteColorsInstalled {
    std::shared_ptr<hudtest::WhiteColors> colors = std::make_shared<hudtest::WhiteColors>();
    kel::ui::InstalledColorTable::Scope installed{{colors.get(), colors}};
};

// Each device's in-game UI is the real one over the device's camera system.
class NetworkTurnTest : private WhiteColorsInstalled,
                        public gameflowtest::NetworkDevicesTest<vandrel::hud::InGameUI> {
protected:
    NetworkTurnTest()
        : NetworkDevicesTest([](gameflowtest::DeviceFixture& a_fixture) {
              a_fixture.Engine().Random().Seed(11);
              return KObject::Make<vandrel::hud::InGameUI>(
                  battlefieldtest::MakeCameras(a_fixture.Map().Level()), nullptr);
          }) {}

    // Both devices set up and running their first turn.
    void StartBoth(bool a_withMission = false) {
        Start(0, a_withMission);
        Start(1, a_withMission);
        ASSERT_TRUE(PumpUntil(
            [&] {
                return (*this)[0].controller->GetState() == GameController::State::Running &&
                       (*this)[1].controller->GetState() == GameController::State::Running;
            },
            120));
        for (int i = 0; i < 5; ++i) {
            Pump();
        }
    }

    [[nodiscard]] vandrel::hud::GameWindow& Window(int a_device) {
        return *(*this)[a_device].ui->Hud()->Window();
    }
    [[nodiscard]] vandrel::gameui::GameUIController& Ui(int a_device) {
        return *(*this)[a_device].ui->Controller();
    }
    // The active player's input system on the device (its networked input system).
    [[nodiscard]] kel::game::input::IInputSystemPtr Active(int a_device) {
        return (*this)[a_device].controller->RoundSystem()->ActivePlayerInput();
    }
    [[nodiscard]] std::string ActiveId(int a_device) {
        const auto player = (*this)[a_device].controller->RoundSystem()->ActivePlayer();
        return player != nullptr ? player->Id().FullPath() : "";
    }
    // The remaining points the device's action bar shows.
    [[nodiscard]] int BarRemaining(int a_device) {
        const auto& bar = *Window(a_device).ActionBar();
        return bar.MaxActions() - bar.CurrentAction();
    }
};

TEST_F(NetworkTurnTest, TheActiveDevicesHudFollowsSelectionAndPointsAndTheOtherCommandsNothing) {
    StartBoth();
    ASSERT_EQ(ActiveId(0), "Player0");
    ASSERT_EQ(ActiveId(1), "Player0");
    const auto person = Active(0);
    ASSERT_NE(person->CurrentActor(), nullptr);
    EXPECT_EQ(Window(0).SelectedActor(), person->CurrentActor()) << "the hero is selected";
    EXPECT_EQ(BarRemaining(0), person->CurrentAction());

    // A unit built beside the hero: the points spent show on the bar.
    On(0, [&] {
        Ui(0).BuildButton();
        ASSERT_EQ(Ui(0).Mode(), GameUIMode::Build);
        ASSERT_FALSE(Window(0).BuildUnitFrame()->BuildCards().empty());
        const auto card = Window(0).BuildUnitFrame()->BuildCards().front();
        contenttest::Release(*card->SelectButton());
        contenttest::Swipe(*card->DragButton());
    });
    const std::size_t built = 2;
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Active(0)->Player()->BuildUnits().Count() == built &&
                   Active(1)->Player()->BuildUnits().Count() == built;
        },
        20))
        << "the unit is built on both devices";
    EXPECT_EQ(BarRemaining(0), person->CurrentAction()) << "the bar follows the points";
    EXPECT_LT(person->CurrentAction(), person->CurrentActor()->Action());

    // Device 1 waits: its commands and gestures do nothing.
    const int points = person->CurrentAction();
    const auto selected = person->CurrentActor();
    On(1, [&] {
        Ui(1).Swipe(Key("Right"));
        Ui(1).Swipe(Key("Forward"));
        Ui(1).Skip();
        Ui(1).BuildButton();
        Ui(1).MiniMapPressed();
        Ui(1).MiniMapPressed();
    });
    for (int i = 0; i < 5; ++i) {
        Pump();
    }
    EXPECT_EQ(Ui(1).Mode(), GameUIMode::CameraMovement);
    EXPECT_EQ(person->CurrentAction(), points);
    EXPECT_EQ(person->CurrentActor(), selected);
    EXPECT_EQ(Window(1).SelectedActor(), nullptr) << "nothing selected at the waiting device";

    // Each device skips its player's points in turn; the device of the active player shows its
    // selection and points, the other device none.
    const auto skipTurn = [&](int a_device, const std::string& a_next) {
        const std::string player = "Player" + std::to_string(a_device);
        for (int i = 0; i < 20 && ActiveId(a_device) == player; ++i) {
            On(a_device, [&] { Ui(a_device).Skip(); });
            Pump();
        }
        return PumpUntil([&] { return ActiveId(0) == a_next && ActiveId(1) == a_next; }, 20);
    };
    ASSERT_TRUE(skipTurn(0, "Player1"));
    const auto other = Active(1);
    ASSERT_NE(other->CurrentActor(), nullptr);
    EXPECT_EQ(Window(1).SelectedActor(), other->CurrentActor());
    EXPECT_EQ(BarRemaining(1), other->CurrentAction());
    EXPECT_EQ(Window(0).SelectedActor(), nullptr);
    // Device 0 waits now, while the other's selection may change: its swipes move nothing.
    const auto otherSelected = other->CurrentActor()->Id();
    ASSERT_NE(other->CurrentNodeSlot(), nullptr);
    const auto otherSlot = other->CurrentNodeSlot()->Id();
    On(0, [&] {
        for (const char* direction : {"Right", "Left", "Forward", "Backward"}) {
            Ui(0).Swipe(Key(direction));
        }
    });
    for (int i = 0; i < 5; ++i) {
        Pump();
    }
    EXPECT_EQ(other->CurrentActor()->Id(), otherSelected);
    EXPECT_EQ(Active(0)->CurrentActor()->Id(), otherSelected);
    ASSERT_NE(Active(0)->CurrentNodeSlot(), nullptr);
    EXPECT_EQ(Active(0)->CurrentNodeSlot()->Id(), otherSlot) << "device 0 moved no selection";
    EXPECT_EQ(other->CurrentNodeSlot()->Id(), otherSlot);
    ASSERT_TRUE(skipTurn(1, "Player0"));

    // The next turn: a swipe along the node selects the built unit, and the HUD follows.
    const auto hero = person->Player()->Hero();
    for (const char* direction : {"Right", "Left", "Right", "Left"}) {
        On(0, [&] { Ui(0).Swipe(Key(direction)); });
        Pump();
        if (person->CurrentActor() != nullptr && person->CurrentActor() != hero) {
            break;
        }
    }
    ASSERT_NE(person->CurrentActor(), hero) << "the swipe selects the built unit";
    EXPECT_EQ(Window(0).SelectedActor(), person->CurrentActor()) << "the HUD follows";
    EXPECT_EQ(BarRemaining(0), person->CurrentAction());
    ASSERT_NE(Active(1)->CurrentActor(), nullptr);
    EXPECT_EQ(Active(1)->CurrentActor()->Id(), person->CurrentActor()->Id()) << "on both devices";

    EXPECT_FALSE(testsupport::EngineLogContains("does not send"))
        << "no device tries to command a player who is not active";
    EXPECT_FALSE(testsupport::EngineLogContains("refused"));
}

TEST_F(NetworkTurnTest, APlayerWhoLeavesByTheBackButtonLeavesTheOtherTheWonEndDialog) {
    const auto scenes = std::make_shared<contenttest::RecordingScenes>();
    const kel::scene::InstalledSceneRequests::Scope installed{{scenes.get(), scenes}};
    StartBoth(true);
    // Device 1 waits for the other's turn; device 0's player gives up during it.
    ASSERT_EQ(ActiveId(0), "Player0");
    On(0, [&] { contenttest::Release(*Window(0).BackButton()); });
    ASSERT_TRUE(Ui(0).Ended());
    const auto ended = [&](int a_device) {
        return (*this)[a_device].controller->GetState() == GameController::State::Ended;
    };
    ASSERT_TRUE(ended(0));
    ASSERT_TRUE(PumpUntil([&] { return ended(1); }, 20)) << "the one left behind is not stuck";

    const struct {
        int device;
        bool failed;
        bool otherLeft;
    } cases[] = {{0, true, false}, {1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("device " + std::to_string(c.device));
        const auto& device = (*this)[c.device];
        EXPECT_TRUE(Ui(c.device).Ended());
        const auto dialog = device.ui->Hud()->EndDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->Mission(), nullptr);
        EXPECT_EQ(dialog->Mission(), device.controller->Configuration()->Mission());
        EXPECT_EQ(dialog->Failed(), c.failed);
        EXPECT_TRUE(dialog->ObjectEnabled());
        EXPECT_EQ(device.controller->OtherPlayerLeft(), c.otherLeft);
        EXPECT_TRUE(device.controller->EndState().has_value());
        EXPECT_EQ(device.controller->NetworkMatch()->GetState(),
                  kel::network::NetworkMatch::State::Ended);
    }
    EXPECT_EQ((*this)[1].controller->NetworkMatch()->Message(), "The other player left the match");
    EXPECT_FALSE((*this)[0].client->InRoom()) << "the one who gave up left the room";

    // Nothing of the ended match moves any more, and the dialog's return goes home.
    const auto hero = Active(1)->Player()->Hero();
    On(1, [&] {
        Ui(1).Skip();
        Ui(1).BuildButton();
    });
    PumpFor(5);
    EXPECT_EQ(Ui(1).Mode(), GameUIMode::CameraMovement);
    EXPECT_EQ(Active(1)->Player()->Hero(), hero);
    On(1, [&] { contenttest::Release(*(*this)[1].ui->Hud()->EndDialog()->ApplyButton()); });
    EXPECT_EQ(scenes->requests, std::vector<std::string>{"push Main configured single"});
}

}  // namespace
