// The game's own suites of the self-test facility (the control suite, the requirement figures,
// the unit mounting, the configurator manual test and the actor action scene), one CTest entry
// per suite component: each runs its test scene in a fresh
// headless engine under the bridge. The equipment configuration suite registers nothing: its
// run ends with no function run and no failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "SelfTestBridge.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/crafting/engine/EquipmentConfiguratorKBehavior.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "selftest/suites/GameSuites.h"
#include "core/structure/Key.h"
#include "selftest/scenes/GameSuiteScenes.h"
#include "selftest/TestRunner.h"
#include "support/EngineTest.h"

namespace {

using kel::structure::Key;

class GameSuite : public testsupport::EngineTest,
                  public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(GameSuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Game, GameSuite, ::testing::ValuesIn(vandrel::testing::GameSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

class GameSuiteWithoutFunctions : public testsupport::EngineTest {};

TEST_F(GameSuiteWithoutFunctions, TheEquipmentConfigurationSuiteRunsItsHooksAndNoFunction) {
    const kel::testing::SuiteScene scene = vandrel::testing::EquipmentConfigurationSuiteScene();
    AddScene(scene.Name, scene.Build);
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), scene.Name);
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(run.failures.empty());
    ASSERT_EQ(run.runners.size(), 1U);
    EXPECT_EQ(run.runners.front()->Summary().FunctionsRun, 0U);
}

// The configurator manual test, scripted: what a person would look at once it ran is checked
// instead: the configurator shows the machine gun with the bullet part in its ammunition slot.
class ConfiguratorManualTest : public testsupport::EngineTest {};

TEST_F(ConfiguratorManualTest, ShowsTheWeaponWithItsAmmunitionMounted) {
    const auto& scenes = vandrel::testing::GameSuiteScenes();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [](const auto& a_scene) {
        return a_scene.Name == "TestArmatusEquipmentConfigurationManualTest";
    });
    ASSERT_NE(scene, scenes.end());
    AddScene(scene->Name, scene->Build);
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), scene->Name);
    EXPECT_TRUE(run.failures.empty());

    auto* view =
        Engine().FindObjectOfType<kel::game::crafting::engine::EquipmentConfiguratorKBehavior>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Configurator(), nullptr);
    const auto weapon = view->Configurator()->CurrentEquipment();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Id().FullPath(), "Weapon.MG");
    EXPECT_NE(std::dynamic_pointer_cast<kel::game::crafting::Weapon>(weapon), nullptr);
    const auto bullet =
        weapon->Slot(kel::game::crafting::MakeSlotId(Key("Part.Weapon.Ammunition")));
    ASSERT_NE(bullet, nullptr);
    // The part factory names a part after its slot and its links' category ("Category" here).
    EXPECT_EQ(bullet->Id().FullPath(), "Part.Weapon.Ammunition.Category");
    ASSERT_TRUE(bullet->HasProperty(Key("Damage.Light")));
    EXPECT_EQ(bullet->Property<std::int32_t>(Key("Damage.Light"))->Value(), 2)
        << "the bullet's stats";
}

// The actor action scene, scripted: its four buttons are pressed in turn, and each plays the
// one action of its id below the holder; the actor view shows the new Gladius from the start.
class CountingAction : public kel::game::actionsystem::engine::ActionKBehavior {
public:
    void Play() override {
        ++plays;
        complete();
    }
    int plays = 0;
};

class ActorActionScript : public testsupport::EngineTest {};

TEST_F(ActorActionScript, EachButtonPlaysTheActionOfItsId) {
    platform::SceneObject* unit = Engine().CreateObject("Gladius");
    (void)kel::game::unit::engine::BuildModelUnitView(*unit, {}, {});
    platform::SceneObject* holder = Engine().CreateObject("Actions");
    const auto& actions = kel::game::actionsystem::Keys::Actions();
    const auto& abilities = kel::game::actionsystem::Keys::AbilityActions();
    using Manual = vandrel::testing::ActorActionManualTest;
    struct Press {
        std::function<void(Manual&)> button;
        Key action;
        CountingAction* played = nullptr;
    };
    Press presses[] = {{[](Manual& a_test) { a_test.WeaponAttack(); }, actions.WeaponAttack},
                       {[](Manual& a_test) { a_test.AbilityAttack(); }, abilities.WeaponAttack},
                       {[](Manual& a_test) { a_test.AbilityApply(); }, abilities.ApplyEffect},
                       {[](Manual& a_test) { a_test.Die(); }, actions.Die}};
    for (Press& press : presses) {
        press.played = static_cast<CountingAction*>(kel::game::unit::engine::AddAction(
            *holder, press.action,
            [](platform::SceneObject& a_object) { return a_object.AddBehavior<CountingAction>(); }));
    }
    auto* test = Engine().CreateObject("ActorActionManualTest")->AddBehavior<Manual>();
    auto* view = unit->GetBehavior<kel::game::unit::engine::ActorKBehavior>();
    ASSERT_NE(view, nullptr);
    test->SetMainActor(view);
    test->SetMainWeapon(Engine()
                            .CreateObject("Weapon")
                            ->AddBehavior<kel::game::crafting::engine::WeaponKBehavior>());
    test->SetTarget(Engine().CreateObject("Node")->AddBehavior<kel::game::map::Node>());
    test->SetActionHolder(holder);
    StepFrames(2);

    const auto actor = std::dynamic_pointer_cast<kel::game::unit::Actor>(view->KComponent());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->Id().FullPath(), "Gladius1");
    EXPECT_EQ(actor->UnitType().FullPath(), "Council.Gladius");
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        presses[i].button(*test);
        for (std::size_t j = 0; j < std::size(presses); ++j) {
            EXPECT_EQ(presses[j].played->plays, j <= i ? 1 : 0)
                << "after button " << i << ", the action " << presses[j].action.FullPath();
        }
    }
}

}  // namespace
