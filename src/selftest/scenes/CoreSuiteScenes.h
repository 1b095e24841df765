#pragma once
// The test scenes of the core-library suites (object model, stats, bindings,
// components), one per suite component, as scene builders: a root "TestRunner" with the runner;
// below it the suite object, named after the group of suites, with a TestSuite; below that an
// object named after the component, with the component; and for the system suites a
// "MockKObjectBehavior" and a "MockKObjectBehavior_Player" object below the component's object,
// with the two scene mocks.

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace kel::testing {

struct SuiteScene {
    std::string Name;  // the component's name, also the scene's name
    platform::SceneBuilder Build;
};

// Every core-library suite component that checks something, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& CoreSuiteScenes();

}  // namespace kel::testing
