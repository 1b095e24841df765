// The core-library suites of the self-test facility, one CTest entry per suite component:
// each runs its test scene in a fresh headless engine under the bridge.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SelfTestBridge.h"
#include "selftest/scenes/CoreSuiteScenes.h"
#include "support/EngineTest.h"

namespace kel::testing {

void PrintTo(const SuiteScene& a_scene, std::ostream* a_out) {
    *a_out << a_scene.Name;
}

}  // namespace kel::testing

namespace {

class CoreSuite : public testsupport::EngineTest,
                  public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(CoreSuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    const selftestbridge::SelfTestRun run =
        selftestbridge::RunSelfTestScene(Engine(), GetParam().Name);
    for (const std::string& failure : run.failures) {
        ADD_FAILURE() << GetParam().Name << ": " << failure;
    }
    ASSERT_EQ(run.runners.size(), 1U);
    EXPECT_GT(run.runners.front()->Summary().FunctionsRun, 0U) << "the component ran no function";
}

INSTANTIATE_TEST_SUITE_P(CoreLibrary, CoreSuite,
                         ::testing::ValuesIn(kel::testing::CoreSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace
