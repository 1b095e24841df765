#pragma once
// The test scenes of the battlefield suites (the equipment model), one per suite component,
// laid out as the object-model suites' scenes: a root "TestRunner" with the runner, the
// group's suite object with a TestSuite, and the component's object.

#include <vector>

#include "selftest/scenes/CoreSuiteScenes.h"

namespace kel::testing {

// Every battlefield suite component that checks something, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& BattlefieldSuiteScenes();

}  // namespace kel::testing
