// Factions: the deck's designs and their templates, the Rad check and payment, unit ids, the
// built units and deaths (on the map too), pooled units from an earlier match, the hero,
// templates and costs, enemies, and the player's configuration.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/IGameConfiguration.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitLoaderFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::Design;
using battlefieldtest::PlayerOf;
using battlefieldtest::TestUnitLoader;
using battlefieldtest::UnitConfigurationPtr;
using kel::basic::KObject;
using kel::game::unit::ActorPtr;
using kel::game::unit::Faction;
using kel::game::unit::FactionPtr;
using kel::structure::Key;

// The ids' full paths, in order.
std::vector<std::string> Ids(const Faction::BuildUnitMap& a_units) {
    std::vector<std::string> ids;
    // The paths come in the map's own iteration order, so tests that compare this list also check
    // the order in which the side keeps its units.
    for (const auto& [id, unit] : a_units) {
        ids.push_back(id.FullPath());
    }
    return ids;
}

// Templates, live units and the pool come from the one loader, while Rad, the id counter and the
// built units belong to each side. Tests use this split to tell what two sides share from what
// they do not.
class FactionTest : public ::testing::Test {
protected:
    FactionTest() {
        m_loader->SetCost(Key("Gladius"), 30);
        m_loader->SetCost(Key("Armatus"), 20);
        m_loader->SetCost(Key("Legion"), 10);
    }

    // A side of the player with the designs and the start Rad, sharing the test's loader.
    FactionPtr Side(const char* a_player, std::vector<UnitConfigurationPtr> a_designs,
                    std::int32_t a_rad = 100) {
        return KObject::Make<Faction>(PlayerOf(Key(a_player), std::move(a_designs)), a_rad,
                                      m_loader);
    }

    std::shared_ptr<TestUnitLoader> m_loader = std::make_shared<TestUnitLoader>();
    // The designs are kept as members so that a test can list the same object twice in a deck or
    // compare a unit's configuration by pointer.
    UnitConfigurationPtr m_gladius = Design("Gladius", "Council.Gladius");
    UnitConfigurationPtr m_armatus = Design("Armatus", "Vuzu.Armatus");
    UnitConfigurationPtr m_legion = Design("Legion", "Council.Legion");
};

class FactionOnMapTest : public battlefieldtest::MapTest {
protected:
    // This loader starts without prices, so a test must set a cost before it makes a side, whose
    // constructor loads the templates.
    std::shared_ptr<TestUnitLoader> m_loader = std::make_shared<TestUnitLoader>();
};

}  // namespace

TEST_F(FactionTest, ConstructionRegistersTheDeckOnceAndLoadsItsTemplates) {
    const auto side = Side("Player2", {m_gladius, m_armatus, m_gladius}, 70);
    EXPECT_EQ(side->Id(), Key("Player2"));
    EXPECT_EQ(side->RAD(), 70);
    EXPECT_EQ(side->Property<std::int32_t>(Key("Rad"))->Value(), 70);
    EXPECT_EQ(side->UnitLoader(), m_loader);
    // Making a side does not build its hero; that waits for BuildHero().
    EXPECT_EQ(side->Hero(), nullptr);
    EXPECT_TRUE(side->BuildUnits().Empty());
    // The repeated entry is reported once and its template not asked for again.
    EXPECT_EQ(
        testsupport::EngineLogCount("Same UnitConfiguration was loaded on Player2 multiple times!"),
        1u);
    // Three entries but two different designs, so two calls. The count is read before the test
    // itself asks the loader for a template at the end.
    EXPECT_EQ(m_loader->TemplateCalls(), 2);
    EXPECT_EQ(side->UnitCost(Key("Gladius")), 30);
    EXPECT_EQ(side->UnitCost(Key("Armatus")), 20);
    EXPECT_EQ(side->UnitTemplate(Key("Gladius")), m_loader->Template(m_gladius, side->Id()));
}

// The Gladius costs 30, and the cases sit on and around that price: 30 leaves 0, 29 is refused and
// stays 29, 45 leaves 15.
TEST_F(FactionTest, TheRadCheckPassesOnEqualRadAndFailsBelowIt) {
    const struct {
        const char* name;
        std::int32_t rad;
        bool built;
        std::int32_t radAfter;
    } cases[] = {
        {"equal Rad", 30, true, 0},
        {"one less", 29, false, 29},
        {"more", 45, true, 15},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The log outlives a case, and the check below also expects the message to be absent, so
        // each case starts with an empty log.
        testsupport::ClearEngineLog();
        const auto side = Side("Player2", {m_gladius}, testCase.rad);
        const ActorPtr unit = side->BuildUnit(Key("Gladius"));
        EXPECT_EQ(unit != nullptr, testCase.built);
        EXPECT_EQ(side->RAD(), testCase.radAfter);
        EXPECT_EQ(side->BuildUnits().Count(), testCase.built ? 1u : 0u);
        EXPECT_EQ(
            testsupport::EngineLogContains("Not enoug RAD on Player2 for Gladius; available " +
                                           std::to_string(testCase.rad)),
            !testCase.built);
        if (!testCase.built) {
            // Nothing advanced: the first unit built later is number 0.
            side->GenerateRad(1);
            // 29 + 1 reaches the price exactly. Had the refused build used up a number, this unit
            // would be number 1.
            ASSERT_NE(side->BuildUnit(Key("Gladius")), nullptr);
            EXPECT_EQ(Ids(side->BuildUnits()),
                      (std::vector<std::string>{"Player2Council.Gladius.0"}));
        }
    }
}

TEST_F(FactionTest, BuiltUnitsAreNamedByPlayerTypeAndOneCounterAndPaidOnce) {
    const auto side = Side("Player2", {m_gladius, m_armatus}, 100);
    // The second side uses the same loader, yet its first unit is number 0 as well: the counter
    // belongs to the side and not to the loader.
    const auto other = Side("Player1", {m_gladius}, 100);
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    // The delegate holds a reference to this counter. It is connected after the side is made, so
    // setting the start Rad is not counted.
    int radChanges = 0;
    ASSERT_TRUE(
        side->Connect(listener.get(), Key("Rad"),
                      kel::basic::SlotDelegate([&radChanges](const auto&) { ++radChanges; })));

    const ActorPtr first = side->BuildUnit(Key("Gladius"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id().FullPath(), "Player2Council.Gladius.0");
    // The dots in the path are part of the id's own name and do not give it a namespace.
    EXPECT_EQ(first->Id().Namespace(), Key());
    ASSERT_NE(side->BuildUnit(Key("Armatus")), nullptr);
    ASSERT_NE(side->BuildUnit(Key("Gladius")), nullptr);
    ASSERT_NE(other->BuildUnit(Key("Gladius")), nullptr);

    // The list is in build order. Sorted by id, the second Gladius would stand before the Armatus.
    // The number runs across types, so the Armatus gets 1 and the next Gladius 2.
    EXPECT_EQ(Ids(side->BuildUnits()),
              (std::vector<std::string>{"Player2Council.Gladius.0", "Player2Vuzu.Armatus.1",
                                        "Player2Council.Gladius.2"}));
    EXPECT_EQ(Ids(other->BuildUnits()), (std::vector<std::string>{"Player1Council.Gladius.0"}));
    EXPECT_EQ(side->RAD(), 100 - 30 - 20 - 30);
    // Four units were built, but the fourth was paid by the other side and does not reach this
    // listener.
    EXPECT_EQ(radChanges, 3) << "one change per build";
    EXPECT_EQ(first->Faction(), side);
    EXPECT_TRUE(side->OwnsUnit(first.get()));
    EXPECT_FALSE(other->OwnsUnit(first.get()));
    EXPECT_FALSE(side->OwnsUnit(nullptr));
    EXPECT_NE(first, side->UnitTemplate(Key("Gladius"))) << "a live unit, not the template";
}

TEST_F(FactionTest, ADeadUnitLeavesTheBuiltUnitsAndComesBackFromThePoolUnderTheCountersId) {
    const auto side = Side("Player2", {m_gladius}, 1000);
    const ActorPtr unit = side->BuildUnit(Key("Gladius"));
    ASSERT_NE(unit, nullptr);
    // The loader's units have so little armour that one point of damage kills them. The death
    // itself makes the side drop the unit; no further call is needed.
    unit->AddDamage(1);
    EXPECT_FALSE(side->OwnsUnit(unit.get()));
    EXPECT_TRUE(side->BuildUnits().Empty());
    unit->AddDamage(1);  // a repeated death is harmless

    // Dying does not put a unit back into the pool. The test returns it by hand, and only then can
    // the next build get the same object.
    m_loader->Return(unit);
    const ActorPtr again = side->BuildUnit(Key("Gladius"));
    EXPECT_EQ(again, unit);
    EXPECT_EQ(again->Id().FullPath(), "Player2Council.Gladius.1") << "the id of its new build";
    EXPECT_TRUE(side->OwnsUnit(again.get()));
    // The map must be keyed by the new id. An entry under the old one would not be found here, nor
    // by a later removal that uses the unit's current id.
    ASSERT_NE(side->BuildUnits().Find(Key("Player2Council.Gladius.1")), nullptr);
    EXPECT_EQ(*side->BuildUnits().Find(Key("Player2Council.Gladius.1")), again);
    const ActorPtr fresh = side->BuildUnit(Key("Gladius"));
    EXPECT_EQ(fresh->Id().FullPath(), "Player2Council.Gladius.2");
    // The pooled unit is paid in full like a new one: three builds at 30 leave 910.
    EXPECT_EQ(side->RAD(), 1000 - 3 * 30);

    // Built again, the unit still leaves on its death, followed once.
    again->AddDamage(1);
    EXPECT_EQ(Ids(side->BuildUnits()), (std::vector<std::string>{"Player2Council.Gladius.2"}));
    // The unit was already followed in its first life. Connecting it a second time on the rebuild
    // would write this message, so its absence shows there is one connection.
    EXPECT_FALSE(testsupport::EngineLogContains("allready connected"));
}

TEST_F(FactionTest, UnitIdsFollowTheCounterWhateverThePoolHoldsFromAnEarlierMatch) {
    // First match: two units of the design, both returned at its end.
    {
        // The side and the local unit pointers end with this block; what reaches the second match
        // is the loader with the two returned units. Both come back alive, so the pool does not
        // depend on a death.
        const auto earlier = Side("Player2", {m_gladius}, 1000);
        const ActorPtr first = earlier->BuildUnit(Key("Gladius"));
        const ActorPtr second = earlier->BuildUnit(Key("Gladius"));
        m_loader->Return(first);
        m_loader->Return(second);
    }
    // Second match: a new side of the same player, with another design of the same type.
    const auto heavy = Design("HeavyGladius", "Council.Gladius");
    m_loader->SetCost(Key("HeavyGladius"), 40);
    const auto side = Side("Player2", {heavy, m_gladius}, 1000);
    // The pool goes by design and not by unit type. Two Council.Gladius units are waiting, but
    // they belong to the other design, so HeavyGladius gets a new unit.
    const ActorPtr made = side->BuildUnit(Key("HeavyGladius"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id().FullPath(), "Player2Council.Gladius.0");
    // The pooled units were numbers 0 and 1 and now become 1 and 2. Had they kept their old ids,
    // one of them would clash with the HeavyGladius that is already number 0.
    EXPECT_EQ(side->BuildUnit(Key("Gladius"))->Id().FullPath(), "Player2Council.Gladius.1");
    EXPECT_EQ(side->BuildUnit(Key("Gladius"))->Id().FullPath(), "Player2Council.Gladius.2");
    // The pool is empty by now, so this unit is made new, and the counter goes on as if the others
    // had been new too.
    EXPECT_EQ(side->BuildUnit(Key("Gladius"))->Id().FullPath(), "Player2Council.Gladius.3");
    EXPECT_EQ(Ids(side->BuildUnits()),
              (std::vector<std::string>{"Player2Council.Gladius.0", "Player2Council.Gladius.1",
                                        "Player2Council.Gladius.2", "Player2Council.Gladius.3"}));
    // The pooled two were handed out again; only the others were made new.
    EXPECT_EQ(m_loader->NewIds(),
              (std::vector<std::string>{"Player2Council.Gladius.0", "Player2Council.Gladius.1",
                                        "Player2Council.Gladius.0", "Player2Council.Gladius.3"}));
}

TEST_F(FactionTest, TheHeroIsTheFirstDesignOfTheHeroTypeBuiltOnceAndKeptAfterItsDeath) {
    const auto other = Design("OtherGladius", "Council.Gladius");
    m_loader->SetCost(Key("OtherGladius"), 5);
    // Armatus comes first but is not of the hero type Council.Gladius, so it is passed over.
    // Gladius wins by its place in the deck, although OtherGladius has the same type and costs
    // only 5.
    const auto side = Side("Player2", {m_armatus, m_gladius, other}, 50);
    const ActorPtr hero = side->BuildHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->UnitConfiguration(), m_gladius);
    EXPECT_EQ(side->Hero(), hero);
    EXPECT_EQ(side->RAD(), 20) << "paid from the start Rad";

    // A second call gives back the existing hero and logs it. It pays nothing and adds no unit.
    EXPECT_EQ(side->BuildHero(), hero);
    EXPECT_EQ(testsupport::EngineLogCount("Hero on Player2 already built!"), 1u);
    EXPECT_EQ(side->RAD(), 20);
    EXPECT_EQ(side->BuildUnits().Count(), 1u);

    hero->AddDamage(1);
    EXPECT_TRUE(side->BuildUnits().Empty());
    // The hero leaves the built units like any other unit, but the side keeps its pointer. A hero
    // that is not null may therefore be dead, and BuildHero() does not replace it.
    EXPECT_EQ(side->Hero(), hero);
    EXPECT_EQ(side->BuildHero(), hero);
}

TEST_F(FactionTest, AHeroThatCannotBeBuiltGivesNoneAndCanBeBuiltLater) {
    // The hero goes through the same Rad check as other units: 10 is less than 30, and Hero()
    // stays null so that a later call can try again.
    const auto poor = Side("Player2", {m_gladius}, 10);
    EXPECT_EQ(poor->BuildHero(), nullptr);
    EXPECT_EQ(poor->Hero(), nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("Not enoug RAD on Player2 for Gladius; available 10"));
    poor->GenerateRad(20);
    // 10 + 20 meets the price of 30 exactly, and the earlier failure does not block the new
    // attempt.
    EXPECT_NE(poor->BuildHero(), nullptr);

    // A deck without a design of the hero type builds no hero and changes nothing.
    const auto heroless = Side("Player3", {m_armatus, m_legion}, 100);
    EXPECT_EQ(heroless->BuildHero(), nullptr);
    EXPECT_EQ(heroless->Hero(), nullptr);
    EXPECT_EQ(heroless->RAD(), 100);
    EXPECT_TRUE(heroless->BuildUnits().Empty());
    EXPECT_TRUE(testsupport::EngineLogContains(
        "No UnitConfiguration of the hero type Council.Gladius on Player3 found"));
}

TEST_F(FactionTest, UnknownDesignsMissingTemplatesAndUnloadableUnitsBuildNothing) {
    const auto unpriced = Design("Unpriced", "Council.Gladius");  // no template
    // A cost of -1 stands for a design that has no template, since 0 could be a real price. The
    // last case has a template and a cost, and fails only when the live unit is loaded.
    const struct {
        const char* name;
        const char* design;
        bool failUnits;
        const char* error;
        std::int32_t cost;
    } cases[] = {
        {"a design outside the deck", "Unknown", false,
         "No UnitConfiguration on Player2 for "
         "Unknown found!",
         -1},
        {"a design without template", "Unpriced", false,
         "No template of UnitConfiguration Unpriced on Player2 found!", -1},
        {"a unit the loader cannot load", "Gladius", true,
         "No unit of UnitConfiguration Gladius could be loaded on Player2!", 30},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto side = Side("Player2", {m_gladius, unpriced}, 100);
        m_loader->FailUnits(testCase.failUnits);
        // Cleared after the side is made, because its constructor already asks for the templates.
        // What is found below was logged by BuildUnit().
        testsupport::ClearEngineLog();
        EXPECT_EQ(side->BuildUnit(Key(testCase.design)), nullptr);
        EXPECT_TRUE(testsupport::EngineLogContains(testCase.error));
        // In the last case the Rad check has passed, 100 against 30, and still nothing is paid:
        // the Rad may go only once the unit is there.
        EXPECT_EQ(side->RAD(), 100);
        EXPECT_TRUE(side->BuildUnits().Empty());
        EXPECT_EQ(side->UnitCost(Key(testCase.design)), testCase.cost);
        EXPECT_EQ(side->UnitTemplate(Key(testCase.design)) != nullptr, testCase.cost >= 0);
        // All cases share the fixture's loader, so the failure is switched off again before the
        // build below and before the next case.
        m_loader->FailUnits(false);
        // The counter did not advance.
        ASSERT_NE(side->BuildUnit(Key("Gladius")), nullptr);
        EXPECT_EQ(Ids(side->BuildUnits()), (std::vector<std::string>{"Player2Council.Gladius.0"}));
    }
}

TEST_F(FactionTest, TheCostDeductedIsTheCostCheckedOnTheTemplate) {
    m_loader->SetCost(Key("Gladius"), 30, 50);  // the live unit reads dearer than its template
    const auto side = Side("Player2", {m_gladius}, 40);
    // The check compares 40 with the template's 30 and passes; with the live unit's 50 the build
    // would be refused.
    const ActorPtr unit = side->BuildUnit(Key("Gladius"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->RadCost(), 50);
    // 40 - 30 leaves 10. Deducting the live cost of 50 after a check against 30 would take the
    // side to -10.
    EXPECT_EQ(side->RAD(), 10);
}

TEST_F(FactionTest, RadIsPaidOnlyWhenThereIsEnoughAndNeverOverflows) {
    // Paying and gaining Rad need no design, so an empty deck is enough here.
    const auto side = Side("Player2", {}, 30);
    EXPECT_FALSE(side->UseRAD(31));
    EXPECT_EQ(side->RAD(), 30);
    EXPECT_TRUE(side->UseRAD(30));
    EXPECT_EQ(side->RAD(), 0);
    side->GenerateRad(15);
    EXPECT_EQ(side->RAD(), 15);

    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // 15 plus the highest integer does not fit, so the Rad stops at the limit instead of turning
    // negative.
    side->GenerateRad(kMax);
    EXPECT_EQ(side->RAD(), kMax);
    EXPECT_TRUE(side->UseRAD(-5)) << "a negative payment is a gain";
    // Paying -5 adds 5, and that path is held to the same limit.
    EXPECT_EQ(side->RAD(), kMax);
}

TEST_F(FactionTest, EveryOtherSideIsAnEnemy) {
    const auto side = Side("Player2", {});
    // PlayerOf gives both sides the same faction type. They are enemies all the same, because what
    // counts is whether it is the same side object.
    const auto sameFactionType = Side("Player3", {});
    EXPECT_FALSE(side->IsEnemyOf(side.get()));
    EXPECT_TRUE(side->IsEnemyOf(sameFactionType.get()));
    // No side at all also counts as an enemy. A unit may have a null Faction(), so callers must
    // expect this answer for it.
    EXPECT_TRUE(side->IsEnemyOf(nullptr));
}

TEST_F(FactionTest, AFactionConfigurationIsThePlayersConfigurationForTheMap) {
    const auto configuration = PlayerOf(Key("Player2"), {m_gladius, m_armatus});
    EXPECT_EQ(configuration->PlayerId(), Key("Player2"));
    EXPECT_EQ(configuration->FactionType(), Key("Council"));
    EXPECT_EQ(configuration->HeroUnitType(), Key("Council.Gladius"));
    EXPECT_EQ(configuration->PlayerType(), Key("HumanPlayerType"));
    EXPECT_EQ(configuration->Color(), Key("Blue"));
    EXPECT_EQ(configuration->StartPosition(), kel::game::map::Position(1, 0, 0));
    // Reading through a pointer to the interface shows that the configuration can be handed to the
    // map as it is.
    const std::shared_ptr<const kel::game::map::IPlayerConfiguration> seen = configuration;
    EXPECT_EQ(seen->ForwardDirection(), Key("Forward"));
    // The vectors hold pointers, so this checks for the same design objects in the same order, not
    // for equal copies.
    EXPECT_EQ(configuration->UnitConfigurations(), (std::vector{m_gladius, m_armatus}));

    const kel::game::unit::FactionConfiguration deckless(
        Key("Player3"), Key("AIPlayerType"), Key("Vuzu"), Key("Vuzu.Armatus"), Key("Red"),
        kel::game::map::Position(1, 4, 0), Key("Backward"), nullptr);
    // The last constructor argument, the deck, is null. The list of designs is then empty, so a
    // caller can loop over it without asking for the deck first.
    EXPECT_TRUE(deckless.UnitConfigurations().empty());
    EXPECT_EQ(deckless.Deck(), nullptr);
}

TEST_F(FactionOnMapTest, BuiltUnitsMeetOnTheMapAndADeadOneLeavesItsSlotAndItsSide) {
    auto& map = LoadMap();
    m_loader->SetCost(Key("Gladius"), 10);
    const auto design = Design("Gladius", "Council.Gladius");
    const auto player0 =
        KObject::Make<Faction>(PlayerOf(battlefieldtest::Player0(), {design}), 100, m_loader);
    const auto player1 =
        KObject::Make<Faction>(PlayerOf(battlefieldtest::Player1(), {design}), 100, m_loader);
    // The hero is never moved to a slot. It serves below only as the unit from whose side
    // ContainsEnemy() judges the node.
    const ActorPtr hero = player0->BuildHero();
    const ActorPtr enemy = player1->BuildUnit(Key("Gladius"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Building a unit does not place it on the map; it takes a slot only through Move().
    ASSERT_TRUE(enemy->Move(map.SlotAt(1, 2, 0)));
    EXPECT_TRUE(map.NodeAt(1, 2)->ContainsEnemy(*hero));

    // This one call has to reach both the map and the side: the slot is freed, the node no longer
    // reports an enemy, and player1 drops the unit.
    enemy->AddDamage(1);
    EXPECT_FALSE(map.SlotAt(1, 2, 0)->Occupied());
    EXPECT_TRUE(player1->BuildUnits().Empty());
    EXPECT_FALSE(map.NodeAt(1, 2)->ContainsEnemy(*hero));
    // The other side's list is untouched by the death. Both units carry the number 0, and the
    // player's name at the front keeps their ids apart.
    EXPECT_EQ(Ids(player0->BuildUnits()), (std::vector<std::string>{"Player0Council.Gladius.0"}));
}
