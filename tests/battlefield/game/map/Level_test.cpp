// The map graph as Level.Init wires it: lanes and their neighbours, nodes in a lane, entry
// nodes, sideways neighbours from node connections, slots, rotations for the players.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/NodeConnection.h"
#include "battlefield/game/map/NodeSubSlot.h"
#include "battlefield/support/MapFixture.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::ConnectionLayout;
using battlefieldtest::MapLayout;
using kel::game::map::Keys;
using kel::game::map::Lane;
using kel::game::map::Level;
using kel::game::map::MapHelper;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::structure::Key;

// Adds nothing to the shared map fixture; it gives the tests a suite name of their own, apart from
// the parameterised NeighbourTest.
class LevelTest : public battlefieldtest::MapTest {};

TEST_F(LevelTest, LanesAreFoundInChildOrderAndKnowTheirNeighbours) {
    const auto& map = LoadMap();
    const std::vector<Lane*> lanes = map.Level().Lanes();
    ASSERT_EQ(lanes.size(), 3U);
    for (int l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        // Ties three views of a lane together: its place in Lanes(), its place in the layout and,
        // below, the number MapHelper::Index gives. Code that walks lanes by index relies on all
        // three agreeing.
        EXPECT_EQ(lanes[l], map.LaneAt(l));
        EXPECT_EQ(lanes[l]->Parent(), &map.Level());
        EXPECT_EQ(lanes[l]->Id(), Key("Lane" + std::to_string(l)));
        EXPECT_EQ(MapHelper::Index(lanes[l]), l);
    }
    EXPECT_EQ(lanes[0]->Left(), nullptr);
    EXPECT_EQ(lanes[0]->Right(), lanes[1]);
    EXPECT_EQ(lanes[1]->Left(), lanes[0]);
    EXPECT_EQ(lanes[1]->Right(), lanes[2]);
    EXPECT_EQ(lanes[2]->Left(), lanes[1]);
    EXPECT_EQ(lanes[2]->Right(), nullptr);
    EXPECT_EQ(map.Level().Configuration(), Configuration());
}

TEST_F(LevelTest, NodesOfALaneAreChainedAndEntryNodesLeadIntoTheLane) {
    const auto& map = LoadMap();
    for (int l = 0; l < 3; ++l) {
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(std::to_string(l) + "." + std::to_string(n));
            const Node* node = map.NodeAt(l, n);
            EXPECT_EQ(node->Parent(), map.LaneAt(l));
            EXPECT_EQ(node->Id(), Key("Lane" + std::to_string(l) + ".Node" + std::to_string(n)));
            EXPECT_EQ(node->Front(), map.NodeAt(l, n + 1));  // none past the last node
            EXPECT_EQ(node->Back(), map.NodeAt(l, n - 1));   // none before the first
            EXPECT_EQ(MapHelper::Index(node), n);
        }
        const Node* begin = map.BeginEntry(l);
        const Node* end = map.EndEntry(l);
        // Both entry nodes point inward through Front: the begin entry leads to node 0 and the end
        // entry to node 4, the last of the five. Front of an end entry therefore runs against the
        // lane's own forward order.
        EXPECT_EQ(begin->Front(), map.NodeAt(l, 0));
        EXPECT_EQ(end->Front(), map.NodeAt(l, 4));
        EXPECT_EQ(begin->Back(), nullptr);
        EXPECT_EQ(end->Back(), nullptr);
        EXPECT_EQ(begin->Parent(), map.LaneAt(l));
        // An entry node has the lane as its parent but is not one of its listed nodes, hence -1
        // and not a position. Callers must check for that before using the result as an index.
        EXPECT_EQ(MapHelper::Index(begin), -1);
    }
}

// One row: the connections to lay out, the node to look at and what should lie beside it. A
// connection reads lane, node, lane, node, so {0, 2, 1, 2} joins node 2 of lane 0 with node 2 of
// lane 1. Where a neighbour lane is -1, the node number next to it is a filler.
struct Neighbours {
    const char* name;
    std::vector<ConnectionLayout> connections;
    int lane;
    int node;
    int leftLane;  // -1: none
    int leftNode;
    int rightLane;
    int rightNode;
    // Independent of the neighbours: a node named by a connection counts as a connection node even
    // if the two lanes do not lie side by side. With {0, 1, 2, 1}, node 1 of lane 2 gets true and
    // yet has no left or right.
    bool connectionNode;
};

class NeighbourTest : public battlefieldtest::MapTest,
                      public ::testing::WithParamInterface<Neighbours> {};

TEST_P(NeighbourTest, SidewaysNeighboursComeFromConnectionsBetweenNeighbourLanes) {
    MapLayout layout;
    layout.connections = GetParam().connections;
    const auto& map = LoadMap(layout);
    const Node* node = map.NodeAt(GetParam().lane, GetParam().node);
    // For an expected lane of -1 NodeAt gives null, so the same comparison covers rows with a
    // neighbour and rows without. In "TheLaterConnectionIntoALaneWins", node 4 of lane 0 is joined
    // first to 1.4 and then to 1.3, and Right has to be 1.3.
    EXPECT_EQ(node->Left(), map.NodeAt(GetParam().leftLane, GetParam().leftNode));
    EXPECT_EQ(node->Right(), map.NodeAt(GetParam().rightLane, GetParam().rightNode));
    EXPECT_EQ(node->NodeInDirection(Keys::Direction().Left), node->Left());
    EXPECT_EQ(node->NodeInDirection(Keys::Direction().Right), node->Right());
    EXPECT_EQ(map.Level().ConnectionNode(node), GetParam().connectionNode);
}

INSTANTIATE_TEST_SUITE_P(
    Connections, NeighbourTest,
    ::testing::Values(
        Neighbours{"LeftEndOfAConnection", {{0, 2, 1, 2}}, 0, 2, -1, 0, 1, 2, true},
        Neighbours{"RightEndOfAConnection", {{0, 2, 1, 2}}, 1, 2, 0, 2, -1, 0, true},
        Neighbours{"SameIndexInTheThirdLaneStaysAlone", {{0, 2, 1, 2}}, 2, 2, -1, 0, -1, 0, false},
        Neighbours{
            "ANodeBetweenTwoConnections", {{0, 3, 1, 3}, {1, 3, 2, 3}}, 1, 3, 0, 3, 2, 3, true},
        Neighbours{"TheLaterConnectionIntoALaneWins",
                   {{0, 4, 1, 4}, {0, 4, 1, 3}},
                   0,
                   4,
                   -1,
                   0,
                   1,
                   3,
                   true},
        Neighbours{"ConnectionsNeedNotJoinEqualIndices", {{0, 1, 1, 3}}, 1, 3, 0, 1, -1, 0, true},
        Neighbours{
            "LanesThatAreNoNeighboursGiveNoNeighbour", {{0, 1, 2, 1}}, 2, 1, -1, 0, -1, 0, true},
        Neighbours{"ANodeNoConnectionNames", {{0, 2, 1, 2}}, 0, 3, -1, 0, -1, 0, false}),
    [](const auto& a_info) { return a_info.param.name; });

TEST_F(LevelTest, TheConnectionTableListsBothWaysAndKeepsConnectionsOfNonNeighbours) {
    MapLayout layout;
    // The first connection skips over lane 1, and the second is given twice. The former must stay
    // in the table without making neighbours, the latter must do no harm when it is met again.
    layout.connections = {{0, 1, 2, 1}, {0, 2, 1, 2}, {0, 2, 1, 2}};
    const auto& map = LoadMap(layout);
    const Level& level = map.Level();
    EXPECT_TRUE(level.ConnectingLanes(map.NodeAt(0, 1), map.NodeAt(2, 1)));
    EXPECT_TRUE(level.ConnectingLanes(map.NodeAt(2, 1), map.NodeAt(0, 1)));
    EXPECT_TRUE(level.ConnectingLanes(map.NodeAt(1, 2), map.NodeAt(0, 2)));
    // Lying side by side is not enough: 0.1 and 1.1 have equal indices in neighbouring lanes, but
    // no connection names them as a pair. The next check shows the same for two nodes that follow
    // each other in one lane.
    EXPECT_FALSE(level.ConnectingLanes(map.NodeAt(0, 1), map.NodeAt(1, 1)));
    EXPECT_FALSE(level.ConnectingLanes(map.NodeAt(0, 0), map.NodeAt(0, 1)));
    EXPECT_EQ(map.NodeAt(0, 2)->Right(), map.NodeAt(1, 2));  // a pair named twice
}

TEST_F(LevelTest, NodeInDirectionFollowsFrontBackLeftAndRightOnly) {
    const auto& map = LoadMap();
    const Node* node = map.NodeAt(1, 2);
    const auto& directions = Keys::Direction();
    EXPECT_EQ(node->NodeInDirection(directions.Forward), map.NodeAt(1, 3));
    EXPECT_EQ(node->NodeInDirection(directions.Backward), map.NodeAt(1, 1));
    // The default layout joins node 2 of lanes 0 and 1 but not node 2 of lanes 1 and 2, so this
    // one node shows both a found and a missing sideways neighbour.
    EXPECT_EQ(node->NodeInDirection(directions.Left), map.NodeAt(0, 2));
    EXPECT_EQ(node->NodeInDirection(directions.Right), nullptr);
    EXPECT_EQ(node->NodeInDirection(Key("Up")), nullptr);
    EXPECT_EQ(node->NodeInDirection(Key()), nullptr);
}

TEST_F(LevelTest, SlotsAreTheActiveOnesBelowTheNodeDepthFirst) {
    // With false the map is built but not yet wired, which leaves room to change the scene first.
    // Init further down then reads the scene as changed.
    const auto& map = LoadMap({}, false);
    Node* node = map.NodeAt(0, 0);
    // A slot nested below another one comes right after it; an inactive one is left out.
    platform::SceneObject* nested = Engine().CreateObject("Nested", node->Object().Child(0));
    nested->AddBehavior<kel::structure::KeyHolderWriter>(Key("Nested"));
    auto* nestedSlot = nested->AddBehavior<NodeSlot>();
    node->Object().Child(2)->SetActive(false);
    map.Level().Init(Configuration());

    // Slot0, then the slot nested in it, then Slot1: a parent comes before its children and those
    // before its next sibling. Slot2 is switched off, so three remain, and looking it up by key
    // gives null as well.
    const std::vector<NodeSlot*> slots = node->NodeSlots();
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[0]->Id(), Key("Slot0"));
    EXPECT_EQ(slots[1], nestedSlot);
    EXPECT_EQ(slots[2]->Id(), Key("Slot1"));
    for (const NodeSlot* slot : slots) {
        EXPECT_EQ(slot->Parent(), node);
    }
    EXPECT_EQ(node->Slot(Key("Slot1")), slots[2]);
    EXPECT_EQ(node->Slot(Key("Slot2")), nullptr);
    EXPECT_EQ(slots[0]->SubSlots().size(), 1U);  // the nested slot's own object is no sub-slot
    EXPECT_TRUE(nestedSlot->SubSlots().empty());
}

TEST_F(LevelTest, RotationsFollowTheForwardDirection) {
    const auto& directions = Keys::Direction();
    const platform::Quaternion turned = Level::RotationFromDirection(directions.Backward);
    // Backward is a half turn about the y axis: the y part is sin(90°) = 1 and w is cos(90°) = 0.
    // The sign of y is left open because a quaternion and its negative stand for the same
    // rotation.
    EXPECT_NEAR(std::abs(turned.y), 1.0F, 1e-6F);
    EXPECT_NEAR(turned.w, 0.0F, 1e-6F);
    // Right is a known direction and still gives the identity, just like an unknown or an empty
    // key: among the directions tried here, Backward is the one that turns.
    for (const Key& other : {directions.Forward, directions.Right, Key("Unknown"), Key()}) {
        EXPECT_EQ(Level::RotationFromDirection(other), platform::Quaternion::Identity());
    }
    const auto& map = LoadMap();
    EXPECT_EQ(map.Level().RotationForPlayer(battlefieldtest::Player0()),
              platform::Quaternion::Identity());
    EXPECT_EQ(map.Level().RotationForPlayer(battlefieldtest::Player1()), turned);
}

TEST_F(LevelTest, TurningTheSlotsForAPlayerTurnsEveryLaneNodeButNotTheEntryNodes) {
    const auto& map = LoadMap();
    map.Level().TurnNodeSlotsForPlayer(battlefieldtest::Player1());
    const platform::Quaternion turned = Level::RotationFromDirection(Keys::Direction().Backward);
    for (int l = 0; l < 3; ++l) {
        for (int n = 0; n < 5; ++n) {
            for (int s = 0; s < 3; ++s) {
                EXPECT_EQ(map.SlotAt(l, n, s)->Object().Rotation(), turned);
            }
        }
        // Entry nodes have slots too, but the turn passes them over, so they keep the rotation
        // they were built with.
        EXPECT_EQ(map.BeginEntry(l)->NodeSlots().front()->Object().Rotation(),
                  platform::Quaternion::Identity());
    }
    // Turning for the other player sets the rotation outright and does not add to the present one.
    // Added to the half turn, Player0's identity would leave the slots facing backward.
    map.Level().TurnNodeSlotsForPlayer(battlefieldtest::Player0());
    EXPECT_EQ(map.SlotAt(2, 4, 2)->Object().Rotation(), platform::Quaternion::Identity());
}

TEST_F(LevelTest, APlayerTheConfigurationLacksGivesNoRotationWithAnError) {
    const auto& map = LoadMap({}, false);
    // Init accepts a missing configuration and still wires the map; the lack shows when a player's
    // rotation is asked for, as an error in the log and the identity as the result.
    map.Level().Init(nullptr);
    testsupport::ClearEngineLog();
    EXPECT_EQ(map.Level().RotationForPlayer(battlefieldtest::Player1()),
              platform::Quaternion::Identity());
    EXPECT_TRUE(testsupport::EngineLogContains("Level has no player Player1 in its configuration"));
    // The second half has a configuration but asks for a player it does not hold. The log is not
    // cleared in between, which does no harm as the two messages name different players.
    map.Level().Init(Configuration());
    EXPECT_EQ(map.Level().RotationForPlayer(Key("Player7")), platform::Quaternion::Identity());
    EXPECT_TRUE(testsupport::EngineLogContains("Level has no player Player7 in its configuration"));
}

TEST_F(LevelTest, FaultyScenesAreLoggedAndTheRestIsWired) {
    const auto& map = LoadMap({}, false);
    // Lane 2 loses its nodes and its end entry node; a connection misses a node.
    map.LaneAt(2)->SetNodes({});
    map.LaneAt(2)->SetEndEntryNode(nullptr);
    // Gets its first node and no second. The skipped connection must leave no trace on the node it
    // does name, which the ConnectionNode check on 0.0 confirms.
    Engine()
        .CreateObject("Broken", &map.Level().Object())
        ->AddBehavior<kel::game::map::NodeConnection>()
        ->SetNodeA(map.NodeAt(0, 0));
    testsupport::ClearEngineLog();
    map.Level().Init(Configuration());
    EXPECT_TRUE(testsupport::EngineLogContains("Lane Lane2 has no nodes"));
    EXPECT_TRUE(testsupport::EngineLogContains("Lane Lane2 misses an entry node"));
    EXPECT_TRUE(
        testsupport::EngineLogContains("Level skips the node connection Broken; it misses a node"));
    // The begin entry of lane 2 is still there, but with the nodes gone it has nothing to lead to.
    EXPECT_EQ(map.BeginEntry(2)->Front(), nullptr);
    EXPECT_FALSE(map.Level().ConnectionNode(map.NodeAt(0, 0)));
    EXPECT_EQ(map.NodeAt(1, 3)->Right(), nullptr);  // lane 2's node 3 is no lane node now
    EXPECT_EQ(map.NodeAt(1, 2)->Left(), map.NodeAt(0, 2));
}

TEST_F(LevelTest, ALaneListingANodeTwiceIsRefusedAndTheOtherLanesAreWired) {
    const auto& map = LoadMap({}, false);
    // Chained as listed, nodes 0 and 1 of lane 1 would be each other's front and back.
    map.LaneAt(1)->SetNodes({map.NodeAt(1, 0), map.NodeAt(1, 1), map.NodeAt(1, 0)});
    testsupport::ClearEngineLog();
    map.Level().Init(Configuration());
    // Counts the message instead of merely finding it: the lane is to be refused once as a whole,
    // not reported again for further nodes.
    EXPECT_EQ(
        testsupport::EngineLogCount("Lane Lane1 lists node Lane1.Node0 twice; the lane is refused"),
        1u);
    // Refusing the lane leaves all of it unchained, its begin entry included, and not just the
    // node that was listed twice.
    for (const Node* node : {map.NodeAt(1, 0), map.NodeAt(1, 1), map.BeginEntry(1)}) {
        SCOPED_TRACE(node->Object().Name());
        EXPECT_EQ(node->Front(), nullptr);
        // A fatal check on purpose: the search below follows Back from node 1, and if nodes 0 and
        // 1 pointed at each other it could go round without end. Failing here stops the test
        // before that.
        ASSERT_EQ(node->Back(), nullptr);
    }
    // A step search from the refused lane ends at once.
    EXPECT_EQ(MapHelper::FirstOccupiedNodeInDirection(map.NodeAt(1, 1), Keys::Direction().Backward),
              nullptr);
    EXPECT_EQ(map.NodeAt(0, 1)->Front(), map.NodeAt(0, 2));
    EXPECT_EQ(map.NodeAt(2, 3)->Back(), map.NodeAt(2, 2));
}

}  // namespace
