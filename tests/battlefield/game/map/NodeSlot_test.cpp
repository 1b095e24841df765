// Occupancy of slots and nodes: occupy and free, the queries over a node's slots, enemies
// on a node, and the change signals of a slot and its node.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::MakeActor;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::structure::Key;

// Checks the occupancy of one node with three slots and the signals that follow from a change.
// OccupancyTest keeps node 1 of lane 1 and its slots, so that a test fills and empties slots
// directly and then asks the node. The signal tests load the map themselves, because the moment of
// initialising the level decides the order in which listeners are called. Emissions writes down a
// name and a sender for each call, and a change runs from the slot to its node, which emits again
// with itself as the sender.
class OccupancyTest : public battlefieldtest::MapTest {
protected:
    void SetUp() override {
        LoadMap();
        node = Map().NodeAt(1, 1);
        // The position in this vector is the slot order of the node, on which the expected answers
        // of the "first" queries rest.
        slots = node->NodeSlots();
    }

    Node* node = nullptr;
    std::vector<NodeSlot*> slots;
};

TEST_F(OccupancyTest, AnEmptyNodeIsFreeEverywhere) {
    EXPECT_TRUE(node->Free());
    EXPECT_EQ(node->FreeCount(), 3);
    EXPECT_FALSE(node->CompletelyOccupied());
    EXPECT_FALSE(node->OneOccupied());
    EXPECT_EQ(node->FirstOccupied(), nullptr);
    EXPECT_EQ(node->FirstFree(), slots[0]);
    // An argument to a query names a slot to leave out: without slot 0 the first free one is slot
    // 1.
    EXPECT_EQ(node->FirstFree(slots[0]), slots[1]);
    EXPECT_TRUE(node->OneFree(slots[0]));
}

TEST_F(OccupancyTest, QueriesGoInSlotOrderAndPassOverTheExceptedSlot) {
    slots[1]->Occupy(MakeActor("A"));
    EXPECT_FALSE(node->Free());
    EXPECT_EQ(node->FreeCount(), 2);
    EXPECT_TRUE(node->OneOccupied());
    // Slot 1 holds the only unit, so leaving it out makes the node look unoccupied.
    EXPECT_FALSE(node->OneOccupied(slots[1]));
    EXPECT_EQ(node->FirstOccupied(), slots[1]);
    EXPECT_EQ(node->FirstOccupied(slots[1]), nullptr);
    EXPECT_EQ(node->FirstFree(), slots[0]);
    // With slot 0 left out and slot 1 taken, the search has to go on to slot 2.
    EXPECT_EQ(node->FirstFree(slots[0]), slots[2]);

    slots[0]->Occupy(MakeActor("B"));
    slots[2]->Occupy(MakeActor("C"));
    EXPECT_TRUE(node->CompletelyOccupied());
    EXPECT_EQ(node->FirstFree(), nullptr);
    EXPECT_FALSE(node->OneFree());
    EXPECT_EQ(node->FirstOccupied(slots[0]), slots[1]);

    slots[1]->Free();
    EXPECT_EQ(node->FirstFree(), slots[1]);
    EXPECT_EQ(node->FreeCount(), 1);
}

TEST_F(OccupancyTest, OccupyReplacesTheOccupantAndFreeClearsIt) {
    const auto first = MakeActor("First");
    const auto second = MakeActor("Second");
    slots[0]->Occupy(first);
    EXPECT_TRUE(slots[0]->Occupied());
    // Occupy does not refuse a taken slot; the second unit simply takes the place of the first,
    // without a Free in between.
    slots[0]->Occupy(second);
    EXPECT_EQ(slots[0]->Actor(), second);
    slots[0]->Free();
    EXPECT_FALSE(slots[0]->Occupied());
    EXPECT_EQ(slots[0]->Actor(), nullptr);
}

TEST_F(OccupancyTest, AnEnemyIsOnANodeWhenTheFirstOccupantBelongsToAnotherSide) {
    const auto own = battlefieldtest::MakeFaction(battlefieldtest::Player0());
    const auto other = battlefieldtest::MakeFaction(battlefieldtest::Player1());
    const auto unit = MakeActor("Unit", own);
    EXPECT_FALSE(node->ContainsEnemy(*unit)) << "nobody on the node";

    slots[1]->Occupy(MakeActor("Friend", own));
    // This enemy is not seen yet: only the first occupant in slot order is compared, and that is
    // the friend in slot 1. Once slot 1 is freed, slot 2 comes first and the answer turns.
    slots[2]->Occupy(MakeActor("Enemy", other));
    EXPECT_FALSE(node->ContainsEnemy(*unit)) << "the first occupant is a friend";

    slots[1]->Free();
    EXPECT_TRUE(node->ContainsEnemy(*unit));
    EXPECT_TRUE(
        node->ContainsEnemy(*MakeActor("Stranger", battlefieldtest::MakeFaction(Key("P")))));
    // The enemy still stands in slot 2, yet a unit that has no faction gets no enemies at all.
    EXPECT_FALSE(node->ContainsEnemy(*MakeActor("Template"))) << "a unit without a faction";

    // Slot 0 comes before the enemy in slot 2, so it is this unit that decides. A missing faction
    // works differently on the two sides: the asking unit then sees no enemy, while an occupant
    // without one is taken for an enemy.
    slots[0]->Occupy(MakeActor("Sideless"));
    EXPECT_TRUE(node->ContainsEnemy(*unit)) << "an occupant without a faction counts as an enemy";
}

// Records which listener heard a change, and the change's sender, in order.
struct Emissions {
    // Both vectors grow by one entry per call, so the same index describes the same emission as
    // long as neither is cleared alone.
    std::vector<std::string> heard;
    std::vector<const kel::basic::ISignalPublisher*> senders;

    // The delegate keeps a pointer to this object and its own copy of the name, so the Emissions
    // has to stay in place while signals can still arrive. A signal without a parameter is
    // recorded with a null sender.
    kel::basic::SlotDelegate Slot(std::string a_name) {
        return kel::basic::SlotDelegate([this, a_name](const BasicSignalParameterPtr& a_change) {
            heard.push_back(a_name);
            senders.push_back(a_change != nullptr ? a_change->Sender() : nullptr);
        });
    }
};

class SlotSignalTest : public battlefieldtest::MapTest {};

TEST_F(SlotSignalTest, ASlotChangeReachesTheSlotsSubscribersThenTheNodes) {
    // The second argument leaves the level uninitialised, so listeners can be connected before the
    // node starts to follow its slots.
    const auto& map = LoadMap({}, false);
    Node* node = map.NodeAt(1, 1);
    NodeSlot* slot = node->Object().Child(2)->GetBehavior<NodeSlot>();
    const Key& changed = kel::basic::Keys::Signal().ChangedSignal;
    // The slot's view connects in its scene, before the level is initialised; a listener that
    // connects to the slot later hears it after the node's.
    Emissions emissions;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    slot->Connect(listener.get(), changed, emissions.Slot("slot view"));
    node->Connect(listener.get(), changed, emissions.Slot("node"));
    // Here the node connects to the slot, between "slot view" and "later". Listeners are called in
    // the order of connection, which gives the sequence checked below.
    map.Level().Init(Configuration());
    slot->Connect(listener.get(), changed, emissions.Slot("later"));

    slot->Occupy(MakeActor("A"));
    EXPECT_EQ(emissions.heard, (std::vector<std::string>{"slot view", "node", "later"}));
    EXPECT_EQ(emissions.senders,
              (std::vector<const kel::basic::ISignalPublisher*>{slot, node, slot}));

    emissions.heard.clear();
    slot->Occupy(MakeActor("B"));  // an occupied slot still emits
    slot->Free();
    slot->Free();  // so does an empty one
    // Three changes, one Occupy and two calls of Free, each reach three listeners, which makes
    // nine.
    EXPECT_EQ(emissions.heard.size(), 9U);
}

TEST_F(SlotSignalTest, ALevelInitialisedAgainFollowsEachSlotOnceWithoutWarnings) {
    const auto& map = LoadMap();
    Node* node = map.NodeAt(1, 1);
    NodeSlot* slot = node->Object().Child(2)->GetBehavior<NodeSlot>();
    // The log is emptied after the first initialisation, so the count speaks for the second one
    // alone.
    testsupport::ClearEngineLog();
    map.Level().Init(Configuration());  // the next match on the same scene
    EXPECT_EQ(testsupport::EngineLogCount("allready connected"), 0U);

    Emissions emissions;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    node->Connect(listener.get(), kel::basic::Keys::Signal().ChangedSignal, emissions.Slot("node"));
    slot->Occupy(MakeActor("A"));
    // Had the second Init connected the node to the slot once more, the node would emit twice for
    // one change and the list would hold two entries.
    EXPECT_EQ(emissions.heard, std::vector<std::string>{"node"});
}

}  // namespace
