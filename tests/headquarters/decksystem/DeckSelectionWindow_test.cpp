// The deck choice over a faction's headquarters state: the rows follow the faction shown, a
// deck without a copy offers its instant buy and turns choosable the moment a copy arrives,
// a choice is the list's "Selected" with the row current, and Close hides the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "headquarters/decksystem/DeckListTest.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "headquarters/decksystem/scenes/DeckSelectionScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::decksystem::DeckSelectionWindow;

// Fixture over a small deck image with two unit types and three decks. A test opens the window on
// a chosen Rad balance, shows it for a faction and then drives the rows and dialogs through their
// buttons. m_state keeps the state the window was made with, so a stock change made through it
// reaches the rows under test.
class DeckSelection : public hqtest::DeckListTest {
protected:
    DeckSelection() {
        // The image holds a key as the number its Hash gives, written in decimal, so the SQL is
        // put together at run time instead of being one fixed literal.
        const auto hash = [](const char* a_key) { return std::to_string(Key(a_key).Hash()); };
        // Alpha (101) and Beta (102) are Council's (a Gladius first), Gamma (103) Vuzu's.
        datatest::BuildImage(
            m_path, std::string(configurationtest::kSchema) +
                        "INSERT INTO UnitConfiguration VALUES (1, 'g', " +
                        hash("Council.Gladius") + "), (2, 'a', " + hash("Vuzu.Armatus") +
                        ");\nINSERT INTO DeckConfiguration VALUES (101, 'Alpha', " +
                        hash("Hero.Marcus") + "), (102, 'Beta', " + hash("Hero.Marcus") +
                        "), (103, 'Gamma', " + hash("Hero.Marcus") +
                        ");\nINSERT INTO DeckUnit VALUES (101, 1), (101, 2), (102, 1), "
                        "(103, 2);\n");
        // Each cost belongs to a unit configuration, keyed by the name and number inserted above.
        // Alpha lists units 1 and 2, which makes 20 + 25 = 45 Rad; the 450 of its instant buy and
        // the 449 that falls one short both come from here.
        m_loader->SetCost(Key("g", 1), 20);
        m_loader->SetCost(Key("a", 2), 25);
    }

    // Makes the window on a state that starts with the given balance. The first build's result is
    // dropped: the balance is written to the store after it, and the second build starts from what
    // was stored. The window has no faction yet, so a test has to call Show before it reads rows.
    std::shared_ptr<DeckSelectionWindow> Open(int a_rad) {
        (void)Build();
        SetStoredRad(a_rad);
        m_state = Build();
        auto decks = Decks({"Council.Gladius", "Vuzu.Armatus"});
        return KObject::Make<DeckSelectionWindow>(Key("DeckSelectionWindow"), nullptr, decks,
                                                  m_loader, nullptr, nullptr, m_state);
    }
    // Reads the names in the window's own order, so comparing the result checks the order of the
    // rows as well as which decks are there.
    static std::vector<std::string> Names(const DeckSelectionWindow& a_window) {
        std::vector<std::string> names;
        for (const auto& row : a_window.Decks()) {
            names.push_back(row->DeckConfiguration()->ConfigName());
        }
        return names;
    }
    // Gives a reference into the window's deck list. Showing another faction refills that list, so
    // a test that compares rows across a Show copies the pointer first. An index outside the list
    // throws from at() and fails the test.
    static const vandrel::deck::DeckEntryPtr& Row(const DeckSelectionWindow& a_window, int a_i) {
        return a_window.Decks().at(static_cast<std::size_t>(a_i));
    }
    // True when the row can be chosen, false when it offers its buy; fails on anything else.
    static bool Choosable(const vandrel::deck::DeckEntry& a_row) {
        const bool select = a_row.SelectButton()->ObjectEnabled();
        // Both buttons on, or both off, make the two values equal and record a failure here. The
        // returned value still follows the select button alone.
        EXPECT_NE(select, a_row.BuildButton()->ObjectEnabled());
        return select;
    }
};

TEST_F(DeckSelection, TheRowsFollowTheFactionShownAndTheSameFactionKeepsThem) {
    const auto window = Open(0);
    // Views bound in view mode switch the dialogs on; the window opens with none of them.
    const std::vector<kel::ui::FramePtr> parts = {window->FinishDialog(),
                                                  window->InsufficientRadDialog(),
                                                  window->HeroDetailWindow()};
    for (const auto& part : parts) {
        part->Show();
    }
    window->Show(Council());
    for (const auto& part : parts) {
        EXPECT_FALSE(part->ObjectEnabled()) << part->Id().FullPath();
    }
    EXPECT_EQ(Names(*window), (std::vector<std::string>{"Alpha", "Beta"}));
    // The pointer is copied out of the window's list. A reference would follow the list as it is
    // refilled, and the comparisons below could not tell a kept row from a new one.
    const auto alpha = Row(*window, 0);
    window->Show(Council());
    EXPECT_EQ(Row(*window, 0), alpha);
    window->Show(Vuzu());
    EXPECT_EQ(Names(*window), (std::vector<std::string>{"Gamma"}));
    // The list control has to follow the rows as well: one item means that Alpha and Beta went out
    // when Gamma came in.
    EXPECT_EQ(window->DeckList()->Items().size(), 1U);
    // A faction without decks empties the rows; those of the faction shown before must not stay.
    window->Show(Key("Nobody"));
    EXPECT_TRUE(window->Decks().empty());
    // Coming back to the Council after other factions makes new rows with the same names. The old
    // row is kept just when the same faction is shown twice in a row.
    window->Show(Council());
    EXPECT_EQ(Names(*window), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_NE(Row(*window, 0), alpha);
    EXPECT_TRUE(window->ObjectEnabled());
}

TEST_F(DeckSelection, BuyingACopyMakesTheRowChoosableAtOnceAndChoosingSelectsIt) {
    const auto window = Open(1000);
    // Puts a copy of Beta in stock before the window shows the faction. It takes no Rad: the 550
    // stored at the end is 1000 less Alpha's 450.
    m_state->DeckStockManager()->InstantFinish(DeckB);
    window->Show(Council());
    EXPECT_FALSE(Choosable(*Row(*window, 0)));
    EXPECT_TRUE(Choosable(*Row(*window, 1)));
    EXPECT_EQ(Row(*window, 0)->BuildRadLabel()->Text(), "450 Rad");  // ten times 20 + 25

    // The row's button does no more than open the dialog for its deck. The purchase is made by the
    // dialog's apply button.
    Release(*Row(*window, 0)->BuildButton());
    const auto& dialog = window->FinishDialog();
    ASSERT_TRUE(dialog->ObjectEnabled());
    EXPECT_EQ(dialog->FinishId(), DeckA);
    Release(*dialog->ApplyButton());
    // There is no Show between the purchase and these checks, so the row has to follow the change
    // of the stock by itself.
    EXPECT_TRUE(Choosable(*Row(*window, 0)));
    EXPECT_EQ(Row(*window, 0)->CountLabel()->Text(), "1");
    EXPECT_EQ(StoredStock(DeckA), 1);
    EXPECT_EQ(StoredRad(), 550);

    // Counting the signals also catches a choice that is signalled twice, which a plain flag would
    // miss.
    int selections = 0;
    window->DeckList()->Connect(window.get(), kel::basic::Keys::Signal().Selected,
                                kel::basic::SlotDelegate(
                                    window.get(), [&selections](const auto&) { ++selections; }));
    Release(*Row(*window, 0)->SelectButton());
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(window->DeckList()->CurrentItem(), Row(*window, 0));

    window->Close();
    // The whole list of requests is compared, so it also proves that showing, buying and choosing
    // asked for no change of scene.
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"pop DeckSelection hide"}));
}

TEST_F(DeckSelection, BuyingWithTooLittleRadOffersTheShopAndChangesNothing) {
    // One Rad below Alpha's price of 450, the closest balance that must still be refused.
    const auto window = Open(449);
    window->Show(Council());
    Release(*Row(*window, 0)->BuildButton());
    Release(*window->FinishDialog()->ApplyButton());
    EXPECT_TRUE(window->InsufficientRadDialog()->ObjectEnabled());
    // The dialog has to name the price of the refused buy; the wording around the number is left
    // open.
    EXPECT_NE(window->InsufficientRadDialog()->Message()->Text().find("450"), std::string::npos);
    EXPECT_FALSE(Choosable(*Row(*window, 0)));
    EXPECT_EQ(StoredStock(DeckA), 0);  // the listed deck's stock entry, empty
    EXPECT_EQ(StoredRad(), 449);
}

// The row's mode decides which parts show: the views of the scene take the model's switches
// when they bind, so a deck without a copy is never choosable on the screen.
TEST_F(DeckSelection, TheSceneShowsTheWindowsRowsInItsDeckListAsTheirModeSays) {
    vandrel::decksystem::scenes::RegisterDeckSelectionScene(Engine());
    // The scene loads over several frames, so its objects can be looked up only after the engine
    // has been stepped until the load is done.
    const auto load =
        Engine().Scenes().LoadSceneAsync("DeckSelection", platform::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); }));
    const auto* entry = Engine().FindObjectOfType<vandrel::decksystem::DeckSelectionSceneEntry>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->WindowView(), nullptr);
    const auto window = Open(0);
    // The view is bound while the window has no rows, so the row views counted below have to come
    // from the later Show.
    entry->WindowView()->SetComponent(window);
    EXPECT_FALSE(window->ObjectEnabled()) << "hidden until a lobby shows it for a faction";
    window->Show(Council());
    StepFrames(2);
    EXPECT_TRUE(entry->WindowView()->Object().ActiveSelf());
    EXPECT_EQ(Engine().FindObjectsOfType<vandrel::deck::engine::DeckEntryKBehavior>().size(), 2U);
    // The copy arrives after the views are bound and without another Show, so both the row and its
    // view must switch over on the stock change.
    m_state->DeckStockManager()->InstantFinish(DeckB);
    ASSERT_EQ(Names(*window), (std::vector<std::string>{"Alpha", "Beta"}));
    const struct {
        int row;
        bool choosable;
    } rows[] = {{0, false}, {1, true}};
    // Alpha has no copy and Beta has one. Edit, delete and stats stay off in both modes, while the
    // details button goes with the copy.
    for (const auto& test : rows) {
        const auto& row = *Row(*window, test.row);
        SCOPED_TRACE(row.DeckConfiguration()->ConfigName());
        EXPECT_EQ(Choosable(row), test.choosable);
        EXPECT_FALSE(row.EditButton()->ObjectEnabled());
        EXPECT_FALSE(row.DeleteButton()->ObjectEnabled());
        EXPECT_FALSE(row.StatsButton()->ObjectEnabled());
        EXPECT_EQ(row.DetailsButton()->ObjectEnabled(), test.choosable);
    }
    std::size_t activeSelects = 0;
    // Searching with false leaves out inactive objects. Both rows have a view, so a count of 1
    // shows that Alpha's select button is really off the screen and not just switched off in the
    // model.
    for (auto* view : Engine().FindObjectsOfType<vandrel::deck::engine::DeckEntryKBehavior>()) {
        for (auto* text : view->Object().GetBehaviorsInChildren<platform::TextWidget>(false)) {
            activeSelects += text->Text() == "Select" ? 1U : 0U;
        }
    }
    EXPECT_EQ(activeSelects, 1U) << "one select button is on the screen";
    // Unbinds the view while the window still exists, before the test lets go of it.
    entry->WindowView()->RemoveComponent();
}

// A lobby shows the same window for every choice: a second showing puts the rows where the
// first did, the first row at the list's top.
TEST_F(DeckSelection, ShowingTheChoiceAgainKeepsTheRowsInPlace) {
    vandrel::decksystem::scenes::RegisterDeckSelectionScene(Engine());
    const auto load =
        Engine().Scenes().LoadSceneAsync("DeckSelection", platform::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); }));
    auto* entry = Engine().FindObjectOfType<vandrel::decksystem::DeckSelectionSceneEntry>();
    ASSERT_NE(entry, nullptr);
    const auto window = Open(0);
    entry->WindowView()->SetComponent(window);
    // Collects the screen rectangles of the row views, top row first: y grows upwards, so the
    // larger y sorts to the front. The sort makes two showings comparable whatever order the
    // engine finds the views in.
    const auto rows = [this] {
        std::vector<platform::Rect> rects;
        for (auto* view : Engine().FindObjectsOfType<vandrel::deck::engine::DeckEntryKBehavior>()) {
            rects.push_back(platform::RectTransform::ScreenRectOf(view->Object()));
        }
        std::sort(rects.begin(), rects.end(),
                  [](const platform::Rect& a_l, const platform::Rect& a_r) { return a_l.y > a_r.y; });
        return rects;
    };
    window->Show(Council());
    StepFrames(2);
    const std::vector<platform::Rect> first = rows();
    ASSERT_EQ(first.size(), 2U);
    // Counts from 2 because the showing above was the first. The second repeat catches an offset
    // that would add up from one showing to the next.
    for (int showing = 2; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        // Close asks for the pop, and the test hides and shows the scene's entry itself. The
        // frames between them let the hidden state take effect before the rows are shown again.
        window->Close();
        entry->Hide();
        StepFrames(2);
        entry->Show();
        window->Show(Council());
        StepFrames(2);
        const std::vector<platform::Rect> again = rows();
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_FLOAT_EQ(again[i].x, first[i].x) << "row " << i;
            EXPECT_FLOAT_EQ(again[i].y, first[i].y) << "row " << i;
        }
    }
    entry->WindowView()->RemoveComponent();
}

}  // namespace
