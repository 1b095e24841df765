// The combat sequence: the order and play modes of a weapon attack, played with instant and
// delayed actions, null entries passed over, and the weapon parameter.

#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionRandomizer.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/combat/WeaponActionParameter.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionRef;
using kel::game::actionsystem::CombatActionSequenceSystem;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// Plays a weapon attack between two units in a scene and records the order in which its actions
// complete. A test sets the timing of the stub actions, creates the units, follows the actions it
// cares about, then enqueues the attack and plays the system's sequence. Following must come
// before playing, as an instant action completes inside its Play. The timing is the test
// parameter, so the same expectations hold for each timing in the suite.
class CombatTest : public battlefieldtest::UnitSceneTest,
                   public ::testing::WithParamInterface<StubTiming> {
protected:
    // One string serves as the design's name and as its only arm: Gun gives a unit with a weapon,
    // Plate one without a weapon view. Both sides of an attack belong to Player0.
    ActorPtr Unit(const char* a_id, const char* a_arm) {
        return Loader()->CreateOrRetrieve(
            Key(a_id), Design(a_arm, "Vuzu.Bestia", {{"Arm", a_arm}}, {}), Key("Player0"));
    }
    // Neither step is checked for null, so the unit must have been created through the loader.
    kel::game::unit::engine::ActorController* ControllerOf(const ActorPtr& a_unit) {
        return Loader()->RetrieveActorBehavior(a_unit)->Controller();
    }
    // Appends the name to the order each time the action completes.
    void Follow(kel::game::actionsystem::IAction* a_action, const std::string& a_name) {
        // A fatal assertion leaves only this helper, not the test. The test then goes on without
        // the connection and fails later, when the five names are not reached.
        ASSERT_NE(a_action, nullptr) << a_name;
        (void)a_action->Connect(
            m_listener.get(), kel::game::actionsystem::Keys::ActionStates().Completed,
            kel::basic::SlotDelegate(m_listener,
                                     [this, a_name](const auto&) { m_order.push_back(a_name); }));
    }

    std::shared_ptr<battlefieldtest::StubListener> m_listener =
        KObject::Make<battlefieldtest::StubListener>();
    // Names in order of completion, which need not be the order of play once an entry is not
    // waited for.
    std::vector<std::string> m_order;
};

// Reads the entries as they were queued, so the modes can be checked before anything is played.
std::vector<ActionPlayMode> Modes(const CombatActionSequenceSystem& a_system) {
    std::vector<ActionPlayMode> modes;
    for (const auto& entry : a_system.Sequence()->Entries()) {
        modes.push_back(entry.PlayMode);
    }
    return modes;
}

}  // namespace

TEST_P(CombatTest, AnAttackPlaysStartAttackDamageHitAndEndInOrderWithTheirModes) {
    SetActionTiming(GetParam());
    battlefieldtest::InstallHitStubs(GetParam());
    const ActorPtr attacker = Unit("P0.0", "Gun");
    const ActorPtr target = Unit("P1.0", "Plate");
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(target, nullptr);
    auto* controller = ControllerOf(attacker);
    auto* weaponView = controller->Weapon(attacker->Weapons().front().get());
    ASSERT_NE(weaponView, nullptr);
    Follow(controller->StartAction().Get(), "Start");
    // The attack action is looked up by key on the weapon's view. The name Attack appears only if
    // the sequence plays the very action that the lookup returns here.
    Follow(kel::game::actionsystem::ActionRandomizer::Random(weaponView, Key("Action.WeaponAttack"))
               .Get(),
           "Attack");
    Follow(controller->DamageAction().Get(), "Damage");
    // The hit is the one action taken from the target's controller, not from the attacker's.
    Follow(ControllerOf(target)->HitAction().Get(), "Hit");
    Follow(controller->EndAction().Get(), "End");

    auto system = KObject::Make<CombatActionSequenceSystem>(Loader());
    EXPECT_TRUE(system->EnqueueAttackSequence(attacker, attacker->Weapons().front(), target));
    EXPECT_EQ(Modes(*system), (std::vector<ActionPlayMode>{
                                  ActionPlayMode::Wait, ActionPlayMode::Wait, ActionPlayMode::Wait,
                                  ActionPlayMode::NonWaiting, ActionPlayMode::Optional}));
    battlefieldtest::CompletionCounter done(*system->Sequence());
    system->Play();
    // Both conditions are needed: the hit is NonWaiting, so the sequence completing does not by
    // itself show that the hit has completed.
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 0 && m_order.size() == 5; }, 60));
    EXPECT_EQ(m_order, (std::vector<std::string>{"Start", "Attack", "Damage", "Hit", "End"}));
    EXPECT_EQ(done.Count(), 1);

    const auto* damage = controller->DamageAction().As<battlefieldtest::DamageStubKBehavior>();
    EXPECT_EQ(damage->Weapon(), weaponView) << "the damage action works with the attacking weapon";
    EXPECT_EQ(damage->Attacker(), attacker);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. Tests of this suite defined further down are covered too, as the suite is expanded
// only after all are registered.
INSTANTIATE_TEST_SUITE_P(Timings, CombatTest, ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST_P(CombatTest, ActionsThatAreNoneArePassedOverAndTheRestStillPlays) {
    SetActionTiming(GetParam());
    // No hit actions, and an attacker whose view has no weapon: no start, attack or end.
    const ActorPtr attacker = Unit("P0.0", "Plate");
    const ActorPtr target = Unit("P1.0", "Gun");
    ASSERT_NE(attacker, nullptr);
    auto system = KObject::Make<CombatActionSequenceSystem>(Loader());
    // The weapon is the target's, so the attacker's view has no match for it. Enqueuing still
    // returns true, although four of the five entries drop out.
    EXPECT_TRUE(system->EnqueueAttackSequence(attacker, target->Weapons().front(), target));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "ActionRandomizer: Cannot find Action for Action.WeaponAttack"));
    EXPECT_EQ(Modes(*system), std::vector<ActionPlayMode>{ActionPlayMode::Wait})
        << "the damage action alone";
    battlefieldtest::CompletionCounter done(*system->Sequence());
    system->Play();
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 0; }, 60));
    EXPECT_EQ(battlefieldtest::StubOf(Loader()->RetrieveActorBehavior(attacker)->Object(),
                                      Key("Action.Damage"))
                  ->Count("Play"),
              1);
}

TEST(WeaponActionParameter, SetWeaponWrapsOnceGivesNoneForNoneAndANonReceiverIsLoggedAndPlays) {
    EXPECT_EQ(CombatActionSequenceSystem::SetWeapon(nullptr, nullptr), nullptr);
    auto plain = KObject::Make<battlefieldtest::StubAction>(Key("Plain"), StubTiming::Instant());
    const auto wrapped = CombatActionSequenceSystem::SetWeapon(plain, nullptr);
    ASSERT_NE(wrapped, nullptr);
    // An action that is wrapped already is handed back as the same object and takes the second
    // weapon as a further parameter, hence two parameters on one wrapper.
    EXPECT_EQ(CombatActionSequenceSystem::SetWeapon(wrapped, nullptr), wrapped);
    EXPECT_EQ(wrapped->Parameters().size(), 2u);
    wrapped->Play();
    EXPECT_EQ(plain->Count("Play"), 1);
    // One message for each of the two parameters, while the action itself played once.
    EXPECT_EQ(
        testsupport::EngineLogCount("WeaponActionParameter cannot cast action Plain for weapon "),
        2u);
}
