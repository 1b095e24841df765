// Slot transition actions: which of a node's actions Level.Init wires (the two slots set and
// the action initialised), and which Transitions offers for a move.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlotTransitionAction.h"
#include "battlefield/support/MapFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

using kel::game::map::Keys;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::game::map::NodeSlotTransitionAction;
using kel::structure::Key;

// An action that counts its initialisations.
class CountingTransition : public NodeSlotTransitionAction {
public:
    // Does not call the base Init, so the counter is the exact number of initialisations and
    // nothing else happens to the action.
    void Init() override { ++inits; }
    int inits = 0;
};

// The tests load the map with false and call Level().Init themselves, because the actions and slot
// lists must be on the nodes before the level is initialised.
class TransitionTest : public battlefieldtest::MapTest {
protected:
    // Adds a transition action to the node (scene data, before the level is initialised).
    CountingTransition* Add(Node* a_node, const char* a_command, const char* a_source,
                            const char* a_target) {
        auto* action =
            Engine()
                .CreateObject(std::string("Transition") + a_source + a_target, &a_node->Object())
                ->AddBehavior<CountingTransition>();
        action->SetCommand(Key(a_command));
        action->SetSourceNodeSlotId(Key(a_source));
        action->SetTargetNodeSlotId(Key(a_target));
        actions[a_node].push_back(action);
        // Hands over the node's whole list collected so far, so the actions of earlier Add calls
        // on the same node are still part of it.
        a_node->SetTransitions(actions[a_node]);
        return action;
    }

    // Holds each node's actions in the order of the Add calls; the filter test expects the offered
    // actions in that same order.
    std::unordered_map<Node*, std::vector<NodeSlotTransitionAction*>> actions;
};

// A source slot is looked up on the node itself and a target slot on the neighbour the command
// leads to: from node 1 of lane 0, Forward leads to node 2 and Backward to node 0.
TEST_F(TransitionTest, InitWiresTheActionsOfEachMoveWhoseSlotsExist) {
    const auto& map = LoadMap({}, false);
    Node* node = map.NodeAt(0, 1);
    auto* forward = Add(node, "Forward", "Slot0", "Slot2");
    auto* backward = Add(node, "Backward", "Slot1", "Slot1");
    auto* noSource = Add(node, "Forward", "Slot9", "Slot0");
    auto* noTarget = Add(node, "Forward", "Slot0", "Slot9");
    auto* sideways = Add(node, "Right", "Slot0", "Slot0");  // no Right move is wired by Init
    map.Level().Init(Configuration());

    EXPECT_EQ(forward->inits, 1);
    EXPECT_EQ(forward->Source(), map.SlotAt(0, 1, 0));
    EXPECT_EQ(forward->Target(), map.SlotAt(0, 2, 2));
    EXPECT_EQ(backward->inits, 1);
    EXPECT_EQ(backward->Source(), map.SlotAt(0, 1, 1));
    EXPECT_EQ(backward->Target(), map.SlotAt(0, 0, 1));
    // One matching slot is not enough: noSource names an existing target and noTarget an existing
    // source, yet both ends stay null and Init is not called.
    for (const CountingTransition* untouched : {noSource, noTarget, sideways}) {
        EXPECT_EQ(untouched->inits, 0);
        EXPECT_EQ(untouched->Source(), nullptr);
        EXPECT_EQ(untouched->Target(), nullptr);
    }
}

// Level.Init matches an entry's actions against the slots its lane end lists at that moment. Lane
// 1's first node lists them, so intoLane1 is wired; lane 1's last node lists none yet, so
// outOfLane1 is not.
TEST_F(TransitionTest, EntryNodesMatchTheSlotsTheirLaneEndsHoldBeforeTheyCollectTheirOwn) {
    const auto& map = LoadMap({}, false);
    auto* intoLane0 = Add(map.BeginEntry(0), "Forward", "Slot0", "Slot1");
    auto* intoLane1 = Add(map.BeginEntry(1), "Forward", "Slot0", "Slot1");
    auto* outOfLane1 = Add(map.EndEntry(1), "Backward", "Slot0", "Slot1");
    // The scene data of lane 1's first node lists its slots; lane 0's lists none.
    Node* first = map.NodeAt(1, 0);
    std::vector<NodeSlot*> sceneSlots;
    for (int s = 0; s < 3; ++s) {
        sceneSlots.push_back(
            first->Object().Child(static_cast<std::size_t>(s))->GetBehavior<NodeSlot>());
    }
    // Has to precede Level.Init, which would otherwise find this list as empty as lane 0's.
    first->SetNodeSlots(sceneSlots);
    map.Level().Init(Configuration());

    // Stays unwired although the last check finds the same action offered: wiring is decided
    // during Init, the offer when Transitions is called.
    EXPECT_EQ(intoLane0->inits, 0);
    EXPECT_EQ(intoLane1->inits, 1);
    EXPECT_EQ(intoLane1->Target(), map.SlotAt(1, 0, 1));
    EXPECT_EQ(outOfLane1->inits, 0);
    // Once the map is built the transitions are offered by the slots the nodes hold.
    EXPECT_EQ(map.BeginEntry(0)->Transitions(map.NodeAt(0, 0), Keys::Direction().Forward).size(),
              1U);
}

TEST_F(TransitionTest, TransitionsFilterByTargetSlotsCommandAndSourceSlot) {
    const auto& map = LoadMap({}, false);
    Node* node = map.NodeAt(2, 2);
    auto* a = Add(node, "Forward", "Slot0", "Slot0");
    auto* b = Add(node, "Forward", "Slot1", "Slot2");
    auto* c = Add(node, "Backward", "Slot1", "Slot0");
    // The target Slot5 does not exist on the node ahead and the source Slot4 of the next action
    // does not exist on this node, so neither is offered.
    auto* d = Add(node, "Forward", "Slot0", "Slot5");
    auto* e = Add(node, "Forward", "Slot4", "Slot0");
    auto* f = Add(node, "Forward", "Slot1", "Slot1");
    map.Level().Init(Configuration());
    const auto& directions = Keys::Direction();
    using List = std::vector<NodeSlotTransitionAction*>;
    const Node* ahead = map.NodeAt(2, 3);
    EXPECT_EQ(node->Transitions(ahead, directions.Forward), (List{a, b, f}));
    EXPECT_EQ(node->Transitions(ahead, directions.Forward, Key("Slot1")), (List{b, f}));
    EXPECT_EQ(node->Transitions(ahead, directions.Forward, Key("Slot2")), List{});
    // The command is compared on its own: c is offered for Backward even though the node passed in
    // lies ahead.
    EXPECT_EQ(node->Transitions(ahead, directions.Backward), (List{c}));
    EXPECT_EQ(node->Transitions(ahead, directions.Left), List{});
    EXPECT_EQ(node->Transitions(nullptr, directions.Forward), List{});
    (void)d;
    (void)e;
}

}  // namespace
