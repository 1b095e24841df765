// Map queries that choose among units: the AI's enemy, the closest enemy node, the next
// usable unit, the swipe's unit, and the stable orderings.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/MapQueryFixture.h"
#include "platform/engine/SceneObject.h"

namespace {

using battlefieldtest::IntStatSet;
using battlefieldtest::MakeGear;
using battlefieldtest::Slot;
using battlefieldtest::Texts;
using kel::game::crafting::WeaponPtr;
using kel::game::map::Keys;
using kel::game::map::MapHelper;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// Checks how MapHelper settles on one unit or node when several qualify, and how ties are broken.
// Each test loads the map first, because units and nodes are addressed on the loaded map, then
// places units by lane, node and slot and compares the helper's answer with the expected one.
// Units placed later and points spent with PerformAction change the answer to the same question,
// so the order of the steps within a test matters.
class MapChoiceTest : public battlefieldtest::MapQueryTest {
protected:
    const Keys::DirectionKeys& d = Keys::Direction();

    // A unit of the side with the Rad cost at level 1.
    ActorPtr Priced(const char* a_name, const kel::game::unit::FactionPtr& a_side, int a_lane,
                    int a_node, int a_slot, std::int32_t a_cost) {
        ActorPtr unit = Place(a_name, a_side, a_lane, a_node, a_slot);
        EXPECT_TRUE(unit->AddStatSet(IntStatSet("Cost", {{"RadCost.Level1", a_cost}})));
        return unit;
    }
    // A unit of Player0 at (1, 1) with weapons of the ranges, in mount order.
    ActorPtr Shooter(std::int32_t a_cost, const std::vector<std::int32_t>& a_ranges) {
        // The slots come first because the unit is built with them. Gun0 then goes to Arm0, Gun1
        // to Arm1, so the order of a_ranges is the order of the weapons.
        std::vector<kel::game::crafting::SlotIdPtr> slots;
        for (std::size_t i = 0; i < a_ranges.size(); ++i) {
            slots.push_back(Slot(("Arm" + std::to_string(i)).c_str()));
        }
        auto unit = battlefieldtest::MakeUnit("Shooter", slots, player0);
        EXPECT_TRUE(unit->AddStatSet(IntStatSet("Cost", {{"RadCost.Level1", a_cost}})));
        for (std::size_t i = 0; i < a_ranges.size(); ++i) {
            const std::string id = "Gun" + std::to_string(i);
            EXPECT_TRUE(
                unit->Mount(MakeGear(id.c_str(), {slots[i]}, {{"Range", a_ranges[i]}}), slots[i]));
        }
        EXPECT_TRUE(unit->Move(Map().SlotAt(1, 1, 0)));
        return unit;
    }
};

// The expected ratios fit |1 - own / enemy|, the lowest winning. For own cost 3 the enemies 2, 4
// and 1 give 0.5, 0.25 and 2, so Enemy1 wins; whole-number division would turn 3 / 2 into 1 and
// give Enemy0 a ratio of 0.
TEST_F(MapChoiceTest, TheOptimalEnemyHasTheClosestRadCostAsASinglePrecisionRatio) {
    LoadMap();
    struct Case {
        const char* name;
        std::int32_t own;
        std::vector<std::int32_t> enemies;  // costs of enemies at (1, 2), (1, 3), (1, 4)
        float ratio;
        const char* enemy;
        float bestRatio;
    };
    const float start = std::numeric_limits<float>::max();
    // A candidate must be strictly below the best ratio so far: a cost of 4 gives exactly 0.5 and
    // loses to a start of 0.5. With free enemies 2 / 0 is infinite and 0 / 0 is NaN; neither is
    // below the start value, which comes back unchanged.
    const std::vector<Case> cases = {
        {"equal cost wins", 2, {4, 2, 2}, start, "Enemy1", 0.0F},
        {"divided as floats", 3, {2, 4, 1}, start, "Enemy1", 0.25F},
        {"the first of equal ratios", 2, {4, 4, 8}, start, "Enemy0", 0.5F},
        {"below the caller's threshold only", 2, {4, 8, 8}, 0.5F, "none", 0.5F},
        {"free enemies never win", 2, {0, 0, 0}, start, "none", start},
        {"nor does NaN", 0, {0, 0, 0}, start, "none", start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shooter = Shooter(c.own, {3});
        std::vector<ActorPtr> enemies;
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            const std::string name = "Enemy" + std::to_string(i);
            enemies.push_back(
                Priced(name.c_str(), player1, 1, 2 + static_cast<int>(i), 1, c.enemies[i]));
        }
        ActorPtr best;
        WeaponPtr weapon;
        float ratio = c.ratio;
        EXPECT_EQ(MapHelper::SearchOptimalEnemy(*shooter, best, weapon, ratio),
                  std::string(c.enemy) != "none");
        EXPECT_EQ(IdOf(best), c.enemy);
        EXPECT_EQ(ratio, c.bestRatio);
        // The map is loaded once for all cases, so the slots must be freed here; otherwise the
        // next case would meet the old units.
        for (const auto& enemy : enemies) {
            enemy->CurrentSlot()->Free();
        }
        shooter->CurrentSlot()->Free();
    }
}

// Gun0 reaches Near alone, at |1 - 2 / 8| = 0.75. Gun1 also reaches Far at distance 3, whose equal
// cost gives 0, so unit, weapon and ratio are replaced together.
TEST_F(MapChoiceTest, TheOptimalEnemyWalksTheWeaponsInOrderAndKeepsWhatTheCallerGave) {
    LoadMap();
    const auto shooter = Shooter(2, {1, 3});
    Priced("Near", player1, 1, 2, 0, 8);
    Priced("Far", player1, 1, 4, 0, 2);
    ActorPtr best;
    WeaponPtr weapon;
    float ratio = std::numeric_limits<float>::max();
    ASSERT_TRUE(MapHelper::SearchOptimalEnemy(*shooter, best, weapon, ratio));
    EXPECT_EQ(IdOf(best), "Far");
    EXPECT_EQ(IdOf(weapon), "Gun1") << "only the second weapon reaches it";

    // The result is true while a unit is held, even if this call found no better one.
    ratio = 0.0F;
    EXPECT_TRUE(MapHelper::SearchOptimalEnemy(*shooter, best, weapon, ratio))
        << "nothing beats 0, the given pair stays";
    EXPECT_EQ(IdOf(best), "Far");
}

// An enemy at (0, 2) changes nothing for a start at (1, 2). Without an enemy the distance is -1,
// which a caller must tell from 0, an enemy on the start node itself.
TEST_F(MapChoiceTest, TheClosestEnemyNodeIsInTheStartsLaneAndTheLowerIndexWinsTies) {
    LoadMap();
    EXPECT_EQ(MapHelper::ClosestEnemyNode(nullptr, player0.get()), nullptr);
    EXPECT_EQ(MapHelper::ClosestEnemyNode(At(1, 2), player0.get()), nullptr);
    EXPECT_EQ(MapHelper::ClosestEnemyDistance(At(1, 2), player0.get()), -1);
    Place("Own", player0, 1, 2, 0);
    Place("OtherLane", player1, 0, 2, 0);
    Place("Ahead", player1, 1, 3, 0);
    EXPECT_EQ(MapHelper::ClosestEnemyNode(At(1, 2), player0.get()), At(1, 3));
    Place("Behind", player1, 1, 1, 0);
    EXPECT_EQ(MapHelper::ClosestEnemyNode(At(1, 2), player0.get()), At(1, 1));
    EXPECT_EQ(MapHelper::ClosestEnemyDistance(At(1, 2), player0.get()), 1);
    EXPECT_EQ(MapHelper::ClosestEnemyNode(At(1, 2), player1.get()), At(1, 2)) << "the start counts";
    EXPECT_EQ(MapHelper::ClosestEnemyDistance(At(1, 2), player1.get()), 0);
}

// Enemy has points but is of the wrong side, Tired is of the right side but has 0 points, so
// neither is usable. The last argument names a unit to leave out.
TEST_F(MapChoiceTest, TheClosestUsableUnitPrefersTheStartNodeThenTheNearestBuiltUnit) {
    LoadMap();
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), nullptr), nullptr);
    Place("Enemy", player1, 1, 2, 0, 2);
    Place("Tired", player0, 1, 2, 1, 0);
    // All three lie at flight distance 2 from (1, 2): 1 + 1 for (0, 1), 0 + 2 for (1, 4) and 1 + 1
    // for (2, 3). The order of these lines therefore decides the expected answers.
    const auto early = Place("Early", player0, 0, 1, 0, 1);
    const auto farAway = Place("FarAway", player0, 1, 4, 0, 1);
    const auto late = Place("Late", player0, 2, 3, 0, 1);
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), nullptr), early)
        << "flight distance 2 like FarAway and Late, built first";
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), early.get()), farAway);
    const auto here = Place("Here", player0, 1, 2, 2, 1);
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), nullptr), here);
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), here.get()), early);
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(0, 0), player0.get(), nullptr), early)
        << "an empty start node";
    // Each of these units has one point, so a single action makes it unusable.
    for (const auto& unit : {farAway, early, late, here}) {
        ASSERT_TRUE(unit->PerformAction(1));
    }
    EXPECT_EQ(MapHelper::ClosestUsableUnit(At(1, 2), player0.get(), nullptr), nullptr);
}

// From (1, 0) the swipe passes empty nodes and stops at Front, until Blocker makes (1, 2) the
// first occupied node. From (1, 4) there is no node ahead.
TEST_F(MapChoiceTest, ASwipeSelectsAUnitOfTheSideOnTheFirstOccupiedNode) {
    LoadMap();
    Place("Start", player0, 1, 0, 0);
    const auto front = Place("Front", player0, 1, 3, 1, 1);
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 0), d.Forward, player0.get()),
              front);
    Place("Blocker", player1, 1, 2, 2);
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 0), d.Forward, player0.get()),
              nullptr)
        << "an enemy in between";
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 4), d.Forward, player0.get()),
              nullptr);

    // Sideways the node's slots are scanned in the direction, usable units first.
    Place("Spent", player0, 0, 2, 0, 0);
    // Swiping Left enters (0, 2) at slot 2 and runs down to slot 0. Foe in slot 2 does not end the
    // scan, and Ready in slot 1 is taken because it has a point.
    const auto ready = Place("Ready", player0, 0, 2, 1, 1);
    Place("Foe", player1, 0, 2, 2, 1);
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 2), d.Left, player0.get()),
              ready);
    ASSERT_TRUE(ready->PerformAction(1));
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 2), d.Left, player0.get()),
              ready)
        << "no points left anywhere: the first of the side from the right end";
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(0, 2), d.Right, player0.get()),
              nullptr)
        << "the first occupant of (1, 2) is the enemy";
}

// In both nodes slot 0 holds another unit of the side and the expected one is in slot 2, so a scan
// that settled for slot 0 would answer Spent or First. Left still leads to the lower lane although
// Player1 faces Backward.
TEST_F(MapChoiceTest, ASwipeOfASideFacingBackwardScansEverySlotToo) {
    LoadMap();
    Place("Spent", player1, 0, 2, 0, 0);
    const auto ready = Place("Ready", player1, 0, 2, 2, 1);
    Place("First", player1, 2, 3, 0, 0);
    const auto usable = Place("Usable", player1, 2, 3, 2, 1);
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 2), d.Left, player1.get()),
              ready);
    EXPECT_EQ(MapHelper::FirstUsableUnitWithoutEnemiesInbetween(At(1, 3), d.Right, player1.get()),
              usable);
}

// A and B are both one step from the start and keep their input order either way, so the
// descending result is not simply the ascending one reversed.
TEST_F(MapChoiceTest, OrderingsAreStableInBothDirections) {
    LoadMap();
    const auto a = Place("A", player0, 1, 3, 0);
    const auto b = Place("B", player0, 0, 2, 0);
    const auto c = Place("C", player0, 1, 2, 1);
    const auto e = Place("E", player0, 1, 4, 0);
    const auto loose = battlefieldtest::MakeActor("Loose");
    const std::vector<ActorPtr> units = {a, b, c, e};
    const auto* start = Map().SlotAt(1, 2, 0);
    EXPECT_EQ(Ids(MapHelper::OrderByNodeDistance(start, units, true)), (Texts{"C", "A", "B", "E"}));
    EXPECT_EQ(Ids(MapHelper::OrderByNodeDistance(start, units, false)),
              (Texts{"E", "A", "B", "C"}));

    // World positions are set by hand: with the start at 0, A at 2 and B at -2 are equally far, C
    // is at 1 and E at 3.
    const auto place = [this](int a_lane, int a_node, int a_slot, float a_x) {
        Map().SlotAt(a_lane, a_node, a_slot)->Object().SetPosition({a_x, 0.0F, 0.0F});
    };
    place(1, 2, 0, 0.0F);
    place(1, 3, 0, 2.0F);
    place(0, 2, 0, -2.0F);
    place(1, 2, 1, 1.0F);
    place(1, 4, 0, 3.0F);
    // Loose stands on no slot and sorts as the farthest unit: last when ascending, first when
    // descending.
    const std::vector<ActorPtr> withLoose = {a, loose, b, c, e};
    EXPECT_EQ(Ids(MapHelper::OrderByDistance(start, withLoose, true)),
              (Texts{"C", "A", "B", "E", "Loose"}));
    EXPECT_EQ(Ids(MapHelper::OrderByDistance(start, withLoose, false)),
              (Texts{"Loose", "E", "A", "B", "C"}));
}

}  // namespace
