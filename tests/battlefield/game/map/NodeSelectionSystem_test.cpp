// The node cursor: its indices, the moves by indices with the sideways slot scan, the unit
// selection inside a node and the jump to a slot, each checked with the "Selected" it emits.

#include "battlefield/game/map/NodeSelectionSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::map::Keys;
using kel::game::map::NodeSelectionSystem;
using kel::structure::Key;

// Compares the place of a node cursor, held as lane, node and slot indices, with the place a test
// expects, and counts the signals it emits on the way. The fixture's Start builds a cursor on a
// node and connects the counter, Occupy puts units into slots for the scans to find, and At reads
// the indices back for one comparison. The counter belongs to the fixture and not to a cursor, so
// cursors made one after another in a test add to the same number unless the test sets it back to
// zero.
struct Cursor {
    int lane;
    int node;
    int slot;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of Cursor. Without it a failed comparison would print raw bytes instead of the indices, and the
// messages that stream a Cursor would not compile.
std::ostream& operator<<(std::ostream& a_out, const Cursor& a_cursor) {
    return a_out << "(" << a_cursor.lane << ", " << a_cursor.node << ", " << a_cursor.slot << ")";
}

class CursorTest : public battlefieldtest::MapTest {
protected:
    CursorTest() { LoadMap(); }

    // A cursor on the node, counting its "Selected".
    std::shared_ptr<NodeSelectionSystem> Start(int a_lane, int a_node) {
        // The counter is connected after construction, so only signals of later moves are counted.
        // The lambda writes to the fixture through its this pointer.
        auto cursor =
            KObject::Make<NodeSelectionSystem>(&Map().Level(), Map().NodeAt(a_lane, a_node));
        (void)cursor->Connect(
            m_listener.get(), kel::basic::Keys::Signal().Selected,
            kel::basic::SlotDelegate(m_listener, [this](const auto&) { ++selected; }));
        return cursor;
    }
    static Cursor At(const NodeSelectionSystem& a_cursor) {
        return {a_cursor.CurrentLaneIndex(), a_cursor.CurrentNodeIndex(),
                a_cursor.CurrentNodeSlotIndex()};
    }
    // Units of one side in the slots of the node.
    void Occupy(int a_lane, int a_node, const std::vector<int>& a_slots) {
        // Calls add up: Occupy with {0} and later with {2} leaves units in both slots. The
        // pointers stay in m_units until the fixture is destroyed.
        for (int slot : a_slots) {
            m_units.push_back(
                battlefieldtest::PlaceUnit("Unit", m_side, Map().SlotAt(a_lane, a_node, slot)));
        }
    }

    int selected = 0;

private:
    std::shared_ptr<battlefieldtest::Listener> m_listener =
        KObject::Make<battlefieldtest::Listener>();
    std::shared_ptr<battlefieldtest::TestFaction> m_side =
        battlefieldtest::MakeFaction(battlefieldtest::Player0());
    std::vector<kel::game::unit::ActorPtr> m_units;
};

const Keys::DirectionKeys& Dir() {
    return Keys::Direction();
}

}  // namespace

TEST_F(CursorTest, ACursorStartsOnSlotZeroOfItsNodeAndReportsWhatIsThere) {
    const auto cursor = Start(1, 2);
    EXPECT_EQ(At(*cursor), (Cursor{1, 2, 0}));
    EXPECT_EQ(cursor->CurrentLane(), Map().LaneAt(1));
    EXPECT_EQ(cursor->CurrentNode(), Map().NodeAt(1, 2));
    EXPECT_EQ(cursor->CurrentNodeSlot(), Map().SlotAt(1, 2, 0));
    EXPECT_EQ(cursor->CurrentActor(), nullptr);
    // The unit arrives after the cursor was built, so CurrentActor has to read the slot when asked
    // and cannot rely on a value taken at the start.
    Occupy(1, 2, {0});
    EXPECT_EQ(cursor->CurrentActor(), Map().SlotAt(1, 2, 0)->Actor());
    // Right raises the lane index by one and keeps the node index, from lane 1, node 2 to lane 2,
    // node 2.
    EXPECT_EQ(cursor->FindNextNode(Dir().Right), Map().NodeAt(2, 2))
        << "by indices, without a connection";

    const auto entry = KObject::Make<NodeSelectionSystem>(&Map().Level(), Map().BeginEntry(1));
    EXPECT_EQ(entry->CurrentNode(), nullptr) << "an entry node is no cursor place";
    EXPECT_EQ(entry->CurrentNodeSlot(), nullptr);
}

TEST_F(CursorTest, MovesFollowIndicesAndEmitOnlyWhenTheCursorMoves) {
    // Start takes no slot, so from.slot has to be 0 in each row.
    struct Case {
        Cursor from;
        Key direction;
        Cursor to;
    };
    // Forward and Backward change the node index by one, Right and Left the lane index. The last
    // five rows stay where they are: node 4 and node 0 are the ends of a lane, lanes 2 and 0 the
    // outer ones, and "Sideways" is no known direction.
    const std::vector<Case> cases = {
        {{1, 2, 0}, Dir().Forward, {1, 3, 0}},   {{1, 2, 0}, Dir().Backward, {1, 1, 0}},
        {{1, 0, 0}, Dir().Right, {2, 0, 0}},     {{1, 0, 0}, Dir().Left, {0, 0, 0}},
        {{1, 4, 0}, Dir().Forward, {1, 4, 0}},   {{1, 0, 0}, Dir().Backward, {1, 0, 0}},
        {{2, 1, 0}, Dir().Right, {2, 1, 0}},     {{0, 1, 0}, Dir().Left, {0, 1, 0}},
        {{1, 1, 0}, Key("Sideways"), {1, 1, 0}},
    };
    for (const Case& c : cases) {
        const auto cursor = Start(c.from.lane, c.from.node);
        // The counter still holds the signals of the rows before, so it is cleared for the single
        // move measured here.
        selected = 0;
        cursor->MoveToNextNode(c.direction, Dir().Right);
        EXPECT_EQ(At(*cursor), c.to) << c.direction.FullPath() << " from " << c.from;
        EXPECT_EQ(selected, c.to == c.from ? 0 : 1) << c.direction.FullPath() << " from " << c.from;
    }
}

TEST_F(CursorTest, ASidewaysMoveScansTheNewNodeFromItsFarEndAndResetsTheSlot) {
    Occupy(0, 2, {0, 2});
    Occupy(2, 2, {1});
    // The first key chooses the lane and with it the slot where the scan begins, the last one
    // after Left and the first one after Right. The second key chooses the way the scan goes on if
    // that slot is free. Right with Right begins at slot 0, finds it free and goes up to the unit
    // in slot 1.
    struct Case {
        Key map;
        Key slot;
        int expected;
    };
    // From lane 1: Left lands on lane 0 (slots 0 and 2 taken), Right on lane 2 (slot 1 taken).
    const std::vector<Case> cases = {
        {Dir().Left, Dir().Left, 2},    // from the last slot downwards
        {Dir().Left, Dir().Right, 2},   // the last slot itself is taken
        {Dir().Right, Dir().Right, 1},  // from the first slot upwards
        {Dir().Right, Dir().Left, 0},   // slot 0 is free and nothing lies left of it
    };
    for (const Case& c : cases) {
        const auto cursor = Start(1, 2);
        cursor->SelectNextUnit(Dir().Right);  // nothing on lane 1: the slot stays 0
        cursor->MoveToNextNode(c.map, c.slot);
        EXPECT_EQ(cursor->CurrentNodeSlotIndex(), c.expected)
            << c.map.FullPath() << ", " << c.slot.FullPath();
    }

    // Onto an empty node the slot goes back to 0 from wherever it was.
    const auto cursor = Start(0, 2);
    // Lane 0 has units in slots 0 and 2, so this step takes the cursor from slot 0 to 2. The
    // assertion after it matters because a cursor still on slot 0 would pass the final check
    // without any reset.
    cursor->SelectNextUnit(Dir().Right);
    ASSERT_EQ(cursor->CurrentNodeSlotIndex(), 2);
    cursor->MoveToNextNode(Dir().Right, Dir().Left);
    EXPECT_EQ(At(*cursor), (Cursor{1, 2, 0}));
}

TEST_F(CursorTest, ASidewaysMoveOntoAShorterLaneLogsAndStays) {
    const std::vector<kel::game::map::Node*> nodes = Map().LaneAt(2)->Nodes();
    // The nodes were copied into a local vector first, so the lane can be given a shorter list
    // made from its own nodes. It keeps indices 0 to 2, and a sideways move from node 4 finds no
    // partner there.
    Map().LaneAt(2)->SetNodes({nodes[0], nodes[1], nodes[2]});
    const auto cursor = Start(1, 4);
    cursor->MoveToNextNode(Dir().Right, Dir().Right);
    EXPECT_EQ(At(*cursor), (Cursor{1, 4, 0}));
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(testsupport::EngineLogContains("Cannot move to lane Lane2: it has no node 4"));
    cursor->MoveToNextNode(Dir().Left, Dir().Right);
    EXPECT_EQ(At(*cursor), (Cursor{0, 4, 0})) << "the other side is as long";
}

TEST_F(CursorTest, SelectNextUnitEmitsOnlyWhenTheSlotChanges) {
    const auto cursor = Start(1, 2);
    cursor->SelectNextUnit(Dir().Right);
    EXPECT_EQ(selected, 0) << "an empty node";

    // The new unit stands in slot 0, where the cursor already is, so neither direction has another
    // slot to offer.
    Occupy(1, 2, {0});
    cursor->SelectNextUnit(Dir().Right);
    cursor->SelectNextUnit(Dir().Left);
    EXPECT_EQ(selected, 0) << "the only unit is the current one";

    Occupy(1, 2, {2});
    cursor->SelectNextUnit(Dir().Right);
    EXPECT_EQ(cursor->CurrentNodeSlotIndex(), 2);
    EXPECT_EQ(selected, 1);
    cursor->SelectNextUnit(Dir().Right);
    EXPECT_EQ(selected, 1) << "nothing further right";
    cursor->SelectNextUnit(Dir().Left);
    EXPECT_EQ(cursor->CurrentNodeSlotIndex(), 0) << "the free slot 1 is passed over";
    EXPECT_EQ(selected, 2);
}

TEST_F(CursorTest, JumpToNodeTakesASlotOfTheLevelAndRefusesAnyOther) {
    const auto cursor = Start(1, 0);
    // A jump sets lane, node and slot together and emits once, not once for each index.
    cursor->JumpToNode(Map().SlotAt(2, 3, 1));
    EXPECT_EQ(At(*cursor), (Cursor{2, 3, 1}));
    EXPECT_EQ(selected, 1);

    // This is a real slot with the ordinary name Slot0, but it belongs to an entry node. It is
    // refused for its place outside the lanes' nodes, and the cursor keeps its indices just as it
    // does for null.
    const auto* entrySlot = Map().BeginEntry(0)->NodeSlots().front();
    cursor->JumpToNode(entrySlot);
    cursor->JumpToNode(nullptr);
    EXPECT_EQ(At(*cursor), (Cursor{2, 3, 1}));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(testsupport::EngineLogContains("Cannot find NodeSlot Slot0 in level"));
    EXPECT_TRUE(testsupport::EngineLogContains("Cannot find NodeSlot Null in level"));
}
