// The modules that change units while they execute (instant destruction, stat modifiers): their
// effect, and that they apply it only when every module of the ability is ready, so a failing
// ability changes nothing; with every module ready the result is as before.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/CraftingFixture.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/ModuleFixture.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::behavior::SelfTargetAbilityBehavior;
using kel::game::capability::modules::AbilityModulePtr;
using kel::game::capability::modules::ActorInstantDestroyAbilityModule;
using kel::game::capability::modules::FireProjectileAbilityModule;
using kel::game::capability::modules::StatModifyingAbilityModule;
using kel::game::unit::ActorPtr;
using mechanicstest::ModuleOf;
using Texts = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests a suite name of their own to instantiate with
// the timings.
class DirectEffectTest : public mechanicstest::ModuleTest {};

// The last argument names each run after its timing instead of its index. GoogleTest accepts only
// unique names made of letters, digits and underscores, so Name() has to keep to that.
INSTANTIATE_TEST_SUITE_P(Timings, DirectEffectTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });

// Armour 7 goes to 0 within Execute itself. Nothing is queued, as the empty entries show, so the
// expectations need no branch on the timing.
TEST_P(DirectEffectTest, InstantDestructionDealsTheWholeArmourAndPlaysNoAction) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = PlainUnit("P1.0", m_side1, 7, Map().SlotAt(1, 2, 0));
    // Attached before both Execute calls, so the count of 1 also covers the first call, which is
    // refused for want of a target.
    const battlefieldtest::SignalCounter died(*target, kel::game::unit::Keys::States().Died);
    const auto module = ModuleOf<ActorInstantDestroyAbilityModule>("Erase");
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Void", {module}, owner);
    EXPECT_FALSE(ability->Execute()) << "no target";
    ASSERT_TRUE(Aim(*ability, target));

    EXPECT_TRUE(ability->Execute());
    EXPECT_EQ(target->Armor(), 0);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(died.Count(), 1);
    EXPECT_EQ(Map().SlotAt(1, 2, 0)->Actor(), nullptr);
    EXPECT_TRUE(Entries(*ability).empty());
}

// Pairs each effect module with a projectile that can't play, in both orders. The order matters:
// an effect applied while the modules are still being asked would change the target when its
// module stands first, and a run with the projectile first might not show it.
TEST_P(DirectEffectTest, EffectModulesApplyNothingWhileAnotherModuleIsNotReady) {
    struct Case {
        const char* name;
        // A factory and not a module, because each case builds two abilities and each of them gets
        // a fresh module.
        std::function<AbilityModulePtr()> module;
        std::function<bool(const ActorPtr&)> untouched;
    };
    const std::vector<Case> cases = {
        {"instant destruction", [] { return ModuleOf<ActorInstantDestroyAbilityModule>("Erase"); },
         [](const ActorPtr& a_unit) { return a_unit->Armor() == 2 && !a_unit->IsDead(); }},
        {"stat modifier",
         [] {
             // If applied, this would raise the armour from 2 to 5 and leave an entry in
             // Modifier(); the check below looks at both.
             return ModuleOf<StatModifyingAbilityModule>("Harden",
                                                         {{"Round", 1}, {"Armor.Modify", 3}});
         },
         [](const ActorPtr& a_unit) { return a_unit->Armor() == 2 && a_unit->Modifier().empty(); }},
    };
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // Gives each case its own slot on the same node, 0 and then 1, so a target never depends on
    // the previous one having left.
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The projectile's target has no view: the projectile is not ready.
        const ActorPtr target = PlainUnit(c.name, m_side1, 2, Map().SlotAt(1, 2, slot++));
        // Both orders share one target. The second run starts from armour 2 again only because the
        // first changed nothing.
        for (const bool effectFirst : {true, false}) {
            const AbilityModulePtr effect = c.module();
            const AbilityModulePtr projectile =
                ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}});
            const auto ability = effectFirst ? MakeAbility<OneActorTargetAbilityBehavior>(
                                                   "Mix", {effect, projectile}, owner)
                                             : MakeAbility<OneActorTargetAbilityBehavior>(
                                                   "Mix", {projectile, effect}, owner);
            // The target is accepted here, so the false from Execute is due to the projectile and
            // not to a missing target.
            ASSERT_TRUE(Aim(*ability, target));
            EXPECT_FALSE(ability->Execute());
            EXPECT_TRUE(c.untouched(target));
        }
    }
    StepFrames(4);
}

// The counterpart of the refused case: the target is a live unit, so the projectile is ready too.
// The modifier takes the armour from 2 to 5 and the damage of 1 brings it to 4. With delay the 5
// can still be read right after Execute; without delay the projectile has already hit.
TEST_P(DirectEffectTest, WithEveryModuleReadyTheEffectAppliesAndTheRestPlays) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 2, 0);
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>(
        "Mix",
        {ModuleOf<StatModifyingAbilityModule>("Harden", {{"Round", 1}, {"Armor.Modify", 3}}),
         ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}})},
        owner);
    ASSERT_TRUE(Aim(*ability, target));
    EXPECT_TRUE(ability->Execute());
    EXPECT_EQ(target->Armor(), Delayed() ? 5 : 4) << "the modifier at once, the damage when played";
    // The modifier's effect stays queued before the projectile's actions.
    EXPECT_EQ(Entries(*ability),
              (Texts{"Ability.Action.ApplyEffect@P1.0~", "Action.StartWeaponAttack@P1.0",
                     "Ability.Action.WeaponAttack@P1.0", "Missile@P1.0", "P1.0"}));
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 4);
}

TEST_P(DirectEffectTest, AnOwnerTargetingItselfIsModifiedAndReleasedWithoutLeak) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const auto module =
        ModuleOf<StatModifyingAbilityModule>("Harden", {{"Round", 1}, {"Armor.Modify", 3}});
    // The unit holds the ability; the module, its receiver and the sequence only watch the
    // unit, so both go when the test lets them go (LeakSanitizer checks).
    const auto ability = MakeAbility<SelfTargetAbilityBehavior>("Self", {module}, owner, nullptr,
                                                                /*a_held=*/true);
    ASSERT_EQ(owner->Abilities().size(), 1u);
    // No Aim call is needed, since the behaviour takes the owner as target. The armour is 2 + 3 =
    // 5 in both timings, because the modifier is applied during Execute and not when its queued
    // effect plays.
    EXPECT_TRUE(ability->Execute());
    EXPECT_EQ(owner->Armor(), 5);
    // The module lists the unit that holds its ability, which closes the circle this test is
    // after: unit, ability, module and back to the unit.
    EXPECT_EQ(module->CastedModifier(), std::vector<ActorPtr>{owner});
    // The queued effect is played to its end before the local references go out of scope.
    ASSERT_TRUE(PlayedOut(*ability));
}

}  // namespace
