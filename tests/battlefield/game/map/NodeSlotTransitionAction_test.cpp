// The slot transition timeline: which unit it moves, how it places and binds the unit's
// tracks, and when it completes.

#include "battlefield/game/map/NodeSlotTransitionAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/engine/TimelineActionTargetHolder.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/ManualKeyHolder.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimelinePlayer.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::actionsystem::engine::TimelineActionTargetHolder;
using kel::game::map::NodeSlot;
using kel::game::map::NodeSlotTransitionAction;
using kel::structure::Key;
using platform::SceneObject;

// Node 1 of lane 1 moves Forward from "Slot0" to "Slot1" of node 2 with a timeline of 0.1 s whose
// track "Body" is an animation track and "Turret" is not, wired as the map wires it. Nodes
// stand 10 apart.
class SlotTransition : public battlefieldtest::UnitSceneTest {
protected:
    // The command, both slot ids and the timeline are set before InitTransitions, the step that is
    // given the neighbouring node and the direction. The ids are plain keys until then; Source and
    // Target of the action are expected to be real slots afterwards.
    SlotTransition() {
        for (int node = 0; node < 5; ++node) {
            // Node 1 lands at z = 10 and node 2 at z = 20. The spread keeps the source node away
            // from the origin, so an offset that was left at zero does not look like the right
            // one.
            Map().NodeAt(1, node)->Object().SetPosition(
                {0.0F, 0.0F, 10.0F * static_cast<float>(node)});
        }
        // The object's name is the one that the log messages of the action repeat, so renaming it
        // breaks the log checks below.
        SceneObject* object = Engine().CreateObject("Transition", &Map().NodeAt(1, 1)->Object());
        object->AddBehavior<platform::TimelinePlayer>();
        action = object->AddBehavior<NodeSlotTransitionAction>();
        action->SetCommand(Key("Forward"));
        action->SetSourceNodeSlotId(Key("Slot0"));
        action->SetTargetNodeSlotId(Key("Slot1"));
        // The names come first, then the tracks, whose flag is true for an animation track. The
        // tests rely on "Body" and "Turret" differing in this flag.
        action->SetTimelineAsset(std::make_shared<platform::TimelineAsset>(
            "Move", 0.1, std::vector<std::string>{"Body", "Turret"},
            std::vector<platform::TimelineTrack>{{"Body", true}, {"Turret", false}}));
        Map().NodeAt(1, 1)->SetTransitions({action});
        Map().NodeAt(1, 1)->InitTransitions(Map().NodeAt(1, 2), Key("Forward"));
    }
    // Both helpers look the slot up through the map instead of asking the action, which keeps the
    // expected value independent of the wiring under test.
    [[nodiscard]] NodeSlot* Source() { return Map().SlotAt(1, 1, 0); }
    [[nodiscard]] NodeSlot* Target() { return Map().SlotAt(1, 2, 1); }

    NodeSlotTransitionAction* action = nullptr;
};

TEST_F(SlotTransition, TheMapWiresTheTwoSlots) {
    EXPECT_EQ(action->Source(), Source());
    EXPECT_EQ(action->Target(), Target());
    EXPECT_NE(action->Director(), nullptr) << "initialised as a timeline";
}

TEST_F(SlotTransition, WithoutAUnitToMoveItSaysSoAndCompletesAtOnce) {
    // The counter has to exist before Play, because with no unit to move the action completes
    // inside that call and a later counter would miss it.
    const battlefieldtest::CompletionCounter completions(*action);
    action->Play();
    EXPECT_EQ(completions.Count(), 1);
    EXPECT_FALSE(action->Director()->IsPlaying());
    EXPECT_TRUE(testsupport::EngineLogContains(
        "NodeSlotTransitionAction Transition has no unit to move from Slot0 to Slot1"));
}

TEST_F(SlotTransition, AUnitWithoutControllerMovesAndTheTimelinePlaysUnbound) {
    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player0());
    // This actor does not come from the loader, so no controller can be found for it. It still has
    // to stand in the source slot, since the action moves whichever unit is there.
    const auto unit = battlefieldtest::MakeActor("Walker", side);
    ASSERT_TRUE(unit->Move(Source()));
    const battlefieldtest::CompletionCounter completions(*action);

    action->Play();
    // The move between slots is done when Play returns, while the timeline has only begun.
    // Occupancy therefore runs ahead of what the scene shows.
    EXPECT_EQ(Target()->Actor(), unit);
    EXPECT_FALSE(Source()->Occupied());
    EXPECT_TRUE(action->Director()->IsPlaying());
    EXPECT_EQ(action->Director()->Binding("Body"), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "NodeSlotTransitionAction Transition finds no controller of Walker; it plays without "
        "bindings"));
    // Completion is tied to the end of the timeline even without bindings: none is counted right
    // after Play, and one has to arrive within 60 steps for the 0.1 s of playing.
    EXPECT_EQ(completions.Count(), 0);
    ASSERT_TRUE(StepUntil([&] { return completions.Count() == 1; }, 60));
}

TEST_F(SlotTransition, AMoveTheUnitRefusesCompletesWithoutPlaying) {
    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player0());
    const auto unit = battlefieldtest::MakeActor("Walker", side);
    ASSERT_TRUE(unit->Move(Source()));
    // The blocker is of the same side as the walker, so a taken slot stops the move whoever holds
    // it. The action still reports completion, which keeps a caller waiting for it from hanging,
    // and the walker stays in its source slot.
    ASSERT_TRUE(battlefieldtest::MakeActor("Blocker", side)->Move(Target()));
    const battlefieldtest::CompletionCounter completions(*action);
    action->Play();
    EXPECT_EQ(completions.Count(), 1);
    EXPECT_EQ(Source()->Actor(), unit);
    EXPECT_FALSE(action->Director()->IsPlaying());
}

// A live unit of the loader, owned by a side that holds the loader: its controller's tracks
// "Body" (root motion from the slot) and "Turret" (root motion too, but no animation track
// here) are bound, and only "Body" starts at the source slot.
TEST_F(SlotTransition, TheControllersTracksAreBoundAndTheRootTrackStartsAtTheSourceSlot) {
    // The faction is built by hand because it has to be given the loader, through which a unit's
    // controller can be reached. The other tests make do with MakeFaction.
    const auto side = kel::basic::KObject::Make<battlefieldtest::TestFaction>(
        std::make_shared<kel::game::unit::FactionConfiguration>(
            battlefieldtest::Player0(), kel::game::unit::Keys::Player().HumanPlayerType, Key(),
            Key(), Key(), kel::game::map::Position(), Key(), nullptr),
        0, Loader());
    const auto unit = Loader()->CreateOrRetrieve(
        Key("P0.0"), Design("Bruiser", "Vuzu.Bestia", {}, {}), battlefieldtest::Player0());
    // The lines below dereference the unit, so a failed creation has to end the test here.
    ASSERT_NE(unit, nullptr);
    unit->Own(side);
    kel::game::unit::engine::ActorKBehavior* view = Loader()->RetrieveActorBehavior(unit);
    kel::game::unit::engine::ActorController* controller = view->Controller();
    std::vector<TimelineActionTargetHolder*> holders;
    std::vector<SceneObject*> targets;
    // Each name gets an object below the controller, with a key holder and a target holder that
    // points at the object itself, so the expected binding is known. Root override is on for both,
    // which leaves the timeline's animation flag as the only thing that can tell their offsets
    // apart.
    for (const char* name : {"Body", "Turret"}) {
        SceneObject* object =
            Engine().CreateObject(std::string("Track.") + name, &controller->Object());
        auto* key = object->AddBehavior<kel::structure::ManualKeyHolder>();
        key->SetManualKeyString(name);
        auto* holder = object->AddBehavior<TimelineActionTargetHolder>();
        holder->SetKeyHolder(key);
        holder->SetTarget(object);
        holder->SetRootOverride(true);
        holders.push_back(holder);
        targets.push_back(object);
    }
    controller->SetTracks(holders);
    // Init follows SetTracks, so the controller is initialised with both holders in place.
    controller->Init(unit, view);
    ASSERT_TRUE(unit->Move(Source()));

    action->Play();
    EXPECT_EQ(Target()->Actor(), unit);
    EXPECT_EQ(action->Director()->Binding("Body"), targets[0]);
    EXPECT_EQ(action->Director()->Binding("Turret"), targets[1]);
    const platform::Vector3* offset = action->Director()->TrackPositionOffset("Body");
    ASSERT_NE(offset, nullptr);
    // The offset is the position of the slot the unit leaves, although by now the unit counts as
    // the occupant of the target slot.
    EXPECT_EQ(*offset, Source()->Object().Position());
    EXPECT_EQ(action->Director()->TrackPositionOffset("Turret"), nullptr);
}

}  // namespace
