// The model actions of combat: damage with the bounty paid only for the blow that kills,
// repair without overshoot, both completing at once also without a target; the hit action
// playing its unit controller's hit reaction, with instant and delayed actions.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/structure/Installed.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "mechanics/actions/ControllerOf.h"
#include "mechanics/actions/DamageAction.h"
#include "mechanics/actions/HitAction.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/actions/RepairAction.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::DamageAction;
using kel::game::actionsystem::HitAction;
using kel::game::actionsystem::RepairAction;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// The property is returned shared so that a test can keep it and change the amount after the
// action has been built on it.
std::shared_ptr<kel::basic::Property<std::int32_t>> Amount(std::int32_t a_value) {
    return std::make_shared<kel::basic::Property<std::int32_t>>(Key("Damage"), a_value);
}

// A unit of the side with armour 4 and the Rad costs 3, 5 and 8 at the levels 1 to 3.
ActorPtr ArmouredUnit(const char* a_id, const kel::game::unit::FactionPtr& a_side) {
    auto unit = battlefieldtest::MakeUnit(a_id, {}, a_side, true);
    // Uses EXPECT and not ASSERT because ASSERT returns from a function without a value, and this
    // one must hand back the unit.
    EXPECT_TRUE(unit->AddStatSet(battlefieldtest::IntStatSet(
        "Hull",
        {{"Armor", 4}, {"RadCost.Level1", 3}, {"RadCost.Level2", 5}, {"RadCost.Level3", 8}})));
    return unit;
}

}  // namespace

TEST(DamageAction, OnlyTheBlowThatKillsPaysTheTargetsRadCostAtItsLevel) {
    kel::game::crafting::Constants::Init(3, 4);
    const auto attackers = battlefieldtest::MakeFaction("Player0");
    const ActorPtr attacker = battlefieldtest::MakeActor("Attacker", attackers);
    const ActorPtr target = ArmouredUnit("Target", battlefieldtest::MakeFaction("Player1"));
    // One level up moves the cost from the 3 of level 1 to the 5 of level 2, so the bounty below
    // shows which level it was read at.
    target->LevelUp();
    ASSERT_EQ(target->RadCost(), 5);
    auto damage = Amount(3);
    // The attacker given here decides who is paid: the bounty arrives on its side, whose Rad the
    // steps read.
    auto action = KObject::Make<DamageAction>(Key("Action.Damage"), damage, attacker);
    ASSERT_TRUE(action->SetTarget(target));
    // Attached before the first Play, since the action completes inside Play and an earlier
    // completion would not be counted.
    CompletionCounter done(*action);

    struct Step {
        std::int32_t damage;
        std::int32_t rad;  // the attackers' Rad after the blow
        const char* what;
    };
    // The steps build on each other. Armour 4 minus 3 leaves 1, the blow of 1 brings it to 0 and
    // pays 5, and the blow of 2 meets a dead unit. Rad adds up over the steps, so a second bounty
    // would show as 10 in the last row. Reordering the rows changes what each one tests.
    const std::vector<Step> steps = {
        {3, 0, "a blow that leaves armour pays nothing"},
        {1, 5, "the killing blow pays the cost at level 2"},
        {2, 5, "a dead unit hit again pays no second bounty"},
    };
    for (const Step& step : steps) {
        // The action shares this property, so the new amount counts from the next Play on without
        // a new action.
        damage->SetValue(step.damage);
        action->Play();
        EXPECT_EQ(attackers->RAD(), step.rad) << step.what;
    }
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(done.Count(), 3) << "completes at once every time";
}

TEST(DamageAndRepair, WithoutATargetTheyLogAndStillComplete) {
    // The missing attacker is allowed at construction. Neither action is given a target, which is
    // the one thing under test.
    auto damage = KObject::Make<DamageAction>(Key("Strike"), Amount(2), nullptr);
    auto repair = KObject::Make<RepairAction>(Key("Mend"), Amount(2));
    CompletionCounter damageDone(*damage);
    CompletionCounter repairDone(*repair);
    damage->Play();
    repair->Play();
    EXPECT_EQ(damageDone.Count(), 1);
    EXPECT_EQ(repairDone.Count(), 1);
    // The log line carries the action's key, so the two different keys prove that each action
    // logged for itself.
    EXPECT_TRUE(testsupport::EngineLogContains("No target set in action Strike"));
    EXPECT_TRUE(testsupport::EngineLogContains("No target set in action Mend"));
}

TEST(RepairAction, RepairsDamageButNeverAboveUndamaged) {
    // Repair pays nobody, so the unit needs no side here.
    const ActorPtr unit = ArmouredUnit("Unit", nullptr);
    unit->AddDamage(3);
    ASSERT_EQ(unit->Armor(), 1);
    // The repair of 5 is larger than the damage of 3: armour 1 must rise to 4, its undamaged
    // value, and not to 6.
    auto repair = KObject::Make<RepairAction>(Key("Mend"), Amount(5));
    ASSERT_TRUE(repair->SetTarget(unit.get()));
    repair->Play();
    EXPECT_EQ(unit->Armor(), 4);
    EXPECT_FALSE(unit->HasDamage());
}

namespace {

// Live units of a side whose loader is the scene's, so their controllers are found.
class CombatActionTest : public battlefieldtest::UnitSceneTest,
                         public ::testing::WithParamInterface<StubTiming> {
protected:
    ActorPtr Unit(const char* a_id, const std::shared_ptr<battlefieldtest::TestFaction>& a_side) {
        ActorPtr unit = Loader()->CreateOrRetrieve(
            Key(a_id), Design(a_id, "Vuzu.Bestia", {{"Back", "Plate"}}, {}), a_side->Id());
        // A failed creation is reported here but cannot end the test from a helper that returns a
        // value, so the null pointer is passed on and a caller that depends on the unit checks it.
        EXPECT_NE(unit, nullptr);
        if (unit != nullptr) {
            unit->Own(a_side);
            (void)a_side->Enter(unit);
        }
        return unit;
    }
    // Gives the unit's controller a hit reaction stub of the timing (and nothing else).
    battlefieldtest::StubActionKBehavior* AddHitReaction(const ActorPtr& a_unit,
                                                         StubTiming a_timing) {
        // The stub hangs under the unit's view as a child object keyed Action.Hit, the key the hit
        // action looks for. The caller gets a bare pointer that lives no longer than that object.
        auto* view = Loader()->RetrieveActorBehavior(a_unit);
        platform::SceneObject* object = Engine().CreateObject("Action.Hit", &view->Object());
        object->AddBehavior<kel::structure::KeyHolderWriter>(Key("Action.Hit"));
        auto* stub = object->AddBehavior<battlefieldtest::StubActionKBehavior>(a_timing);
        // The controller is given the stub as its whole action list first and is then initialised
        // with the unit and its view.
        view->Controller()->SetActions({stub});
        view->Controller()->Init(a_unit, view);
        return stub;
    }
    // A side whose loader is the scene's; the test keeps it (units only watch their side).
    std::shared_ptr<battlefieldtest::TestFaction> Side(const char* a_player) {
        // emplace_back returns a reference to the stored element, so one expression both keeps the
        // side in the fixture and hands the test a second owner of it.
        return m_sides.emplace_back(KObject::Make<battlefieldtest::TestFaction>(
            std::make_shared<kel::game::unit::FactionConfiguration>(
                Key(a_player), kel::game::unit::Keys::Player().HumanPlayerType, Key(), Key(), Key(),
                kel::game::map::Position(), Key(), nullptr),
            0, Loader()));
    }

private:
    std::vector<std::shared_ptr<battlefieldtest::TestFaction>> m_sides;
};

}  // namespace

TEST_P(CombatActionTest, AKillThatSendsTheUnitBackToItsPoolStillPaysItsBountyOnce) {
    // Set before the units are created, so that the target dies with the timing of this run.
    SetDeathTiming(GetParam());
    const auto attackers = Side("Player0");
    const ActorPtr attacker = Unit("P0.0", attackers);
    const ActorPtr target = Unit("P1.0", Side("Player1"));
    ASSERT_NE(target, nullptr);
    // Read before the blow, because the return to the pool resets the unit and a later reading
    // would not describe the one that was killed.
    const std::int32_t bounty = target->RadCost();
    ASSERT_GT(bounty, 0);
    auto action = KObject::Make<DamageAction>(Key("Action.Damage"), Amount(100), attacker);
    ASSERT_TRUE(action->SetTarget(target));
    action->Play();
    // The view going inactive marks the return to the pool. With the delayed timing this takes
    // some frames, so the test waits for it, up to the cap of 60.
    ASSERT_TRUE(StepUntil(
        [&] { return !Loader()->RetrieveActorBehavior(target)->Object().ActiveSelf(); }, 60));
    EXPECT_FALSE(target->IsDead()) << "the return to the pool reset the unit";
    // Equality catches both errors: a bounty lost because the unit was reset too early, and one
    // paid twice.
    EXPECT_EQ(attackers->RAD(), bounty);
}

TEST_P(CombatActionTest, AHitPlaysTheControllersHitReactionAndCompletesWithIt) {
    const auto side = Side("Player1");
    const ActorPtr unit = Unit("P1.0", side);
    auto* reaction = AddHitReaction(unit, GetParam());
    auto hit = KObject::Make<HitAction>(Key("P1.0"));
    ASSERT_TRUE(hit->SetTarget(unit));
    CompletionCounter done(*hit);
    hit->Play();
    // The reaction starts inside Play in both timings. Its end may come frames later, so
    // completion is not checked until after the stepping.
    EXPECT_EQ(reaction->Count("Play"), 1);
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 0; }, 60));
    EXPECT_EQ(reaction->Count("Completed"), 1);
    EXPECT_EQ(done.Count(), 1);

    hit->Play();  // plays the reaction again, not twice
    // The counter keeps the first completion, so the second one is awaited as more than 1.
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 1; }, 60));
    EXPECT_EQ(reaction->Count("Play"), 2);
}

TEST_P(CombatActionTest, AHitWithoutAReactionOrWithoutATargetCompletesAtOnce) {
    SetActionTiming(GetParam());
    const ActorPtr unit = Unit("P1.0", Side("Player1"));
    // Proves that the unit has a controller, so the second Play below lacks nothing but the
    // reaction.
    ASSERT_NE(kel::game::actionsystem::ControllerOf(unit.get()), nullptr);
    auto hit = KObject::Make<HitAction>(Key("P1.0"));
    CompletionCounter done(*hit);
    hit->Play();
    EXPECT_EQ(done.Count(), 1) << "no target";
    ASSERT_TRUE(hit->SetTarget(unit));
    hit->Play();
    EXPECT_EQ(done.Count(), 2) << "no action under Action.Hit";
}

TEST_P(CombatActionTest, TheInstalledMakerGivesEveryControllerAHitActionAimedAtItsUnit) {
    // Must come before the unit is created, so that the hit action maker is installed when the
    // unit's controller is made.
    kel::StartLibrary();
    const ActorPtr unit = Unit("P1.0", Side("Player1"));
    auto* controller = kel::game::actionsystem::ControllerOf(unit.get());
    ASSERT_NE(controller, nullptr);
    // The conversion gives null for another kind of action, so the next check covers the type as
    // well as the presence.
    const auto* hit = controller->HitAction().As<HitAction>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Id(), unit->Id());
    EXPECT_EQ(hit->TargetActor(), unit);
    // The maker is installed for the type and not held by the fixture, so it is taken out by hand
    // to keep it from reaching later tests.
    kel::structure::Installed<kel::game::unit::engine::HitActionMaker>::Uninstall();
    EXPECT_EQ(kel::game::actionsystem::ControllerOf(battlefieldtest::MakeActor("Loose").get()),
              nullptr)
        << "a unit without a side has no controller to be found";
}

// Runs each TEST_P above once per timing and uses the timing's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Timings, CombatActionTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });
