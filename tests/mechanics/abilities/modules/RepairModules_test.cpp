// The repair modules: what they queue and repair (with instant and delayed actions), when they
// fail, their filter, and that a module playing through its play system keeps what an earlier
// module of the same ability queued.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/AbstractRepairAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/ModuleFixture.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::modules::AbstractRepairAbilityModule;
using kel::game::capability::modules::FireProjectileAbilityModule;
using kel::game::capability::modules::RepairActorAbilityModule;
using kel::game::capability::modules::RepairNodeAbilityModule;
using kel::game::target::ITarget;
using kel::game::unit::ActorPtr;
using mechanicstest::ModuleOf;
using Texts = std::vector<std::string>;

// Checks modules that give armour back, at a single unit and at a node, alone and behind a
// projectile. The tests aim an ability, execute it, compare its queue and read the armour after
// the sequence has played; the filter test asks the ability's filter directly and executes
// nothing. Repairs queue an effect followed by the repair for each unit, and like damage they wait
// for their place in the sequence. Most targets are units without a view, which a repair accepts
// and a projectile would refuse.
class RepairTest : public mechanicstest::ModuleTest {};

INSTANTIATE_TEST_SUITE_P(Timings, RepairTest, ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST_P(RepairTest, AUnitGetsTheEffectAndTheRepairNeverAboveUndamaged) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const ActorPtr target = PlainUnit("P0.1", m_side0, 6, Map().SlotAt(1, 1, 0));
    // Armour 6 with 3 damage reads as 3. The repair of 5 would reach 8, but it stops at the
    // undamaged 6.
    target->AddDamage(3);
    const auto module = ModuleOf<RepairActorAbilityModule>("Mend", {{"Armor", 5}});
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>("Kit", {module}, owner);
    // An ability without a target fails, and it can still be aimed and executed afterwards.
    EXPECT_FALSE(ability->Execute()) << "no target";
    ASSERT_TRUE(Aim(*ability, target));

    EXPECT_TRUE(ability->Execute());
    EXPECT_EQ(Entries(*ability), (Texts{"Ability.Action.ApplyEffect@P0.1", "Mend@P0.1"}));
    if (Delayed()) {
        EXPECT_EQ(target->Armor(), 3) << "the repair waits for the sequence";
    }
    ASSERT_TRUE(PlayedOut(*ability));
    EXPECT_EQ(target->Armor(), 6);
    // The surplus of 2 is dropped and not stored as extra armour, so no damage is left either.
    EXPECT_FALSE(target->HasDamage());
}

TEST_P(RepairTest, ANodeRepairsEachUnitDamagedOrNotAndFailsWithoutUnits) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // Neither unit is damaged, which shows that the module does not pick out the damaged ones: it
    // queues for whoever stands at the node.
    const ActorPtr first = PlainUnit("P0.1", m_side0, 4, Map().SlotAt(1, 1, 0));
    const ActorPtr third = PlainUnit("P0.2", m_side0, 4, Map().SlotAt(1, 1, 2));
    const auto module = ModuleOf<RepairNodeAbilityModule>("Mend", {{"Armor", 1}});
    const auto ability = MakeAbility<NodeTargetAbilityBehavior>("Kit", {module}, owner);
    EXPECT_FALSE(ability->Execute()) << "no node";

    ASSERT_TRUE(Aim(*ability, Map().NodeAt(1, 1)));
    EXPECT_TRUE(ability->Execute());
    // Effect and repair are queued unit by unit in slot order, not all effects first; the free
    // slot 1 is passed over.
    EXPECT_EQ(Entries(*ability), (Texts{"Ability.Action.ApplyEffect@P0.1", "Mend@P0.1",
                                        "Ability.Action.ApplyEffect@P0.2", "Mend@P0.2"}));
    ASSERT_TRUE(PlayedOut(*ability));
    // Repairing a whole unit changes nothing: 4 stays 4.
    EXPECT_EQ(first->Armor(), 4);
    EXPECT_EQ(third->Armor(), 4);

    ASSERT_TRUE(Aim(*ability, Map().NodeAt(2, 3)));
    // An empty node is refused, unlike with the projectile and stat-modifying node modules, which
    // succeed there.
    EXPECT_FALSE(module->Ready());
    EXPECT_FALSE(ability->Execute()) << "an empty node";
}

TEST_P(RepairTest, TheFilterOffersOnlyDamagedUnitsTheChainAllows) {
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // These units stand in no slot, as the filter judges the unit alone and not its place.
    const ActorPtr damaged = PlainUnit("P0.1", m_side0, 4);
    const ActorPtr whole = PlainUnit("P0.2", m_side0, 4);
    const ActorPtr refused = PlainUnit("P0.3", m_side0, 4);
    damaged->AddDamage(1);
    // Damaged on purpose, so that only the decorated filter can be the reason for its refusal.
    refused->AddDamage(1);
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>(
        "Kit", {ModuleOf<RepairActorAbilityModule>("Mend", {{"Armor", 1}})}, owner,
        std::make_shared<mechanicstest::AllUnitsBut>("P0.3"));
    // Adding the module has put its own filter in front of the one passed in; both must agree
    // before a unit is offered.
    const auto& filter = ability->TargetFilter();
    ASSERT_NE(dynamic_cast<const AbstractRepairAbilityModule::RepairFilter*>(filter.get()),
              nullptr);
    EXPECT_TRUE(filter->Allow(damaged.get()));
    EXPECT_FALSE(filter->Allow(whole.get()));
    EXPECT_FALSE(filter->Allow(refused.get()));
    EXPECT_FALSE(filter->Allow(nullptr));
    // A node is a target too, but not a unit, so the filter must refuse it without treating it as
    // one.
    EXPECT_FALSE(filter->Allow(static_cast<ITarget*>(Map().NodeAt(1, 1))));
}

TEST_P(RepairTest, AProjectileBeforeARepairPlaysBothInModuleOrder) {
    // The command empties the sequence once per execution; a later module keeps what an earlier
    // one queued, so the projectile's damage is not lost to the repair.
    const ActorPtr owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    // A live unit, because the projectile module would refuse one without a view and the ability
    // would play nothing.
    const ActorPtr target = LiveUnit("P0.1", m_side0, 1, 1, 0);
    const auto ability = MakeAbility<OneActorTargetAbilityBehavior>(
        "Kit",
        {ModuleOf<FireProjectileAbilityModule>("Missile", {{"Damage", 1}}),
         ModuleOf<RepairActorAbilityModule>("Mend", {{"Armor", 1}})},
        owner);
    ASSERT_TRUE(Aim(*ability, target));
    EXPECT_TRUE(ability->Execute());
    // Four entries of the projectile, then two of the repair. If the second module emptied the
    // sequence, only the last two would be left.
    EXPECT_EQ(Entries(*ability),
              (Texts{"Action.StartWeaponAttack@P0.1", "Ability.Action.WeaponAttack@P0.1",
                     "Missile@P0.1", "P0.1", "Ability.Action.ApplyEffect@P0.1", "Mend@P0.1"}));
    ASSERT_TRUE(PlayedOut(*ability));
    // 2 - 1 = 1, then 1 + 1 = 2. In the reverse order the repair would find nothing to mend and
    // the armour would end at 1.
    EXPECT_EQ(target->Armor(), 2) << "hit for 1, then repaired by 1";
    EXPECT_EQ(Stub(mechanicstest::AbilityAttackKey()).Count("Play"), 1);
}

}  // namespace
