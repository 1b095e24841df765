// Map queries over the fixture map: indices and distances, slots and neighbours by index, the
// step searches and the range collections.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/MapQueryFixture.h"

namespace {

using battlefieldtest::ConnectionLayout;
using battlefieldtest::MapLayout;
using battlefieldtest::Texts;
using kel::game::map::Keys;
using kel::game::map::MapHelper;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::structure::Key;

// Checks the queries that walk the map from a node or slot and pick or collect what they meet.
// Each test loads the map, places units and compares results mostly by id, in the order the query
// found them. Some queries go by index alone while others follow the connections between lanes,
// and Forward can be the map's or the side's own. Placed units stay for the rest of a test, so
// later checks build on earlier placements.
class MapSearchTest : public battlefieldtest::MapQueryTest {
protected:
    const Keys::DirectionKeys& d = Keys::Direction();
};

// Lets through the targets the predicate accepts.
class AllowIf : public kel::game::target::ITargetFilter {
public:
    explicit AllowIf(std::function<bool(const kel::game::target::ITarget*)> a_allow)
        : m_allow(std::move(a_allow)) {}
    // A null target is turned away before the predicate runs, so predicates may use the pointer
    // without a check.
    [[nodiscard]] bool Allow(const kel::game::target::ITarget* a_target) const override {
        return a_target != nullptr && m_allow(a_target);
    }

private:
    std::function<bool(const kel::game::target::ITarget*)> m_allow;
};

// (0, 1) and (2, 3) differ in both lane and node, which gives -1. (0, 3) to (2, 3) gives 2
// although lanes 0 and 1 meet at node 2 and not at node 3, so steps are counted by index. A lane's
// begin entry counts as index -1, hence 3 steps to node 2.
TEST_F(MapSearchTest, ConnectedDistancesCountOnlyAlongALaneOrAcrossAtOneNodeIndex) {
    LoadMap();
    struct Case {
        Node* a;
        Node* b;
        std::int32_t distance;
    };
    const std::vector<Case> cases = {
        {At(0, 1), At(2, 3), -1},
        {At(0, 3), At(2, 3), 2},
        {At(2, 3), At(0, 3), 2},
        {At(1, 0), At(1, 4), 4},
        {At(1, 2), At(1, 2), 0},
        {nullptr, At(1, 2), -1},
        {Map().BeginEntry(0), At(0, 2), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IdOf(c.a) + " " + IdOf(c.b));
        EXPECT_EQ(MapHelper::ConnectedNodeDistance(c.a, c.b), c.distance);
    }
    EXPECT_EQ(MapHelper::Index(Map().SlotAt(0, 0, 2)), 2);
    EXPECT_EQ(MapHelper::Index(static_cast<const NodeSlot*>(nullptr)), -1);

    // Near is 2 lanes away and Far 2 nodes, so range 2 reaches both: the limit itself counts.
    const auto source = Place("Source", player0, 0, 3, 0);
    const auto near = Place("Near", player1, 2, 3, 0);
    const auto far = Place("Far", player1, 0, 1, 0);
    const auto loose = battlefieldtest::MakeActor("Loose");
    EXPECT_TRUE(MapHelper::InRange(*source, 2, *near));
    EXPECT_FALSE(MapHelper::InRange(*source, 1, *near));
    EXPECT_TRUE(MapHelper::InRange(*source, 2, *far));
    EXPECT_TRUE(MapHelper::InRange(*source, 0, *source));
    EXPECT_FALSE(MapHelper::InRange(*source, 5, *loose)) << "a unit without a slot";
}

// Left runs to lower slot indices and Right to higher ones, while Forward finds nothing among a
// node's slots. With skipFirst the scan begins at the neighbour, so from slot 1 Left finds Slot0
// and not Slot1 itself.
TEST_F(MapSearchTest, SlotScansAndIndexNeighboursIgnoreConnections) {
    LoadMap();
    NodeSlot* middle = Map().SlotAt(1, 1, 1);
    const auto any = [](NodeSlot*) { return true; };
    struct SlotCase {
        Key direction;
        bool skipFirst;
        const char* found;
    };
    for (const SlotCase& c :
         {SlotCase{d.Left, false, "Slot1"}, SlotCase{d.Left, true, "Slot0"},
          SlotCase{d.Right, true, "Slot2"}, SlotCase{d.Forward, false, "none"}}) {
        SCOPED_TRACE(c.direction.FullPath() + (c.skipFirst ? " skipping" : ""));
        EXPECT_EQ(IdOf(MapHelper::NodeSlotInDirection(middle, c.direction, any, c.skipFirst)),
                  c.found);
    }
    EXPECT_EQ(MapHelper::NodeSlotInDirection(Map().SlotAt(1, 1, 2), d.Right, any, true), nullptr);
    Place("Unit", player0, 1, 1, 0);
    EXPECT_EQ(MapHelper::NodeSlotOccupiedInDirection(Map().SlotAt(1, 1, 2), d.Left, true),
              Map().SlotAt(1, 1, 0));
    EXPECT_EQ(MapHelper::NodeSlotOccupiedInDirection(middle, d.Right, false), nullptr);

    struct NodeCase {
        Key direction;
        Node* from;
        Node* next;
    };
    // Right of (0, 1) is (1, 1) though no connection joins them. The map's edge gives nullptr, but
    // an unknown direction gives back the node itself, so a loop that waits for nullptr would not
    // end with such a key.
    const std::vector<NodeCase> nodes = {
        {d.Forward, At(0, 4), nullptr},  {d.Forward, At(0, 3), At(0, 4)},
        {d.Backward, At(1, 0), nullptr}, {d.Backward, At(1, 3), At(1, 2)},
        {d.Right, At(0, 1), At(1, 1)},   {d.Right, At(2, 1), nullptr},
        {d.Left, At(0, 2), nullptr},     {Key("Up"), At(1, 1), At(1, 1)},
    };
    for (const NodeCase& c : nodes) {
        SCOPED_TRACE(c.direction.FullPath() + " of " + IdOf(c.from));
        EXPECT_EQ(MapHelper::FindNextNode(c.direction, c.from), c.next);
    }
}

// A node that meets the find condition ends the search as its result; otherwise the skip condition
// decides whether the search may go past it. Node1 is not wanted and may not be skipped, so Node2
// is not asked at all.
TEST_F(MapSearchTest, AStepSearchAsksTheFindConditionBeforeTheSkipCondition) {
    LoadMap();
    Texts asked;
    const auto never = [&asked](Node* a_node) {
        asked.push_back(IdOf(a_node) + " skip");
        return false;
    };
    const auto atThree = [&asked](Node* a_node) {
        asked.push_back(IdOf(a_node) + " find");
        return a_node->Id() == Key("Lane1.Node3");
    };
    std::int32_t range = 0;
    EXPECT_EQ(MapHelper::SearchInDirection(At(1, 0), d.Forward, never, atThree, range), nullptr);
    // This has to be checked before the next search, as atThree keeps adding to the same list.
    EXPECT_EQ(asked, (Texts{"Lane1.Node1 find", "Lane1.Node1 skip"}));
    EXPECT_EQ(MapHelper::SearchInDirection(
                  At(1, 0), d.Forward, [](Node*) { return true; }, atThree, range),
              At(1, 3));
    EXPECT_EQ(range, 3);
    EXPECT_EQ(MapHelper::SearchInDirection(
                  At(1, 4), d.Forward, [](Node*) { return true; }, atThree, range),
              nullptr)
        << "the lane ends";

    Place("Far", player1, 1, 3, 2);
    EXPECT_EQ(MapHelper::FirstOccupiedNodeInDirection(At(1, 0), d.Forward), At(1, 3));
    EXPECT_EQ(MapHelper::FirstOccupiedNodeInDirection(At(1, 3), d.Forward), nullptr)
        << "the start is not visited";
    EXPECT_EQ(MapHelper::FirstOccupiedNodeInDirection(At(1, 4), d.Backward), At(1, 3));
}

TEST_F(MapSearchTest, LeftOrRightPicksFewerStepsAndRightOnATie) {
    MapLayout layout;
    // Node 2 of lane 1 gets a neighbour on both sides here, while node 3 is connected to the left
    // alone.
    layout.connections = {{0, 2, 1, 2}, {1, 2, 2, 2}, {0, 3, 1, 3}};
    LoadMap(layout);
    const auto always = [](Node*) { return true; };
    const auto occupied = [](const Node* a_node) { return a_node->OneOccupied(); };
    // Both outputs begin with values that a failed search has to overwrite: it leaves the
    // direction without a value and the range at 0.
    Key direction("Unset");
    std::int32_t range = -1;
    EXPECT_FALSE(
        MapHelper::SelectLeftOrRightDirection(At(1, 2), always, occupied, direction, range));
    EXPECT_FALSE(direction.HasValue());
    EXPECT_EQ(range, 0);

    Place("Left", player1, 0, 2, 0);
    ASSERT_TRUE(
        MapHelper::SelectLeftOrRightDirection(At(1, 2), always, occupied, direction, range));
    EXPECT_EQ(direction, d.Left);
    EXPECT_EQ(range, 1);
    Place("Right", player1, 2, 2, 0);
    ASSERT_TRUE(
        MapHelper::SelectLeftOrRightDirection(At(1, 2), always, occupied, direction, range));
    EXPECT_EQ(direction, d.Right) << "equal steps";
    EXPECT_FALSE(
        MapHelper::SelectLeftOrRightDirection(At(1, 3), always, occupied, direction, range))
        << "(1, 3) has no Right neighbour and (0, 3) is empty";
}

TEST_F(MapSearchTest, RangeCollectionsVisitStepsOneToTheRange) {
    LoadMap();
    struct Case {
        Node* source;
        std::int32_t range;
        bool onlyForward;
        Texts nodes;
    };
    // Steps start at 1, so the source is not in the result. Nodes ahead come first by growing
    // distance, then those behind. A range past the end stops with the lane: from node 3 a range
    // of 10 finds just node 4.
    const std::vector<Case> cases = {
        {At(1, 2), 2, false, {"Lane1.Node3", "Lane1.Node4", "Lane1.Node1", "Lane1.Node0"}},
        {At(1, 2), 2, true, {"Lane1.Node3", "Lane1.Node4"}},
        {At(1, 2), 0, false, {}},
        {At(1, 2), -3, false, {}},
        {At(1, 3), 10, true, {"Lane1.Node4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IdOf(c.source) + " range " + std::to_string(c.range));
        EXPECT_EQ(Ids(MapHelper::CollectNodesInRange(c.source, c.range, c.onlyForward)), c.nodes);
    }
}

TEST_F(MapSearchTest, FriendlyNodesEndBeforeAFullOrForeignNode) {
    LoadMap();
    const auto friendly = [this](std::int32_t a_range) {
        return Ids(
            MapHelper::CollectFriendlyNodesInRange(At(1, 0), player0.get(), d.Forward, a_range));
    };
    EXPECT_EQ(friendly(4), (Texts{"Lane1.Node1", "Lane1.Node2", "Lane1.Node3", "Lane1.Node4"}));
    EXPECT_EQ(friendly(2), (Texts{"Lane1.Node1", "Lane1.Node2"}));
    // One friend leaves room on Node1, so it stays in the result, while three units fill Node3.
    // Node4 drops out as well, although it is empty, because the row does not resume after a gap.
    Place("Friend", player0, 1, 1, 1);
    for (int s = 0; s < 3; ++s) {
        Place("Crowd", player0, 1, 3, s);
    }
    EXPECT_EQ(friendly(4), (Texts{"Lane1.Node1", "Lane1.Node2"})) << "a full friendly node";
    Place("Enemy", player1, 1, 2, 2);
    EXPECT_EQ(friendly(4), (Texts{"Lane1.Node1"})) << "an enemy's node";
    EXPECT_TRUE(MapHelper::CollectFriendlyNodesInRange(At(1, 0), nullptr, d.Forward, 4).empty())
        << "without a side an occupied node is foreign";
}

// Units do not block this search: Enemy4 is found behind Friend and Enemy3. Beside is reached over
// the connection at node 2, but Across stands at (2, 2), where lanes 1 and 2 do not meet. Behind
// stays out even without onlyForward, which adds Left and Right but not the way back.
TEST_F(MapSearchTest, EnemySearchesGoForwardForTheSideThenLeftAndRightThroughUnits) {
    LoadMap();
    const auto self = Place("Self", player0, 1, 2, 1);
    Place("Friend", player0, 1, 3, 0);
    Place("Enemy3", player1, 1, 3, 2);
    Place("Enemy4", player1, 1, 4, 0);
    Place("Behind", player1, 1, 1, 0);
    Place("Beside", player1, 0, 2, 2);
    Place("Across", player1, 2, 2, 0);  // lane 1 and 2 meet at node 3 only
    struct Case {
        std::int32_t range;
        bool onlyForward;
        Texts enemies;
    };
    const std::vector<Case> cases = {
        {0, false, {}},
        {1, true, {"Enemy3"}},
        {2, true, {"Enemy3", "Enemy4"}},
        {2, false, {"Enemy3", "Enemy4", "Beside"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range) + (c.onlyForward ? " forward" : ""));
        EXPECT_EQ(Ids(MapHelper::SearchEnemiesInRange(*self, c.range, c.onlyForward)), c.enemies);
    }
    // Player1 faces Backward: its forward search goes towards lower node indices.
    const auto other = Place("Other", player1, 1, 4, 2);
    // Node 3 is one step away and node 2 two, hence Friend before Self. Enemy3 is on node 3 too
    // but belongs to the same side as Other.
    EXPECT_EQ(Ids(MapHelper::SearchEnemiesInRange(*other, 2, true)), (Texts{"Friend", "Self"}));
    EXPECT_TRUE(
        MapHelper::SearchEnemiesInRange(*battlefieldtest::MakeActor("Loose", player0), 3, false)
            .empty());
}

// Without directions the search stays on the start node and adds one unit: Mate passes the first
// filter as well but is left out once Self is taken.
TEST_F(MapSearchTest, SearchInRangeAddsOneUnitOfItsOwnNodeAndFollowsTheGivenDirections) {
    LoadMap();
    const auto self = Place("Self", player1, 1, 3, 1);
    Place("Mate", player1, 1, 3, 2);
    Place("Ahead", player0, 1, 2, 0);
    Place("Back", player0, 1, 4, 0);
    Place("Side", player0, 2, 3, 0);
    const AllowIf all([](const kel::game::target::ITarget*) { return true; });
    const AllowIf others(
        [](const kel::game::target::ITarget* a_target) { return a_target->Id() != Key("Self"); });
    struct Case {
        const char* name;
        const AllowIf& filter;
        std::vector<Key> directions;
        bool excludeStart;
        Texts found;
    };
    // Self faces Backward, so Forward leads from node 3 to node 2. Backward is taken as the map's
    // and leads there too, so neither finds Back at (1, 4). Results are not made unique: naming a
    // direction twice lists Ahead twice.
    const std::vector<Case> cases = {
        {"the unit itself first", all, {}, false, {"Self"}},
        {"one of its own node", others, {}, false, {"Mate"}},
        {"Forward is the side's", all, {d.Forward}, true, {"Ahead"}},
        {"Backward stays a map direction", all, {d.Backward}, true, {"Ahead"}},
        {"in the order given", all, {d.Right, d.Forward}, true, {"Side", "Ahead"}},
        {"twice for two ways there", all, {d.Forward, d.Forward}, true, {"Ahead", "Ahead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(MapHelper::SearchInRange(*self, 1, c.filter, c.directions, c.excludeStart)),
                  c.found);
    }
}

// The range covers the whole way, turn included. From (1, 0) the node (1, 2) is 2 steps away, the
// turn to (0, 2) is the third and (0, 3) the fourth. Right turns at node 3, so (2, 3) is the
// fourth step and (2, 4) the fifth. With range 2 the row reaches (1, 2), but no step is left for
// the turn.
TEST_F(MapSearchTest, BranchesTurnSidewaysOffTheForwardRowWithinTheRange) {
    LoadMap();
    struct Case {
        Key side;
        std::int32_t range;
        Texts nodes;
    };
    const std::vector<Case> cases = {
        {d.Left, 4, {"Lane0.Node2", "Lane0.Node3"}},
        {d.Right, 4, {"Lane2.Node3"}},
        {d.Right, 5, {"Lane2.Node3", "Lane2.Node4"}},
        {d.Left, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side.FullPath() + " " + std::to_string(c.range));
        // The branch takes the row as input, so the row is collected first, for the same side,
        // direction and range.
        const auto row =
            MapHelper::CollectFriendlyNodesInRange(At(1, 0), player0.get(), d.Forward, c.range);
        EXPECT_EQ(Ids(MapHelper::BranchFriendlyNodesInRange(row, player0.get(), c.side, d.Forward,
                                                            c.range)),
                  c.nodes);
    }
    // This enemy leaves the row in lane 1 whole; it closes the turn at node 2 and with it (0, 3)
    // beyond.
    Place("Enemy", player1, 0, 2, 0);
    const auto row = MapHelper::CollectFriendlyNodesInRange(At(1, 0), player0.get(), d.Forward, 4);
    EXPECT_TRUE(
        MapHelper::BranchFriendlyNodesInRange(row, player0.get(), d.Left, d.Forward, 4).empty())
        << "an enemy's node blocks the turn";
}

}  // namespace
