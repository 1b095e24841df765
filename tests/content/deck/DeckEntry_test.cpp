// The deck row, driven as the deck overview and the deck chooser drive it: which parts each
// mode shows, the build and buy offers with their costs and times, the row turning into the buy
// offer and back as its stock empties and refills, the details it unfolds, and a second deck
// taking over the row without the first one's stock reaching it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/Deck.h"
#include "content/ContentUITest.h"
#include "content/deck/DeckCard.h"
#include "content/deck/DeckEntry.h"
#include "core/basic/KObject.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/progresssystem/Stock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/RichTextMarkup.h"

namespace {

using contenttest::MakeAbility;
using contenttest::MakeConfiguration;
using contenttest::MakeTemplate;
using contenttest::Release;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::deck::DeckCard;
using vandrel::deck::DeckEntry;

// The fixture builds a real Deck from two unit configurations, templates in a test loader and a
// Stock, and puts it into a DeckEntry. The tests then switch modes, release buttons or set the
// stock's count, and the row has to be up to date by the next statement. Shown, Offer and Cards
// condense the row into strings and pointers, so a whole state compares in one expectation.
class DeckEntryTest : public contenttest::ContentUITest {
protected:
    // The expected strings depend on these texts: "At once" differs from its key Instant, so a
    // label showing the raw key instead of the text would fail the offer checks.
    DeckEntryTest() {
        Texts({{"English", "UI", "Instant", "At once"},
               {"English", "UI", "Button.Buy", "Buy"},
               {"English", "UI", "Button.Build", "Build"},
               {"English", "Hero", "Hero.Nox", "Nox"}});
    }

    // A deck of two units costing 20 and 25 Rad (45 in all), the first with two abilities,
    // with a stock of the count.
    kel::game::unit::DeckPtr MakeDeck(const char* a_id, int a_count) {
        // Each deck gets its own loader, so two decks made with the same id do not share
        // templates.
        auto loader = std::make_shared<contenttest::TemplateLoader>();
        // The unit id is prefixed with the deck's id, giving "Deck.Alpha.Striker" for
        // "Deck.Alpha". The 3 here and the 5 below come back as the cards' model columns.
        const auto striker =
            MakeConfiguration((std::string(a_id) + ".Striker").c_str(), "Council.Onager", 3);
        const auto guard =
            MakeConfiguration((std::string(a_id) + ".Guard").c_str(), "Council.Legion", 5);
        loader->Add(MakeTemplate(striker, 20,
                                 {MakeAbility("Ability.Burst"), MakeAbility("Ability.Shield")}));
        // Made without abilities, so the second card covers the empty ability list.
        loader->Add(MakeTemplate(guard, 25));
        m_configuration = std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key(a_id), "Alpha", Key("Hero.Nox"),
            std::vector<kel::game::configuration::UnitConfigurationPtr>{striker, guard});
        // A count of 0 is allowed and makes the empty stock that turns a selecting row into the
        // buy offer.
        auto stock = KObject::Make<kel::progresssystem::Stock>(Key(a_id), Key("Deck"), a_count);
        m_loaders.push_back(loader);
        return std::make_shared<kel::game::unit::Deck>(
            m_configuration, KObject::Make<kel::stats::StatSet>(Key("Hero.Nox")), stock, loader);
    }
    std::shared_ptr<DeckEntry> MakeRow(const kel::game::unit::DeckPtr& a_deck) {
        // The configuration alone already fills the name label, which the typed-name test relies
        // on; Load then adds what comes from the deck, such as its cards and its stock's count.
        auto row = KObject::Make<DeckEntry>(a_deck->Configuration());
        row->Load(a_deck);
        return row;
    }

    // The parts shown, in the table's order.
    static std::string Shown(const DeckEntry& a_row) {
        // The order is part of every expected string, so a part added or moved here changes what
        // the tests must compare with.
        const std::pair<const char*, const kel::mvc::KComponent*> parts[] = {
            {"select", a_row.SelectButton().get()},
            {"delete", a_row.DeleteButton().get()},
            {"edit", a_row.EditButton().get()},
            {"details", a_row.DetailsButton().get()},
            {"stats", a_row.StatsButton().get()},
            {"abilities", a_row.AbilitiesButton().get()},
            {"build", a_row.BuildButton().get()},
            {"rad", a_row.BuildRadLabel().get()},
            {"time", a_row.BuildTimeLabel().get()},
            {"statdetails", a_row.StatDetailsParent().get()},
        };
        std::string shown;
        for (const auto& [name, part] : parts) {
            if (part->ObjectEnabled()) {
                // The separator goes before each name but the first, so two parts give "select
                // details" with no space at the end.
                shown += (shown.empty() ? "" : " ") + std::string(name);
            }
        }
        return shown;
    }
    static std::string Offer(const DeckEntry& a_row) {
        // Reads the texts whether or not the parts are enabled, so visibility has to be checked
        // through Shown.
        return a_row.BuildButton()->Label()->Text() + " | " + a_row.BuildTimeLabel()->Text() +
               " | " + a_row.BuildRadLabel()->Text();
    }
    static std::vector<DeckCard*> Cards(const DeckEntry& a_row) {
        std::vector<DeckCard*> cards;
        for (const auto& item : a_row.DeckCards()->Items()) {
            // An item that is not a DeckCard becomes a null pointer instead of being left out, so
            // the size still counts it. The pointers are borrowed from the row's list.
            cards.push_back(dynamic_cast<DeckCard*>(item.get()));
        }
        return cards;
    }

    // Configuration of the deck made last; each MakeDeck call replaces it.
    kel::game::configuration::DeckConfigurationPtr m_configuration;
    // Keeps every loader made by MakeDeck alive until the fixture is destroyed, whatever the decks
    // themselves hold.
    std::vector<std::shared_ptr<contenttest::TemplateLoader>> m_loaders;
};

// The build offer adds up the unit costs, 20 + 25 = 45 Rad, and takes 45 seconds, one for each
// Rad. The buy offer is immediate and costs ten times as much, 450 Rad.
TEST_F(DeckEntryTest, EachModeShowsItsPartsAndTheOffersCarryTheDecksCostsAndTime) {
    const char* const selection = "select details";
    const char* const edit = "delete edit details";
    const char* const offer = "build rad time";
    const struct {
        const char* name;
        int stock;
        // The lambdas capture nothing, so they convert to a plain function pointer and the table
        // needs no std::function.
        void (*mode)(DeckEntry&);
        bool beforeLoad;  // the window sets the mode before it loads the deck
        const char* shown;
        const char* offer;  // "" when no offer was made
        const char* countColor;
    } cases[] = {
        {"selection", 2, [](DeckEntry& a_row) { a_row.SelectionMode(); }, true, selection, "",
         "Color.Black"},
        {"edit", 2, [](DeckEntry& a_row) { a_row.EditMode(); }, true, edit, "", "Color.Black"},
        {"build", 2, [](DeckEntry& a_row) { a_row.BuildMode(false); }, false, offer,
         "Build | 00.00:00:45 | 45 Rad", "Color.Black"},
        {"buy", 2, [](DeckEntry& a_row) { a_row.BuildMode(true); }, false, offer,
         "Buy | At once | 450 Rad", "Color.Black"},
        {"selection with an empty stock is the buy offer", 0,
         [](DeckEntry& a_row) { a_row.SelectionMode(); }, true, offer, "Buy | At once | 450 Rad",
         "Color.Red"},
        {"edit with an empty stock only turns the count red", 0,
         [](DeckEntry& a_row) { a_row.EditMode(); }, true, edit, "", "Color.Red"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto deck = MakeDeck("Deck.Alpha", testCase.stock);
        // A fresh row for each case keeps the mode of one case out of the next.
        auto row = KObject::Make<DeckEntry>(deck->Configuration());
        if (testCase.beforeLoad) {
            // A mode set this early has to survive Load, and Load itself has to notice an empty
            // stock and show the buy offer in selection mode.
            testCase.mode(*row);
        }
        row->Load(deck);
        if (!testCase.beforeLoad) {
            testCase.mode(*row);
        }
        EXPECT_EQ(Shown(*row), testCase.shown);
        // Selection and edit cases that make no offer leave the offer texts unchecked.
        if (*testCase.offer != '\0') {
            EXPECT_EQ(Offer(*row), testCase.offer);
        }
        EXPECT_EQ(row->CountLabel()->Text(), std::to_string(testCase.stock));
        // The colour follows the count alone: red at 0 even in edit mode, where the parts stay as
        // they are.
        EXPECT_EQ(row->CountLabel()->ColorKey().FullPath(), testCase.countColor);
    }
}

// The cost doubles as the number of seconds. 90061 is 86400 + 3600 + 60 + 1, one of each unit,
// hence "01.01:01:01"; 8640000 is exactly 100 days, which shows that the day field grows past two
// digits instead of wrapping.
TEST_F(DeckEntryTest, BuildTimesAreDaysHoursMinutesAndSecondsOfTwoDigits) {
    const struct {
        int cost;
        const char* time;
    } cases[] = {{0, "00.00:00:00"},    {45, "00.00:00:45"},    {90, "00.00:01:30"},
                 {3661, "00.01:01:01"}, {90061, "01.01:01:01"}, {8640000, "100.00:00:00"}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.cost);
        auto loader = std::make_shared<contenttest::TemplateLoader>();
        const auto unit = MakeConfiguration("Unit", "Council.Onager");
        loader->Add(MakeTemplate(unit, testCase.cost));
        auto configuration = std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key("Deck"), "Deck", Key("Hero.Nox"),
            std::vector<kel::game::configuration::UnitConfigurationPtr>{unit});
        // The deck has neither stats nor stock here, so the row must also load and price a deck
        // without them.
        auto deck =
            std::make_shared<kel::game::unit::Deck>(configuration, nullptr, nullptr, loader);
        auto row = MakeRow(deck);
        row->BuildMode(false);
        EXPECT_EQ(row->BuildTimeLabel()->Text(), testCase.time);
        EXPECT_EQ(row->BuildRadLabel()->Text(), std::to_string(testCase.cost) + " Rad");
    }
}

TEST_F(DeckEntryTest, ARowInSelectionModeTurnsIntoTheBuyOfferWhileItsStockIsEmpty) {
    const auto deck = MakeDeck("Deck.Alpha", 1);
    auto row = MakeRow(deck);
    row->SelectionMode();
    // The row follows the stock it was loaded with, so setting the count is enough; nothing
    // reloads the row before the checks.
    deck->Stock()->Count(0);
    EXPECT_EQ(Shown(*row), "build rad time");
    EXPECT_EQ(Offer(*row), "Buy | At once | 450 Rad");
    EXPECT_EQ(row->CountLabel()->Text(), "0");
    // The row still counts as selecting while it shows the buy offer, and the refill below brings
    // the selection parts back without another SelectionMode call.
    EXPECT_TRUE(row->InSelectMode());
    deck->Stock()->Count(1);
    EXPECT_EQ(Shown(*row), "select details");
    EXPECT_EQ(row->CountLabel()->ColorKey().FullPath(), "Color.Black");

    // The same drop from 1 to 0 in edit mode must not bring up the buy offer.
    row->EditMode();
    deck->Stock()->Count(0);
    EXPECT_EQ(Shown(*row), "delete edit details");
}

TEST_F(DeckEntryTest, TheDetailsUnfoldStatsOrAbilitiesAndCollapseToTheNormalHeight) {
    auto row = MakeRow(MakeDeck("Deck.Alpha", 1));
    row->EditMode();
    const auto cards = Cards(*row);
    ASSERT_EQ(cards.size(), 2U);
    // Gives three characters per card: D for the details area, S for stats, A for abilities, and a
    // dash for one that is off. "DS- DS- " means both cards are unfolded on their stats.
    const auto areas = [&] {
        std::string shown;
        for (const DeckCard* card : cards) {
            shown += std::string(card->DetailsArea()->ObjectEnabled() ? "D" : "-") +
                     (card->StatArea()->ObjectEnabled() ? "S" : "-") +
                     (card->AbilityArea()->ObjectEnabled() ? "A" : "-") + " ";
        }
        return shown;
    };
    EXPECT_EQ(row->Size().y, DeckEntry::s_normalHeight);

    Release(*row->DetailsButton());
    EXPECT_EQ(row->Size().y, DeckEntry::s_detailHeight);
    // Unfolding starts with the stats. The details button gives way to the button for the view not
    // shown, and the stat details parent is on only with the stats.
    EXPECT_EQ(Shown(*row), "delete edit abilities statdetails");
    EXPECT_EQ(areas(), "DS- DS- ");
    Release(*row->AbilitiesButton());
    EXPECT_EQ(Shown(*row), "delete edit stats");
    EXPECT_EQ(areas(), "D-A D-A ");
    Release(*row->StatsButton());
    EXPECT_EQ(Shown(*row), "delete edit abilities statdetails");
    EXPECT_EQ(areas(), "DS- DS- ");
    EXPECT_EQ(row->Size().y, DeckEntry::s_detailHeight);

    row->HideDetails();
    EXPECT_EQ(row->Size().y, DeckEntry::s_normalHeight);
    EXPECT_EQ(Shown(*row), "delete edit details");
    // Folding turns off the details area, while the stat area keeps its own flag on.
    EXPECT_EQ(areas(), "-S- -S- ");

    // Collapsing while the build offer is shown keeps the details button hidden.
    row->BuildMode(false);
    row->HideDetails();
    EXPECT_EQ(Shown(*row), "build rad time");
}

TEST_F(DeckEntryTest, TheCardsShowTheUnitsAndTheirAbilitiesAndTheLabelsTheDeck) {
    auto row = MakeRow(MakeDeck("Deck.Alpha", 3));
    EXPECT_EQ(row->Id(), Key("Deck.Alpha"));
    // The ids of the row's parts are built from the deck's id, which keeps them apart between rows
    // of different decks.
    EXPECT_EQ(row->NameLabel()->Id().FullPath(), "Deck.Alpha.NameLabel");
    EXPECT_EQ(row->DeckCards()->Id().FullPath(), "Deck.Alpha.DeckCards");
    EXPECT_EQ(row->NameLabel()->Text(), "Alpha");
    EXPECT_EQ(row->HeroLabel()->Text(), "Nox");
    EXPECT_EQ(row->Hero()->Id(), Key("Hero.Nox"));
    const auto cards = Cards(*row);
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]->Id(), Key("Deck.Alpha.Striker"));
    EXPECT_EQ(cards[0]->ModelId()->Column(), 3);
    EXPECT_EQ(cards[1]->ModelId()->Column(), 5);
    EXPECT_EQ(cards[0]->AbilityArea()->AbilityCards().size(), 2U);
    EXPECT_TRUE(cards[1]->AbilityArea()->AbilityCards().empty());

    // A payload that is no unit leaves the ability list as it was.
    const auto other = KObject::Make<kel::mvc::KComponent>(Key("NotAUnit"));
    cards[0]->Load(other);
    // The property control still takes the new payload, although the abilities stay.
    EXPECT_EQ(cards[0]->PropertyControl()->LoadedPropertyAccess(), other);
    EXPECT_EQ(cards[0]->AbilityArea()->AbilityCards().size(), 2U);
}

TEST_F(DeckEntryTest, ANewDeckStopsTheRowFollowingTheEarlierDecksStock) {
    const auto first = MakeDeck("Deck.Alpha", 2);
    // Both decks carry the same id, so the row cannot tell them apart by id and has to let go of
    // the first stock itself.
    const auto second = MakeDeck("Deck.Alpha", 5);
    auto row = MakeRow(first);
    row->SelectionMode();
    row->Load(second);
    EXPECT_EQ(row->CountLabel()->Text(), "5");
    // The row was the stock's one subscriber here, so an empty bookkeeper shows that loading the
    // second deck ended the subscription.
    EXPECT_TRUE(first->Stock()->PublishingBookkeeper().IsEmpty());
    // The player unfolds the details; the earlier deck's stock changing must not fold them.
    Release(*row->DetailsButton());
    first->Stock()->Count(0);
    EXPECT_EQ(row->Size().y, DeckEntry::s_detailHeight);
    EXPECT_EQ(Shown(*row), "select abilities statdetails");
    EXPECT_EQ(row->CountLabel()->Text(), "5");
    // Shows that the row did subscribe to the new stock and did not just drop the old one.
    second->Stock()->Count(4);
    EXPECT_EQ(row->CountLabel()->Text(), "4");
}

TEST_F(DeckEntryTest, LoadingADeckAgainNeitherDoublesItsCardsNorItsCosts) {
    const auto deck = MakeDeck("Deck.Alpha", 1);
    auto row = MakeRow(deck);
    row->Load(deck);
    EXPECT_EQ(Cards(*row).size(), 2U);
    EXPECT_EQ(deck->Units().size(), 2U);
    row->BuildMode(false);
    // Units counted twice would show here as 90 Rad and "00.00:01:30".
    EXPECT_EQ(Offer(*row), "Build | 00.00:00:45 | 45 Rad");
}

TEST_F(DeckEntryTest, ThePlayersDeckNameIsShownExactlyAsTyped) {
    // Mixes closed tags, an apostrophe, a format placeholder and an unclosed colour tag, each of
    // which could be altered on the way to the label.
    const std::string typed = "<b>Rob's</b> {0} <color=red>";
    auto configuration = std::make_shared<kel::game::configuration::DeckConfiguration>(
        Key("Deck.Typed"), typed, Key("Hero.Nox"),
        std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    auto row = KObject::Make<DeckEntry>(configuration);
    const platform::TextRun base{"", false, false, {0, 0, 0, 1}, 14};
    const auto runs = platform::ParseRichText(row->NameLabel()->Text(), base);
    // A single run means that no tag in the name was read as markup; the parsed text then has to
    // equal the typed one.
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].text, typed);
    EXPECT_FALSE(runs[0].bold);
}

}  // namespace
