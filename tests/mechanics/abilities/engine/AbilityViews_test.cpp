// The ability's views bound to the equipment: where a module finds an action (its own, then the
// ability's, then the equipment's), each action initialised once, the weapon handed to the weapon
// actions or refused for equipment that is no weapon, and one ability played on a unit from the
// unit's controller to the damage.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/engine/AbilityFactoryFixture.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/actions/ControllerOf.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::DamageStubKBehavior;
using battlefieldtest::StubActionKBehavior;
using kel::game::actionsystem::ActionSequenceSystem;
using kel::game::capability::Ability;
using kel::game::unit::ActorPtr;
using kel::structure::Key;
using mechanicstest::IntStat;
using mechanicstest::KeyStat;
using mechanicstest::MainStat;
using Texts = std::vector<std::string>;

// Both keys come from the production classes, so the ability entry can't drift from the real type
// keys. In Kit's entry, kProjectile selects the module and kUnit the target behaviour.
const Key kUnit = kel::game::capability::behavior::OneActorTargetAbilityBehavior::k_type();
const Key kProjectile = kel::game::capability::modules::FireProjectileAbilityModule::k_type();

class AbilityViewsTest : public mechanicstest::AbilityFactoryTest {
protected:
    // The ability "Kit": one main projectile module "Missile" (damage 1) with the module view.
    std::shared_ptr<Ability> Kit() {
        // The entry carries no sprite, and the last test relies on that when it expects the
        // generated name "Unit Fire". Damage 1 is what takes the enemy there from armour 2 to 1.
        return Create(
            Entry("Kit", {{"Missile",
                           kProjectile,
                           kUnit,
                           {MainStat(), IntStat("Damage", 1), KeyStat("Prefab", "MissileView")},
                           {}}}));
    }
    // Takes the first weapon the unit's controller lists. A missing controller and an empty weapon
    // list both give null and not a test failure, so checking the result is left to the caller.
    static kel::game::crafting::engine::WeaponKBehavior* GunOf(const ActorPtr& a_unit) {
        auto* controller = kel::game::actionsystem::ControllerOf(a_unit.get());
        return controller != nullptr && !controller->Weapons().empty()
                   ? controller->Weapons().front()
                   : nullptr;
    }
    // A null result has two meanings: no action under the key, or one that is not a T. ASSERT_NE
    // on it therefore checks lookup and type together. Ask for DamageStubKBehavior where the test
    // needs Weapon().
    template <class T = StubActionKBehavior>
    static T* Found(const kel::game::actionsystem::IActionAccess& a_access, const Key& a_id) {
        return dynamic_cast<T*>(ActionSequenceSystem::FindAction(&a_access, a_id).Get());
    }
};

// Each test runs once per timing. Only the last one branches on Delayed(), for the armour read
// straight after Execute; the other expectations must hold for both timings unchanged.
INSTANTIATE_TEST_SUITE_P(Timings, AbilityViewsTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)));

// The key list shows how the three sources merge: the module's start action, then the ability's
// attack, then the gun's attack and end action. The gun's start action adds no key of its own,
// because it joins the list under the module's start key, behind the module's action.
TEST_P(AbilityViewsTest, AModuleFindsItsOwnActionsThenTheAbilitysThenTheEquipmentsEachInitOnce) {
    const ActorPtr owner = Gunner("P0.0", m_side0, 1, 0, 0);
    const auto ability = Kit();
    ASSERT_NE(ability, nullptr);
    auto* view = ViewOf(*ability);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Modules().size(), 1U);
    auto* module = view->Modules().front();
    auto* gun = GunOf(owner);
    ASSERT_NE(gun, nullptr);

    // Before the equipment: the module sees its own actions only.
    EXPECT_EQ(module->Actions().Keys(), std::vector<Key>{mechanicstest::StartKey()});
    // Binding twice gives the counts below their meaning. If the second binding were added to the
    // first, the start key would hold 3 actions in the module (own, gun, gun) instead of 2, and 2
    // in the ability instead of 1.
    view->SetEquipmentKBehavior(gun);
    view->SetEquipmentKBehavior(gun);  // a second binding replaces the first one's lists

    auto* ownStart = Found(*module, mechanicstest::StartKey());
    auto* abilityAttack = Found<DamageStubKBehavior>(*module, mechanicstest::AbilityAttackKey());
    auto* gunStart = Found(*gun, mechanicstest::StartKey());
    auto* gunAttack = Found(*gun, mechanicstest::AttackKey());
    ASSERT_NE(ownStart, nullptr);
    ASSERT_NE(abilityAttack, nullptr);
    ASSERT_NE(gunAttack, nullptr);
    EXPECT_NE(ownStart, gunStart) << "the module's own action comes first";
    // Different pointers alone would not say where an action came from. The parent does: the start
    // action hangs under the module's object, the ability attack under the view's.
    EXPECT_EQ(ownStart->Object().Parent(), &module->Object());
    EXPECT_EQ(abilityAttack->Object().Parent(), &view->Object());
    EXPECT_EQ(Found(*module, mechanicstest::AttackKey()), gunAttack);
    EXPECT_EQ(module->Actions().Keys(),
              (std::vector<Key>{mechanicstest::StartKey(), mechanicstest::AbilityAttackKey(),
                                mechanicstest::AttackKey(), Key("Action.EndWeaponAttack")}));
    ASSERT_EQ(module->Actions().Find(mechanicstest::StartKey())->size(), 2U);
    EXPECT_EQ(view->Actions().Find(mechanicstest::StartKey())->size(), 1U)
        << "the ability sees its own and the equipment's, not the module's";
    // The cast gives the braced list a single element type, without which the loop can't deduce
    // it. A count of 1 after two bindings shows that rebinding does not initialise an action
    // again, whether module, ability or gun owns it.
    for (const StubActionKBehavior* action :
         {ownStart, static_cast<StubActionKBehavior*>(abilityAttack), gunStart, gunAttack}) {
        EXPECT_EQ(action->Count("Init"), 1) << action->Id().FullPath();
    }
    EXPECT_EQ(abilityAttack->Weapon(), gun) << "the weapon action got the equipment's weapon";
}

TEST_P(AbilityViewsTest, EquipmentThatIsNoWeaponLeavesTheWeaponActionWithoutWeaponAndLogs) {
    const ActorPtr owner = Gunner("P0.0", m_side0, 1, 0, 0);
    const auto ability = Kit();
    ASSERT_NE(ability, nullptr);
    auto* view = ViewOf(*ability);
    ASSERT_NE(view, nullptr);
    auto* actorView = Loader()->RetrieveActorBehavior(owner);
    ASSERT_NE(actorView, nullptr);
    auto* body = actorView->MainCraftingBehavior();
    ASSERT_NE(body, nullptr);
    // Emptied just before the binding, so the one counted message comes from SetEquipmentKBehavior
    // and not from building the unit or the ability.
    testsupport::ClearEngineLog();
    view->SetEquipmentKBehavior(body);
    EXPECT_EQ(testsupport::EngineLogCount(
                  "Weapon of Ability Kit WeaponAction cant be set, as Equipment P0.0 is no weapon"),
              1U);
    auto* attack = Found<DamageStubKBehavior>(*view, mechanicstest::AbilityAttackKey());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Weapon(), nullptr);
    // A null weapon could also result from SetWeapon being called with null. The zero count rules
    // that out.
    EXPECT_EQ(attack->Count("SetWeapon"), 0);
}

TEST_P(AbilityViewsTest, AnAbilityOfTheFactoryPlaysOnAUnitFromItsControllerToTheDamage) {
    const ActorPtr owner = Gunner("P0.0", m_side0, 1, 0, 0);
    const ActorPtr enemy = LiveUnit("P1.0", m_side1, 1, 1, 0);
    // The gun is mounted as the equipment configuration the ability belongs to.
    ASSERT_FALSE(owner->Equipments().empty());
    // This has to happen before the controller receives the view. The test never calls
    // SetEquipmentKBehavior itself, so the later check on EquipmentKBehavior covers the binding
    // made through the controller.
    owner->Equipments().front()->SetConfiguration(
        std::make_shared<kel::game::crafting::EquipmentConfiguration>(Key("Kit"), Key("Gun"),
                                                                      "Kit"));
    const auto ability = Kit();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->Name(), "Unit Fire") << "a main module without sprite: the generated name";
    ASSERT_TRUE(owner->AddAbility(ability));
    auto* controller = kel::game::actionsystem::ControllerOf(owner.get());
    ASSERT_NE(controller, nullptr);
    controller->AddAbility(ViewOf(*ability));
    EXPECT_EQ(ViewOf(*ability)->EquipmentKBehavior(), GunOf(owner));

    ASSERT_TRUE(Aim(*ability, enemy));
    // The counter is attached before Execute because without delay the sequence already plays
    // inside that call, and its completion would be missed.
    const auto counter = Follow(*ability);
    EXPECT_TRUE(ability->Execute());
    EXPECT_EQ(Entries(*ability),
              (Texts{"Action.StartWeaponAttack@P1.0", "Ability.Action.WeaponAttack@P1.0",
                     "Missile@P1.0", "P1.0"}));
    // The enemy starts with armour 2. With delay the damage of 1 is still pending here, so 2 is
    // read; without delay it has landed, giving 2 - 1 = 1. After completion both timings agree on
    // 1.
    EXPECT_EQ(enemy->Armor(), Delayed() ? 2 : 1);
    ASSERT_TRUE(Completes(*counter));
    EXPECT_EQ(enemy->Armor(), 1);
    auto* module = ViewOf(*ability)->Modules().front();
    EXPECT_EQ(Found(*module, mechanicstest::StartKey())->Count("Play"), 1);
    EXPECT_EQ(Found(*GunOf(owner), mechanicstest::StartKey())->Count("Play"), 0)
        << "the module's own start action stood first";
}

}  // namespace
