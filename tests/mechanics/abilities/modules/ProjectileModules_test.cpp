// The projectile and melee modules: what they queue on the ability's sequence, in which order
// and aimed at what, what the damage does once played or settled (with instant and delayed
// actions), and the refusals that keep the ability from playing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/UnitFixture.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/MeleeCombatAbilityModule.h"
#include "mechanics/abilities/modules/ModuleFixture.h"
#include "mechanics/actions/ControllerOf.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::HitStubAction;
using kel::game::capability::Ability;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::modules::FireProjectileAbilityModule;
using kel::game::capability::modules::FireProjectileToNodeAbilityModule;
using kel::game::capability::modules::MeleeCombatAbilityModule;
using kel::game::unit::ActorPtr;
using kel::structure::Key;
using mechanicstest::ModuleOf;
using Texts = std::vector<std::string>;

// Checks modules that attack, from adding them to an ability up to the armour left on the target.
// A typical test puts units on the map, builds an ability around one module, aims it and executes
// it, compares the queued entries, then lets the sequence play out before reading armour and play
// counts. The order matters: with delayed actions the armour changes only once the sequence plays
// or its effects are settled, while instant actions finish inside Execute. Live units here start
// with armour 2, which the expected numbers build on.
class ProjectileTest : public mechanicstest::ModuleTest {
protected:
    // The hit stub of the unit's controller.
    static HitStubAction& HitOf(const ActorPtr& a_unit) {
        // Needs a unit made by LiveUnit, whose controller carries a hit stub; the lookup goes
        // through the unit's side.
        auto* hit =
            kel::game::actionsystem::ControllerOf(a_unit.get())->HitAction().As<HitStubAction>();
        EXPECT_NE(hit, nullptr);
        return *hit;
    }
};

// Each TEST_P below runs once per timing, so an expectation must hold for both or branch on
// Delayed().
INSTANTIATE_TEST_SUITE_P(Timings, ProjectileTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST_P(ProjectileTest, AtAUnitQueuesStartAbilityAttackDamageAndHitThenDamagesTheUnit) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 2, 1);
    const auto module = ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}});
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Launcher", {module}, owner);
    ASSERT_TRUE(Aim(*ability, target));

    EXPECT_TRUE(ability->Execute());
    // The damage entry carries the module's id, and the hit comes after it. The last entry has no
    // "@" because a hit action already belongs to its unit.
    EXPECT_EQ(Entries(*ability),
              (Texts{"Action.StartWeaponAttack@P1.0", "Ability.Action.WeaponAttack@P1.0",
                     "Missile@P1.0", "P1.0"}));
    // Only delayed actions leave a moment between Execute and the damage; with instant ones the
    // armour is already 1 here.
    if (Delayed()) {
        EXPECT_EQ(target->Armor(), 2) << "the damage waits for the sequence";
    }
    ASSERT_TRUE(PlayedOut(*ability));
    // Armour 2 less the module's 1 damage.
    EXPECT_EQ(target->Armor(), 1);
    EXPECT_EQ(HitOf(target).Count("Play"), 1);
    // The two attack actions have separate keys, so this count stays 0 although an attack was
    // played.
    EXPECT_EQ(Stub(mechanicstest::AttackKey()).Count("Play"), 0)
        << "the ordinary weapon attack is the melee module's";
    // The damage is credited to the ability's owner, not to the target or the module.
    EXPECT_EQ(module->DamageAction()->Owner(), owner);
}

TEST_P(ProjectileTest, SettlingLandsTheDamageAheadOfTheAnimationsAndTheSequencePassesOverIt) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 2, 1);
    const auto module = ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}});
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Launcher", {module}, owner);
    ASSERT_TRUE(Aim(*ability, target));
    EXPECT_TRUE(ability->Execute());
    // Instant actions played everything inside Execute: nothing is left to settle.
    EXPECT_EQ(ability->Behavior()->SettleEffects(), Delayed());
    // Both timings agree from here on: the damage landed either by settling or inside Execute.
    EXPECT_EQ(target->Armor(), 1);
    // A second settling finds nothing pending and says so, which keeps the damage from landing
    // twice.
    EXPECT_FALSE(ability->Behavior()->SettleEffects());
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 1) << "played once";
    // Settling brings forward only the damage; the hit animation still plays in its place in the
    // sequence.
    EXPECT_EQ(HitOf(target).Count("Play"), 1);
}

TEST_P(ProjectileTest, ExecutingAgainBeforeTheSequenceEndsKeepsTheFirstDamage) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 2, 1);
    const auto module = ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}});
    // Raises the armour to 2 + 10 = 12, so that two separate hits can be told apart.
    ASSERT_TRUE(target->AddStatSet(battlefieldtest::IntStatSet("Shield", {{"Armor", 10}})));
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Launcher", {module}, owner);
    ASSERT_TRUE(Aim(*ability, target));
    EXPECT_TRUE(ability->Execute());
    EXPECT_TRUE(ability->Execute());
    // A new execution empties the sequence, so damage still waiting there has to land first or it
    // would be lost. Delayed: 12 - 1 = 11, with the second damage still queued. Instant: both have
    // landed, 12 - 2 = 10.
    EXPECT_EQ(target->Armor(), Delayed() ? 11 : 10) << "the first one landed when the second began";
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 10);
}

TEST_P(ProjectileTest, AtAUnitWithoutLiveViewFailsAndTheAbilityPlaysNothing) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // Stands in a slot like the others, so the refusal is due to the absent view and not to its
    // place.
    const ActorPtr withoutView = PlainUnit("P1.0", m_side1, 2, Map().SlotAt(1, 2, 0));
    const ActorPtr viewGone = LiveUnit("P1.1", m_side1, 1, 2, 1);
    // Destroys only the view's object; the unit itself stays alive and on its side, as when a view
    // goes before its unit.
    Engine().DestroyImmediate(&Loader()->RetrieveActorBehavior(viewGone)->Object());

    // Three ways to have no live view: never had one, had it destroyed, and no target at all. Each
    // round uses a new module and ability, so nothing carries over.
    for (const ActorPtr& target : {withoutView, viewGone, ActorPtr()}) {
        const auto module = ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}});
        const auto ability =
            MakeAbility<OneActorTargetAbilityBehavior>("Launcher", {module}, owner);
        (void)Aim(*ability, target);
        // Ready already gives the refusal, so a caller can ask before executing; Execute must
        // agree and leave the sequence empty.
        EXPECT_FALSE(module->Ready());
        EXPECT_FALSE(ability->Execute());
        EXPECT_TRUE(Entries(*ability).empty());
        // Gives a delayed sequence time to end, so a count of 0 shows that none was started rather
        // than that it is still running.
        StepFrames(4);
        EXPECT_EQ(Completions(*ability), 0);
    }
    EXPECT_EQ(withoutView->Armor(), 2);
}

TEST_P(ProjectileTest, AtANodeHitsEveryUnitInSlotOrderWithOneDamageAction) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // Slots 0 and 2 are taken and slot 1 is left free, so the walk over the node has to pass over
    // a gap.
    const ActorPtr first = LiveUnit("P1.0", m_side1, 1, 2, 0);
    const ActorPtr third = LiveUnit("P1.2", m_side1, 1, 2, 2);
    const auto module = ModuleOf<FireProjectileToNodeAbilityModule>("Barrage", {{"Damage", 1}});
    const auto ability = MakeAbility<NodeTargetAbilityBehavior>("Mortar", {module}, owner);
    ASSERT_TRUE(Aim(*ability, Map().NodeAt(1, 2)));

    EXPECT_TRUE(ability->Execute());
    // Start and attack are queued once and aimed at the node; only damage and hit repeat per unit.
    // Both damage entries carry the module's id but their own target, so queuing the second must
    // not redirect the first.
    EXPECT_EQ(Entries(*ability), (Texts{"Action.StartWeaponAttack@Lane1.Node2",
                                        "Ability.Action.WeaponAttack@Lane1.Node2", "Barrage@P1.0",
                                        "P1.0", "Barrage@P1.2", "P1.2"}));
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(first->Armor(), 1);
    EXPECT_EQ(third->Armor(), 1);
    EXPECT_EQ(HitOf(first).Count("Play"), 1);
    EXPECT_EQ(HitOf(third).Count("Play"), 1);
}

TEST_P(ProjectileTest, AtAnEmptyNodeSucceedsWithStartAndAttackOnlyAndWithoutNodeFails) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const auto module = ModuleOf<FireProjectileToNodeAbilityModule>("Barrage", {{"Damage", 1}});
    const auto ability = MakeAbility<NodeTargetAbilityBehavior>("Mortar", {module}, owner);
    // The missing node is a failure, unlike the empty node below.
    EXPECT_FALSE(ability->Execute()) << "no node yet";

    ASSERT_TRUE(Aim(*ability, Map().NodeAt(0, 3)));
    EXPECT_TRUE(ability->Execute());
    // With nobody to hit, the shot is still shown: the two entries aimed at the node remain and
    // the execution counts as a success.
    EXPECT_EQ(Entries(*ability), (Texts{"Action.StartWeaponAttack@Lane0.Node3",
                                        "Ability.Action.WeaponAttack@Lane0.Node3"}));
    ASSERT_TRUE(PlayedOut(*ability));
}

TEST_P(ProjectileTest, AModuleWithoutDamageStatIsLoggedAndDealsNothing) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 1, 0);
    // The "Action" stat gives the module a stat set, so it is specifically "Damage" that is
    // absent.
    const auto module = ModuleOf<FireProjectileAbilityModule>("Dud", {{"Action", 1}});
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Launcher", {module}, owner);
    // The message is there before anything is executed: the stat is looked up while the ability is
    // put together.
    EXPECT_TRUE(testsupport::EngineLogContains("Ability module Dud has no int stat Damage"));
    ASSERT_TRUE(Aim(*ability, target));
    // A missing damage stat does not refuse the execution; the sequence plays and the armour stays
    // at 2.
    EXPECT_TRUE(ability->Execute());
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 2);
}

// A unit whose weapon belongs to the equipment configuration "Blade", with 3 damage at level 1
// and 5 at level 2.
ActorPtr Swordsman(const std::shared_ptr<battlefieldtest::TestFaction>& a_side) {
    // The attacker is a unit without a view, which is enough here: only the target's view is
    // needed.
    auto unit = battlefieldtest::MakeUnit("P0.S", {battlefieldtest::Slot("Arm")}, a_side);
    auto blade = battlefieldtest::MakeGear("BladeWeapon", {battlefieldtest::Slot("Arm")},
                                           {{"Damage.Level1", 3}, {"Damage.Level2", 5}});
    // This link ties weapon and ability together: the melee module finds the weapon whose
    // configuration matches the ability's configuration id.
    blade->SetConfiguration(std::make_shared<kel::game::crafting::EquipmentConfiguration>(
        Key("Blade"), Key("BladeWeapon"), "Blade"));
    EXPECT_TRUE(unit->Mount(blade, battlefieldtest::Slot("Arm")));
    (void)a_side->Enter(unit);
    return unit;
}

TEST_P(ProjectileTest, MeleeStrikesWithTheWeaponOfTheAbilitysConfigurationAtTheOwnersLevel) {
    const ActorPtr owner = Swordsman(m_side0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 1, 0);
    // Armour 2 + 10 = 12 leaves room for both strikes, 3 and then 5.
    ASSERT_TRUE(target->AddStatSet(battlefieldtest::IntStatSet("Shield", {{"Armor", 10}})));
    const auto module = ModuleOf<MeleeCombatAbilityModule>("Slash");
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Blade", {module}, owner);
    // The weapon is already found once the ability has its owner, before any target is set.
    ASSERT_EQ(module->Weapon(), owner->Weapons().front());
    ASSERT_TRUE(Aim(*ability, target));

    EXPECT_TRUE(ability->Execute());
    // Differs from the projectile's entries in the second place: the ordinary weapon attack
    // instead of the ability's own.
    EXPECT_EQ(Entries(*ability), (Texts{"Action.StartWeaponAttack@P1.0", "Action.WeaponAttack@P1.0",
                                        "Slash@P1.0", "P1.0"}));
    ASSERT_TRUE(PlayedOut(*ability));
    // 12 - 3 = 9, the weapon's damage at level 1.
    EXPECT_EQ(target->Armor(), 9);

    kel::game::crafting::Constants::Init(3, 4);
    owner->LevelUp();
    ASSERT_EQ(owner->Level(), 2);
    // Neither the module nor the target is set again: the damage follows the owner's level at
    // execution, and the ability keeps its target.
    EXPECT_TRUE(ability->Execute());
    // The completions are counted over the ability's life, so the second play is awaited as number
    // 2.
    ASSERT_TRUE(PlayedOut(*ability, 2));
    // 9 - 5 = 4.
    EXPECT_EQ(target->Armor(), 4) << "5 damage at level 2";
    EXPECT_EQ(module->DamageAction()->Owner(), owner);
}

TEST_P(ProjectileTest, MeleeWithoutAWeaponOfTheConfigurationQueuesNoDamage) {
    const ActorPtr owner = Swordsman(m_side0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 1, 0);
    const auto module = ModuleOf<MeleeCombatAbilityModule>("Slash");
    // "Axe" matches no weapon of the owner, who carries only one of the "Blade" configuration.
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Axe", {module}, owner);
    EXPECT_EQ(module->Weapon(), nullptr);
    ASSERT_TRUE(Aim(*ability, target));
    EXPECT_TRUE(ability->Execute());
    // Only the damage entry drops out; start, attack and the target's hit are still queued, and
    // the execution succeeds.
    EXPECT_EQ(Entries(*ability),
              (Texts{"Action.StartWeaponAttack@P1.0", "Action.WeaponAttack@P1.0", "P1.0"}));
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 2);
}

}  // namespace
