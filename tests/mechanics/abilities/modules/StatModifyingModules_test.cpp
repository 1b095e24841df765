// The stat-modifying modules: the modifier is laid at once from the module's own stat objects,
// the effect shows until it completes, a unit takes one modifier of a module at a time, and the
// module's filter refuses its units until their modifier is used up by rounds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/SignalActionParameter.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/ModuleFixture.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::modules::AbstractStatModifyingAbilityModule;
using kel::game::capability::modules::StatModifyingAbilityModule;
using kel::game::capability::modules::StatModifyingToNodeAbilityModule;
using kel::game::target::ITarget;
using kel::game::unit::ActorPtr;
using kel::structure::Key;
using mechanicstest::ModuleOf;
using Texts = std::vector<std::string>;
using Units = std::vector<ActorPtr>;

// Checks modules that lay a temporary modifier on units. The modifier changes the armour during
// Execute in both timings; the queue holds only the effect that shows it. Two records then have to
// stay in step: the modifiers on the unit, and the module's list of units it has modified, which
// its filter consults. DepleteModifier stands for a passing round, and when a modifier runs out,
// its "Completed" signal takes the unit off the module's list, so that it can be chosen again.
class StatModifierTest : public mechanicstest::ModuleTest {
protected:
    std::shared_ptr<StatModifyingAbilityModule> Module(const char* a_id) {
        // Adds 3 armour for 2 rounds. Each call makes a new module, but the same id yields
        // modifiers that count as the same on a unit.
        return ModuleOf<StatModifyingAbilityModule>(a_id, {{"Round", 2}, {"Armor.Modify", 3}});
    }
    // Asks the whole filter chain of the ability, not just the module's filter.
    static bool Allowed(const Ability& a_ability, const ActorPtr& a_unit) {
        return a_ability.TargetFilter()->Allow(a_unit.get());
    }
};

INSTANTIATE_TEST_SUITE_P(Timings, StatModifierTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST_P(StatModifierTest, LaysTheModulesOwnStatsAtOnceAndShowsTheEffectUntilTheModifierEnds) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P0.1", m_side0, 1, 1, 0);
    const auto module = Module("Harden");
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Forge", {module}, owner);
    ASSERT_TRUE(Aim(*ability, target));

    EXPECT_TRUE(ability->Execute());
    // 2 + 3 = 5, also with delayed actions: nothing has to be played first.
    EXPECT_EQ(target->Armor(), 5) << "the modifier works while the module executes";
    ASSERT_EQ(target->Modifier().size(), 1u);
    const auto& modifier = target->Modifier().front();
    EXPECT_EQ(modifier->Id(), Key("Harden"));
    EXPECT_EQ(modifier->RoundsActive(), 2);
    EXPECT_EQ(modifier->Stats(), module->Stats()) << "the same stat objects, in the module's order";
    // The module remembers whom it modified; the filter relies on this list.
    EXPECT_EQ(module->CastedModifier(), Units{target});

    // The effect: aimed at the unit, non-waiting, waiting itself for the modifier's "Completed".
    EXPECT_EQ(Entries(*ability), Texts{"Ability.Action.ApplyEffect@P0.1~"});
    // The queued action wraps the effect stub together with its parameters; the signal parameter
    // is the last of them.
    const auto* effect = ability->Behavior()
                             ->ActionSequence()
                             ->Entries()
                             .front()
                             .Action.As<kel::game::actionsystem::ActionParametrizer>();
    const auto* signal = dynamic_cast<const kel::game::actionsystem::SignalActionParameter*>(
        effect->Parameters().back().get());
    ASSERT_NE(signal, nullptr);
    // The effect listens to this one modifier, so another modifier ending on the same unit does
    // not end it.
    EXPECT_EQ(signal->Publisher().Get(), modifier.get());
    EXPECT_EQ(signal->SignalKey(), kel::game::actionsystem::Keys::ActionStates().Completed);
    // The sequence completes although no round has passed: the entry is non-waiting, so an effect
    // lasting for rounds does not hold up the ability.
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(Stub(mechanicstest::EffectKey()).Count("Play"), 1);
}

TEST_P(StatModifierTest, AUnitCarryingTheModulesModifierTakesNoSecondOneAndTheModuleStillSucceeds) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr other = LiveUnit("P0.1", m_side0, 1, 0, 1);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 1, 0);
    const auto module = Module("Harden");
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Forge", {module}, owner);
    ASSERT_TRUE(Aim(*ability, target));
    ASSERT_TRUE(ability->Execute());

    // The repeated execution empties the sequence and then adds nothing, yet it counts as a
    // success.
    EXPECT_TRUE(ability->Execute());
    EXPECT_TRUE(Entries(*ability).empty());
    // Another unit's ability with a module of the same id: the unit carries that modifier.
    const auto same = Module("Harden");
    const auto sameAbility = MakeAbility<OneActorTargetAbilityBehavior>("Forge", {same}, other);
    ASSERT_TRUE(Aim(*sameAbility, target));
    // The new module's own list is empty, so the refusal must come from the modifier's id on the
    // unit itself.
    EXPECT_TRUE(sameAbility->Execute());
    EXPECT_EQ(target->Modifier().size(), 1u);
    // Still 2 + 3 = 5; a second modifier would have made it 8.
    EXPECT_EQ(target->Armor(), 5);
    // A module lists only units it modified itself, not those it found already modified.
    EXPECT_TRUE(same->CastedModifier().empty());
}

TEST_P(StatModifierTest, TheFilterRefusesTheUnitUntilTwoRoundsUsedTheModifierUp) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = LiveUnit("P1.0", m_side1, 1, 1, 0);
    const ActorPtr refused = LiveUnit("P1.1", m_side1, 1, 1, 1);
    const auto module = Module("Harden");
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>(
        "Forge", {module}, owner, std::make_shared<mechanicstest::AllUnitsBut>("P1.1"));
    // The type of the outermost filter shows that the module wrapped the filter passed in rather
    // than replacing it or standing behind it.
    ASSERT_NE(dynamic_cast<const AbstractStatModifyingAbilityModule::ModifierFilter*>(
                  ability->TargetFilter().get()),
              nullptr)
        << "the module's filter heads the chain";
    EXPECT_TRUE(Allowed(*ability, target));
    EXPECT_FALSE(Allowed(*ability, refused)) << "the decorated filter is asked first";
    EXPECT_FALSE(ability->TargetFilter()->Allow(nullptr));
    EXPECT_FALSE(ability->TargetFilter()->Allow(static_cast<ITarget*>(Map().NodeAt(1, 1))));

    ASSERT_TRUE(Aim(*ability, target));
    ASSERT_TRUE(ability->Execute());
    // Executing alone changes the filter's answer; the sequence need not have played out.
    EXPECT_FALSE(Allowed(*ability, target));
    // A second ability with a module of another id may still modify the unit.
    const auto weaken =
        ModuleOf<StatModifyingAbilityModule>("Weaken", {{"Round", 1}, {"Armor.Modify", -1}});
    const auto other = MakeAbility<OneActorTargetAbilityBehavior>("Curse", {weaken}, owner);
    // The refusal belongs to one module's id: "Harden" on the unit does not block "Weaken".
    EXPECT_TRUE(Allowed(*other, target));
    ASSERT_TRUE(Aim(*other, target));
    ASSERT_TRUE(other->Execute());
    // Modifiers of different modules add up: 2 + 3 - 1 = 4.
    EXPECT_EQ(target->Armor(), 4);

    target->DepleteModifier();  // a new round: "Weaken" is used up, "Harden" has one left
    // "Harden" was laid for 2 rounds and has used one, so its unit stays refused.
    EXPECT_FALSE(Allowed(*ability, target));
    // "Weaken" lasted 1 round, so its module may choose the unit again while the other still may
    // not.
    EXPECT_TRUE(Allowed(*other, target));
    target->DepleteModifier();
    EXPECT_TRUE(module->CastedModifier().empty()) << "the unit left the list on \"Completed\"";
    EXPECT_TRUE(Allowed(*ability, target));
    // Both modifiers are gone and the armour is back at its own 2, with nothing left behind.
    EXPECT_EQ(target->Armor(), 2);
    // The ability still has its target from before, so it needs no new aiming.
    EXPECT_TRUE(ability->Execute()) << "and can be modified again";
    EXPECT_EQ(target->Armor(), 5);
}

TEST_P(StatModifierTest, AtANodeModifiesEveryUnitInSlotOrderAndAnEmptyNodeSucceeds) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr first = LiveUnit("P1.0", m_side1, 1, 2, 0);
    const ActorPtr third = LiveUnit("P1.2", m_side1, 1, 2, 2);
    const auto module =
        ModuleOf<StatModifyingToNodeAbilityModule>("Quake", {{"Round", 1}, {"Armor.Modify", -1}});
    const auto ability = MakeAbility<NodeTargetAbilityBehavior>("Drum", {module}, owner);
    // The tests set the node on the behavior itself here, which takes a cast since the ability
    // hands out only the general type.
    auto& behavior = dynamic_cast<NodeTargetAbilityBehavior&>(*ability->Behavior());
    EXPECT_FALSE(ability->Execute()) << "no node";

    ASSERT_TRUE(behavior.SetTarget(Map().NodeAt(1, 2)));
    EXPECT_TRUE(ability->Execute());
    // The modifier lowers each unit by 1, 2 - 1 = 1, before anything has to be played.
    EXPECT_EQ(first->Armor(), 1);
    EXPECT_EQ(third->Armor(), 1);
    // The list keeps slot order, with the free slot 1 between the two units passed over.
    EXPECT_EQ(module->CastedModifier(), (Units{first, third}));
    EXPECT_EQ(Entries(*ability),
              (Texts{"Ability.Action.ApplyEffect@P1.0~", "Ability.Action.ApplyEffect@P1.2~"}));
    ASSERT_TRUE(PlayedOut(*ability));

    // Nobody stands at this node. The module has nothing to lay or queue and still succeeds, and
    // the entries of the first execution are gone from the sequence.
    ASSERT_TRUE(behavior.SetTarget(Map().NodeAt(0, 4)));
    EXPECT_TRUE(ability->Execute());
    EXPECT_TRUE(Entries(*ability).empty());
}

}  // namespace
