// The HUD driven by the in-game UI controller over a real match: the match controller sets up
// a person against the computer, the in-game UI makes the window, the HUD and the controller,
// and the window's own buttons and cards play: the function bar, the build cards, the action
// bar's skip, the flashed errors, and the back button's end with its dialog and the window's
// view let go. Both instant and frame-delayed actions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/SkirmishFixture.h"
#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/hud/GameHud.h"
#include "gameflow/hud/HudFixture.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/level/GameController.h"
#include "gameflow/missionsystem/Keys.h"

namespace {

using battlefieldtest::StubTiming;
using contenttest::Release;
using contenttest::Swipe;
using gameflowtest::Mission;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::gameui::GameUIMode;
using vandrel::hud::engine::GameEndDialogKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

// Each test runs once for each timing and must call Start first: until then the UI, the controller
// and the views are null, and the helpers below dereference them without a check.
class HudRun : public gameflowtest::GameflowTest, public ::testing::WithParamInterface<StubTiming> {
protected:
    HudRun() : GameflowTest(GetParam()) {}

    // The Council at the device against the Vuzu computer; the window's and the end dialog's
    // views attached, every flash recorded.
    void Start() {
        // Seeded before the match is configured, so that random draws from here on repeat from run
        // to run.
        Engine().Random().Seed(7);
        auto configuration = Configure(
            Mission({MissionPlayer{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}));
        // Looks up the Council deck in the store and gives it to the first player, the person. If
        // no deck matched, the one set by Configure would stay.
        for (const auto& deck : Scene().DeckStore()->DeckConfigurations()) {
            if (deck->ConfigId() == DeckId(Key("Council"))) {
                configuration->Players()[0]->SetDeck(deck, nullptr);
            }
        }
        mission = configuration->Mission();
        windowView = Engine().CreateObject("GameWindow")->AddBehavior<GameWindowKBehavior>();
        endView = Engine().CreateObject("GameEnd")->AddBehavior<GameEndDialogKBehavior>();
        ui = KObject::Make<vandrel::hud::InGameUI>(battlefieldtest::MakeCameras(Map().Level()),
                                                   nullptr);
        ui->SetViews(windowView, nullptr, endView);
        controller = KObject::Make<vandrel::level::GameController>(
            vandrel::level::MatchStage{&Map().Level(), Loader()}, ui);
        controller->Init(configuration);
        // The HUD is first asked for after Init, and is checked here because the sink below and
        // the helpers need it.
        ASSERT_NE(ui->Hud(), nullptr);
        // The sink captures the fixture and is set after Init, so flashes holds only what is
        // raised once the match is set up.
        ui->Hud()->SetFlashSink(
            [this](const Key& a_type, const Key& a_id, const Key& a_space, float a_seconds) {
                // std::to_string writes a float with six decimals, so a flash of 2 seconds ends in
                // "2.000000"; expected texts have to match that form.
                flashes.push_back(a_type.FullPath() + " " + a_id.FullPath() + " " +
                                  a_space.FullPath() + " " + std::to_string(a_seconds));
            });
    }

    [[nodiscard]] vandrel::hud::GameWindow& Window() const { return *ui->Hud()->Window(); }
    [[nodiscard]] const vandrel::gameui::GameUIController& Ui() const { return *ui->Controller(); }
    [[nodiscard]] kel::game::unit::FactionPtr Person() const {
        // Input 0 belongs to the person, the same player whose deck Start sets at index 0.
        return controller->PlayerInputs()[0]->Player();
    }
    // "bamt": the shown function bar buttons ('-' for a hidden one).
    [[nodiscard]] std::string Bar() const {
        const auto& bar = *Window().ButtonFunctionBar();
        return std::string{bar.BuildUnitButton()->ObjectEnabled() ? 'b' : '-',
                           bar.AbilityButton()->ObjectEnabled() ? 'a' : '-',
                           bar.MoveButton()->ObjectEnabled() ? 'm' : '-',
                           bar.AttackButton()->ObjectEnabled() ? 't' : '-'};
    }

    std::shared_ptr<hudtest::WhiteColors> colors = std::make_shared<hudtest::WhiteColors>();
    // Declared after colors because its initialiser reads that pointer; members are destroyed in
    // reverse order, so the scope also ends before the table it installed.
    kel::ui::InstalledColorTable::Scope installed{{colors.get(), colors}};
    GameWindowKBehavior* windowView = nullptr;
    GameEndDialogKBehavior* endView = nullptr;
    std::shared_ptr<vandrel::hud::InGameUI> ui;
    std::shared_ptr<vandrel::level::GameController> controller;
    vandrel::missionsystem::AbstractMissionPtr mission;
    std::vector<std::string> flashes;
};

TEST_P(HudRun, ThePersonsTurnIsPlayedWithTheWindowsButtonsAndCards) {
    Start();
    EXPECT_EQ(windowView->Shown(), ui->Hud()->Window()) << "the view shows the window";
    EXPECT_EQ(Window().AbilityUIController(), Ui().AbilityController());
    EXPECT_EQ(Window().AbilityListFrame(), ui->Hud()->AbilityList());
    EXPECT_EQ(Window().PlayerNameLabel()->Text(), Person()->Id().FullPath());
    EXPECT_EQ(Window().RoundTimeLeftLabel()->Text(), "30");
    EXPECT_EQ(Window().SelectedActor(), Person()->Hero());
    EXPECT_EQ(Bar(), "bamt");

    // With no target in range the attack is refused: it flashes an error for 2 seconds and the
    // mode stays at CameraMovement, so the build step below starts from the normal mode.
    Release(*Window().ButtonFunctionBar()->AttackButton());
    EXPECT_EQ(flashes, std::vector<std::string>{
                           "Message.Error Error.ErrorNoTargetInRange Message 2.000000"});
    EXPECT_EQ(Ui().Mode(), GameUIMode::CameraMovement);

    Release(*Window().ButtonFunctionBar()->BuildUnitButton());
    ASSERT_EQ(Ui().Mode(), GameUIMode::Build);
    EXPECT_EQ(Bar(), "----");
    EXPECT_TRUE(Window().BuildUnitFrame()->ObjectEnabled());
    // Guards the call to front() below, which is undefined on an empty list.
    ASSERT_FALSE(Window().BuildUnitFrame()->BuildCards().empty());
    const auto card = Window().BuildUnitFrame()->BuildCards().front();
    Release(*card->SelectButton());
    EXPECT_TRUE(Window().BuildUnitFrame()->Focused()) << "the chosen card is affordable";
    EXPECT_TRUE(Window().RadViewFrame()->CostContainer()->ObjectEnabled());
    // Taken just before the swipe, so the checks after it measure what this one card adds and
    // costs, whatever the person started with.
    const std::size_t built = Person()->BuildUnits().Count();
    const int rad = Person()->RAD();
    Swipe(*card->DragButton());
    // Gives a delayed action its full number of frames and one more; with a timing of 0 frames it
    // still steps once.
    StepFrames(GetParam().frames + 1);
    EXPECT_EQ(Person()->BuildUnits().Count(), built + 1) << "the card's unit is built";
    EXPECT_LT(Person()->RAD(), rad);
    EXPECT_EQ(Ui().Mode(), GameUIMode::CameraMovement);
    EXPECT_FALSE(Window().BuildUnitFrame()->ObjectEnabled());

    // The action bar's skip ends the person's turn; the computer plays, and the person's next
    // turn starts the countdown again.
    const auto round = controller->RoundSystem();
    // Presses skip until the turn passes on, at most 20 times, because one press need not end the
    // turn. The frames after each press let a delayed action finish before the next.
    for (int i = 0; i < 20 && round->ActivePlayer() == Person(); ++i) {
        Release(*Window().ActionBar()->SkipButton());
        StepFrames(GetParam().frames + 1);
    }
    // Waits one frame at a time for the computer's turn to pass, stopping early if the match ends.
    // The limit of 200 frames keeps a computer that never finishes from hanging the test; the
    // assertion below then fails.
    for (int i = 0; i < 200 && round->ActivePlayer() != Person() && !Ui().Ended(); ++i) {
        StepFrames(1);
    }
    ASSERT_EQ(round->ActivePlayer(), Person());
    EXPECT_EQ(Window().PlayerNameLabel()->Text(), Person()->Id().FullPath());
    EXPECT_TRUE(Window().RoundTimeLeftLabel()->ObjectEnabled());
}

TEST_P(HudRun, TheBackButtonEndsTheMatchOnceWithTheEndDialogAndLetsTheViewGo) {
    Start();
    Release(*Window().BackButton());
    // No frame is stepped after the press, so the match must end within the button's own call,
    // under the delayed timing too.
    ASSERT_TRUE(Ui().Ended());
    EXPECT_EQ(controller->GetState(), vandrel::level::GameController::State::Ended);
    const auto dialog = ui->Hud()->EndDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Mission(), mission);
    EXPECT_TRUE(dialog->Failed()) << "leaving fails the mission";
    EXPECT_TRUE(dialog->ObjectEnabled());
    EXPECT_EQ(endView->KComponent(), dialog);
    EXPECT_EQ(windowView->Shown(), nullptr) << "the window's view is let go";

    // Presses both buttons again after the end. The dialog must be the same object as before, not
    // an equal new one, and the build button must not even flash an error, as the refused attack
    // in the other test does.
    Release(*Window().BackButton());
    Release(*Window().ButtonFunctionBar()->BuildUnitButton());
    EXPECT_EQ(ui->Hud()->EndDialog(), dialog) << "the end runs once";
    EXPECT_TRUE(flashes.empty()) << "nobody commands after the end";
}

// Names each run after its timing; GoogleTest accepts only unique names made of letters, digits
// and underscores here, so Name() has to keep to that.
INSTANTIATE_TEST_SUITE_P(Timings, HudRun, ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

}  // namespace
