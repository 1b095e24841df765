// The game's own suites of the self-test facility (the control suite, the requirement figures,
// the unit mounting, the configurator manual test), one CTest entry per suite component: each runs its test scene in a fresh
// headless engine under the bridge. The equipment configuration suite registers nothing: its
// run ends with no function run and no failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "SelfTestBridge.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/EquipmentConfiguratorKBehavior.h"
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

}  // namespace
