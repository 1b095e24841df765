// The research screen as the game opens it: the scene "ResearchOverview" pushed over the
// Council's headquarters built from its files, driven through its buttons as its views drive
// them, over the fixture's manual clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "headquarters/ScreenTest.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "headquarters/researchsystem/EnableResearchListEntry.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "headquarters/researchsystem/scenes/ResearchOverviewScene.h"
#include "ui/ui/controls/TabControl.h"

namespace {

using hqtest::Key;
using hqtest::Release;
using ::testing::ElementsAre;
using vandrel::researchsystem::ResearchListEntry;
using vandrel::researchsystem::ResearchOverviewSceneEntry;
using vandrel::researchsystem::ResearchOverviewWindowPtr;

const Key kLogistics("Council.Research.Logistics");
const Key kFoundries("Council.Research.Foundries");
const Key kFormations("Council.Research.Legion.Formations");
const Key kTestudo("Council.Research.Legion.Testudo");

// Fixture that opens the screen on a freshly built state and reads it the way a player sees it:
// the selected tab's list, the buttons on show and the entries. The state is kept beside the
// window, so tests can compare what is shown with the balance and the stored rows.
class ResearchScreen : public hqtest::ScreenTest {
protected:
    // Restarts into the faction's headquarters with the balance and opens the research screen
    // once the pictures of the available research have loaded.
    ResearchOverviewWindowPtr Open(std::int64_t a_rad, const Key& a_faction = Council()) {
        // A test may open the screen more than once. Unloading the scene left from the time before
        // keeps the next push from bringing back a window made on the old state.
        Stack().Pop(ResearchOverviewSceneEntry::kResearchOverview(), kel::scene::PopMode::Unload);
        StepFrames(3);
        // The balance is stored between two builds, so the state that is kept starts with it.
        // Builds in progress and completed research stay in the store through both.
        Build(a_faction);
        SetStoredRad(a_rad, a_faction);
        m_state = Build(a_faction);
        StepFrames(30);
        vandrel::researchsystem::scenes::RegisterResearchOverviewScene(Engine());
        auto* entry =
            Push<ResearchOverviewSceneEntry>(ResearchOverviewSceneEntry::kResearchOverview());
        // A failed push is recorded here and gives a null window, so the tests that assert the
        // window stop there.
        EXPECT_NE(entry, nullptr);
        return entry != nullptr ? entry->Window() : nullptr;
    }
    const hqtest::BaseStateManagerPtr& State() const { return m_state; }

    // Goes through the tab control as a click would. A key without a tab selects nothing and
    // leaves the current tab as it is.
    static void SelectTab(const ResearchOverviewWindowPtr& a_window, const Key& a_tab) {
        for (const auto& tab : a_window->TabListControl()->TabList()->Items()) {
            if (tab->Id() == a_tab) {
                a_window->TabListControl()->Select(tab);
            }
        }
    }
    // Reads the list as filtered for the selected tab, in its order.
    static std::vector<std::string> Listed(const ResearchOverviewWindowPtr& a_window) {
        std::vector<std::string> ids;
        for (const auto& item : a_window->ResearchList()->Items()) {
            ids.push_back(item->Id().FullPath());
        }
        return ids;
    }
    // Searches the entries of all tabs, not only the listed ones, so a test can reach Logistics
    // while another tab is selected or while its entry is hidden. An entry of an unexpected type
    // throws from the cast.
    static ResearchListEntry& Entry(const ResearchOverviewWindowPtr& a_window, const Key& a_id) {
        for (const auto& item : a_window->Entries()->Values()) {
            if (item->Id() == a_id) {
                return dynamic_cast<ResearchListEntry&>(*item);
            }
        }
        ADD_FAILURE() << "no entry " << a_id.FullPath();
        // The function has to return a reference even when nothing was found. A static entry
        // outlives the call, so the test goes on with the failure already recorded.
        static ResearchListEntry none{Key("None")};
        return none;
    }
    // "build", "cancel", "none": which of the two buttons shows, and whether the no-entry text.
    static std::string Buttons(const ResearchOverviewWindowPtr& a_window) {
        std::string shown = a_window->BuildButton()->ObjectEnabled() ? "build" : "";
        // The parts are joined, so two showing at once read "buildcancel" or "buildempty". No test
        // expects such a text, and the failure message tells what was on the screen.
        shown += a_window->CancelBuildButton()->ObjectEnabled() ? "cancel" : "";
        shown += a_window->NoEntryLabel()->ObjectEnabled() ? "empty" : "";
        return shown.empty() ? "none" : shown;
    }
    static std::int64_t StoredCompleted(const Key& a_research) {
        return Query("SELECT COUNT(*) FROM ResearchCompleted WHERE ResearchKey = " +
                     hqtest::Hash(a_research));
    }

private:
    hqtest::BaseStateManagerPtr m_state;
};

TEST_F(ResearchScreen, TabsAreTechnologyAndTheFactionsUnitTypesEachListingItsOwnResearch) {
    struct Case {
        Key faction;
        std::vector<std::string> tabs;
    };
    // Each faction gets its own state and window. The tabs are compared in order, with Technology
    // first and selected.
    for (const Case& faction :
         {Case{Council(),
               {"Technology", "Council.Gladius", "Council.Onager", "Council.Scorpion",
                "Council.Legion"}},
          Case{Vuzu(),
               {"Technology", "Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}}}) {
        SCOPED_TRACE(faction.faction.FullPath());
        const auto window = Open(0, faction.faction);
        ASSERT_NE(window, nullptr);
        std::vector<std::string> tabs;
        for (const auto& tab : window->TabListControl()->TabList()->Items()) {
            tabs.push_back(tab->Id().FullPath());
        }
        EXPECT_EQ(tabs, faction.tabs);
        EXPECT_EQ(window->TabListControl()->SelectedTabControl()->Id().FullPath(), "Technology");
    }
    // The loop ended on Vuzu's screen, so the Council's is opened again for the listings.
    const auto window = Open(0);
    struct Listing {
        Key tab;
        std::vector<std::string> research;
    };
    // With nothing completed, each of these tabs lists the one available research that belongs to
    // it, and the build button is offered on each.
    for (const Listing& tab :
         {Listing{Key("Technology"), {kLogistics.FullPath()}},
          Listing{Key("Council.Legion"), {kFormations.FullPath()}},
          Listing{Key("Council.Gladius"), {"Council.Research.Gladius.Drill"}}}) {
        SelectTab(window, tab.tab);
        EXPECT_EQ(Listed(window), tab.research) << tab.tab.FullPath();
        EXPECT_EQ(Buttons(window), "build");
    }
    // The Gladius tab is selected at this point; the entry is still found because the search goes
    // over every tab's entries.
    const auto& logistics = Entry(window, kLogistics);
    EXPECT_EQ(logistics.BuildRadLabel()->Text(), "30 Rad");
    EXPECT_EQ(logistics.BuildTimeLabel()->Text(), "00.00:00:02");
    EXPECT_NE(logistics.SpriteImage()->Resource(), nullptr) << "the card picture";
    EXPECT_NE(logistics.TypeIcon()->Resource(), nullptr) << "the type icon";
    // The list of successors belongs to the entry type for research that enables research, so the
    // entry is cast to it. A wrong type throws and fails the test.
    const auto& successors =
        dynamic_cast<const vandrel::researchsystem::EnableResearchListEntry&>(logistics)
            .FollowingReseaches()
            ->Items();
    std::vector<std::string> names;
    for (const auto& label : successors) {
        names.push_back(label->Id().FullPath());
    }
    // The order of the successors is not part of the test, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names,
                ElementsAre("Council.Research.Foundries", "Council.Research.Gladius.Praetorians"))
        << "locked successors are named all the same";
}

TEST_F(ResearchScreen, BuildModeIsLeftOnATabChangeAndAnEmptyTabShowsOnlyTheNoEntryText) {
    const auto window = Open(0);
    // The reference is held across the tab change below, which lets the test see that an entry no
    // longer listed leaves build mode too.
    auto& logistics = Entry(window, kLogistics);
    EXPECT_FALSE(logistics.BuildButton()->ObjectEnabled()) << "selection mode at first";
    EXPECT_TRUE(logistics.DetailButton()->ObjectEnabled());
    // One press switches the whole window: entries trade their detail button for a build button
    // with its cost, and the cancel button takes the place of the build button.
    Release(*window->BuildButton());
    EXPECT_TRUE(window->BuildModeOn());
    EXPECT_TRUE(logistics.BuildButton()->ObjectEnabled());
    EXPECT_TRUE(logistics.BuildRadLabel()->ObjectEnabled());
    EXPECT_FALSE(logistics.DetailButton()->ObjectEnabled());
    EXPECT_EQ(Buttons(window), "cancel");
    // Changing the tab ends build mode by itself, with no press of the cancel button.
    SelectTab(window, Key("Council.Legion"));
    EXPECT_FALSE(window->BuildModeOn());
    EXPECT_FALSE(logistics.BuildButton()->ObjectEnabled());
    EXPECT_EQ(Buttons(window), "build");

    Release(*Entry(window, kFormations).DetailButton());
    EXPECT_TRUE(window->DetailDialog()->ObjectEnabled());
    // The dialog's title is the research's full key, and its message is that key with ".Detail"
    // added.
    EXPECT_EQ(window->DetailDialog()->HeaderTitle()->Text(), kFormations.FullPath());
    EXPECT_EQ(window->DetailDialog()->Message()->Text(), kFormations.FullPath() + ".Detail");
    Release(*window->DetailDialog()->ApplyButton());
    EXPECT_FALSE(window->DetailDialog()->ObjectEnabled());

    auto& manager = *State()->ResearchManager();
    // Completing these three leaves the Technology tab with nothing to offer. They are completed
    // through the manager, so no build runs and no Rad is needed.
    for (const char* research : {"Council.Research.Logistics", "Council.Research.Foundries",
                                 "Council.Research.Aqueducts"}) {
        manager.CompleteResearch(Key(research));
    }
    // The lists are refilled as frames pass, so the tab is selected and read only after stepping.
    StepFrames(30);
    SelectTab(window, Key("Technology"));
    EXPECT_TRUE(Listed(window).empty());
    EXPECT_EQ(Buttons(window), "empty");
}

TEST_F(ResearchScreen, StartingWithExactlyTheCostLeavesNothingAndTooLittleOpensTheShopDialog) {
    // One Rad below the 30 that Logistics costs. The press must open the dialog and leave the
    // balance, the stored builds and the building frame untouched.
    auto window = Open(29);
    Release(*window->BuildButton());
    Release(*Entry(window, kLogistics).BuildButton());
    EXPECT_TRUE(window->InsufficientRadDialog()->ObjectEnabled());
    EXPECT_EQ(State()->RadManager()->Rad(), 29) << "nothing paid";
    EXPECT_EQ(StoredProgresses(Key("Research")), 0);
    EXPECT_FALSE(window->ResearchBuildingFrame()->ObjectEnabled());

    // Opens the screen anew with exactly the cost, the smallest balance that must be accepted.
    window = Open(30);
    Release(*window->BuildButton());
    Release(*Entry(window, kLogistics).BuildButton());
    EXPECT_EQ(State()->RadManager()->Rad(), 0);
    EXPECT_EQ(StoredRad(), 0);
    EXPECT_EQ(StoredProgresses(Key("Research")), 1);
    EXPECT_EQ(Buttons(window), "none") << "a running build hides both buttons";
    EXPECT_FALSE(Entry(window, kLogistics).BuildButton()->ObjectEnabled()) << "selection mode";
    const auto& frame = window->ResearchBuildingFrame();
    EXPECT_TRUE(frame->ObjectEnabled());
    EXPECT_EQ(frame->NameLabel()->Text(), "Logistics");
    EXPECT_EQ(frame->TypeLabel()->Text(), "Technology");
    // The remaining time is written on a tick, so one is needed before the label can be read.
    Tick();
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:00:02</mspace>");
    // One of the two seconds has passed: one is left on the label, and the picture is filled to 1
    // / 2 = 0.5.
    Pass(1.0);
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:00:01</mspace>");
    EXPECT_FLOAT_EQ(frame->DetailSprite()->Fill(), 0.5F) << "the picture fills as it builds";
    EXPECT_FALSE(Entry(window, kLogistics).ObjectEnabled()) << "the running research is hidden";
    // Selecting another tab and coming back filters the list again. The entry was only hidden
    // before; now it must be left out as well.
    SelectTab(window, Key("Council.Legion"));
    SelectTab(window, Key("Technology"));
    EXPECT_TRUE(Listed(window).empty()) << "and not listed after the next refilter";
}

TEST_F(ResearchScreen, ABuildThatEndsMovesItsResearchOutAndItsSuccessorIn) {
    const auto window = Open(100);
    SelectTab(window, Key("Council.Legion"));
    Release(*window->BuildButton());
    Release(*Entry(window, kFormations).BuildButton());
    // The cost is taken at the press: 100 - 29 = 71.
    EXPECT_EQ(State()->RadManager()->Rad(), 71);
    // The build takes one second, so this passes its end. The frames after it let the newly
    // unlocked research load before the list is read.
    Pass(1.5);
    StepFrames(30);
    EXPECT_EQ(StoredCompleted(kFormations), 1);
    EXPECT_FALSE(window->ResearchBuildingFrame()->ObjectEnabled());
    // The Legion tab is still selected and has not been chosen again, so the list has to swap
    // Formations for Testudo on the completion itself.
    EXPECT_EQ(Listed(window), std::vector<std::string>{kTestudo.FullPath()});
    EXPECT_EQ(Buttons(window), "build");
}

TEST_F(ResearchScreen, ACancelShowsTheEntryAgainAndLosesTheRad) {
    const auto window = Open(100);
    Release(*window->BuildButton());
    Release(*Entry(window, kLogistics).BuildButton());
    const auto& frame = window->ResearchBuildingFrame();
    // The first button only asks; the build is cancelled by the dialog's apply button.
    Release(*frame->CancelButton());
    EXPECT_TRUE(frame->CancelDialog()->ObjectEnabled());
    EXPECT_EQ(frame->CancelDialog()->Message()->Text(), "Cancel Logistics?");
    Release(*frame->CancelDialog()->ApplyButton());
    EXPECT_TRUE(Entry(window, kLogistics).ObjectEnabled());
    EXPECT_FALSE(frame->ObjectEnabled());
    // The 30 Rad paid at the start are not given back: 100 - 30 stays at 70. The stored build is
    // removed, and no completion is written.
    EXPECT_EQ(State()->RadManager()->Rad(), 70);
    EXPECT_EQ(StoredRad(), 70);
    EXPECT_EQ(StoredProgresses(Key("Research")), 0);
    EXPECT_EQ(StoredCompleted(kLogistics), 0);
    EXPECT_EQ(Buttons(window), "build");
}

TEST_F(ResearchScreen, FinishingAtOnceCostsTenTimesAndAfterAPurchaseTheFinishIsOfferedAgain) {
    // The shop's scene has to be registered before the dialog for too little Rad can open it.
    vandrel::iapsytem::scenes::RegisterRadBuyWindowScene(Engine());
    const auto window = Open(100);
    Release(*window->BuildButton());
    Release(*Entry(window, kLogistics).BuildButton());
    const auto& frame = window->ResearchBuildingFrame();
    Release(*frame->FinishButton());
    const auto& finish = window->FinishDialog();
    EXPECT_TRUE(finish->ObjectEnabled());
    // Ten times the cost of 30. After paying for the build 70 Rad are left, so applying must be
    // refused and lead to the other dialog.
    EXPECT_EQ(finish->NeededRad(), 300);
    Release(*finish->ApplyButton());
    EXPECT_EQ(State()->RadManager()->Rad(), 70) << "too little: nothing taken";
    const auto& insufficient = window->InsufficientRadDialog();
    EXPECT_TRUE(insufficient->ObjectEnabled());

    // Applying this dialog opens the shop, whose scene loads over some frames. The wait has a
    // limit, so a shop that does not come fails the test instead of hanging it.
    Release(*insufficient->ApplyButton());
    ASSERT_TRUE(StepUntil(
        [this] {
            return Engine().FindObjectOfType<vandrel::iapsytem::RadBuyWindowSceneEntry>() !=
                   nullptr;
        },
        60));
    // The scene's entry can be found before the push has settled, so a few more frames pass before
    // its window is used.
    StepFrames(3);
    auto* shop = Engine().FindObjectOfType<vandrel::iapsytem::RadBuyWindowSceneEntry>();
    ASSERT_NE(shop->RadBuyWindow(), nullptr);
    // 70 + 500 = 570. The purchase also tells the waiting research screen, which opens its finish
    // dialog again without another press of the finish button.
    Release(*shop->RadBuyWindow()->Rad500BuyControl()->Button());
    EXPECT_EQ(State()->RadManager()->Rad(), 570);
    EXPECT_TRUE(finish->ObjectEnabled()) << "offered again after the purchase";
    Release(*finish->ApplyButton());
    // 570 - 300 = 270. The instant finish takes its full price on top of the 30 paid at the start.
    EXPECT_EQ(State()->RadManager()->Rad(), 270);
    EXPECT_EQ(StoredRad(), 270);
    StepFrames(30);
    EXPECT_EQ(StoredCompleted(kLogistics), 1);
    EXPECT_FALSE(frame->ObjectEnabled());
    EXPECT_EQ(Listed(window), std::vector<std::string>{kFoundries.FullPath()});
}

// The dialogs are shown above every screen: hiding the screen (as the top bar's back button
// does) closes the one open, the screen shown again offers none, and the build goes on.
TEST_F(ResearchScreen, HidingTheScreenClosesItsOpenDialogAndKeepsTheBuild) {
    const auto window = Open(100);
    const auto& frame = window->ResearchBuildingFrame();
    // Hides the screen while the given dialog is open, shows it again and checks the dialog after
    // each step. It works on the same window each time, since popping with Hide keeps the scene
    // loaded. The assert inside leaves only this lambda, not the whole test.
    const auto hideAndShow = [this, &window](const kel::ui::Frame& a_dialog, const char* a_name) {
        SCOPED_TRACE(a_name);
        EXPECT_TRUE(a_dialog.ObjectEnabled()) << "open before the screen hides";
        Stack().Pop(ResearchOverviewSceneEntry::kResearchOverview(), kel::scene::PopMode::Hide);
        StepFrames(3);
        EXPECT_FALSE(window->ObjectEnabled());
        EXPECT_FALSE(a_dialog.ObjectEnabled()) << "closed with the screen";
        ASSERT_NE(Push<ResearchOverviewSceneEntry>(ResearchOverviewSceneEntry::kResearchOverview()),
                  nullptr);
        EXPECT_FALSE(a_dialog.ObjectEnabled()) << "not offered again when the screen shows";
    };

    Release(*Entry(window, kLogistics).DetailButton());
    hideAndShow(*window->DetailDialog(), "detail");

    // The detail dialog needs no build; the other three do, so one is started here and runs
    // through the rest of the test.
    Release(*window->BuildButton());
    Release(*Entry(window, kLogistics).BuildButton());
    Release(*frame->CancelButton());
    hideAndShow(*frame->CancelDialog(), "cancel");
    Release(*frame->FinishButton());
    hideAndShow(*window->FinishDialog(), "finish");
    // The balance is 70 after the build was paid and the finish costs 300, so applying it opens
    // the dialog for too little Rad, the last one to check.
    Release(*frame->FinishButton());
    Release(*window->FinishDialog()->ApplyButton());
    hideAndShow(*window->InsufficientRadDialog(), "insufficient Rad");

    // Four times hidden and shown, with the cancel dialog closed and not applied: the build still
    // runs, has one stored row and has cost its 30 Rad once.
    EXPECT_TRUE(State()->ResearchProgressManager()->IsProgressing());
    EXPECT_TRUE(frame->ObjectEnabled());
    EXPECT_EQ(StoredProgresses(Key("Research")), 1);
    EXPECT_EQ(State()->RadManager()->Rad(), 70);
}

TEST_F(ResearchScreen, ARunningResearchThatIsNotAvailableIsLoggedAndLoadsNoFrame) {
    // The build is started before the screen is opened, on a state that has 500 Rad. Foundries
    // follows Logistics, which is not completed, so it has no entry among the available research.
    const auto state = Build();
    SetStoredRad(500);
    const auto restarted = Build();
    ASSERT_NE(restarted->StartBuild(*restarted->ResearchProgressManager(), kFoundries,
                                    std::chrono::seconds(60), 90),
              nullptr)
        << "a locked research, as after a change of the research database";
    // 500 - 90 = 410, so the balance set here is the one the start left behind. Open builds the
    // state again on the same store, and the 60-second build is still running there because the
    // manual clock has not moved.
    const auto window = Open(410);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("ResearchEntry not found for Council.Research.Foundries"));
    // Without an entry there is nothing for the frame to show, and it must stay empty.
    EXPECT_EQ(window->ResearchBuildingFrame()->ShownResearch(), nullptr);
    EXPECT_EQ(Buttons(window), "none") << "a build runs all the same";
}

}  // namespace
