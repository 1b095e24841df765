// The target systems as models over the fixture map: view ids and pooling, the order of
// removal, the unit offer's order and deaths, the movement offers and their paths, the lane
// offer's reach.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ActorTargetSystem.h"
#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/LaneTargetSystem.h"
#include "battlefield/game/target/LaneTargetView.h"
#include "battlefield/game/target/NodeMovementTargetSystem.h"
#include "battlefield/game/target/NodeTargetSystem.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"

namespace {

using battlefieldtest::Press;
using battlefieldtest::Texts;
using kel::basic::KObject;
using kel::game::target::ActorTargetSystem;
using kel::game::target::ActorTargetView;
using kel::game::target::NodeMovementTargetSystem;
using kel::game::target::NodeTargetView;
using kel::game::target::TargetView;
using kel::game::target::TargetViewPtr;

// Runs the unit, movement, node and lane target systems directly, without the selection system
// above them. A load replaces the old offer: the former views are unloaded, put in a pool and
// taken from there again before new ones are made. Pressing a view makes its system update the
// selection, and the movement system also works out a path and marks the nodes on the way. Many
// expectations compare lists of ids, so the order of views, nodes and signals is part of what is
// tested. The unit tests mostly share one board: A on node 0 of lane 1, enemies on nodes 1 and 3.
class TargetSystemsTest : public battlefieldtest::TargetTest {
protected:
    // The payload ids of the views, in order.
    template <class V>
    static Texts Payloads(const std::vector<TargetViewPtr>& a_views) {
        // V has to be the views' real type, because the cast's result is used without a null
        // check.
        Texts ids;
        for (const TargetViewPtr& view : a_views) {
            ids.push_back(IdOf(std::dynamic_pointer_cast<V>(view)->Payload()));
        }
        return ids;
    }
    // The view of the payload's id.
    static TargetViewPtr ViewOf(const std::vector<TargetViewPtr>& a_views, const char* a_id) {
        // Views without a target are skipped, the first match wins, and an id that is not on offer
        // gives null.
        for (const TargetViewPtr& view : a_views) {
            if (view->Target() != nullptr && view->Target()->Id().FullPath() == a_id) {
                return view;
            }
        }
        return nullptr;
    }

    const battlefieldtest::TargetFilter enemiesOf0{
        [this](const kel::game::unit::Actor& a_unit) { return a_unit.Faction() == player1; }};
    battlefieldtest::TemplateViewFactory factory;
};

TEST_F(TargetSystemsTest, UnitOfferIsFarthestFirstAndPooledViewsKeepTheirIds) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    (void)Place("E1", player1, 1, 1, 0);
    (void)Place("E3", player1, 1, 3, 0);
    const auto system = KObject::Make<ActorTargetSystem>(&factory);
    // Making the system initialises the factory once, before a single view is asked for.
    EXPECT_EQ(factory.inits, 1);

    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // The number in an id follows the order of creation, not the target: view 0 shows E3 on node
    // 3, view 1 shows E1 on node 1.
    EXPECT_EQ(ViewIds(system->TargetViews()), (Texts{"ActorTargetView0", "ActorTargetView1"}));
    EXPECT_EQ(Payloads<ActorTargetView>(system->TargetViews()), (Texts{"E3", "E1"}));
    EXPECT_EQ(factory.ids, (Texts{"ActorTargetView0", "ActorTargetView1"}));

    // Fewer targets: the oldest pooled view serves; more: the pool, then new ids.
    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 1, &enemiesOf0));
    EXPECT_EQ(ViewIds(system->TargetViews()), (Texts{"ActorTargetView0"}));
    (void)Place("E4", player1, 1, 4, 0);
    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // The pool works first in, first out. The first offer returned views 0 and 1; the second took
    // 0 and left 1 waiting; removing the second put 0 behind it. The third offer so takes 1, then
    // 0, and makes view 2 for the last unit.
    EXPECT_EQ(ViewIds(system->TargetViews()),
              (Texts{"ActorTargetView1", "ActorTargetView0", "ActorTargetView2"}));
    EXPECT_EQ(Payloads<ActorTargetView>(system->TargetViews()), (Texts{"E4", "E3", "E1"}));
    EXPECT_EQ(system->TargetViewCount(), 3);
    for (const TargetViewPtr& view : system->TargetViews()) {
        // Pooling disables a view, so one that is reused has to be enabled again.
        EXPECT_TRUE(view->ObjectEnabled());
    }

    // Nothing in range: false, and the old offer is gone.
    ASSERT_FALSE(system->LoadUnitTargetsOnLane(Place("B", player0, 0, 0, 0), 1, &enemiesOf0));
    EXPECT_TRUE(system->TargetViews().empty());
}

TEST_F(TargetSystemsTest, SelectingAnotherViewDeselectsThePreviousAndRepeatingChangesNothing) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    (void)Place("E1", player1, 1, 1, 0);
    (void)Place("E3", player1, 1, 3, 0);
    const auto system = KObject::Make<ActorTargetSystem>(nullptr);
    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // Counts the system's Selected signals, not the presses.
    int changes = 0;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    ASSERT_TRUE(system->Connect(listener.get(), kel::basic::Keys::Signal().Selected,
                                kel::basic::SlotDelegate([&](const auto&) { ++changes; })));
    const TargetViewPtr far = system->TargetViews()[0];
    const TargetViewPtr near = system->TargetViews()[1];

    Press(far);
    EXPECT_EQ(system->SelectedTargetView(), far);
    EXPECT_EQ(IdOf(system->SelectedTargetActor()), "E3");
    Press(near);
    EXPECT_EQ(system->SelectedTargetView(), near);
    EXPECT_FALSE(far->Selected());
    // The deselected view has to return to its overview part, or the player could no longer see it
    // as a choice.
    EXPECT_TRUE(far->OverView()->ObjectEnabled());
    Press(near);
    // Three presses give two changes: none to far, far to near, and nothing for the repeat. Moving
    // from one view to another is thus one signal, not a deselection followed by a selection.
    EXPECT_EQ(changes, 2);

    system->Deselect();
    EXPECT_EQ(system->SelectedTargetView(), nullptr);
    EXPECT_FALSE(near->Selected());
}

TEST_F(TargetSystemsTest, RemovingTheViewsClearsTheSelectionThenUnloadsAndPoolsEachInOrder) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    (void)Place("E1", player1, 1, 1, 0);
    (void)Place("E3", player1, 1, 3, 0);
    const auto system = KObject::Make<ActorTargetSystem>(nullptr);
    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // Pressed before the listeners are connected, so the trace holds only what Hide sets off.
    Press(system->TargetViews()[1]);

    // The views and the system write into this one list, which makes the order between their
    // signals visible.
    Texts trace;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    const auto record = [&](const std::string& a_text) {
        // The text is copied into the slot because it runs long after record has returned; the
        // trace is shared by reference.
        return kel::basic::SlotDelegate([&trace, a_text](const auto&) { trace.push_back(a_text); });
    };
    const auto& signals = kel::basic::Keys::Signal();
    for (const TargetViewPtr& view : system->TargetViews()) {
        const std::string id = view->Id().FullPath();
        ASSERT_TRUE(view->Connect(listener.get(), signals.Unloaded, record("unload " + id)));
        // A view sends this signal when its enabled state changes, which here marks the moment it
        // goes into the pool.
        ASSERT_TRUE(view->Connect(listener.get(), kel::mvc::Keys::Component().ObjectEnabled,
                                  record("pool " + id)));
    }
    ASSERT_TRUE(system->Connect(listener.get(), signals.Selected, record("selection")));
    ASSERT_TRUE(system->Connect(listener.get(), signals.Unloaded, record("unloaded")));

    system->Hide();
    // The selected view is view 1, yet the selection is cleared before view 0 is unloaded, so it
    // happens ahead of the loop and not on reaching that view. Each view is unloaded before it is
    // pooled, and the system reports its own unloading only when both are done.
    EXPECT_EQ(trace, (Texts{"selection", "unload ActorTargetView0", "pool ActorTargetView0",
                            "unload ActorTargetView1", "pool ActorTargetView1", "unloaded"}));
    EXPECT_EQ(system->SelectedTargetView(), nullptr);
    EXPECT_TRUE(system->TargetViews().empty());
}

TEST_F(TargetSystemsTest, AUnitThatDiesLosesItsViewAndTheSelectionOnce) {
    const auto attacker = Place("A", player0, 1, 0, 0);
    const auto near = Place("E1", player1, 1, 1, 0);
    (void)Place("E3", player1, 1, 3, 0);
    const auto system = KObject::Make<ActorTargetSystem>(nullptr);
    ASSERT_TRUE(system->LoadUnitTargetsOnLane(attacker, 4, &enemiesOf0));
    // Holds the view itself, so its state can still be checked once it has left the offer.
    const TargetViewPtr nearView = system->TargetViews()[1];
    Press(nearView);

    // Five damage kills the unit, and its view has to go without a new load; E3's view stays.
    near->AddDamage(5);
    EXPECT_EQ(Payloads<ActorTargetView>(system->TargetViews()), (Texts{"E3"}));
    EXPECT_EQ(system->SelectedTargetView(), nullptr);
    EXPECT_FALSE(nearView->ObjectEnabled());
    EXPECT_FALSE(nearView->Selected());
    // The link is cut in both directions: neither the unit nor the system still lists the other as
    // a publisher.
    EXPECT_FALSE(near->SubscribingBookkeeper().ContainsPublisher(system.get()));
    EXPECT_FALSE(system->SubscribingBookkeeper().ContainsPublisher(near.get()));

    // A second death notice finds nothing to remove; the pooled view serves the next offer.
    near->AddDamage(5);
    EXPECT_EQ(system->TargetViews().size(), 1U);
}

TEST_F(TargetSystemsTest, ForwardBranchOffersTheRowAndItsSideBranchesWithTheStartHidden) {
    const auto mover = Place("A", player0, 1, 0, 0);
    const auto system = KObject::Make<NodeMovementTargetSystem>(nullptr);
    // Range 3: the branch off node 2 into lane 0 is one step beyond the row of three.
    system->LoadEmptyForwardNodeBranch(mover, 3);
    // The row comes first, from the mover's own node to the one three steps on, and the side
    // branch follows it.
    EXPECT_EQ(Payloads<NodeTargetView>(system->TargetViews()),
              (Texts{"Lane1.Node0", "Lane1.Node1", "Lane1.Node2", "Lane1.Node3", "Lane0.Node2"}));
    // The area used for paths holds the same nodes as the views, in the same order.
    EXPECT_EQ(Ids(system->PathArea()), Payloads<NodeTargetView>(system->TargetViews()));
    const TargetViewPtr start = system->TargetViews()[0];
    // The start keeps its view although both parts are hidden: a selected path begins there, and
    // its node is marked like the others on the way.
    EXPECT_FALSE(start->OverView()->ObjectEnabled());
    EXPECT_FALSE(start->DetailView()->ObjectEnabled());
    EXPECT_TRUE(system->TargetViews()[1]->OverView()->ObjectEnabled());

    // Side nodes: the actor's node, then Right and Left across the connections.
    const auto sideMover = Place("B", player0, 1, 3, 0);
    // Loading the same system again replaces the forward offer. Node 3 leads sideways only into
    // lane 2; the way into lane 0 is at node 2, as the first offer shows.
    system->LoadEmptySideNodes(sideMover, 1);
    EXPECT_EQ(Payloads<NodeTargetView>(system->TargetViews()),
              (Texts{"Lane1.Node3", "Lane2.Node3"}));
}

TEST_F(TargetSystemsTest, SelectingAMoveTargetMarksThePathAndAnotherMovesTheMarks) {
    const auto mover = Place("A", player0, 1, 0, 0);
    const auto system = KObject::Make<NodeMovementTargetSystem>(nullptr);
    system->LoadEmptyForwardNodeBranch(mover, 3);
    // A reference to the live list, so marked reads the views' current state at each call.
    const auto& views = system->TargetViews();
    // Gives the marked nodes in the order of the views, which need not be the order of the path.
    const auto marked = [&views] {
        Texts ids;
        for (const TargetViewPtr& view : views) {
            const auto node = std::dynamic_pointer_cast<NodeTargetView>(view);
            if (node->IntermediateNode()) {
                ids.push_back(IdOf(node->Payload()));
            }
        }
        return ids;
    };

    Press(ViewOf(views, "Lane1.Node3"));
    EXPECT_EQ(IdOf(system->SelectedTargetNode()), "Lane1.Node3");
    ASSERT_TRUE(system->SelectedPath().has_value());
    // The length counts both ends: nodes 0, 1, 2 and 3 make 4. The marks leave out the target, so
    // three remain.
    EXPECT_EQ(system->SelectedPath()->Lenght(), 4);
    EXPECT_EQ(marked(), (Texts{"Lane1.Node0", "Lane1.Node1", "Lane1.Node2"}));

    Press(ViewOf(views, "Lane0.Node2"));
    EXPECT_EQ(IdOf(system->SelectedTargetNode()), "Lane0.Node2");
    // This path leaves the row at node 2, so the same three nodes lie on the way and have to be
    // marked again, not lost with the old path.
    EXPECT_EQ(marked(), (Texts{"Lane1.Node0", "Lane1.Node1", "Lane1.Node2"}));
    EXPECT_FALSE(ViewOf(views, "Lane1.Node3")->Selected());

    Press(ViewOf(views, "Lane1.Node1"));
    // The shorter path shows that old marks are removed: nodes 1 and 2 lose theirs, and only the
    // start lies before the target.
    EXPECT_EQ(marked(), (Texts{"Lane1.Node0"}));
}

TEST_F(TargetSystemsTest, AnUnreachableMoveTargetKeepsTheSelectionAndCannotBeRetriedByTapping) {
    const auto mover = Place("A", player0, 1, 0, 0);
    const auto system = KObject::Make<NodeMovementTargetSystem>(nullptr);
    system->LoadEmptyForwardNodeBranch(mover, 3);
    const auto& views = system->TargetViews();
    Press(ViewOf(views, "Lane1.Node1"));
    ASSERT_EQ(IdOf(system->SelectedTargetNode()), "Lane1.Node1");
    // Kept to compare by address later, which shows whether the old path survives the failed
    // selection.
    const kel::game::map::NodeSlot* pathEnd = system->SelectedPath()->Target();

    // Node 1 fills up after the offer: nothing beyond it can be reached.
    const auto blockers = std::vector{Place("F0", player0, 1, 1, 0), Place("F1", player0, 1, 1, 1),
                                      Place("F2", player0, 1, 1, 2)};
    const TargetViewPtr far = ViewOf(views, "Lane1.Node3");
    Press(far);
    // The system keeps its node and path, while the views have moved on: the tapped one counts as
    // selected and the marks of the old path are gone.
    EXPECT_EQ(IdOf(system->SelectedTargetNode()), "Lane1.Node1");
    EXPECT_EQ(system->SelectedPath()->Target(), pathEnd);
    EXPECT_TRUE(far->Selected());
    for (const TargetViewPtr& view : views) {
        EXPECT_FALSE(std::dynamic_pointer_cast<NodeTargetView>(view)->IntermediateNode());
    }

    // The node frees again, but the tapped view is selected already: a tap changes nothing.
    for (const auto& blocker : blockers) {
        // With the three slots free, a path to node 3 exists again, so the unchanged selection
        // below is due to the tap and not to the map.
        blocker->CurrentSlot()->Free();
    }
    Press(far);
    EXPECT_EQ(IdOf(system->SelectedTargetNode()), "Lane1.Node1");
}

TEST_F(TargetSystemsTest, NodeOfferListsEachNodeOfTheUnitsFoundOnceWithTheWholeListToSearch) {
    const auto caster = Place("A", player0, 1, 2, 0);
    (void)Place("E1", player1, 1, 3, 0);
    (void)Place("E2", player1, 1, 3, 1);
    (void)Place("E0", player1, 0, 2, 0);
    const auto system = KObject::Make<kel::game::target::NodeTargetSystem>(nullptr);
    system->LoadNodeTargets(caster, 1, &enemiesOf0);
    // Three units stand on two nodes: E1 and E2 share node 3 of lane 1, which is listed once, and
    // E0 stands one step sideways in lane 0.
    EXPECT_EQ(Payloads<NodeTargetView>(system->TargetViews()),
              (Texts{"Lane1.Node3", "Lane0.Node2"}));
    const auto first = std::dynamic_pointer_cast<NodeTargetView>(system->TargetViews()[0]);
    EXPECT_EQ(first->AreaRange(), 1);
    // The view receives the list of all offered nodes, not only its own.
    EXPECT_EQ(Ids(first->SearchSpace()), (Texts{"Lane1.Node3", "Lane0.Node2"}));
    EXPECT_TRUE(first->OverView()->ObjectEnabled());
}

struct LaneOfferCase {
    const char* name;
    // Chooses the side of the unit the offer is made for, and with it the facing: player 0 looks
    // towards higher node indices, player 1 towards lower.
    bool player1;
    int node;
    Texts enemies;  // where the other side stands, as "lane.node"
    // The expected detail text, one unit type per line, the nearest first.
    std::string description;
};

TEST_F(TargetSystemsTest, LaneOfferListsTheEnemiesAheadAsFarAsTheLaneInTheSidesFacing) {
    // Each row also has an enemy behind the unit, which must stay out. From node 1 forward, nodes
    // 2 and 4 count and node 0 does not; from node 3 backward, node 1 comes before node 0 and node
    // 4 is left out.
    const LaneOfferCase cases[] = {
        {"forward from node 1", false, 1, {"1.0", "1.2", "1.4"}, "Foe2\nFoe4\n"},
        {"backward from node 3", true, 3, {"1.0", "1.1", "1.4"}, "Foe1\nFoe0\n"},
        {"backward from node 1", true, 1, {"1.0", "1.2"}, "Foe0\n"},
    };
    for (const LaneOfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto own = c.player1 ? player1 : player0;
        const auto other = c.player1 ? player0 : player1;
        // Holds the units for the length of the row, so their slots can be freed at its end.
        std::vector<kel::game::unit::ActorPtr> units{PlaceTyped("Self", "Self", own, 1, c.node)};
        for (const std::string& at : c.enemies) {
            // Takes the single digit after the dot, "1.4" giving 4. The lane in the text is not
            // read: the units are placed in lane 1 regardless.
            const int node = at[2] - '0';
            // The type name carries the node number, so the description tells which places were
            // found.
            const std::string type = "Foe" + std::to_string(node);
            units.push_back(PlaceTyped(type.c_str(), type.c_str(), other, 1, node, 1));
        }
        const auto system = KObject::Make<kel::game::target::LaneTargetSystem>(nullptr);
        // Only a slot is passed, so the side and its facing have to come from the unit standing
        // there; the first and last rows use the same node and differ by this alone.
        system->LoadLaneTargets(Map().SlotAt(1, c.node, 0));
        ASSERT_EQ(system->TargetViews().size(), 1U);
        const auto view =
            std::dynamic_pointer_cast<kel::game::target::LaneTargetView>(system->TargetViews()[0]);
        EXPECT_EQ(view->DetailDescription()->Text(), c.description);
        Press(view);
        EXPECT_EQ(system->SelectedTargetLane(), Map().LaneAt(1));
        for (const auto& unit : units) {
            // The rows share one map, so units left in their slots would turn up in the next row's
            // offer.
            unit->CurrentSlot()->Free();
        }
    }
}

}  // namespace
