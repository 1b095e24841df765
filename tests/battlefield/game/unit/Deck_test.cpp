// Decks as the headquarters shows them: their templates and the build cost, buy cost and build
// duration read from them.

#include "battlefield/game/unit/Deck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/UnitLoaderFixture.h"
#include "core/basic/KObject.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/progresssystem/Stock.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::DeckOf;
using battlefieldtest::Design;
using battlefieldtest::TestUnitLoader;
using kel::game::unit::Deck;
using kel::structure::Key;

// Prices are set on the loader by design id, and the decks read them through the templates it
// hands out. The member initialisers below run before the constructor's body, so m_loader already
// exists when the costs are set.
class DeckTest : public ::testing::Test {
protected:
    DeckTest() {
        m_loader->SetCost(Key("Legion"), 10);
        m_loader->SetCost(Key("Armatus"), 20);
        m_loader->SetCost(Key("Gladius"), 30);
    }

    std::shared_ptr<TestUnitLoader> m_loader = std::make_shared<TestUnitLoader>();
    kel::stats::StatSetPtr m_hero = kel::basic::KObject::Make<kel::stats::StatSet>(Key("Hero"));
    kel::progresssystem::StockPtr m_stock =
        kel::basic::KObject::Make<kel::progresssystem::Stock>(Key("Deck"), Key("DeckStock"), 2);
};

}  // namespace

TEST_F(DeckTest, CostsAndDurationAreReadFromTheTemplatesOnceLoaded) {
    const auto configuration =
        DeckOf({Design("Legion", "Council.Legion"), Design("Armatus", "Vuzu.Armatus"),
                Design("Gladius", "Council.Gladius")});
    Deck deck(configuration, m_hero, m_stock, m_loader);
    EXPECT_EQ(deck.Id(), Key("Deck"));
    EXPECT_EQ(deck.Configuration(), configuration);
    EXPECT_EQ(deck.Hero(), m_hero);
    EXPECT_EQ(deck.Stock(), m_stock);
    // The costs are sums over the loaded templates, so they are 0 until LoadTemplate() has filled
    // the list.
    EXPECT_EQ(deck.RadBuildCost(), 0) << "before LoadTemplate";

    deck.LoadTemplate();
    ASSERT_EQ(deck.Units().size(), 3u);
    // Units follow the order of the configuration's designs, and the deck asks for templates with
    // an empty player key.
    EXPECT_EQ(deck.Units()[2],
              m_loader->Template(configuration->UnitConfigurations()[2], kel::structure::Key()));
    // 10 + 20 + 30 gives 60. With these templates the buy cost comes to ten times that, and the
    // build duration to one second for each Rad.
    EXPECT_EQ(deck.RadBuildCost(), 60);
    EXPECT_EQ(deck.RadBuyCost(), 600);
    EXPECT_EQ(deck.BuildDuration(), std::chrono::seconds(60));

    // The list is not cleared: a second load lists every unit twice.
    deck.LoadTemplate();
    EXPECT_EQ(deck.Units().size(), 6u);
    EXPECT_EQ(deck.RadBuildCost(), 120);
    EXPECT_EQ(deck.RadBuyCost(), 1200);
}

TEST_F(DeckTest, AnEntryWithoutTemplateIsLoggedAndLeftOutOfTheCosts) {
    // No cost was set for Unpriced, and the loader has no template for such a design. The two
    // others still load, which leaves 10 + 30 = 40.
    Deck deck(DeckOf({Design("Legion", "Council.Legion"), Design("Unpriced", "Council.Gladius"),
                      Design("Gladius", "Council.Gladius")}),
              m_hero, m_stock, m_loader);
    deck.LoadTemplate();
    // A left-out design leaves no empty place, so from there on an index into Units() no longer
    // matches the same index in UnitConfigurations(): Gladius is third in the deck but second
    // here.
    EXPECT_EQ(deck.Units().size(), 2u);
    EXPECT_EQ(deck.RadBuildCost(), 40);
    EXPECT_EQ(deck.RadBuyCost(), 400);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Deck Deck has no template for UnitConfiguration Unpriced; it is left out"));
}

TEST_F(DeckTest, CostsAreHeldToTheIntegerRange) {
    m_loader->SetCost(Key("Dear"), 1'000'000'000);
    Deck deck(DeckOf({Design("Dear", "Council.Gladius"), Design("Dear2", "Council.Gladius")}),
              m_hero, m_stock, m_loader);
    // Setting this price after the deck is made still counts, because templates are fetched in
    // LoadTemplate() and not in the constructor.
    m_loader->SetCost(Key("Dear2"), 2'000'000'000);
    deck.LoadTemplate();
    // The true sum is 3,000,000,000, above the limit of 2,147,483,647. Plain 32-bit addition could
    // turn it into a negative cost, which any amount of Rad would cover.
    EXPECT_EQ(deck.RadBuildCost(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(deck.RadBuyCost(), std::numeric_limits<std::int32_t>::max());
}
