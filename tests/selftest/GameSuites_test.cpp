// The game's own suites of the self-test facility (the control suite, the requirement figures,
// the unit mounting), one CTest entry per suite component: each runs its test scene in a fresh
// headless engine under the bridge. The equipment configuration suite registers nothing: its
// run ends with no function run and no failure.

#include <gtest/gtest.h>

#include <string>

#include "SelfTestBridge.h"
#include "selftest/scenes/GameSuiteScenes.h"
#include "selftest/TestRunner.h"
#include "support/EngineTest.h"

namespace {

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

}  // namespace
