// The target kinds of an ability's command: the range rule of each kind at its edges, that
// setting a target does not evaluate the command, the kinds a command takes, and which modules
// receive the target.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/support/AbilityFixture.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::LaneTargetAbilityBehavior;
using kel::game::capability::behavior::ModularAbilityBehavior;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::behavior::SelfTargetAbilityBehavior;
using kel::game::unit::ActorPtr;
using mechanicstest::ActorTestModule;
using mechanicstest::CommandOf;
using mechanicstest::MakeAbility;
using mechanicstest::MakeModule;
using mechanicstest::NodeTestModule;

// The owner stands at lane 1, node 1, slot 0 of the 3 x 5 map.
class TargetKindTest : public battlefieldtest::MapTest {
protected:
    // The map has to be loaded before SlotAt can name a slot of it. m_side is ready here, because
    // default member initialisers run before the constructor body.
    TargetKindTest() {
        LoadMap();
        m_owner = battlefieldtest::PlaceUnit("Owner", m_side, Map().SlotAt(1, 1, 0));
    }

    // An ability of the kind with the range, owned by the owner.
    template <class Kind>
    std::shared_ptr<Ability> Owned(std::int32_t a_range) {
        // The command is fetched as ModularAbilityBehavior, the type that takes modules, so this
        // one helper serves each kind passed as Kind. The range reaches the ability as the "Range"
        // stat of a module, which is added before Own.
        auto ability = MakeAbility<Kind>("Ability");
        CommandOf<ModularAbilityBehavior>(*ability)->AddAbilityModule(
            MakeModule("Range", true, nullptr, {{"Range", a_range}}));
        ability->Own(m_owner);
        return ability;
    }

    std::shared_ptr<battlefieldtest::TestFaction> m_side = battlefieldtest::MakeFaction("Player0");
    ActorPtr m_owner;
};

// A target at (lane, node) and the ability's range, and whether it is in range.
struct RangeCase {
    int lane, node;
    std::int32_t range;
    bool inRange;
    const char* what;
};

}  // namespace

TEST_F(TargetKindTest, AUnitIsInRangeFromTheOwnersOwnNodeToTheRangeOnConnectedNodes) {
    // Distances are counted from the owner at (1, 1), and a unit is in range when 0 <= d <= range.
    // For (1, 3), d = 2 passes with range 2, while (1, 4) gives d = 3 and fails. The last case has
    // range 5, so its d = -1 can only fail at the lower bound.
    const std::vector<RangeCase> cases = {
        {1, 1, 0, true, "on the owner's node (d = 0)"},
        {1, 3, 2, true, "two ahead, range 2"},
        {1, 4, 2, false, "three ahead, range 2"},
        {1, 0, 1, true, "one behind"},
        {0, 1, 1, true, "neighbouring lane, same node index"},
        {0, 2, 5, false, "neighbouring lane, one node further (d = -1)"},
    };
    int n = 0;
    for (const RangeCase& c : cases) {
        // Placed units stay on the map for the whole loop, so each needs its own name ("Target0",
        // "Target1" and so on). They go to slot 1 because the first case shares a node with the
        // owner, who holds slot 0.
        const std::string name = "Target" + std::to_string(n++);
        const ActorPtr target =
            battlefieldtest::PlaceUnit(name.c_str(), nullptr, Map().SlotAt(c.lane, c.node, 1));
        auto ability = Owned<OneActorTargetAbilityBehavior>(c.range);
        auto* command = CommandOf<OneActorTargetAbilityBehavior>(*ability);
        // The call returns true for targets out of range as well: it reports that the kind of
        // target was accepted, not that the ability can reach it.
        EXPECT_TRUE(command->SetTarget(target));
        // CanExecute returns the result of the last evaluation, so the command must be evaluated
        // between SetTarget and the check.
        command->EvaluateExecute();
        EXPECT_EQ(ability->CanExecute(), c.inRange) << c.what;
    }
    // The tightest range is used here: the owner is at distance 0 from itself, and 0 <= 0 still
    // passes.
    auto ability = Owned<OneActorTargetAbilityBehavior>(0);
    auto* command = CommandOf<OneActorTargetAbilityBehavior>(*ability);
    EXPECT_TRUE(command->SetTarget(m_owner));
    command->EvaluateExecute();
    EXPECT_TRUE(ability->CanExecute()) << "the owner itself is in range";
    // An empty ActorPtr is accepted and clears the target, unlike the null ITarget pointer in
    // EachKindTakesOnlyItsOwnKindOfTargetAndKeepsThePreviousOne, which is refused and leaves the
    // target as it was.
    EXPECT_TRUE(command->SetTarget(ActorPtr()));
    command->EvaluateExecute();
    EXPECT_FALSE(ability->CanExecute()) << "no target";
}

TEST_F(TargetKindTest, ANodeIsInRangeAboveDistanceZeroUpToTheRange) {
    // Nodes differ from units at the lower bound: the rule is 0 < d <= range. The owner's own node
    // has d = 0 and fails even with range 4, where a unit standing on it would pass.
    const std::vector<RangeCase> cases = {
        {1, 1, 4, false, "the owner's own node, any range"},
        {1, 2, 1, true, "the next node, range 1"},
        {1, 3, 1, false, "two ahead, range 1"},
        {0, 1, 1, true, "neighbouring lane, same node index"},
        {0, 2, 4, false, "not connected (d = -1)"},
    };
    for (const RangeCase& c : cases) {
        auto ability = Owned<NodeTargetAbilityBehavior>(c.range);
        auto* command = CommandOf<NodeTargetAbilityBehavior>(*ability);
        EXPECT_TRUE(command->SetTarget(Map().NodeAt(c.lane, c.node)));
        command->EvaluateExecute();
        EXPECT_EQ(ability->CanExecute(), c.inRange) << c.what;
    }
    // A fresh ability is needed, since those of the loop already hold a node. With range 4 and no
    // SetTarget call, the missing node is what makes the evaluation fail.
    auto ability = Owned<NodeTargetAbilityBehavior>(4);
    auto* command = CommandOf<NodeTargetAbilityBehavior>(*ability);
    command->EvaluateExecute();
    EXPECT_FALSE(ability->CanExecute()) << "no node";
}

TEST_F(TargetKindTest, ALaneNeedsOnlyToBeSetAndTheOwnerKindStaysExecutable) {
    // Range 0 would rule out a lane other than the owner's if distance counted. Lane 2 is accepted
    // below although the owner stands in lane 1.
    auto lane = Owned<LaneTargetAbilityBehavior>(0);
    auto* command = CommandOf<LaneTargetAbilityBehavior>(*lane);
    command->EvaluateExecute();
    EXPECT_FALSE(lane->CanExecute());
    EXPECT_TRUE(command->SetTarget(Map().LaneAt(2)));
    command->EvaluateExecute();
    EXPECT_TRUE(lane->CanExecute()) << "no range test";

    auto self = Owned<SelfTargetAbilityBehavior>(0);
    CommandOf<SelfTargetAbilityBehavior>(*self)->EvaluateExecute();
    EXPECT_TRUE(self->CanExecute());
}

TEST_F(TargetKindTest, SettingATargetDoesNotEvaluateTheCommand) {
    // From the owner at (1, 1), "Far" is at distance 3 and "Near" at distance 1, so with range 1
    // only "Near" passes an evaluation.
    const ActorPtr far = battlefieldtest::PlaceUnit("Far", nullptr, Map().SlotAt(1, 4, 0));
    const ActorPtr near = battlefieldtest::PlaceUnit("Near", nullptr, Map().SlotAt(1, 2, 0));
    auto ability = Owned<OneActorTargetAbilityBehavior>(1);
    auto* command = CommandOf<OneActorTargetAbilityBehavior>(*ability);
    EXPECT_TRUE(command->SetTarget(far));
    EXPECT_TRUE(ability->CanExecute()) << "true from construction until evaluated";
    command->EvaluateExecute();
    EXPECT_FALSE(ability->CanExecute());
    // The target is now in range, but the stored result is still the false computed for "Far".
    // Code that changes a target must evaluate again before it relies on CanExecute.
    EXPECT_TRUE(command->SetTarget(near));
    EXPECT_FALSE(ability->CanExecute()) << "still the last evaluation";
    command->EvaluateExecute();
    EXPECT_TRUE(ability->CanExecute());
}

TEST_F(TargetKindTest, EachKindTakesOnlyItsOwnKindOfTargetAndKeepsThePreviousOne) {
    const ActorPtr unit = battlefieldtest::PlaceUnit("Unit", nullptr, Map().SlotAt(1, 2, 0));
    kel::game::map::Node* node = Map().NodeAt(1, 2);
    kel::game::map::Lane* lane = Map().LaneAt(1);
    // The order matches that of kinds below, so target i is the one that kind i accepts. The null
    // at index 3 matches no kind and must be refused by all three.
    kel::game::target::ITarget* targets[] = {unit.get(), node, lane, nullptr};

    auto actorAbility = Owned<OneActorTargetAbilityBehavior>(1);
    auto* actorKind = CommandOf<OneActorTargetAbilityBehavior>(*actorAbility);
    auto nodeAbility = Owned<NodeTargetAbilityBehavior>(1);
    auto* nodeKind = CommandOf<NodeTargetAbilityBehavior>(*nodeAbility);
    auto laneAbility = Owned<LaneTargetAbilityBehavior>(1);
    auto* laneKind = CommandOf<LaneTargetAbilityBehavior>(*laneAbility);
    kel::game::target::ITargetReceiver* kinds[] = {actorKind, nodeKind, laneKind};
    for (int kind = 0; kind < 3; ++kind) {
        // Refused targets follow the accepted one for each kind: the unit kind takes index 0 and
        // is then offered the node, the lane and null. The checks after the loops therefore show
        // that a refusal does not clear the earlier target.
        for (int target = 0; target < 4; ++target) {
            EXPECT_EQ(kinds[kind]->SetTarget(targets[target]), kind == target)
                << "kind " << kind << ", target " << target;
        }
    }
    EXPECT_EQ(actorKind->TargetActor(), unit);
    EXPECT_EQ(nodeKind->TargetNode(), node);
    EXPECT_EQ(laneKind->TargetLane(), lane);
}

TEST_F(TargetKindTest, ATargetReachesOnlyTheModulesOfItsKind) {
    const ActorPtr unit = battlefieldtest::PlaceUnit("Unit", nullptr, Map().SlotAt(1, 2, 0));
    // The modules are kept beside the ability so that a test can ask each of them directly which
    // target it received.
    struct Built {
        std::shared_ptr<Ability> ability;
        std::shared_ptr<ActorTestModule> actorModule;
        std::shared_ptr<NodeTestModule> nodeModule;
    };
    // The argument serves only to carry the type: callers pass a null pointer cast to the kind,
    // and the lambda never dereferences it. Kind is recovered from the pointer type.
    auto build = [&](auto* a_kind) {
        using Kind = std::remove_pointer_t<decltype(a_kind)>;
        Built built{MakeAbility<Kind>("Ability"), MakeModule<ActorTestModule>("ActorModule"),
                    MakeModule<NodeTestModule>("NodeModule")};
        auto* command = CommandOf<ModularAbilityBehavior>(*built.ability);
        // Each ability gets both a unit module and a node module, so a target handed to the wrong
        // one would show up. Both are added before Own.
        command->AddAbilityModule(built.actorModule);
        command->AddAbilityModule(built.nodeModule);
        built.ability->Own(m_owner);
        return built;
    };

    Built actor = build(static_cast<OneActorTargetAbilityBehavior*>(nullptr));
    EXPECT_TRUE(CommandOf<OneActorTargetAbilityBehavior>(*actor.ability)->SetTarget(unit.get()));
    EXPECT_EQ(actor.actorModule->TargetActor(), unit);
    EXPECT_EQ(actor.nodeModule->TargetNode(), nullptr);

    Built node = build(static_cast<NodeTargetAbilityBehavior*>(nullptr));
    EXPECT_TRUE(CommandOf<NodeTargetAbilityBehavior>(*node.ability)->SetTarget(Map().NodeAt(1, 2)));
    EXPECT_EQ(node.nodeModule->TargetNode(), Map().NodeAt(1, 2));
    EXPECT_EQ(node.actorModule->TargetActor(), nullptr);

    // No module takes a lane: the unit module has no target and fails.
    Built lane = build(static_cast<LaneTargetAbilityBehavior*>(nullptr));
    EXPECT_TRUE(CommandOf<LaneTargetAbilityBehavior>(*lane.ability)->SetTarget(Map().LaneAt(1)));
    EXPECT_EQ(lane.actorModule->TargetActor(), nullptr);
    // The same pair of modules executes successfully under the owner kind below, where the unit
    // module does have a target.
    EXPECT_FALSE(lane.ability->Execute());

    // The owner kind gives its unit modules the owner at Init and executes without a target
    // call.
    Built self = build(static_cast<SelfTargetAbilityBehavior*>(nullptr));
    EXPECT_EQ(CommandOf<SelfTargetAbilityBehavior>(*self.ability)->TargetActor(), m_owner);
    EXPECT_EQ(self.actorModule->TargetActor(), m_owner);
    EXPECT_EQ(self.nodeModule->TargetNode(), nullptr);
    EXPECT_TRUE(self.ability->Execute());
}
