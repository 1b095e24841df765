// The UI widget suites of the self-test facility (display and input widgets), one CTest
// entry per suite component: each runs its test scene in a fresh headless engine under the
// bridge. The two input suites that check nothing are run for what their run leaves.

#include <gtest/gtest.h>

#include <string>

#include "SelfTestBridge.h"
#include "selftest/scenes/UISuiteScenes.h"
#include "support/EngineTest.h"

namespace {

class UISuite : public testsupport::EngineTest,
                public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(UISuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(UIWidgets, UISuite, ::testing::ValuesIn(kel::testing::UISuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

class UIEmptySuites : public testsupport::EngineTest {};

TEST_F(UIEmptySuites, TheFrameSuiteEndsWithoutAResult) {
    const kel::testing::SuiteScene scene = kel::testing::FrameSuiteScene();
    AddScene(scene.Name, scene.Build);
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), scene.Name);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.failures.empty());
    ASSERT_EQ(run.runners.size(), 1U);
    EXPECT_EQ(run.runners.front()->Summary().FunctionsRun, 0U);
}

TEST_F(UIEmptySuites, TheWindowSuiteFailsInitAndCleanupAndRunsNothing) {
    const kel::testing::SuiteScene scene = kel::testing::WindowSuiteScene();
    AddScene(scene.Name, scene.Build);
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), scene.Name);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.failures.size(), 2U);
    EXPECT_EQ(run.failures[0].rfind("Init of ", 0), 0U) << run.failures[0];
    EXPECT_EQ(run.failures[1].rfind("Cleanup of ", 0), 0U) << run.failures[1];
    for (const std::string& failure : run.failures) {
        EXPECT_NE(failure.find("The method or operation is not implemented."), std::string::npos)
            << failure;
    }
    ASSERT_EQ(run.runners.size(), 1U);
    EXPECT_EQ(run.runners.front()->Summary().FunctionsRun, 0U);
}

}  // namespace
