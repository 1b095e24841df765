// The engine side of units: a single model's move by path requests, a squad's move onto
// sub-slots, the controller's default actions and the death road through the pool.

#include "battlefield/game/unit/engine/ActorController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/NodeSubSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/game/unit/engine/MultiActorController.h"
#include "battlefield/game/unit/engine/SingleActorController.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/structure/Key.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PathAgent.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using kel::game::map::NodeSlot;
using kel::game::map::Path;
using kel::game::unit::ActorPtr;
using kel::game::unit::engine::ActorKBehavior;
using kel::game::unit::engine::SingleActorController;
using kel::structure::Key;

// Expected positions are read from the slot's own scene object, so the tests do not repeat the
// layout of the map.
platform::Vector3 At(const NodeSlot* a_slot) {
    return a_slot->Object().Position();
}

class ControllerTest : public battlefieldtest::UnitSceneTest {
protected:
    // The nodes of lane 1 stand three units apart.
    ControllerTest() {
        // Node n goes to x = 3n, so node 2 stands at 6. Moves between nodes then have a real
        // distance to walk, and the points of a path can be told apart.
        for (int node = 0; node < 5; ++node) {
            Map().NodeAt(1, node)->Object().SetPosition(
                {3.0F * static_cast<float>(node), 0.0F, 0.0F});
        }
    }

    ActorPtr Bestia(const char* a_id,
                    const std::vector<std::pair<const char*, const char*>>& a_equipment = {}) {
        // The design name and the player are also what the pool is asked about in the death test.
        // Calling this again with another id can therefore return a unit that was waiting there.
        return Loader()->CreateOrRetrieve(
            Key(a_id), Design("Bruiser", "Vuzu.Bestia", a_equipment, {}), Key("Player0"));
    }
    ActorKBehavior* ViewOf(const ActorPtr& a_unit) {
        return Loader()->RetrieveActorBehavior(a_unit);
    }
    SingleActorController* ControllerOf(const ActorPtr& a_unit) {
        // Gives null for a squad, whose controller is a MultiActorController, so this helper is
        // for units with a single model.
        return dynamic_cast<SingleActorController*>(ViewOf(a_unit)->Controller());
    }
    // Moves the unit along the slots of lane 1 from node a to node b (its first slots).
    bool MoveAlong(const ActorPtr& a_unit, int a_from, int a_to) {
        // Both ends are included: from 0 to 2 gives three slots and so two pairs to ask paths for.
        std::vector<NodeSlot*> slots;
        for (int node = a_from; node <= a_to; ++node) {
            slots.push_back(Map().SlotAt(1, node, 0));
        }
        const std::optional<Path> path = Path::Make(slots);
        // When no path can be made of the slots, the unit is not asked to move and the result is
        // false.
        return path.has_value() && a_unit->Move(*path);
    }
};

// Path answers at once (0) and in the next frame (1).
class SingleMoveTest : public ControllerTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(SingleMoveTest, OneRequestPerSlotPairJoinedWithoutRepeatedPoints) {
    Engine().Paths().SetAnswerLatency(GetParam());
    const ActorPtr unit = Bestia("P0.0");
    ASSERT_NE(unit, nullptr);
    SingleActorController* controller = ControllerOf(unit);
    auto* agent = controller->Object().GetBehavior<platform::PathAgent>();

    // A path of one slot asks for nothing: the model stands at the target at once.
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 0, 0)));
    // This first placement also fixes where the model stands when the longer move below begins.
    EXPECT_FALSE(controller->MoveInProgress());
    EXPECT_TRUE(controller->TargetReached());
    EXPECT_EQ(controller->Object().Position(), At(Map().SlotAt(1, 0, 0)));
    EXPECT_EQ(Engine().Paths().PendingCount(), 0u);

    ASSERT_TRUE(MoveAlong(unit, 0, 2));
    EXPECT_FALSE(controller->TargetReached());
    // Waiting requests can only be seen when answers take a frame. With latency 0 they are
    // answered inside Move, and nothing is pending once it returns.
    if (GetParam() > 0) {
        EXPECT_EQ(Engine().Paths().PendingCount(), 2u) << "slot 0 to 1 and slot 1 to 2";
        EXPECT_TRUE(controller->MoveInProgress());
        StepFrames(GetParam());
    }
    // MoveInProgress covers only the wait for path answers. It is false as soon as they are in,
    // while the model still has to walk; arrival is what TargetReached tells.
    EXPECT_FALSE(controller->MoveInProgress());
    const std::vector<platform::Vector3> expected = {
        At(Map().SlotAt(1, 0, 0)), At(Map().SlotAt(1, 1, 0)), At(Map().SlotAt(1, 2, 0))};
    // The answers for 0 to 1 and for 1 to 2 both contain slot 1. Joined without care they would
    // give four points, with slot 1 twice in a row.
    EXPECT_EQ(agent->Path().points, expected) << "the middle point once";
    EXPECT_EQ(agent->Path().nodes.size(), 3u);
    // The limit of 600 frames makes a model that never arrives fail the test instead of running
    // forever.
    ASSERT_TRUE(StepUntil([&] { return controller->TargetReached(); }, 600));
    EXPECT_EQ(controller->Object().Position(), expected.back());
}

// The names replace the plain index in the test names, so a failure says which latency it belongs
// to.
INSTANTIATE_TEST_SUITE_P(Answers, SingleMoveTest, ::testing::Values(0, 1), [](const auto& a_info) {
    return a_info.param == 0 ? "AtOnce" : "NextFrame";
});

TEST_F(ControllerTest, AFailingRequestCancelsTheMoveAndLeavesTheControllerReady) {
    const ActorPtr unit = Bestia("P0.0");
    ASSERT_NE(unit, nullptr);
    SingleActorController* controller = ControllerOf(unit);
    auto* agent = controller->Object().GetBehavior<platform::PathAgent>();
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 0, 0)));
    // Only a request starting at slot 0 fails, which is the first of the three that the move below
    // makes. The other two could succeed, yet the whole move has to be dropped.
    const platform::Vector3 failing = At(Map().SlotAt(1, 0, 0));
    Engine().Paths().SetFailureRule(
        [failing](const platform::PathRequest& a_request) { return a_request.Start() == failing; });
    ASSERT_TRUE(MoveAlong(unit, 0, 3));
    // All requests of a path are made at once and not one after another, so three are waiting
    // before the first answer arrives.
    EXPECT_EQ(Engine().Paths().PendingCount(), 3u);
    StepFrames(1);
    EXPECT_EQ(Engine().Paths().PendingCount(), 0u);
    EXPECT_FALSE(controller->MoveInProgress());
    EXPECT_FALSE(agent->IsWalking()) << "no motion";

    // A null rule lets requests succeed again. Without this, the next move would fail too, because
    // the model still stands at slot 0.
    Engine().Paths().SetFailureRule(nullptr);
    // The unit was placed before, so a move to a single slot now asks for one path. The very first
    // placement asked for none.
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 4, 0)));
    EXPECT_EQ(Engine().Paths().PendingCount(), 1u) << "the next move asks again";
    StepFrames(1);
    EXPECT_TRUE(agent->IsWalking());
}

TEST_F(ControllerTest, AMoveWhileRequestsArePendingChangesTheSlotButNotTheMotion) {
    const ActorPtr unit = Bestia("P0.0");
    ASSERT_NE(unit, nullptr);
    SingleActorController* controller = ControllerOf(unit);
    auto* agent = controller->Object().GetBehavior<platform::PathAgent>();
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 0, 0)));
    ASSERT_TRUE(MoveAlong(unit, 0, 2));
    // The second move is accepted and the unit counts as standing in slot 3 at once, but no
    // request is added to the two that are waiting.
    ASSERT_TRUE(unit->Move(Map().SlotAt(1, 3, 0)));
    EXPECT_EQ(unit->CurrentSlot(), Map().SlotAt(1, 3, 0));
    EXPECT_EQ(Engine().Paths().PendingCount(), 2u);
    StepFrames(1);
    ASSERT_FALSE(agent->Path().points.empty());
    // The motion still ends at node 2 although the unit's slot is on node 3. Code that needs the
    // place of the model must not take it from CurrentSlot.
    EXPECT_EQ(agent->Path().points.back(), At(Map().SlotAt(1, 2, 0)));
}

TEST_F(ControllerTest, SquadMembersWalkToTheSubSlotsAndThoseWithoutOneAreReported) {
    const ActorPtr squad = Loader()->CreateOrRetrieve(
        Key("P0.0"), Design("Troop", "Council.Legion", {}, {}), Key("Player0"));
    ASSERT_NE(squad, nullptr);
    // The cast holds only if the factory built a squad with its own kind of controller.
    auto* controller =
        dynamic_cast<kel::game::unit::engine::MultiActorController*>(ViewOf(squad)->Controller());
    ASSERT_NE(controller, nullptr);
    const auto members = controller->Members();
    ASSERT_EQ(members.size(), 4u);
    // Remembered before the move, because a member without a sub-slot has to be found at exactly
    // this position afterwards.
    const platform::Vector3 standing = members[1]->Object().Position();

    NodeSlot* slot = Map().SlotAt(1, 2, 0);
    ASSERT_TRUE(squad->Move(slot));
    // The squad's own object goes to the node and not to the slot; the members are then sent to
    // their sub-slots one by one.
    EXPECT_EQ(controller->Object().Position(), Map().NodeAt(1, 2)->Object().Position());
    EXPECT_EQ(members[1]->Object().Position(), standing) << "members keep where they stand";
    const auto subSlots = slot->SubSlots();
    ASSERT_EQ(subSlots.size(), 1u);
    // The sub-slots are handed out from the first member on. With one sub-slot for four members,
    // member 0 gets it and 4 - 1 = 3 are left without a target, one log line for each.
    EXPECT_EQ(members[0]->Target(), &subSlots[0]->Object());
    for (std::size_t i = 1; i < members.size(); ++i) {
        EXPECT_EQ(members[i]->Target(), nullptr);
    }
    EXPECT_EQ(testsupport::EngineLogCount("ActorController LegionView can not occupy node slot " +
                                          slot->Id().FullPath() + "; it has not enough sub slots"),
              3u);
}

TEST_F(ControllerTest, TheDefaultActionsAreAimedAtTheUnitAndOnlyATurretSharesWeaponActions) {
    // The stubs go in before the loader makes the units, because the actions read below are cast
    // to the stub types.
    battlefieldtest::InstallHitStubs(StubTiming::Instant());
    const ActorPtr armed = Bestia("P0.0", {{"Arm", "Gun"}});
    const ActorPtr plated = Bestia("P0.1", {{"Arm", "Plate"}});
    ASSERT_NE(armed, nullptr);
    ASSERT_NE(plated, nullptr);
    const auto* controller = ViewOf(armed)->Controller();
    // As gives null when the action is of another type, so the check after it also proves that the
    // stub is the action in use.
    const auto* hit = controller->HitAction().As<battlefieldtest::HitStubAction>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Id(), Key("P0.0"));
    EXPECT_EQ(hit->TargetActor(), armed);
    const auto* damage = controller->DamageAction().As<battlefieldtest::DamageStubKBehavior>();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->Attacker(), armed);
    // No stub stands for this action. The accessor then returns an empty holder and logs the miss,
    // so a caller has to test Get before using it.
    EXPECT_EQ(controller->LevelUpAction().Get(), nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("ActionRandomizer: Cannot find Action for Action.LevelUp"));
    ASSERT_NE(controller->StartAction().Get(), nullptr);
    EXPECT_EQ(controller->StartAction()->Id(), Key("Action.StartWeaponAttack"));
    // Looks up the controller that belongs to a weapon of the unit; the first weapon has to lead
    // to the first controller.
    EXPECT_EQ(controller->Weapon(armed->Weapons().front().get()), controller->Weapons().front());

    // With a plate in the arm in place of the gun there is no weapon to take a start or end action
    // from, so both holders stay empty.
    const auto* unarmed = ViewOf(plated)->Controller();
    EXPECT_EQ(unarmed->StartAction().Get(), nullptr);
    EXPECT_EQ(unarmed->EndAction().Get(), nullptr);
}

namespace {

class DeathRoadTest : public ControllerTest, public ::testing::WithParamInterface<StubTiming> {};

}  // namespace

TEST_P(DeathRoadTest, TheWholeDeathRoadRunsTwiceOnOnePooledUnit) {
    // The timing is set before the unit is made, so that its death action already follows it.
    SetDeathTiming(GetParam());
    const ActorPtr unit = Bestia("P0.0");
    ASSERT_NE(unit, nullptr);
    ActorKBehavior* view = ViewOf(unit);
    // The stub stays on the pooled view and keeps counting over both rounds, which is why the
    // expected count equals the round.
    battlefieldtest::StubActionKBehavior* die =
        battlefieldtest::StubOf(view->Object(), Key("Action.Die"));
    ASSERT_NE(die, nullptr);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 2) {
            ASSERT_EQ(Bestia("P0.9"), unit) << "the pooled unit comes back";
            EXPECT_EQ(unit->Id(), Key("P0.9")) << "under the id of its new build";
        }
        ASSERT_TRUE(view->Object().ActiveSelf());
        // Each round uses another node, so finding the slot empty after the death says something
        // about this round's move.
        NodeSlot* slot = Map().SlotAt(1, round, 0);
        ASSERT_TRUE(unit->Move(slot));
        unit->AddDamage(5);
        EXPECT_EQ(die->Count("Play"), round) << "the death plays once per death";
        // The slot is given up as soon as the unit dies, before a delayed death action has ended,
        // so others can take it while the view is still visible.
        EXPECT_EQ(slot->Actor(), nullptr);
        // An instant action completes inside AddDamage, and the view is already back in the pool
        // here. Otherwise the return waits for the given number of frames.
        if (GetParam().kind != StubTiming::Kind::Instant) {
            EXPECT_TRUE(view->Object().ActiveSelf()) << "until the death action completes";
            StepFrames(GetParam().frames);
        }
        EXPECT_FALSE(view->Object().ActiveSelf());
        // The count is one after both rounds: the second build takes the unit out of the pool and
        // its death puts the same one back.
        EXPECT_EQ(Loader()->WaitingCount(Key("Bruiser"), Key("Player0")), 1u);
        EXPECT_FALSE(unit->IsDead()) << "reset on return";
        EXPECT_EQ(unit->CurrentSlot(), nullptr);
        // The return to the pool has to leave the view and its controller joined to the unit,
        // because the next build hands out all three together.
        EXPECT_EQ(view->Actor(), unit) << "bound again";
        EXPECT_EQ(view->Controller()->Actor(), unit);
    }
    // Each binding ends the connections of the one before instead of connecting again.
    EXPECT_FALSE(testsupport::EngineLogContains("is allready connected"));
}

INSTANTIATE_TEST_SUITE_P(Timings, DeathRoadTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });
