// The headquarters room and its top bar over a built state: the swipes between settings that
// stop at the ends, the terminals' markers and commands, the title following the setting, the
// top bar's clock and income over the manual clock, collecting, and the back button.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "content/unit/Keys.h"
#include "core/basic/AbstractCommand.h"
#include "core/basic/Keys.h"
#include "core/basic/Signal.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomController.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/ui/RadViewsTest.h"
#include "platform/Clock.h"

namespace radviewstest {
namespace {

using vandrel::base::BaseRoom;
using vandrel::base::BaseRoomController;
using vandrel::base::BaseRoomPtr;
using vandrel::base::BaseUI;

// A command that counts its runs; with a completion signal it announces its end only when told.
class FakeCommand : public kel::basic::AbstractCommand {
public:
    // The two flags are independent: the first sets whether the command may run, the second
    // whether it offers a Completed signal at all. The signal object exists in both cases and is
    // handed this command when it is constructed.
    FakeCommand(Key a_id, bool a_canExecute, bool a_signalsCompletion)
        : AbstractCommand(std::move(a_id)), m_completed(this) {
        setCanExecute(a_canExecute);
        // Registering the signal is what tells the two kinds of command apart from outside. A
        // terminal given a command with it reports WaitForCompletion() as true, and one without it
        // as false.
        if (a_signalsCompletion) {
            addSignal(kel::basic::Keys::Signal().Completed, m_completed);
        }
    }
    // Counts every call without looking at the can-execute flag, so a terminal that ran a
    // forbidden command would show up as runs == 1. It reports success but does not announce
    // completion; that is left to Complete().
    bool Execute() override {
        ++runs;
        return true;
    }
    // Emits even when the signal was never registered. The terminal test uses this to show that a
    // command without a registered signal causes no further play of the music.
    void Complete() { m_completed.Emit(); }

    int runs = 0;

private:
    kel::basic::Signal m_completed;
};

// The room's music: counts Init and Play.
class FakeMusic : public KObject, public virtual kel::game::actionsystem::IAction {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(Key("FakeMusic"));
    }
    [[nodiscard]] Key Id() const override { return Key("Music"); }
    void Init() override { ++inits; }
    // The tests read a terminal's completion from this count, because the room plays its music
    // again once the terminal's command is done.
    void Play() override { ++plays; }

    int inits = 0;
    int plays = 0;
};

// A swipe as the recogniser's view writes it: a drag past the threshold in one direction.
void Swipe(const vandrel::base::BaseRoomHUD& a_hud, float a_dx) {
    // Writes four states in the order of a real drag. Swipe(hud, -400) sends the start, a drag of
    // {-400, 0}, a drag of {-1, 0} and the end; the small second drag keeps the sign of the first,
    // so the direction does not turn. Each write is also expected to be accepted.
    kel::ui::Draggable& surface = *a_hud.TouchEventRecognizer()->Draggable();
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragStarted"))));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx, 0})));
    EXPECT_TRUE(
        uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx > 0 ? 1.0F : -1.0F, 0})));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragEnded"))));
}

// Holds the room, its music and the controller that the tests share. The members are empty until
// MakeRoom is called, and a further call replaces them, which the table-driven tests use to start
// each row afresh. MakeRoom does not call Load: a test does that itself, after adding any
// terminals it needs.
class BaseRoomTest : public RadViewsTest {
protected:
    // A room of the settings (the one at a_default is the default one, the others start
    // hidden as their scene objects would) loaded into a new controller.
    void MakeRoom(const std::vector<const char*>& a_settings, std::size_t a_default) {
        state = Build();
        ASSERT_NE(state, nullptr);
        room = KObject::Make<BaseRoom>(Key("Council.Room.Headquarter"));
        music = KObject::Make<FakeMusic>();
        // The track is set before a test can call Load, because loading plays it: the loading test
        // expects one play right afterwards.
        room->SetAudioTrackAction(music);
        // One index decides both the default flag and the visibility. With {"Hangar", "Bridge",
        // "Lab"} and a_default 1, Bridge is the default and enabled, while the other two are
        // created disabled.
        for (std::size_t i = 0; i < a_settings.size(); ++i) {
            room->CreateSetting(Key(a_settings[i]), i == a_default)
                ->SetObjectEnabled(i == a_default);
        }
        controller = KObject::Make<BaseRoomController>(Key("BaseRoomController"), state);
        controller->BaseHUDWindow()->Init(nullptr);
    }
    // Needs a room that already has a current setting; the swipe test calls it after Load.
    [[nodiscard]] std::string Current() const { return room->CurrentSetting()->Id().FullPath(); }
    // Collects the enabled settings in the room's order. Comparing the result with a one-element
    // list proves two things at once: the expected setting is visible, and no other was left
    // visible.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& setting : room->Settings()) {
            if (setting->ObjectEnabled()) {
                shown.push_back(setting->Id().FullPath());
            }
        }
        return shown;
    }

    BaseRoomPtr room;
    std::shared_ptr<FakeMusic> music;
    std::shared_ptr<BaseRoomController> controller;
};

// Plays rows of swipes and checks the current setting, the visible one and the title after each.
// In the second row the start is Bridge: -400 gives Hangar, a further -400 stays at Hangar, and
// 400 returns to Bridge. That is three swipes but two changes, so two signals are expected.
TEST_F(BaseRoomTest, swipes_move_between_settings_and_stop_at_the_ends) {
    const struct {
        const char* name;
        std::vector<const char*> settings;
        std::size_t defaultSetting;
        std::vector<float> swipes;         // > 0: "Right", < 0: "Left"
        std::vector<const char*> current;  // after each swipe
    } cases[] = {
        {"one setting never changes", {"Hangar"}, 0, {400, -400}, {"Hangar", "Hangar"}},
        {"left twice from the middle stays at the first, right goes back",
         {"Hangar", "Bridge", "Lab"},
         1,
         {-400, -400, 400},
         {"Hangar", "Hangar", "Bridge"}},
        {"right past the last stays", {"Hangar", "Bridge", "Lab"}, 1, {400, 400}, {"Lab", "Lab"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        MakeRoom(test.settings, test.defaultSetting);
        controller->Load(room);
        std::size_t changes = 0;
        auto listener = uitest::MakeListener();
        // Listening starts after Load, so a signal sent while loading would not be counted among
        // those caused by swipes.
        listener->Listen(*room, {kel::basic::Keys::Signal().Current});
        std::string before = Current();
        for (std::size_t i = 0; i < test.swipes.size(); ++i) {
            Swipe(*controller->BaseHUDWindow(), test.swipes[i]);
            EXPECT_EQ(Current(), test.current[i]);
            EXPECT_EQ(Shown(), std::vector<std::string>{test.current[i]});
            // Counts a swipe only if it moved the room, which needs the setting from before it.
            // The total is compared with the signals heard, so a swipe against either end has to
            // stay silent.
            changes += Current() != before ? 1U : 0U;
            before = Current();
            // Lab is the one setting here whose title differs from its id; for the others the
            // title equals the id.
            EXPECT_EQ(controller->BaseUI()->Title()->Text(),
                      Current() == "Lab" ? "Laboratory" : Current());
        }
        EXPECT_EQ(listener->heard.size(), changes);
    }
}

TEST_F(BaseRoomTest, loading_shows_the_header_the_markers_and_plays_the_music) {
    MakeRoom({"Hangar", "Bridge"}, 0);
    // Both terminals below share this command. It has no completion signal, so running it counts
    // as completed at once.
    auto missions = KObject::Make<FakeCommand>(Key("Missions"), true, false);
    room->CreateRoomObject(Key("Missions", Key("Room")))->Init({1, 2, 3}, missions);
    room->CreateRoomObject(Key("Archive"))->Init({4, 5, 6}, missions);
    controller->Load(room);

    EXPECT_EQ(controller->BaseUI()->Header()->Text(), "Headquarters");
    EXPECT_EQ(controller->BaseUI()->Title()->Text(), "Hangar");
    EXPECT_EQ(music->plays, 1);
    const auto& markers = controller->BaseHUDWindow()->TargetSystem()->TargetViews();
    // Stops the test before the two elements are accessed if a marker is missing. The markers come
    // in the order in which the terminals were created: Missions, then Archive.
    ASSERT_EQ(markers.size(), 2U);
    const auto first = std::dynamic_pointer_cast<vandrel::base::BaseRoomTargetView>(markers[0]);
    const auto second = std::dynamic_pointer_cast<vandrel::base::BaseRoomTargetView>(markers[1]);
    // A namespaced id is looked up by its name in its namespace, a bare one in "Base".
    EXPECT_EQ(first->Label()->Text(), "Mission map");
    EXPECT_EQ(second->Label()->Text(), "Archive");
    // The 5 is the middle value of {4, 5, 6} given to Archive's Init, so a marker takes over its
    // terminal's position.
    EXPECT_FLOAT_EQ(second->Position().y, 5.0F);

    // Selecting a marker runs its terminal's command, replays the music and clears the choice.
    Release(*first->SelectionButton());
    EXPECT_EQ(missions->runs, 1);
    // The first play came from Load, the second from the terminal, whose command was complete as
    // soon as it had run.
    EXPECT_EQ(music->plays, 2);
    EXPECT_EQ(controller->BaseHUDWindow()->TargetSystem()->SelectedTargetView(), nullptr);
}

// Drives a terminal directly, without a controller or Load, so the play count starts at 0 and any
// play comes from the terminal. With a completion signal the count goes 0, then 1 after
// Complete(); without one it is 1 at once and stays there.
TEST_F(BaseRoomTest, a_terminal_runs_only_an_executable_command_and_waits_for_its_completion) {
    const struct {
        const char* name;
        bool canExecute;
        bool signalsCompletion;
        int runs;
        int playsAtOnce;
        int playsAfterCompletion;
    } cases[] = {
        {"cannot execute: nothing", false, false, 0, 0, 0},
        {"no completion signal: completed at once", true, false, 1, 1, 1},
        {"a completion signal: completed when the command is", true, true, 1, 0, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        room = KObject::Make<BaseRoom>(Key("Room"));
        music = KObject::Make<FakeMusic>();
        room->SetAudioTrackAction(music);
        auto command =
            KObject::Make<FakeCommand>(Key("Open"), test.canExecute, test.signalsCompletion);
        const auto terminal = room->CreateRoomObject(Key("Terminal"));
        terminal->Init({}, command);
        EXPECT_EQ(terminal->WaitForCompletion(), test.signalsCompletion);

        terminal->Interact();
        EXPECT_EQ(command->runs, test.runs);
        EXPECT_EQ(music->plays, test.playsAtOnce);
        // Called in all rows on purpose: in the first two it must change nothing, since the
        // command never registered its signal.
        command->Complete();
        EXPECT_EQ(music->plays, test.playsAfterCompletion);
    }
}

TEST(BaseUIClock, the_clock_reads_3333_years_3_months_and_33_days_ahead) {
    using namespace std::chrono;
    // Local ticks of 100 ns since 0001-01-01 of a civil date and time.
    const auto ticks = [](year_month_day a_date, int a_hour, int a_minute, int a_second) {
        const std::int64_t days = (sys_days{a_date} - sys_days{year{1} / January / 1}).count();
        // A second holds 10,000,000 ticks of 100 ns. For late 2026 the result is about 6.4e17,
        // well inside a signed 64-bit integer.
        return ((days * 86400) + a_hour * 3600 + a_minute * 60 + a_second) * 10'000'000LL;
    };
    // The offset is applied in steps: years, then months, then days, with the day cut back to the
    // month's end where needed. 28 December 2026 becomes 28 December 5359, then 28 March 5360,
    // then 30 April. The leap-day row fixes the order: cut to 28 February first, it reaches 28 May
    // and then 30 June, whereas adding years and months together would give 29 May and 1 July.
    const struct {
        year_month_day date;
        const char* text;
    } cases[] = {
        {year{2026} / December / 28, "<mspace=0.3em>5360 04-30 11:55:07</mspace>"},
        // 29 February of a leap year: no such day 3333 years on, so 28 February.
        {year{2024} / February / 29, "<mspace=0.3em>5357 06-30 11:55:07</mspace>"},
        // 31 May: 31 August, 33 days on is 3 October.
        {year{2025} / May / 31, "<mspace=0.3em>5358 10-03 11:55:07</mspace>"},
        // 30 November: 29 February of the leap year 5360, then 2 April.
        {year{2026} / November / 30, "<mspace=0.3em>5360 04-02 11:55:07</mspace>"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(BaseUI::ClockText(ticks(test.date, 11, 55, 7)), test.text);
    }
}

TEST_F(BaseRoomTest, the_top_bar_ticks_the_clock_and_fills_the_income_over_30_seconds) {
    MakeRoom({"Hangar"}, 0);
    const auto& bar = controller->BaseUI();
    const auto& frame = bar->RadViewFrame();
    // The starting amount is read, not assumed, so the later checks compare against it.
    const std::int32_t start = state->RadManager()->Rad();
    EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(start));
    EXPECT_EQ(bar->DateTime()->Text(), BaseUI::ClockText(platform::NowTicks()));

    // Collecting a running cycle does nothing.
    uitest::Write(*frame->GenerateDragButton(),
                  uitest::MakeState(kel::basic::Keys::Signal().Confirmed));
    EXPECT_EQ(state->RadManager()->Rad(), start);

    Pass(15);
    Tick();
    EXPECT_EQ(bar->DateTime()->Text(), BaseUI::ClockText(platform::NowTicks()));
    EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
    EXPECT_EQ(frame->ProgressRadLabel()->Text(), "5");
    // 15 of 30 seconds is half the bar, and the tolerance of 0.04 allows for about 1.2 seconds.
    // The label already shows the full 5 at this point: the income is not scaled by progress.
    EXPECT_NEAR(frame->ProgressMask()->Fill(), 0.5F, 0.04F);

    // 15 + 16 = 31 seconds, just past the end of the cycle, so the two containers must swap.
    Pass(16);
    Tick();
    EXPECT_TRUE(frame->GenerateContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_EQ(frame->GenerateLabel()->Text(), "5");

    // The swipe button collects: 5 Rad, written, and a new cycle at once.
    uitest::Write(*frame->GenerateDragButton(),
                  uitest::MakeState(kel::basic::Keys::Signal().Confirmed));
    EXPECT_EQ(state->RadManager()->Rad(), start + 5);
    // The amount is checked in storage as well as in the manager, so a collection that was not
    // saved would fail here.
    EXPECT_EQ(StoredRad(), start + 5);
    EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(start + 5));
    EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
    uitest::Write(*frame->GenerateDragButton(),
                  uitest::MakeState(kel::basic::Keys::Signal().Confirmed));
    // The second confirmation falls into the newly started cycle and adds nothing: the total stays
    // at start + 5, not start + 10.
    EXPECT_EQ(state->RadManager()->Rad(), start + 5);
}

// Puts a scene on top, presses back and compares the requests made. Most rows pop the top scene
// itself, but HeroDetailWindow pops DeckOverview. With BaseUI on top, the campaign selection is
// pushed and the faction leaves the transferred configuration; an empty stack causes no request.
TEST_F(BaseRoomTest, back_closes_the_screen_over_the_room_or_leaves_for_the_campaign_selection) {
    const struct {
        const char* top;  // null: an empty stack
        std::vector<std::string> requests;
        bool factionKept;
    } cases[] = {
        {"MissionMap", {"pop MissionMap hide"}, true},
        {"ResearchOverview", {"pop ResearchOverview hide"}, true},
        {"DeckOverview", {"pop DeckOverview hide"}, true},
        {"HeroDetailWindow", {"pop DeckOverview hide"}, true},
        {"RadBuyWindow", {"pop RadBuyWindow hide"}, true},
        {"BaseUI", {"push CampaignSelection configured single"}, false},
        {nullptr, {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.top != nullptr ? test.top : "empty");
        // Built anew for each row, because the BaseUI row removes the faction and the row after it
        // expects to find it again.
        MakeRoom({"Hangar"}, 0);
        // The request list keeps growing across rows, so its length is noted after the room is
        // built and just what the button adds is compared.
        const std::size_t before = SceneRequests().size();
        SetTopScene(test.top != nullptr ? Key(test.top) : Key());
        Release(*controller->BaseUI()->BackButton());

        const std::vector<std::string> made(
            SceneRequests().begin() + static_cast<std::ptrdiff_t>(before), SceneRequests().end());
        EXPECT_EQ(made, test.requests);
        EXPECT_EQ(kel::game::generic::ConfigurationSceneTransfer::Instance()->ContainsConfig(
                      vandrel::unit::Keys::Faction().Faction),
                  test.factionKept);
    }
}

}  // namespace
}  // namespace radviewstest
