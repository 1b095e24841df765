#pragma once
// The test scenes of the UI widget suites (display and input widgets), one per suite
// component, laid out as the object-model suites' scenes: a root "TestRunner" with the
// runner, the group's suite object with a TestSuite, and the component's object.

#include <vector>

#include "selftest/scenes/CoreSuiteScenes.h"

namespace kel::testing {

// Every UI widget suite component that checks something, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& UISuiteScenes();

// The scenes of the two input suites that check nothing: the frame suite (no function) and
// the window suite (every hook raises).
[[nodiscard]] SuiteScene FrameSuiteScene();
[[nodiscard]] SuiteScene WindowSuiteScene();

}  // namespace kel::testing
