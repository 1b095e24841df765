// The transition system: the entry node of a target, a new unit's lane entry in three steps
// (placed on the entry slot, moved into it, walked to the target) with path answers at once and
// in a later frame, refused moves, and the transitions between two nodes.

#include "battlefield/game/map/NodeTransitionSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/game/unit/engine/SingleActorController.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::game::map::NodeTransitionSystem;
using kel::game::map::Path;
using kel::game::unit::ActorPtr;
using kel::game::unit::engine::SingleActorController;
using kel::structure::Key;

// Checks how a unit gets into a lane and onto a node, and which transitions lead from one node to
// another. The entry tests run once for each latency of path answers; they make units through the
// loader and hand their controllers to the transition system. Slots and the unit's path change
// within the call, while the body needs frames to walk, so a test checks occupancy right away and
// steps the engine until the target is reached. The transition tests need no walking and look only
// at the nodes, their slots and the actions between them.
platform::Vector3 At(const NodeSlot* a_slot) {
    return a_slot->Object().Position();
}

// Path answers at once (0) and in the next frame (1).
class EnterLaneTest : public battlefieldtest::UnitSceneTest,
                      public ::testing::WithParamInterface<int> {
protected:
    EnterLaneTest() { battlefieldtest::LayOutLane1(Map()); }

    // The loader is asked by id, so a test that needs several units gives each an id of its own,
    // such as "P0.0" and "P0.1".
    ActorPtr Bestia(const char* a_id) {
        return Loader()->CreateOrRetrieve(Key(a_id), Design("Bruiser", "Vuzu.Bestia", {}, {}),
                                          Key("Player0"));
    }
    // The cast gives null if the unit has a controller of another kind. EnterLane turns a null
    // controller down with a log entry, so such a mix-up shows as a refused entry.
    SingleActorController* ControllerOf(const ActorPtr& a_unit) {
        return dynamic_cast<SingleActorController*>(
            Loader()->RetrieveActorBehavior(a_unit)->Controller());
    }
    // The path holds its slots in handles; unwrapping them to plain pointers allows one comparison
    // with a list of slots from the map.
    static std::vector<NodeSlot*> Slots(const Path& a_path) {
        std::vector<NodeSlot*> slots;
        for (const auto& slot : a_path.NodeSlots()) {
            slots.push_back(slot.Get());
        }
        return slots;
    }

    // This member is initialised before the constructor body runs, so the system exists before
    // lane 1 is laid out. It is given nothing but the level.
    std::shared_ptr<NodeTransitionSystem> m_system =
        KObject::Make<NodeTransitionSystem>(&Map().Level());
};

}  // namespace

TEST_P(EnterLaneTest, ANewUnitIsPlacedOnTheEntrySlotMovesIntoItAndWalksToTheTarget) {
    // The latency has to be set before EnterLane, which asks for the path within the call.
    Engine().Paths().SetAnswerLatency(GetParam());
    const ActorPtr unit = Bestia("P0.0");
    ASSERT_NE(unit, nullptr);
    SingleActorController* controller = ControllerOf(unit);
    NodeSlot* entry = Map().BeginEntry(1)->NodeSlots().front();

    ASSERT_TRUE(m_system->EnterLane(controller, Map().NodeAt(1, 2)));
    // With a later answer no walking can have begun when EnterLane returns, so the unit must stand
    // exactly where it was placed. With an answer at once this is not checked.
    if (GetParam() > 0) {
        EXPECT_EQ(controller->Object().Position(), At(entry))
            << "the walk starts on the entry slot";
    }
    ASSERT_TRUE(unit->CurrentPath().has_value());
    // The path has two slots, the entry slot and the first free slot of the target node, and
    // passes over nodes 0 and 1 without listing them.
    EXPECT_EQ(Slots(*unit->CurrentPath()), (std::vector<NodeSlot*>{entry, Map().SlotAt(1, 2, 0)}));
    // The unit already counts as standing on its target, long before its body gets there. The slot
    // is thus taken for units that enter next.
    EXPECT_EQ(unit->CurrentSlot(), Map().SlotAt(1, 2, 0));
    EXPECT_EQ(Map().SlotAt(1, 2, 0)->Actor(), unit);
    EXPECT_FALSE(entry->Occupied()) << "the entry slot is left at once";
    ASSERT_TRUE(StepUntil([&] { return controller->TargetReached(); }, 600));
    EXPECT_EQ(controller->Object().Position(), At(Map().SlotAt(1, 2, 0)));

    // The next unit takes the node's next free slot; towards the last node it comes from the end.
    const ActorPtr second = Bestia("P0.1");
    ASSERT_TRUE(m_system->EnterLane(ControllerOf(second), Map().NodeAt(1, 2)));
    EXPECT_EQ(second->CurrentSlot(), Map().SlotAt(1, 2, 1));
    // Node 4 is the last of the lane, so this path begins at the end entry instead of the begin
    // entry.
    const ActorPtr third = Bestia("P0.2");
    ASSERT_TRUE(m_system->EnterLane(ControllerOf(third), Map().NodeAt(1, 4)));
    EXPECT_EQ(
        Slots(*third->CurrentPath()),
        (std::vector<NodeSlot*>{Map().EndEntry(1)->NodeSlots().front(), Map().SlotAt(1, 4, 0)}));
}

TEST_P(EnterLaneTest, AnEntryOntoAFullNodeIsRefusedBeforeAnythingMoves) {
    Engine().Paths().SetAnswerLatency(GetParam());
    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player1());
    std::vector<ActorPtr> blockers;
    // All three slots are filled, so no path to the node can be made. The refusal comes before the
    // unit is placed, which is why it has neither slot nor path afterwards and the entry slot
    // stays empty.
    for (int slot = 0; slot < 3; ++slot) {
        blockers.push_back(battlefieldtest::PlaceUnit("Blocker", side, Map().SlotAt(1, 3, slot)));
    }
    const ActorPtr unit = Bestia("P0.0");
    EXPECT_FALSE(m_system->EnterLane(ControllerOf(unit), Map().NodeAt(1, 3)));
    EXPECT_EQ(unit->CurrentSlot(), nullptr);
    EXPECT_FALSE(unit->CurrentPath().has_value());
    EXPECT_FALSE(Map().BeginEntry(1)->NodeSlots().front()->Occupied());
    EXPECT_TRUE(
        testsupport::EngineLogContains("Path cannot be made; node Lane1.Node3 has no free slot"));

    // The node is free here, so the missing controller alone causes the refusal.
    EXPECT_FALSE(m_system->EnterLane(nullptr, Map().NodeAt(1, 2)));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "NodeTransitionSystem cannot enter Node Lane1.Node2: no unit"));
}

TEST_P(EnterLaneTest, AMoveOntoATakenSlotChangesNothing) {
    Engine().Paths().SetAnswerLatency(GetParam());
    const ActorPtr unit = Bestia("P0.0");
    SingleActorController* controller = ControllerOf(unit);
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 0, 0)));
    const auto blocker = battlefieldtest::PlaceUnit(
        "Blocker", battlefieldtest::MakeFaction(battlefieldtest::Player1()), Map().SlotAt(1, 2, 0));

    // A path made from listed slots is accepted although its last slot is taken. The occupancy is
    // checked by Move, which then leaves both units where they were.
    const std::optional<Path> blocked =
        Path::Make({Map().SlotAt(1, 0, 0), Map().SlotAt(1, 1, 0), Map().SlotAt(1, 2, 0)});
    ASSERT_TRUE(blocked.has_value());
    EXPECT_FALSE(m_system->Move(controller, *blocked));
    EXPECT_EQ(unit->CurrentSlot(), Map().SlotAt(1, 0, 0));
    EXPECT_EQ(Map().SlotAt(1, 2, 0)->Actor(), blocker);

    // Given a node instead of a slot, Path::Make chooses the free slot itself: slot 0 holds the
    // blocker, so the path ends in slot 1.
    const std::optional<Path> free = Path::Make(Map().SlotAt(1, 0, 0), Map().NodeAt(1, 2));
    ASSERT_TRUE(free.has_value());
    EXPECT_TRUE(m_system->Move(controller, *free));
    EXPECT_EQ(unit->CurrentSlot(), Map().SlotAt(1, 2, 1));
    EXPECT_FALSE(Map().SlotAt(1, 0, 0)->Occupied());
    ASSERT_TRUE(StepUntil([&] { return controller->TargetReached(); }, 600));
}

// The parameter becomes part of the test name. Any value other than 0 is called "NextFrame", so a
// third value would need a name of its own, as GoogleTest does not accept duplicate names.
INSTANTIATE_TEST_SUITE_P(Answers, EnterLaneTest, ::testing::Values(0, 1), [](const auto& a_info) {
    return a_info.param == 0 ? "AtOnce" : "NextFrame";
});

namespace {

class TransitionListTest : public battlefieldtest::MapTest {};

}  // namespace

TEST_F(TransitionListTest, TheTransitionsTowardsANodeFollowTheDirectionBetweenThem) {
    // The level is left uninitialised here, so that the transitions can be given to the node
    // before Init wires them.
    const auto& map = LoadMap({}, false);
    Node* source = map.NodeAt(1, 1);
    std::vector<kel::game::map::NodeSlotTransitionAction*> transitions;
    // The two transitions lead from Slot0 to Slot0 and from Slot1 to Slot1 of the next node, both
    // for Forward. Slot 2 gets none, which the last check of this test depends on.
    for (const char* slot : {"Slot0", "Slot1"}) {
        auto* action = Engine()
                           .CreateObject(std::string("Forward") + slot, &source->Object())
                           ->AddBehavior<kel::game::map::NodeSlotTransitionAction>();
        action->SetCommand(kel::game::map::Keys::Direction().Forward);
        action->SetSourceNodeSlotId(Key(slot));
        action->SetTargetNodeSlotId(Key(slot));
        transitions.push_back(action);
    }
    source->SetTransitions(transitions);
    map.Level().Init(Configuration());
    const auto system = KObject::Make<NodeTransitionSystem>(&map.Level());

    // The argument order differs between the two queries: this one takes the target node first and
    // then the source, while AnyActionNodesFree takes the source first. Both are nodes, so the
    // compiler does not notice a swap.
    EXPECT_EQ(system->actions(map.NodeAt(1, 2), source), transitions);
    EXPECT_EQ(system->actions(map.NodeAt(1, 2), source, Key("Slot1")),
              std::vector<kel::game::map::NodeSlotTransitionAction*>{transitions[1]});
    EXPECT_TRUE(system->actions(map.NodeAt(2, 1), source).empty()) << "none made for Right";
    // A node has no direction to itself, so the list is empty and the failed search is logged.
    EXPECT_TRUE(system->actions(source, source).empty());
    EXPECT_TRUE(
        testsupport::EngineLogContains("NodeTransitionSystem: ConfigureMove cannot find direction "
                                       "from Node Lane1.Node1 to Node Lane1.Node1"));

    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player1());
    const auto first = battlefieldtest::PlaceUnit("First", side, map.SlotAt(1, 2, 0));
    // With slot 0 taken, the transition into slot 1 still has a free end. Once slot 1 is taken
    // too, the answer is no, even though slot 2 is free.
    EXPECT_TRUE(system->AnyActionNodesFree(source, map.NodeAt(1, 2)));
    const auto second = battlefieldtest::PlaceUnit("Second", side, map.SlotAt(1, 2, 1));
    EXPECT_FALSE(system->AnyActionNodesFree(source, map.NodeAt(1, 2)))
        << "slot 2 has no transition";
}

TEST_F(TransitionListTest, TheEntryNodeIsTheEndOneOnlyForTheLastNode) {
    LoadMap();
    // Nodes 0 to 3 are entered from the beginning, even node 3, which lies nearer to the end. The
    // choice depends on being the last node and not on distance.
    for (int node = 0; node < 4; ++node) {
        EXPECT_EQ(NodeTransitionSystem::EntryNode(Map().NodeAt(1, node)), Map().BeginEntry(1))
            << node;
    }
    EXPECT_EQ(NodeTransitionSystem::EntryNode(Map().NodeAt(1, 4)), Map().EndEntry(1));
    EXPECT_EQ(NodeTransitionSystem::EntryNode(nullptr), nullptr);
}
