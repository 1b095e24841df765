// The input system's rules over live units of two sides on the test map, with the instant and
// a delayed action stub: turns, the refusals that must spend nothing, building, moving and the
// attack whose damage is settled at a fixed point.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/AbstractRepairAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/ModuleFixture.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/actions/ControllerOf.h"
#include "mechanics/actions/engine/WeaponDamageAction.h"
#include "mechanics/input/ActionInputSystem.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/support/AbilityFixture.h"
#include "support/EngineTest.h"

namespace {

using battlefieldtest::MapHandles;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::input::ActionInputSystem;
using kel::game::input::ActionInputSystemPtr;
using kel::game::map::Path;
using kel::game::map::Position;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

class ActionInputSystemTest : public battlefieldtest::UnitSceneTest,
                              public ::testing::WithParamInterface<StubTiming> {
protected:
    // The order counts: timings, library, lane and stats must be in place before Player builds the
    // heroes, which take their actions, slots and values from them.
    ActionInputSystemTest() {
        kel::game::crafting::Constants::Init(3, 4);
        SetActionTiming(GetParam());
        // Deaths are instant in both runs, so the parameter varies the timing of the actions and
        // the path answers alone.
        SetDeathTiming(StubTiming::Instant());
        kel::StartLibrary();
        // Path answers follow the timing too: at once with the instant stubs, otherwise with a
        // latency of 1, so a command must not count on its path being there immediately.
        Engine().Paths().SetAnswerLatency(GetParam().kind == StubTiming::Kind::Instant ? 0 : 1);
        battlefieldtest::LayOutLane1(Map());
        // The points per turn that the tests count with: a unit has 2 actions, so the second
        // costed command ends its turn.
        EXPECT_TRUE(battlefieldtest::AddEntryStats(m_unitModel, "Vuzu.Bestia", {{"Action", 2}}));
        // Range 1 reaches the neighbouring node. The damage depends on the level, so a hero still
        // at level 1 deals 1.
        EXPECT_TRUE(battlefieldtest::AddEntryStats(
            m_equipmentModel, "Gun", {{"Range", 1}, {"Damage.Level1", 1}, {"Damage.Level2", 2}}));
        // The sides start at the two ends of lane 1, on nodes 0 and 4, and face each other. This
        // distance of four nodes decides which commands are out of range.
        m_red = Player(Key("Red"), {1, 0, 0}, kel::game::map::Keys::Direction().Forward);
        m_blue = Player(Key("Blue"), {1, 4, 0}, kel::game::map::Keys::Direction().Backward);
        (void)m_red->Connect(
            m_listener.get(), kel::basic::Keys::Signal().Completed,
            kel::basic::SlotDelegate(m_listener, [this](const auto&) { ++m_completed; }));
    }

    ActionInputSystemPtr Player(const Key& a_player, Position a_start, const Key& a_forward) {
        // Both designs are armed with the gun. The deck names Hero as the one BuildHero makes, and
        // Gunner is what the tests build on top.
        std::vector<kel::game::configuration::UnitConfigurationPtr> designs = {
            Design("Hero", "Vuzu.Bestia", {{"Arm", "Gun"}}, {}),
            Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {})};
        auto deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key("Deck"), "Deck", Key("Hero"), std::move(designs));
        auto configuration = std::make_shared<kel::game::unit::FactionConfiguration>(
            a_player, kel::game::unit::Keys::Player().HumanPlayerType, Key("Vuzu"),
            Key("Vuzu.Bestia"), Key("Red"), a_start, a_forward, std::move(deck));
        auto input = kel::game::input::ActionInputSystemFactory::Create(
            std::move(configuration), &Map().Level(), Loader(), 100);
        // The hero is built here, so a test starts with one unit on each side and can activate a
        // player directly.
        input->BuildHero();
        return input;
    }

    [[nodiscard]] int Rad(const ActionInputSystemPtr& a_input) const {
        return a_input->Player()->RAD();
    }

    ActionInputSystemPtr m_red;
    ActionInputSystemPtr m_blue;
    // Counts the Completed signals of Red alone, as Blue is not connected.
    int m_completed = 0;

private:
    std::shared_ptr<battlefieldtest::StubListener> m_listener =
        KObject::Make<battlefieldtest::StubListener>();
};

TEST_P(ActionInputSystemTest, AFullTurnEndsWithExactlyOneCompleted) {
    m_red->Activate();
    ASSERT_NE(m_red->CurrentActor(), nullptr);
    EXPECT_EQ(m_red->CurrentActor(), m_red->Hero());
    EXPECT_EQ(m_red->CurrentAction(), 2);
    // Skipping spends one of the two points. The turn goes on with 1 left, and the second skip
    // ends it.
    m_red->SkipAction();
    EXPECT_EQ(m_red->CurrentAction(), 1);
    EXPECT_EQ(m_completed, 0);
    m_red->SkipAction();
    EXPECT_EQ(m_completed, 1);
    EXPECT_EQ(m_red->CurrentAction(), 0);
    // Nothing costed is accepted once the turn is over.
    const int rad = Rad(m_red);
    // With the turn over, neither call may have an effect: an accepted GenerateRad would raise
    // Rad, and an accepted skip would complete the turn a second time.
    m_red->GenerateRad(5);
    m_red->SkipAction();
    EXPECT_EQ(Rad(m_red), rad);
    EXPECT_EQ(m_completed, 1);
}

TEST_P(ActionInputSystemTest, CostedCommandsWithoutASelectedUnitAreRefusedWhole) {
    m_red->Activate();
    m_red->JumpToNode(Map().SlotAt(1, 2, 0));  // an empty slot: the selection clears
    ASSERT_EQ(m_red->CurrentActor(), nullptr);
    const int rad = Rad(m_red);
    const auto units = m_red->Player()->BuildUnits().Count();
    // The three commands are tried together and then checked together: Rad shows gain and payment,
    // the unit count shows building, and the missing Completed shows that no turn was used up.
    m_red->GenerateRad(10);
    m_red->BuildUnit(Key("Gunner"));
    m_red->MoveAll();
    EXPECT_EQ(Rad(m_red), rad);
    EXPECT_EQ(m_red->Player()->BuildUnits().Count(), units);
    EXPECT_EQ(m_completed, 0);
}

TEST_P(ActionInputSystemTest, BuildUnitPaysRadAndAPointAndTheNewUnitWaitsForTheNextTurn) {
    m_red->Activate();
    const int rad = Rad(m_red);
    m_red->BuildUnit(Key("Gunner"));
    // Two units, because the hero counts as a built unit as well. The last entry is the new one.
    ASSERT_EQ(m_red->Player()->BuildUnits().Count(), 2U);
    const ActorPtr gunner = m_red->Player()->BuildUnits().Entries().back().second;
    // The price is asked of the player and not written as a number, so the test holds when the
    // stats of the design change.
    EXPECT_EQ(Rad(m_red), rad - m_red->Player()->UnitCost(Key("Gunner")));
    EXPECT_EQ(m_red->CurrentAction(), 1);
    // The new unit has no points in the turn it is built in, so building cannot be used to gain
    // extra actions.
    EXPECT_EQ(gunner->CurrentAction(), 0);
    EXPECT_EQ(gunner->CurrentNode(), m_red->Hero()->CurrentNode());
}

TEST_P(ActionInputSystemTest, BuildUnitOnAFullHeroNodeIsRefusedBeforeRadIsPaid) {
    m_red->Activate();
    m_red->BuildUnit(Key("Gunner"));
    // A new activation gives the hero its two points back, so the second build does not fail for
    // want of points.
    m_red->Activate();
    m_red->BuildUnit(Key("Gunner"));  // three units: the node is full
    m_red->Activate();
    ASSERT_EQ(m_red->Hero()->CurrentNode()->FreeCount(), 0);
    // Read after the activation, so that the refused build is the one thing between the two
    // readings.
    const int rad = Rad(m_red);
    m_red->BuildUnit(Key("Gunner"));
    EXPECT_EQ(Rad(m_red), rad);
    EXPECT_EQ(m_red->CurrentAction(), 2);
}

TEST_P(ActionInputSystemTest, MoveRefusesMalformedPathsAndSpendsNothing) {
    m_red->Activate();
    kel::game::map::NodeSlot* start = m_red->Hero()->CurrentSlot();
    ASSERT_NE(start, nullptr);
    struct Case {
        const char* name;
        // Making a path can fail and gives an empty optional. The loop checks for that first, so
        // what is tested is the refusal by Move and not by the path itself.
        std::optional<Path> path;
    };
    // The hero stands on node 0 with two points. The paths have no step at all, begin on node 1,
    // skip node 1, or take three steps where two can be paid. The last is refused whole and not
    // walked as far as the points reach.
    const std::vector<Case> cases = {
        {"one slot", Path::Make(std::vector<kel::game::map::NodeSlot*>{start})},
        {"not from the unit", Path::Make(Map().SlotAt(1, 1, 0), Map().SlotAt(1, 2, 0))},
        {"a jump of two nodes", Path::Make(start, Map().SlotAt(1, 2, 0))},
        {"more steps than points",
         Path::Make(std::vector<kel::game::map::NodeSlot*>{
             start, Map().SlotAt(1, 1, 0), Map().SlotAt(1, 2, 0), Map().SlotAt(1, 3, 0)})},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.path.has_value()) << c.name;
        // The cases share one turn. A path wrongly accepted would move the hero or spend a point
        // and so disturb the following cases as well.
        m_red->Move(*c.path);
        EXPECT_EQ(m_red->Hero()->CurrentSlot(), start) << c.name;
        EXPECT_EQ(m_red->CurrentAction(), 2) << c.name;
    }
    // A proper step from the same slot shows that the refusals came from the paths and left the
    // unit able to move.
    const auto step = Path::Make(start, Map().SlotAt(1, 1, 0));
    ASSERT_TRUE(step.has_value());
    m_red->Move(*step);
    EXPECT_EQ(m_red->Hero()->CurrentSlot(), Map().SlotAt(1, 1, 0));
    EXPECT_EQ(m_red->CurrentAction(), 1);
    // Half-way through its points the selection cannot change.
    EXPECT_FALSE(m_red->CanChangeUnit());
}

TEST_P(ActionInputSystemTest, AttackOnAnOwnOrOutOfRangeUnitIsRefused) {
    m_red->Activate();
    const auto& weapon = m_red->Hero()->Weapons();
    ASSERT_FALSE(weapon.empty());
    // The hero is within its own range, so this attack must be refused for the side of its target
    // and not for the distance.
    m_red->Attack(weapon.front(), m_red->Hero());
    m_red->Attack(weapon.front(), m_blue->Hero());  // four nodes away, range 1
    EXPECT_EQ(m_red->CurrentAction(), 2);
    EXPECT_EQ(m_blue->Hero()->Armor(), 2);
}

TEST_P(ActionInputSystemTest, LevelUpStopsAtTheMaximumLevel) {
    // Far more Rad than the levels cost, so the maximum level is what stops the hero and not the
    // price.
    m_red->Player()->GenerateRad(1000);
    // Each turn tries one level up. After the last try both points are still there, which shows
    // that it was refused without costing an action.
    for (int turn = 0; turn < 4; ++turn) {
        m_red->Activate();
        m_red->LevelUpUnit();
    }
    EXPECT_EQ(m_red->Hero()->Level(), kel::game::crafting::Constants::MaxLevel());
    EXPECT_EQ(m_red->CurrentAction(), 2);  // the last one was refused
}

// Red's hero walks two nodes, Blue's one: the heroes stand one node apart.
void Approach(ActionInputSystem& a_red, ActionInputSystem& a_blue, const MapHandles& a_map) {
    // Red's two moves use up both points and so end the turn without a skip. Blue moves once and
    // must skip its second point. Afterwards the heroes stand on nodes 2 and 3, within the gun's
    // range of 1.
    a_red.Activate();
    a_red.Move(*Path::Make(a_red.Hero()->CurrentSlot(), a_map.SlotAt(1, 1, 0)));
    a_red.Move(*Path::Make(a_red.Hero()->CurrentSlot(), a_map.SlotAt(1, 2, 0)));
    a_blue.Activate();
    a_blue.Move(*Path::Make(a_blue.Hero()->CurrentSlot(), a_map.SlotAt(1, 3, 0)));
    a_blue.SkipAction();
}

TEST_P(ActionInputSystemTest, AnAttacksDamageIsAppliedOnceBeforeTheAttackReturns) {
    Approach(*m_red, *m_blue, Map());
    m_red->Activate();
    // The stub keyed Action.Damage in the attacker's own controller stands in for the damage, so
    // its play count says how often damage was settled.
    auto* damage = battlefieldtest::StubOf(
        kel::game::actionsystem::ControllerOf(m_red->Hero().get())->Object(), Key("Action.Damage"));
    ASSERT_NE(damage, nullptr);
    m_red->Attack(m_red->Hero()->Weapons().front(), m_blue->Hero());
    EXPECT_EQ(m_red->CurrentAction(), 1);
    // The attack settles its damage before it returns, whatever the animations are doing.
    EXPECT_EQ(damage->Count("Play"), 1);
    // This spends the last point and ends the turn, possibly with attack animations still running.
    // The damage must not be settled a second time for that.
    m_red->SkipAction();
    EXPECT_EQ(damage->Count("Play"), 1);
    (void)StepUntil([] { return false; }, 10);
    EXPECT_EQ(damage->Count("Play"), 1);  // the sequence passes over it
}

TEST_P(ActionInputSystemTest, WeaponDamageDealsTheWeaponsDamageAtTheAttackersLevel) {
    const ActorPtr attacker = m_red->Hero();
    const ActorPtr target = m_blue->Hero();
    auto* controller = kel::game::actionsystem::ControllerOf(attacker.get());
    // The action sits on an object of its own, outside the controller, so the values it needs must
    // be set by hand.
    auto* action = Engine()
                       .CreateObject("Damage")
                       ->AddBehavior<kel::game::actionsystem::engine::WeaponDamageAction>();
    battlefieldtest::CompletionCounter done(*action);
    action->Play();  // no attacker yet: logged, no completion
    action->SetPerformingActor(attacker);
    action->Play();  // no weapon: logged, no completion
    EXPECT_EQ(done.Count(), 0);
    EXPECT_EQ(target->Armor(), 2);
    // The controller turns the hero's weapon into the engine-side weapon that the action works
    // with.
    action->SetWeapon(controller->Weapon(attacker->Weapons().front().get()));
    (void)action->SetTarget(target.get());
    action->Play();
    EXPECT_EQ(done.Count(), 1);
    // Level 1 damage takes the armour from 2 to 1. The heroes are still four nodes apart with a
    // gun of range 1, so this action does not check the range itself.
    EXPECT_EQ(target->Armor(), 1);
}

// One PerformAbility by Red's selected hero with a unit-target ability of one test module, and
// what it must spend.
struct AbilityCase {
    const char* name;
    int actionCost;
    int radCost;
    int range;
    bool moduleResult;
    bool ownedByBlue;   // the owner is not the selected unit
    bool friendFilter;  // the chain allows friends only
    bool staleTarget;   // evaluated on the owner itself, then aimed at Blue's hero
    bool accepted;
    int pointsSpent;
};

TEST_P(ActionInputSystemTest, PerformAbilityChecksOwnerTargetAndFilterAndSpendsAtLeastOnePoint) {
    // Blue's hero is four nodes away, so range 10 reaches it and range 1 does not. Apart from the
    // row with range 1, the distance is never the reason for a refusal.
    const AbilityCase cases[] = {
        // name, action, rad, range, result, blue owner, friend, stale, accepted, spent
        {"a free ability still costs a point", 0, 0, 10, true, false, false, false, true, 1},
        {"its costs are paid", 1, 5, 10, true, false, false, false, true, 1},
        {"a stale CanExecute is evaluated anew", 0, 0, 1, true, false, false, true, false, 0},
        {"the filter is asked for the unit", 0, 0, 10, true, false, true, false, false, 0},
        {"the owner must be the selected unit", 0, 0, 10, true, true, false, false, false, 0},
        {"a failing execution pays nothing", 1, 5, 10, false, false, false, false, false, 0},
        {"too little Rad", 0, 1000, 10, true, false, false, false, false, 0},
    };
    using kel::game::capability::behavior::ModularAbilityBehavior;
    using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
    for (const AbilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the hero two fresh points for each case, so points spent by one case do not count
        // in the next.
        m_red->Activate();
        ASSERT_EQ(m_red->CurrentActor(), m_red->Hero());
        // A new trace for each case, shared with the module, so an Execute noted earlier cannot be
        // taken for one of this case.
        auto trace = std::make_shared<std::vector<std::string>>();
        auto ability = mechanicstest::MakeAbility<OneActorTargetAbilityBehavior>("Zap");
        mechanicstest::CommandOf<ModularAbilityBehavior>(*ability)->AddAbilityModule(
            mechanicstest::MakeModule<mechanicstest::ActorTestModule>(
                "Zap", c.moduleResult, trace,
                {{"Action", c.actionCost}, {"RadCost", c.radCost}, {"Range", c.range}}));
        if (c.friendFilter) {
            ability->SetTargetFilter(
                std::make_shared<kel::game::target::FriendActorTargetFilter>());
        }
        ability->Own(c.ownedByBlue ? m_blue->Hero() : m_red->Hero());
        auto* command = mechanicstest::CommandOf<OneActorTargetAbilityBehavior>(*ability);
        // On its own owner the distance is 0 and the ability can execute. The target is then
        // changed to a unit four nodes away with a range of 1. PerformAbility has to evaluate
        // again, as relying on the earlier answer would let the ability through.
        if (c.staleTarget) {
            ASSERT_TRUE(command->SetTarget(m_red->Hero()));
            command->EvaluateExecute();
            ASSERT_TRUE(ability->CanExecute());
        }
        ASSERT_TRUE(command->SetTarget(m_blue->Hero()));  // four nodes away

        // Rad carries over from case to case, so it is read again just before the command.
        const int rad = Rad(m_red);
        m_red->PerformAbility(ability);
        // A case that is accepted leaves one point of two, also with an action cost of 0, which
        // keeps a free ability from being used without end in one turn.
        EXPECT_EQ(m_red->CurrentAction(), 2 - c.pointsSpent);
        EXPECT_EQ(Rad(m_red), c.accepted ? rad - c.radCost : rad);
        const bool executed =
            std::find(trace->begin(), trace->end(), "Execute Zap") != trace->end();
        // A refusal comes before the module runs, so nothing is executed. The module that fails is
        // the exception: it does run, and since nothing is paid then, the costs must be taken
        // after a successful execution.
        EXPECT_EQ(executed, c.accepted || !c.moduleResult);
    }
}

// Red's hero, one node from Blue's, uses an ability of one real module (a projectile at Blue's
// hero, or a repair of itself after a blow) whose animations take the test's timing, then
// skips; the armour of the target and Red's points after each step, and once the animations
// are over.
std::vector<std::string> AbilityTrace(ActionInputSystem& a_red, ActionInputSystem& a_blue,
                                      const MapHandles& a_map, StubTiming a_timing, bool a_repair,
                                      const std::function<void()>& a_playOut) {
    using kel::game::capability::behavior::ModularAbilityBehavior;
    using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
    using kel::game::capability::modules::FireProjectileAbilityModule;
    using kel::game::capability::modules::RepairActorAbilityModule;
    Approach(a_red, a_blue, a_map);
    a_red.Activate();
    const ActorPtr target = a_repair ? a_red.Hero() : a_blue.Hero();
    if (a_repair) {
        // The blow brings the armour from 2 to 1 and so leaves room for the repair of 1, which
        // would otherwise have no visible effect.
        target->AddDamage(1);
    }
    std::vector<kel::game::actionsystem::ActionRef> animations;
    // The module is given stubs for the three animations, so their timing is that of the test
    // while the effect on the armour is that of the real module.
    for (const Key& id : {mechanicstest::StartKey(), mechanicstest::AbilityAttackKey(),
                          mechanicstest::EffectKey()}) {
        animations.emplace_back(KObject::Make<battlefieldtest::StubAction>(id, a_timing));
    }
    kel::game::capability::modules::AbilityModulePtr module;
    if (a_repair) {
        module =
            mechanicstest::ModuleOf<RepairActorAbilityModule>("Mend", {{"Armor", 1}, {"Range", 2}});
    } else {
        module = mechanicstest::ModuleOf<FireProjectileAbilityModule>(
            "Missile", {{"Damage", 1}, {"Range", 2}});
    }
    // The module gets its animations before it joins the ability, so they are there when the
    // ability is performed.
    module->SetActionAccess(std::make_shared<kel::game::actionsystem::ActionAccess>(animations));
    auto ability = mechanicstest::MakeAbility<OneActorTargetAbilityBehavior>("Launcher");
    mechanicstest::CommandOf<ModularAbilityBehavior>(*ability)->AddAbilityModule(module);
    ability->Own(a_red.Hero());
    EXPECT_TRUE(
        mechanicstest::CommandOf<OneActorTargetAbilityBehavior>(*ability)->SetTarget(target));

    std::vector<std::string> trace;
    // Reads armour and points at the moment of the call. Collected as text, the steps are compared
    // in one go, and a failure shows the whole course.
    const auto note = [&](const char* a_step) {
        trace.push_back(std::string(a_step) + ": armour " + std::to_string(target->Armor()) +
                        ", points " + std::to_string(a_red.CurrentAction()));
    };
    note("before");
    a_red.PerformAbility(ability);
    note("ability");
    a_red.SkipAction();
    note("skip");
    // Stepping frames belongs to the fixture, which this free function cannot reach, so the test
    // passes it in. Effects that come late or twice would show in the note that follows.
    a_playOut();
    note("played out");
    return trace;
}

TEST_P(ActionInputSystemTest, AnAbilitysDamageLandsBeforeTheCommandReturnsInEveryTiming) {
    // One expected list serves both timings: the armour falls from 2 to 1 with the command itself,
    // and neither the skip nor the played out animations change it again.
    EXPECT_EQ(
        AbilityTrace(*m_red, *m_blue, Map(), GetParam(), false,
                     [this] { (void)StepUntil([] { return false; }, 10); }),
        (std::vector<std::string>{"before: armour 2, points 2", "ability: armour 1, points 1",
                                  "skip: armour 1, points 0", "played out: armour 1, points 0"}));
}

TEST_P(ActionInputSystemTest, AnAbilitysRepairLandsBeforeTheCommandReturnsInEveryTiming) {
    // The repair brings the armour from 1 back to 2 before the command returns. A repair left to
    // the animations would still read 1 at that step in the delayed run.
    EXPECT_EQ(
        AbilityTrace(*m_red, *m_blue, Map(), GetParam(), true,
                     [this] { (void)StepUntil([] { return false; }, 10); }),
        (std::vector<std::string>{"before: armour 1, points 2", "ability: armour 2, points 1",
                                  "skip: armour 2, points 0", "played out: armour 2, points 0"}));
}

// Each test runs once with the instant and once with the delayed stubs, and the name of the timing
// becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(Timings, ActionInputSystemTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

}  // namespace
