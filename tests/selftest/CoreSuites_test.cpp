// The core-library suites of the self-test facility, one CTest entry per suite component:
// each runs its test scene in a fresh headless engine under the bridge.

#include <gtest/gtest.h>

#include "SelfTestBridge.h"
#include "selftest/scenes/CoreSuiteScenes.h"
#include "support/EngineTest.h"

namespace {

class CoreSuite : public testsupport::EngineTest,
                  public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(CoreSuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(CoreLibrary, CoreSuite,
                         ::testing::ValuesIn(kel::testing::CoreSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace
