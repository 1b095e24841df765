#pragma once
// The test scenes of the game content's suites (the ability database, unit configurations and
// node transitions), one per suite component, laid out as the object-model suites' scenes: a
// root "TestRunner" with the runner, the group's suite object with a TestSuite, and the
// component's object with the scene data the component needs below it.

#include <vector>

#include "selftest/scenes/CoreSuiteScenes.h"

namespace kel::testing {

// Every content suite component, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& ContentSuiteScenes();

}  // namespace kel::testing
