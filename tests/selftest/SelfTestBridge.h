#pragma once
// The bridge between the self-test facility and GoogleTest: it loads a test scene in the
// test's fresh headless engine, steps frames until every runner in it has ended its run
// (or a frame cap is reached), and turns every way the run failed into one text: a run
// that did not end, every test function whose result did not succeed (its description
// and messages), every hook failure the executor recorded, and every exception that
// escaped an engine callback during the run.

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "selftest/TestRunner.h"
#include "selftest/scenes/CoreSuiteScenes.h"

namespace kel::testing {

// A suite scene prints its name in test parameters.
inline void PrintTo(const SuiteScene& a_scene, std::ostream* a_out) {
    *a_out << a_scene.Name;
}

}  // namespace kel::testing

namespace selftestbridge {

// Frames a scene may take before its run counts as hanging (about a minute at 60 frames a
// second; the suites of the library need a few dozen).
constexpr int kDefaultFrameCap = 4000;

struct SelfTestRun {
    // The runners of the scene (valid while the scene stays loaded).
    std::vector<kel::testing::TestRunner*> runners;
    bool ended = false;
    int frames = 0;
    // Every reason the run failed, one text each; empty for a run that passed.
    std::vector<std::string> failures;
};

// Loads the registered scene as a single scene and runs it (see above).
SelfTestRun RunSelfTestScene(platform::Engine& a_engine, const std::string& a_sceneName,
                             int a_frameCap = kDefaultFrameCap);

// Runs the scene and reports each failure as a GoogleTest failure.
void ExpectSelfTestScenePasses(platform::Engine& a_engine, const std::string& a_sceneName,
                               int a_frameCap = kDefaultFrameCap);

// Runs the scene of one suite component and reports each failure as a GoogleTest failure;
// the scene must hold one runner, and the component must have run a function.
void ExpectSuiteComponentPasses(platform::Engine& a_engine, const std::string& a_sceneName,
                                int a_frameCap = kDefaultFrameCap);

}  // namespace selftestbridge
