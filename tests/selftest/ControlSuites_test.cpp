// The UI system and control suites of the self-test facility (the widgets driven by the
// emulators, the list control, the property access view control and the controls scene), one
// CTest entry per suite component, each run in a fresh headless engine under the bridge.

#include <gtest/gtest.h>

#include "SelfTestBridge.h"
#include "selftest/scenes/ControlSuiteScenes.h"
#include "support/EngineTest.h"

namespace {

class ControlSuite : public testsupport::EngineTest,
                     public ::testing::WithParamInterface<kel::testing::SuiteScene> {};

TEST_P(ControlSuite, PassesUnderTheRunner) {
    AddScene(GetParam().Name, GetParam().Build);
    selftestbridge::ExpectSuiteComponentPasses(Engine(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(UIControls, ControlSuite,
                         ::testing::ValuesIn(kel::testing::ControlSuiteScenes()),
                         [](const auto& a_info) { return a_info.param.Name; });

}  // namespace
