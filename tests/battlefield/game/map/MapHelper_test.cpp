// The player-to-map direction swap, distances by index, paths, and the node path search on
// the fixture map.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/support/MapFixture.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::ConnectionLayout;
using battlefieldtest::MapLayout;
using kel::game::map::Keys;
using kel::game::map::MapHelper;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::game::map::Path;
using kel::structure::Key;

// Checks the direction swap, the index distance, the making of paths and the route search that
// ends in such a path. The swap needs no map; the other tests load one and address it by lane,
// node and slot. The search works on nodes from a list of allowed ones, and the route is then
// turned into slots, the first free one of each node after the start. Occupied slots therefore
// shape a path or prevent it, and a failure shows as an empty result.
TEST(PlayerToMapDirection, OnlyABackwardPlayerSwapsDirections) {
    const auto& d = Keys::Direction();
    const Key unknown("Up");
    struct Case {
        Key forward;
        Key meant;
        Key map;
    };
    // Facing Backward swaps both pairs, like a half turn. A direction outside the four comes back
    // unchanged, and a facing that is unknown or empty counts as not Backward.
    const std::vector<Case> cases = {
        {d.Forward, d.Forward, d.Forward},   {d.Forward, d.Backward, d.Backward},
        {d.Forward, d.Left, d.Left},         {d.Forward, d.Right, d.Right},
        {d.Forward, unknown, unknown},       {d.Backward, d.Forward, d.Backward},
        {d.Backward, d.Backward, d.Forward}, {d.Backward, d.Left, d.Right},
        {d.Backward, d.Right, d.Left},       {d.Backward, unknown, unknown},
        {unknown, d.Left, d.Left},           {Key(), d.Backward, d.Backward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward.FullPath() + " " + c.meant.FullPath());
        const Key result = MapHelper::PlayerToMapDirection(c.forward, c.meant);
        EXPECT_EQ(result, c.map);
        // The text is compared too, so the returned key must also carry the expected path.
        EXPECT_EQ(result.FullPath(), c.map.FullPath());
    }
}

class MapHelperTest : public battlefieldtest::MapTest {};

// The value is symmetric: 2 lanes plus 2 nodes give 4 from either end.
TEST_F(MapHelperTest, FlightDistanceAddsLaneAndNodeDifferencesWhateverTheConnections) {
    const auto& map = LoadMap();
    EXPECT_EQ(MapHelper::NodeFlightDistance(map.NodeAt(0, 1), map.NodeAt(2, 3)), 4);
    EXPECT_EQ(MapHelper::NodeFlightDistance(map.NodeAt(2, 3), map.NodeAt(0, 1)), 4);
    EXPECT_EQ(MapHelper::NodeFlightDistance(map.NodeAt(1, 4), map.NodeAt(1, 4)), 0);
}

// A path holds its start slot too, so its length is one more than its moves: two slots make one
// move.
TEST_F(MapHelperTest, PathsCountTheirMovesAndHoldNoSlotThatIsNone) {
    const auto& map = LoadMap();
    NodeSlot* start = map.SlotAt(0, 0, 0);
    const std::optional<Path> pair = Path::Make(start, map.SlotAt(0, 1, 2));
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->Lenght(), 2);
    EXPECT_EQ(pair->MoveDistance(), 1);
    EXPECT_EQ(pair->Start(), start);
    EXPECT_EQ(pair->Target(), map.SlotAt(0, 1, 2));

    // With slot 0 occupied, a path made to the node ends in slot 1.
    map.SlotAt(0, 1, 0)->Occupy(battlefieldtest::MakeActor("Blocker"));
    const std::optional<Path> toNode = Path::Make(start, map.NodeAt(0, 1));
    ASSERT_TRUE(toNode.has_value());
    EXPECT_EQ(toNode->Target(), map.SlotAt(0, 1, 1)) << "the node's first free slot";

    // Slots 1 and 2 join slot 0, taken above, so the node is full.
    for (int s = 1; s < 3; ++s) {
        map.SlotAt(0, 1, s)->Occupy(battlefieldtest::MakeActor("Blocker"));
    }
    // One clearing serves all the failures below because each expected message has its own text.
    // Slots are numbered from 0 in the message, so slot 1 is the second entry.
    testsupport::ClearEngineLog();
    EXPECT_FALSE(Path::Make(start, map.NodeAt(0, 1)).has_value());
    EXPECT_TRUE(
        testsupport::EngineLogContains("Path cannot be made; node Lane0.Node1 has no free slot"));
    EXPECT_FALSE(Path::Make({start, nullptr}).has_value());
    EXPECT_TRUE(testsupport::EngineLogContains("Path cannot be made; node slot 1 is none"));
    EXPECT_FALSE(Path::Make(std::vector<NodeSlot*>{}).has_value());
    EXPECT_TRUE(testsupport::EngineLogContains("Path cannot be made without a node slot"));
    EXPECT_FALSE(Path::Make(nullptr, map.SlotAt(0, 0, 1)).has_value());
}

using Place = std::pair<int, int>;  // lane, node

// One case of the route search. An empty list means different things in the two fields: no space
// allows the whole map, no route expects the search to fail.
struct Search {
    const char* name;
    std::vector<ConnectionLayout> connections;
    Place start;
    Place target;
    bool backward;             // the player's forward direction is Backward
    std::vector<Place> space;  // empty: every node of the map
    std::vector<Place> route;  // empty: no path
};

class PathSearchTest : public battlefieldtest::MapTest,
                       public ::testing::WithParamInterface<Search> {};

TEST_P(PathSearchTest, FindsTheRouteThroughTheSearchSpace) {
    const Search& search = GetParam();
    MapLayout layout;
    // The connections must be in the layout before loading, as the map is built from it.
    layout.connections = search.connections;
    const auto& map = LoadMap(layout);
    std::vector<Node*> space;
    // Adds all 15 nodes, 3 lanes of 5; the loop below then adds nothing.
    if (search.space.empty()) {
        for (int l = 0; l < 3; ++l) {
            for (int n = 0; n < 5; ++n) {
                space.push_back(map.NodeAt(l, n));
            }
        }
    }
    for (const auto& [lane, node] : search.space) {
        space.push_back(map.NodeAt(lane, node));
    }
    // The start slot is taken, so the start node's first free slot is another one.
    NodeSlot* start = map.SlotAt(search.start.first, search.start.second, 0);
    start->Occupy(battlefieldtest::MakeActor("Mover"));
    const auto& d = Keys::Direction();
    const std::optional<Path> path =
        MapHelper::FindNodePath(start, map.NodeAt(search.target.first, search.target.second),
                                search.backward ? d.Backward : d.Forward, space);
    if (search.route.empty()) {
        EXPECT_FALSE(path.has_value());
        return;
    }
    ASSERT_TRUE(path.has_value());
    // This check has to stop the test on failure, because the loop below indexes the path's slots
    // by the length of the expected route.
    ASSERT_EQ(path->Lenght(), static_cast<int>(search.route.size()));
    EXPECT_EQ(path->MoveDistance(), path->Lenght() - 1);
    EXPECT_EQ(path->Start(), start);
    // The start is left out because it stays the slot that was given, occupied by the mover
    // itself.
    for (std::size_t i = 1; i < search.route.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [lane, node] = search.route[i];
        EXPECT_EQ(path->NodeSlots()[i].Get(), map.SlotAt(lane, node, 0))
            << "each node's first free slot";
    }
}

// As the expected routes show, lanes 0 and 1 meet at node 2 and lanes 1 and 2 at node 3.
const std::vector<ConnectionLayout> kFixture = MapLayout().connections;

// The start need not be in the search space, but each further node of a route must be, the target
// included. In EqualRoutes both crossings take 4 moves and going ahead first wins. In
// RightComesBeforeLeft the ways through lanes 0 and 2 take 3 moves each. In AnOpenNode (1, 1) is 3
// moves away over (0, 4) but 2 over (1, 0), so the whole route takes 5 moves and not 6. The names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixture, PathSearchTest,
    ::testing::Values(
        Search{"StartIsTheTarget", kFixture, {1, 1}, {1, 1}, false, {{0, 0}}, {{1, 1}}},
        Search{"StraightAhead",
               kFixture,
               {0, 0},
               {0, 3},
               false,
               {{0, 1}, {0, 2}, {0, 3}},
               {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        Search{"ForwardRightForwardAcrossTheConnection",
               kFixture,
               {0, 1},
               {1, 3},
               false,
               {{0, 2}, {0, 3}, {1, 2}, {1, 3}},
               {{0, 1}, {0, 2}, {1, 2}, {1, 3}}},
        Search{"TwoConnectionsInARow",
               kFixture,
               {0, 1},
               {2, 4},
               false,
               {},
               {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}}},
        Search{"ABlockedNodeCutsTheRoute",
               kFixture,
               {0, 1},
               {2, 4},
               false,
               {{0, 2}, {1, 2}, {2, 3}, {2, 4}},
               {}},
        Search{"TheTargetOutsideTheSearchSpace",
               kFixture,
               {0, 0},
               {0, 3},
               false,
               {{0, 1}, {0, 2}},
               {}},
        Search{"NeverBackward", kFixture, {0, 3}, {0, 1}, false, {}, {}},
        Search{"ABackwardPlayerStepsToLowerIndices",
               kFixture,
               {1, 4},
               {1, 1},
               true,
               {},
               {{1, 4}, {1, 3}, {1, 2}, {1, 1}}},
        Search{"RightAndLeftStayMapDirectionsForABackwardPlayer",
               kFixture,
               {2, 4},
               {1, 2},
               true,
               {},
               {{2, 4}, {2, 3}, {1, 3}, {1, 2}}},
        Search{"EqualRoutesComeInTheOrderTheyWereFound",
               {{0, 2, 1, 2}, {0, 3, 1, 3}},
               {0, 1},
               {1, 4},
               false,
               {},
               {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 4}}},
        Search{"RightComesBeforeLeftOnEqualCosts",
               {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 2}, {1, 2, 2, 1}},
               {1, 0},
               {1, 2},
               false,
               {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 2}},
               {{1, 0}, {2, 0}, {2, 1}, {1, 2}}},
        Search{"AnOpenNodeTakesACheaperWayFoundLater",
               {{0, 4, 1, 1}, {0, 2, 1, 0}},
               {0, 2},
               {1, 4},
               false,
               {},
               {{0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}}),
    [](const auto& a_info) { return a_info.param.name; });

// The full node is in the search space, so the route runs over (0, 1) and fails when a slot is
// needed there, as the message naming Lane0.Node1 shows. Free slots do not steer the search; a
// caller who wants to avoid full nodes has to leave them out of the list.
TEST_F(MapHelperTest, ARouteThroughANodeWithoutAFreeSlotGivesNoPath) {
    const auto& map = LoadMap();
    for (int s = 0; s < 3; ++s) {
        map.SlotAt(0, 1, s)->Occupy(battlefieldtest::MakeActor("Blocker"));
    }
    testsupport::ClearEngineLog();
    const auto path =
        MapHelper::FindNodePath(map.SlotAt(0, 0, 0), map.NodeAt(0, 2), Keys::Direction().Forward,
                                {map.NodeAt(0, 1), map.NodeAt(0, 2)});
    EXPECT_FALSE(path.has_value());
    EXPECT_TRUE(testsupport::EngineLogContains("node Lane0.Node1 has no free slot"));
    // A missing start slot gives no path either, even with the target allowed.
    EXPECT_FALSE(MapHelper::FindNodePath(nullptr, map.NodeAt(0, 2), Keys::Direction().Forward,
                                         {map.NodeAt(0, 2)})
                     .has_value());
}

}  // namespace
