// The unit configuration overview over a faction's headquarters state: choosing a card shows
// the configuration, the new card asks for a name and hands a new configuration over, modify
// hands the chosen one over, and delete asks naming the decks that use it and takes them with
// their stock and running build.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "data/db/sqlite/StatementFault.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"
#include "headquarters/decksystem/DeckListTest.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using vandrel::crafting::UnitConfigurationOverviewWindow;

// Runs the overview window over a database image and a headquarters state, and checks the outcome
// in the window, in the stored rows and in the recorded scene requests. Image writes the rows
// first, then Open builds the state, the stores and the window over them, and only then can Choose
// pick a tab and a card. The constructor has already written one image; tests that loop write a
// fresh one before each Open, since a delete changes the rows. No configurator or loader is given
// to the window, so configurations rather than live units are handed over.
class ConfigurationOverview : public hqtest::DeckListTest {
protected:
    ConfigurationOverview() {
        Image();
        ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"), Key("Council"));
    }

    // Gladius "g1" (1) is in decks A and B, "g2" (2) in deck C; Legion "l1" (3) in none.
    void Image() {
        // Type and hero columns hold the hash of the key as a decimal number, so it is turned into
        // text for the SQL.
        const auto hash = [](const char* a_key) { return std::to_string(Key(a_key).Hash()); };
        const std::string hero = hash("Hero.Marcus");
        // DeckUnit pairs are deck, then unit: 101 holds 1, 102 holds 2 and 1, 103 holds 2. Deck B
        // therefore uses both Gladius designs, which lets the delete test show that a deck goes
        // even when another of its units remains.
        datatest::BuildImage(
            m_path, std::string(configurationtest::kSchema) +
                        "INSERT INTO UnitConfiguration VALUES (1, 'g1', " +
                        hash("Council.Gladius") + "), (2, 'g2', " + hash("Council.Gladius") +
                        "), (3, 'l1', " + hash("Council.Legion") +
                        ");\nINSERT INTO DeckConfiguration VALUES (101, 'A', " + hero +
                        "), (102, 'B', " + hero + "), (103, 'C', " + hero +
                        ");\nINSERT INTO DeckUnit VALUES (101, 1), (102, 2), "
                        "(102, 1), (103, 2);\n");
    }

    // Replaces m_state, m_units and m_decks on each call, so a test that opens twice checks the
    // newest stores. The caller owns the window.
    std::shared_ptr<UnitConfigurationOverviewWindow> Open() {
        m_state = Build();
        m_units = std::make_shared<configurationtest::UnitConfigurationDB>(
            m_db, configurationtest::Model({"Council.Gladius", "Council.Legion"}),
            configurationtest::Model({}), configurationtest::Model({}), Key("UnitConfiguration"));
        m_decks = std::make_shared<configurationtest::DeckConfigurationDB>(
            m_db, m_units, Key("DeckConfiguration"));
        auto window = KObject::Make<UnitConfigurationOverviewWindow>(Key("Overview"));
        window->InitUnitUnitConfigurationOverviewWindow(
            m_units, m_decks, m_state->DeckStockManager(), nullptr, nullptr);
        // The cards show the configurations' units, as the templates of the game's loader do.
        for (const auto& card : window->Cards()) {
            // A card's id is the id of its configuration. Each one has to be found in the store,
            // because the result is dereferenced at once. CardNames depends on this load: a card
            // without a unit would be reported as "new".
            card->Load(m_loader->CreateOrRetrieve(
                card->Id(), *m_units->UnitConfigurations().Find(card->Id()), Key()));
        }
        return window;
    }
    // Chooses the tab (its index) and then the card (its index in the tab).
    static void Choose(const UnitConfigurationOverviewWindow& a_window, int a_tab, int a_card) {
        const auto& cardView = a_window.CraftingWindow()->CardViewFrame();
        // The tab comes first because the card list's model is read afterwards and has to be that
        // tab's. An index past the end makes at() throw, which fails the test.
        cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(a_tab));
        cardView->CardList()->Select(cardView->CardList()->Model()->Values().at(a_card));
    }
    // The names of the configurations of the card list, "new" for the new card.
    static std::vector<std::string> CardNames(const UnitConfigurationOverviewWindow& a_window) {
        std::vector<std::string> names;
        for (const auto& card : a_window.CraftingWindow()->CardViewFrame()->CardList()->Model()
                                    ->Values()) {
            const auto access =
                std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card);
            // A null from either cast, for a card of another type or a payload that is no actor,
            // ends up as "new".
            const auto unit = access != nullptr ? std::dynamic_pointer_cast<kel::game::unit::Actor>(
                                                      access->Payload())
                                                : nullptr;
            names.push_back(unit != nullptr ? unit->UnitConfiguration()->ConfigName() : "new");
        }
        return names;
    }
    static bool ButtonsShown(const UnitConfigurationOverviewWindow& a_window) {
        // True only when all three buttons are enabled; false says that at least one is not.
        return a_window.DetailButton()->ObjectEnabled() &&
               a_window.ModifyButton()->ObjectEnabled() &&
               a_window.DeleteButton()->ObjectEnabled();
    }
    static std::int64_t Count(const std::string& a_table) {
        // The argument is appended after FROM, so it may carry a condition, as in "UnitAbility
        // WHERE UnitConfigurationKey = 1". The query goes to the file by path and not through
        // m_db, so it counts what is really stored.
        return datatest::QueryInt(datatest::DataPath("UserConfiguration.db"),
                                  "SELECT COUNT(*) FROM " + a_table);
    }

    std::shared_ptr<configurationtest::UnitConfigurationDB> m_units;
    std::shared_ptr<configurationtest::DeckConfigurationDB> m_decks;
};

TEST_F(ConfigurationOverview, TheNewCardEndsEveryTabAndNeverBecomesTheChosenConfiguration) {
    const auto window = Open();
    EXPECT_EQ(window->CraftingWindow()->Mode(),
              vandrel::crafting::CraftingWindow::ShowMode::Minimal);
    for (const auto& [tab, cards] : window->CardModels()) {
        ASSERT_FALSE(cards->Values().empty());
        EXPECT_EQ(cards->Values().back(), window->NewConfigurationCard()) << tab->Id().FullPath();
    }
    // Tab 0 holds g1, g2 and the new card, so index 2 is the new card.
    Choose(*window, 0, 2);
    EXPECT_EQ(window->CurrentConfiguration(), nullptr);
    EXPECT_FALSE(ButtonsShown(*window));
    EXPECT_FALSE(window->NewConfigurationDialog()->ObjectEnabled());
    // Selecting the card leaves the dialog closed; it takes the release of the card's own button
    // to open it.
    Release(*window->NewConfigurationCard()->SelectButton());
    EXPECT_TRUE(window->NewConfigurationDialog()->ObjectEnabled());
}

// The name dialog's field view is shared by the screens' name dialogs: its input takes the
// text typed last when it binds. The dialog opens empty all the same, every time.
TEST_F(ConfigurationOverview, TheNameDialogOpensEmptyEveryTime) {
    const auto window = Open();
    const auto& dialog = *window->NewConfigurationDialog();
    // Puts a leftover text into the input before the first opening, as a shared field view would.
    dialog.Input()->InitTextInput("Bulwark Line", 20, 1, 1.0F, false, false, nullptr, nullptr);
    // The first round has to clear "Bulwark Line", the second the "Vanguard" that was typed and
    // then dismissed with the revert button.
    for (int opening = 0; opening < 2; ++opening) {
        Release(*window->NewConfigurationCard()->SelectButton());
        EXPECT_TRUE(dialog.ObjectEnabled());
        EXPECT_EQ(dialog.Input()->Text(), "") << "opening " << opening;
        dialog.Input()->SetText("Vanguard");
        Release(*dialog.RevertButton());
        EXPECT_FALSE(dialog.ObjectEnabled());
    }
}

TEST_F(ConfigurationOverview, ChoosingACardShowsItAndSwitchingTabsKeepsItSelected) {
    const auto window = Open();
    Choose(*window, 0, 1);
    ASSERT_NE(window->CurrentConfiguration(), nullptr);
    EXPECT_EQ(window->CurrentConfiguration()->ConfigName(), "g2");
    EXPECT_TRUE(ButtonsShown(*window));
    // The detail button toggles: the first release goes from Minimal to Full, the second back
    // again.
    Release(*window->DetailButton());
    EXPECT_EQ(window->CraftingWindow()->Mode(), vandrel::crafting::CraftingWindow::ShowMode::Full);
    Release(*window->DetailButton());
    EXPECT_EQ(window->CraftingWindow()->Mode(),
              vandrel::crafting::CraftingWindow::ShowMode::Minimal);

    const auto& cardView = window->CraftingWindow()->CardViewFrame();
    // Going to another tab and back swaps the card list's model twice, so the selection has to be
    // restored from the chosen configuration; it is compared by id.
    cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(1));
    cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(0));
    ASSERT_NE(cardView->CardList()->CurrentItem(), nullptr);
    EXPECT_EQ(cardView->CardList()->CurrentItem()->Id(), window->CurrentConfiguration()->ConfigId());
}

TEST_F(ConfigurationOverview, ModifyAndNewHandTheConfigurationOverToTheCraftingWindow) {
    const auto& keys = kel::game::unit::Keys::Configuration();
    auto* store = ConfigurationSceneTransfer::Instance();
    const auto window = Open();
    // Plants an actor of g1 under the transfer key. Modify has to remove it, or the store would
    // hold the actor of g1 next to the configuration of l1.
    store->InsertConfig(keys.TransferredActor, m_loader->CreateOrRetrieve(Key("stale"),
        *m_units->UnitConfigurations().Find(Key("g1", 1)), Key()));

    Choose(*window, 3, 0);  // the Legion "l1"
    Release(*window->ModifyButton());
    EXPECT_FALSE(store->ContainsConfig(keys.TransferredActor));
    EXPECT_EQ(store->RetrieveConfig<kel::game::configuration::UnitConfigurationPtr>(
                  keys.TransferredConfiguration)->ConfigName(),
              "l1");
    // Comparing the whole list fixes the order as well as the number of requests: the overview is
    // popped before the crafting scene is pushed.
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"pop UnitConfigurationOverview unloadsingle",
                                        "push UnitCrafting unconfigured additive"}));

    // A name typed with a configuration chosen: a new one of the tab's type, as typed.
    m_scenes->requests.clear();
    // The dialog is not opened here, since opening would empty the input; the text is set directly
    // and applied. The leading space and the "<b>" show that the name is neither trimmed nor
    // stripped of markup.
    window->NewConfigurationDialog()->Input()->InitTextInput(" new <b>", 20, 1, 1.0F, false,
                                                              false, nullptr, nullptr);
    Release(*window->NewConfigurationDialog()->ApplyButton());
    const auto created = store->RetrieveConfig<
        std::shared_ptr<kel::game::configuration::DBInsertUnitConfiguration>>(
        keys.TransferredConfiguration);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ConfigName(), " new <b>");
    // The type comes from the selected tab, still the Legion one from the modify step above.
    EXPECT_EQ(created->UnitTypeId(), Key("Council.Legion"));
    // A new configuration carries the null id, unlike a stored one such as Key("g1", 1).
    EXPECT_EQ(created->ConfigId(), Key::Null());
    EXPECT_FALSE(window->NewConfigurationDialog()->ObjectEnabled());
    EXPECT_EQ(m_scenes->requests.size(), 2U);

    m_scenes->requests.clear();
    // Leaving is a single push of Main, with no pop before it.
    Release(*window->CraftingWindow()->BackButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
}

TEST_F(ConfigurationOverview, DeleteNamesTheDecksThatUseItAndTakesThemWithStockAndBuild) {
    struct Case {
        const char* name;
        int tab;
        int card;
        std::string question;
        std::vector<std::string> cardsLeft;
        std::int64_t decksLeft;
    };
    // Deleting g1 takes decks A and B and leaves only C, so 3 - 2 = 1 deck and the cards g2 and
    // new. Deleting l1 touches no deck, so all 3 stay and its tab keeps just the new card; the
    // question then names no decks.
    const std::vector<Case> cases{
        {"two decks", 0, 0,
         "Delete this unit design? It is part of these decks, which lose it:\nA\nB\n",
         {"g2", "new"}, 1},
        {"no deck", 3, 0, "Delete this configuration for good?", {"new"}, 3},
    };
    for (const Case& deletion : cases) {
        Image();
        const auto window = Open();
        // Read before the build starts, since the build's cost of 30 is what the last check
        // subtracts.
        const int rad = m_state->RadManager()->Rad();
        auto& stock = *m_state->DeckStockManager();
        // Gives A and B one finished deck each, the stock of 1 expected below when they survive.
        stock.InstantFinish(DeckA);
        stock.InstantFinish(DeckB);
        // A build of deck A is running when the delete comes, so deleting g1 has to stop it, while
        // deleting l1 has to leave it running.
        ASSERT_NE(m_state->StartBuild(stock, DeckA, std::chrono::seconds(30), 30), nullptr);

        Choose(*window, deletion.tab, deletion.card);
        Release(*window->DeleteButton());
        EXPECT_TRUE(window->DeleteConfigurationDialog()->ObjectEnabled()) << deletion.name;
        EXPECT_EQ(window->DeleteConfigurationDialog()->Message()->Text(), deletion.question)
            << deletion.name;
        Release(*window->DeleteConfigurationDialog()->ApplyButton());
        EXPECT_FALSE(window->DeleteConfigurationDialog()->ObjectEnabled()) << deletion.name;
        EXPECT_EQ(window->CurrentConfiguration(), nullptr) << deletion.name;
        EXPECT_FALSE(ButtonsShown(*window)) << deletion.name;
        EXPECT_EQ(CardNames(*window), deletion.cardsLeft) << deletion.name;
        // One of the three configurations goes in either case.
        EXPECT_EQ(Count("UnitConfiguration"), 2) << deletion.name;
        EXPECT_EQ(Count("DeckConfiguration"), deletion.decksLeft) << deletion.name;
        // One deck left means that A and B are gone, and their stored stock is then expected to
        // read -1 instead of 1.
        const bool decksGone = deletion.decksLeft == 1;
        EXPECT_EQ(StoredStock(DeckA), decksGone ? -1 : 1) << deletion.name;
        EXPECT_EQ(StoredStock(DeckB), decksGone ? -1 : 1) << deletion.name;
        EXPECT_EQ(stock.IsProgressing(), !decksGone) << deletion.name;
        EXPECT_EQ(StoredRad(), rad - 30) << deletion.name;  // a cancelled build is not refunded
        // The scene is closed before its stored state is removed, so the next case starts from a
        // new state and not from this one's stock and rad.
        CloseScene();
        std::filesystem::remove(UserBase());
    }
}

// A failure at each statement of a delete: the configuration is stored whole (with its mounts
// and abilities) or not at all, each deck that uses it likewise, and the card stays while the
// configuration does.
TEST_F(ConfigurationOverview, AFailedDeleteLeavesEveryRowWholeOrGone) {
    using kel::db::sqlite::StatementFault;
    // True when either none or all a_all of the rows are there; any count between means a
    // half-done delete.
    const auto whole = [](const std::string& a_rows, std::int64_t a_all) {
        const std::int64_t stored = Count(a_rows);
        return stored == 0 || stored == a_all;
    };
    bool fired = true;
    // Each round fails one statement later than the last. If a delete runs k statements, round k +
    // 1 meets no fault, completes the delete, passes through the same checks and ends the loop.
    // The bound of 100 stops a loop that would otherwise not end.
    for (std::uint64_t nth = 1; fired && nth < 100; ++nth) {
        Image();
        // Gives g1 two mounts and one ability, so that a delete that stops between tables would
        // leave a count that does not fit.
        datatest::RunSql(m_path, "INSERT INTO UnitMount VALUES (1, 11, 21), (1, 12, 22); "
                                 "INSERT INTO UnitAbility VALUES (1, 31);");
        const auto window = Open();
        Choose(*window, 0, 0);
        Release(*window->DeleteButton());
        // Armed only after the card is chosen and the question is open, so that counting starts
        // with the statements of the delete itself.
        StatementFault::FailAt(nth);
        Release(*window->DeleteConfigurationDialog()->ApplyButton());
        // Taken before disarming, and disarmed before the checks, whose own queries must not meet
        // the fault.
        fired = StatementFault::Fired();
        StatementFault::Disarm();

        // Either 1 or 0, and the measure for the rest: mounts must be 2 or 0 and abilities 1 or 0
        // to match.
        const std::int64_t kept = Count("UnitConfiguration WHERE UnitConfigurationKey = 1");
        EXPECT_EQ(Count("UnitMount WHERE UnitConfigurationKey = 1"), 2 * kept) << nth;
        EXPECT_EQ(Count("UnitAbility WHERE UnitConfigurationKey = 1"), kept) << nth;
        EXPECT_TRUE(whole("DeckUnit WHERE DeckConfigurationKey = 101", 1)) << nth;
        EXPECT_TRUE(whole("DeckUnit WHERE DeckConfigurationKey = 102", 2)) << nth;
        // Compares two yes-or-no answers: no deck left exactly when no deck unit is left. One deck
        // may be gone while the other stays: with A deleted and B kept there are 1 deck and 2 unit
        // rows, and both sides are false.
        EXPECT_EQ(Count("DeckConfiguration WHERE DeckConfigurationKey IN (101, 102)") == 0,
                  Count("DeckUnit WHERE DeckConfigurationKey IN (101, 102)") == 0)
            << nth;
        // The store in memory, the card and the chosen configuration must each agree with the row
        // on disk, so a failed delete leaves g1 listed first and still chosen.
        EXPECT_EQ(m_units->UnitConfigurations().Find(Key("g1", 1)) != nullptr, kept == 1) << nth;
        EXPECT_EQ(CardNames(*window).front() == "g1", kept == 1) << nth;
        EXPECT_EQ(window->CurrentConfiguration() != nullptr, kept == 1) << nth;
        CloseScene();
        std::filesystem::remove(UserBase());
    }
    // Still true only if round 99 also met its fault, in which case the delete was never seen to
    // run to its end.
    EXPECT_FALSE(fired) << "more statements than the test runs";
}

}  // namespace
