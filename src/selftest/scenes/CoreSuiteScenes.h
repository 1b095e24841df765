#pragma once
// The test scenes of the core-library suites (object model, stats, bindings,
// components), one per suite component, as scene builders: a root "TestRunner" with the runner;
// below it the suite object, named after the group of suites, with a TestSuite; below that an
// object named after the component, with the component; and for the system suites a
// "MockKObjectBehavior" and a "MockKObjectBehavior_Player" object below the component's object,
// with the two scene mocks.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

namespace kel::testing {

struct SuiteScene {
    std::string Name;  // the component's name, also the scene's name
    platform::SceneBuilder Build;
};

// The scene of one suite component, laid out as above: a_fill gives the component's object
// its component (and what else the suite needs there).
[[nodiscard]] SuiteScene ComponentScene(std::string a_group, std::string a_name,
                                        std::function<void(platform::SceneObject&)> a_fill);

// Every core-library suite component that checks something, in the order of its group.
[[nodiscard]] const std::vector<SuiteScene>& CoreSuiteScenes();

}  // namespace kel::testing
