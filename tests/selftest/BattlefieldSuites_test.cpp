// The battlefield suites of the self-test facility (the equipment model), one CTest entry per
// suite component: each runs its test scene in a fresh headless engine under the bridge.

#include <gtest/gtest.h>

#include "SelfTestBridge.h"
#include "selftest/scenes/BattlefieldSuiteScenes.h"
#include "support/EngineTest.h"

namespace {

class BattlefieldSuite : public testsupport::EngineTest,
                         public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(BattlefieldSuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Battlefield, BattlefieldSuite,
                         ::testing::ValuesIn(kel::testing::BattlefieldSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace
