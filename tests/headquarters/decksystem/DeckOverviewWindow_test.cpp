// The deck overview over a faction's headquarters state: its three build-control states
// (idle, choosing, building), a build started from a row completing on the fake clock or
// cancelled back to idle, the not-enough-Rad dialog, new, edit, delete and close.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headquarters/decksystem/DeckListTest.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::decksystem::DeckOverviewWindow;
using contenttest::Release;

class DeckOverview : public hqtest::DeckListTest {
protected:
    DeckOverview() {
        // The unit type and hero columns hold key hashes as numbers, so the SQL text is put
        // together from them at run time.
        const auto hash = [](const char* a_key) { return std::to_string(Key(a_key).Hash()); };
        // Deck A (101): a Gladius (20 Rad) and a Legion (25 Rad); deck B (102): a Gladius.
        datatest::BuildImage(
            m_path, std::string(configurationtest::kSchema) +
                        "INSERT INTO UnitConfiguration VALUES (1, 'g', " +
                        hash("Council.Gladius") + "), (2, 'l', " + hash("Council.Legion") +
                        ");\nINSERT INTO DeckConfiguration VALUES (101, 'Alpha', " +
                        hash("Hero.Marcus") + "), (102, 'Beta', " + hash("Hero.Marcus") + ");\nINSERT INTO DeckUnit VALUES (101, 1), (101, 2), "
                        "(102, 1);\n");
        // The cost keys carry the name and id of the UnitConfiguration rows above. They make Alpha
        // cost 20 + 25 = 45 Rad and Beta 20, the sums the tests below count with.
        m_loader->SetCost(Key("g", 1), 20);
        m_loader->SetCost(Key("l", 2), 25);
    }

    // A restart into the overview with the Rad stored first (none: as it is).
    std::shared_ptr<DeckOverviewWindow> Open(int a_rad = -1) {
        // The first restart leaves a stored state for the Rad to be written into; the second,
        // below, reads it back. With the default of -1 the stored Rad stays, which is how a test
        // reopens the screen in the middle of a build.
        if (a_rad >= 0) {
            (void)Build();
            SetStoredRad(a_rad);
        }
        // Kept in the fixture so that a test asks the same managers the window works on.
        m_state = Build();
        auto decks = Decks({"Council.Gladius", "Council.Legion"});
        auto window = KObject::Make<DeckOverviewWindow>(Key("DeckOverviewWindow"), nullptr, decks,
                                                        m_loader, nullptr, nullptr, m_state);
        window->Show(Key("Council"));
        return window;
    }

    // "idle", "choosing" or "building", from what the controls show; "?" for anything else.
    static std::string State(const DeckOverviewWindow& a_window) {
        // The state is read from the visible controls alone, so a window whose logic is right but
        // whose buttons are stale still fails.
        const bool build = a_window.BuildButton()->ObjectEnabled();
        const bool cancel = a_window.BuildCancelButton()->ObjectEnabled();
        const bool frame = a_window.DeckBuildingFrame()->ObjectEnabled();
        bool edit = true;
        bool offers = true;
        // Every row has to agree: one row showing the wrong button, or both buttons, clears the
        // flag. With rows of mixed kinds both flags end false and the result is "?".
        for (const auto& row : a_window.Decks()) {
            edit = edit && row->EditButton()->ObjectEnabled() &&
                   !row->BuildButton()->ObjectEnabled();
            offers = offers && row->BuildButton()->ObjectEnabled() &&
                     !row->EditButton()->ObjectEnabled();
        }
        if (build && !cancel && !frame && edit) {
            return "idle";
        }
        if (!build && cancel && !frame && offers) {
            return "choosing";
        }
        if (!build && !cancel && frame && edit) {
            return "building";
        }
        return "?";
    }
    // at() throws for a row that does not exist, so a wrong index fails the test instead of
    // reading past the list.
    static const vandrel::deck::DeckEntryPtr& Row(const DeckOverviewWindow& a_window, int a_i) {
        return a_window.Decks().at(static_cast<std::size_t>(a_i));
    }
};

TEST_F(DeckOverview, ABuildFromARowRunsItsTimeThenTheStockCountRisesAndTheControlsAreIdle) {
    const auto window = Open(100);
    ASSERT_EQ(window->Decks().size(), 2U);
    EXPECT_EQ(State(*window), "idle");
    Release(*window->BuildButton());
    EXPECT_EQ(State(*window), "choosing");
    // Backing out of the choice must leave the overview able to start again, which the second
    // press below relies on.
    Release(*window->BuildCancelButton());
    EXPECT_EQ(State(*window), "idle");

    Release(*window->BuildButton());
    Release(*Row(*window, 0)->BuildButton());
    EXPECT_EQ(State(*window), "building");
    // The price is taken at the start: 100 - 45 = 55.
    EXPECT_EQ(m_state->RadManager()->Rad(), 55);  // Alpha costs 45 Rad and 45 seconds
    EXPECT_EQ(window->DeckBuildingFrame()->Deck(), Row(*window, 0)->Deck());
    EXPECT_EQ(window->DeckBuildingFrame()->Cards().size(), 2U);
    // The copy counts only once it is finished.
    EXPECT_EQ(Row(*window, 0)->CountLabel()->Text(), "0");

    Pass(30);
    EXPECT_EQ(State(*window), "building");
    // 30 + 16 = 46 seconds, just past the 45 the build takes.
    Pass(16);
    EXPECT_EQ(State(*window), "idle");
    EXPECT_EQ(Row(*window, 0)->CountLabel()->Text(), "1");
    // The label and the database are checked apart, as the row could show a count that was never
    // stored.
    EXPECT_EQ(StoredStock(DeckA), 1);
    EXPECT_EQ(StoredRad(), 55);
}

TEST_F(DeckOverview, ReopeningDuringABuildShowsItAndACancelReturnsToIdleWithoutRefund) {
    {
        // The window lives only in this block, so the build has to go on without the screen that
        // started it.
        const auto window = Open(100);
        Release(*window->BuildButton());
        Release(*Row(*window, 1)->BuildButton());
    }
    Pass(10);
    // No Rad is given, so the 80 left after Beta's 20 are kept and the running build is picked up
    // from what was stored.
    const auto window = Open();
    EXPECT_EQ(State(*window), "building");
    const auto& frame = window->DeckBuildingFrame();
    EXPECT_EQ(frame->Deck(), Row(*window, 1)->Deck());
    // 10 / 20 = 0.5; the lower bound leaves room for rounding. No time passes after opening, so
    // the bar must be filled by the opening itself.
    EXPECT_GT(frame->Progressbar()->Value(), 0.4F);  // 10 of Beta's 20 seconds, shown at once
    Release(*frame->CancelDialog()->ApplyButton());
    EXPECT_EQ(State(*window), "idle");
    // Still 100 - 20: cancelling gives nothing back.
    EXPECT_EQ(m_state->RadManager()->Rad(), 80);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    EXPECT_EQ(Row(*window, 1)->CountLabel()->Text(), "0");
}

TEST_F(DeckOverview, FinishingTheBuildAtOnceCostsTenTimesItsPriceAndReturnsToIdle) {
    const auto window = Open(1000);
    Release(*window->BuildButton());
    Release(*Row(*window, 0)->BuildButton());
    const auto& frame = window->DeckBuildingFrame();
    // The button only asks; the build is finished by the dialog's apply button below.
    Release(*frame->FinishButton());
    const auto& dialog = window->FinishDialog();
    EXPECT_TRUE(dialog->ObjectEnabled());
    EXPECT_EQ(dialog->FinishId(), DeckA);
    // Ten times Alpha's 45 Rad, on top of the 45 already paid at the start.
    EXPECT_EQ(dialog->NeededRad(), 450);
    Release(*dialog->ApplyButton());
    EXPECT_EQ(State(*window), "idle");
    // 505 Rad are left. The clock is never moved in this test, so the copy can only come from the
    // paid finish.
    EXPECT_EQ(m_state->RadManager()->Rad(), 1000 - 45 - 450);
    EXPECT_EQ(Row(*window, 0)->CountLabel()->Text(), "1");
    EXPECT_EQ(StoredStock(DeckA), 1);
}

TEST_F(DeckOverview, TooLittleRadOpensTheDialogWithTheCostAndStartsNothing) {
    // One Rad short of Alpha's 45, the closest amount that must still be refused.
    const auto window = Open(44);
    Release(*window->BuildButton());
    Release(*Row(*window, 0)->BuildButton());
    // The choice stays open after the refusal, so another row can still be picked.
    EXPECT_EQ(State(*window), "choosing");
    EXPECT_TRUE(window->InsufficientRadDialog()->ObjectEnabled());
    EXPECT_NE(window->InsufficientRadDialog()->Message()->Text().find("45"), std::string::npos);
    EXPECT_EQ(m_state->RadManager()->Rad(), 44);
    EXPECT_FALSE(m_state->DeckStockManager()->IsProgressing());
}

TEST_F(DeckOverview, DeletingTheDeckBeingBuiltAsksWithItsCopiesThenRemovesItAll) {
    const auto window = Open(1000);
    // Three copies in stock for the dialog to count. They are free of charge: the Rad at the end
    // is 1000 - 45 = 955, the price of the one build.
    for (int copy = 0; copy < 3; ++copy) {
        m_state->DeckStockManager()->InstantFinish(DeckA);
    }
    Release(*window->BuildButton());
    Release(*Row(*window, 0)->BuildButton());
    Release(*Row(*window, 0)->DeleteButton());
    EXPECT_EQ(window->DeleteConfigDialog()->Message()->Text(),
              "Delete the deck Alpha? The 3 built copies in stock are lost with it.");
    // Declining must change nothing, neither the rows nor the running build.
    Release(*window->DeleteConfigDialog()->RevertButton());
    EXPECT_EQ(window->Decks().size(), 2U);
    EXPECT_EQ(State(*window), "building");

    Release(*Row(*window, 0)->DeleteButton());
    Release(*window->DeleteConfigDialog()->ApplyButton());
    EXPECT_FALSE(window->DeleteConfigDialog()->ObjectEnabled());
    ASSERT_EQ(window->Decks().size(), 1U);
    // The list control has its own model, which must lose the deck together with the window's
    // rows.
    EXPECT_EQ(window->DeckList()->Model()->Values().size(), 1U);
    // Beta moves up to row 0, so an index taken before the deletion now means another deck.
    EXPECT_EQ(Row(*window, 0)->DeckConfiguration()->ConfigName(), "Beta");
    EXPECT_EQ(State(*window), "idle");
    EXPECT_EQ(StoredStock(DeckA), -1);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    // The build went with its deck, and its 45 Rad are not returned.
    EXPECT_EQ(m_state->RadManager()->Rad(), 955);
}

TEST_F(DeckOverview, NewAndEditHandTheDeckToTheNextScreenAndCloseHidesTheScene) {
    const auto window = Open(0);
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // Looks the deck up afresh at each call, since New and Edit both store under the same key and
    // the later one replaces the earlier.
    const auto stored = [store] {
        return store->RetrieveConfig<kel::game::configuration::DBInsertDeckConfigurationPtr>(
            Key("DeckConfiguration"));
    };
    Release(*window->NewDeckButton());
    EXPECT_TRUE(window->NewConfigDialog()->ObjectEnabled());
    // An empty name is accepted and handed on as it is.
    window->NewConfigDialog()->Input()->SetText("");
    Release(*window->NewConfigDialog()->ApplyButton());
    ASSERT_NE(stored(), nullptr);
    EXPECT_EQ(stored()->ConfigName(), "");
    EXPECT_TRUE(stored()->UnitConfigurations().empty());

    Release(*Row(*window, 1)->EditButton());
    ASSERT_NE(stored(), nullptr);
    // The id goes along with the copy, which tells an edited deck from a new one.
    EXPECT_EQ(stored()->ConfigId(), DeckB);
    EXPECT_EQ(stored()->ConfigName(), "Beta");
    EXPECT_EQ(stored()->UnitConfigurations().size(), 1U);
    // Enters the choosing state on purpose, so that closing has something to reset: the rows must
    // offer edit again, both at once and when shown anew.
    Release(*window->BuildButton());
    window->Close();
    EXPECT_TRUE(Row(*window, 0)->EditButton()->ObjectEnabled());
    window->Show(Key("Council"));  // the scene shown again
    EXPECT_EQ(State(*window), "idle");
    // The order matters: new goes by way of the hero selection, edit straight to the deck editor.
    // Showing the window again adds no request.
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"push HeroSelection configured single",
                                        "push DeckConfiguration unconfigured single",
                                        "pop DeckOverview hide"}));
    // Neither new nor edit has written a deck; the two from the set-up are all there is.
    EXPECT_EQ(hqtest::Scalar(m_path, "SELECT COUNT(*) FROM DeckConfiguration"), 2);
}

// The name dialog's field view is shared by the screens' name dialogs: its input takes the
// text typed last when it binds. The dialog opens empty all the same, every time.
TEST_F(DeckOverview, TheNewDeckDialogOpensWithAnEmptyNameEveryTime) {
    const auto window = Open(0);
    const auto& dialog = window->NewConfigDialog();
    // Leaves a text behind in the input, as another screen's name dialog would.
    dialog->Input()->InitTextInput("Bulwark Line", 20, 1, 1.0F, false, false, nullptr, nullptr);
    // Both ways out of the dialog are tried, as either could leave "Gamma" for the next opening.
    for (const bool apply : {false, true}) {
        Release(*window->NewDeckButton());
        EXPECT_EQ(dialog->Input()->Text(), "");
        dialog->Input()->SetText("Gamma");
        Release(apply ? *dialog->ApplyButton() : *dialog->RevertButton());
    }
    // The opening after an apply is not covered by the loop, so it is checked here.
    Release(*window->NewDeckButton());
    EXPECT_TRUE(dialog->ObjectEnabled());
    EXPECT_EQ(dialog->Input()->Text(), "");
}

// Leaving the screen (back) closes whichever dialog is open; the running build goes on and
// shows again when the screen does.
TEST_F(DeckOverview, HidingClosesEveryOpenDialogAndTheBuildGoesOn) {
    struct Case {
        const char* name;
        void (*open)(DeckOverviewWindow&);
    };
    // Each case opens its dialog by the button a player would press, except the last: it is shown
    // directly with a made-up cost, as a build is already running.
    const Case cases[] = {
        {"new", [](DeckOverviewWindow& a_w) { Release(*a_w.NewDeckButton()); }},
        {"delete", [](DeckOverviewWindow& a_w) { Release(*Row(a_w, 1)->DeleteButton()); }},
        {"cancel",
         [](DeckOverviewWindow& a_w) { Release(*a_w.DeckBuildingFrame()->CancelButton()); }},
        {"finish",
         [](DeckOverviewWindow& a_w) { Release(*a_w.DeckBuildingFrame()->FinishButton()); }},
        {"insufficient",
         [](DeckOverviewWindow& a_w) { (void)a_w.InsufficientRadDialog()->Show(9999); }},
    };
    const auto window = Open(100);
    Release(*window->BuildButton());
    Release(*Row(*window, 0)->BuildButton());
    ASSERT_EQ(State(*window), "building");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*window);
        // All five are gathered for every case, so a dialog left open by an earlier round is
        // noticed too.
        const std::vector<std::shared_ptr<kel::ui::Frame>> dialogs = {
            window->NewConfigDialog(), window->DeleteConfigDialog(),
            window->DeckBuildingFrame()->CancelDialog(), window->FinishDialog(),
            window->InsufficientRadDialog()};
        // Without this check a case that opened nothing would pass, since all dialogs would be
        // closed anyway. Which of them opened is not asked.
        bool opened = false;
        for (const auto& dialog : dialogs) {
            opened = opened || dialog->ObjectEnabled();
        }
        EXPECT_TRUE(opened);
        window->Hide();
        EXPECT_FALSE(window->ObjectEnabled());
        for (const auto& dialog : dialogs) {
            EXPECT_FALSE(dialog->ObjectEnabled());
        }
        // Hiding also drops the deck the delete dialog was asking about, so the question does not
        // outlive the screen.
        EXPECT_EQ(window->MarkedForDelete(), nullptr);
        EXPECT_TRUE(m_state->DeckStockManager()->IsProgressing());
        window->Show(Key("Council"));
        EXPECT_EQ(State(*window), "building");
    }
    window->Hide();
    // The loop passes no time, so all 45 seconds are still to run; they end while the window is
    // hidden.
    Pass(46);
    EXPECT_EQ(StoredStock(DeckA), 1);
    // The finished copy was stored without the window, and showing it must bring the row's count
    // and the controls up to date.
    window->Show(Key("Council"));
    EXPECT_EQ(State(*window), "idle");
    EXPECT_EQ(Row(*window, 0)->CountLabel()->Text(), "1");
}

}  // namespace
