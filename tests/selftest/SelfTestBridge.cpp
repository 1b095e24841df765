/*
 * Loads a scene, steps the engine until its runners have ended, and gathers what went wrong as
 * plain texts. RunSelfTestScene does this work and makes no GoogleTest assertion itself, so a test
 * can also inspect a run that is expected to fail. The two Expect functions call it and report
 * each text as a failure. Loading and running draw on one frame count, and failures are listed in
 * a fixed order: a run that did not end, then results and hooks per runner, then escaped
 * exceptions.
 */
#include "SelfTestBridge.h"

#include <gtest/gtest.h>

#include "core/basic/Format.h"
#include "support/TestEnvironment.h"

namespace selftestbridge {
namespace {

using kel::Format;

// True for an empty list as well, so the caller rules out a scene without runners before it asks.
bool AllEnded(const std::vector<kel::testing::TestRunner*>& a_runners) {
    for (const kel::testing::TestRunner* runner : a_runners) {
        if (!runner->HasRunEnded()) {
            return false;
        }
    }
    return true;
}

// Appends to the list: first one text per failed result, with its messages on indented lines
// below, then one per hook failure.
void CollectFailures(const kel::testing::ITestExecutor& a_executor,
                     std::vector<std::string>& a_failures) {
    for (const kel::testing::TestResultPtr& result : a_executor.Results()) {
        if (result->Success()) {
            continue;
        }
        std::string text = "FAILED " + result->Test().Description;
        for (const std::string& message : result->ErrorMesssages()) {
            text += "\n    " + message;
        }
        a_failures.push_back(std::move(text));
    }
    for (const kel::testing::HookFailure& failure : a_executor.HookFailures()) {
        std::string text = Format("{0} of {1} failed", failure.Hook, failure.Component);
        // A hook failure without a function description leaves this part out, giving for example
        // "Init of X failed: message".
        if (!failure.Description.empty()) {
            text += " (around " + failure.Description + ")";
        }
        a_failures.push_back(text + ": " + failure.Message);
    }
}

}  // namespace

SelfTestRun RunSelfTestScene(platform::Engine& a_engine, const std::string& a_sceneName,
                             int a_frameCap) {
    SelfTestRun run;
    // Taken before the load starts, so that exceptions logged while the scene is being built count
    // too.
    const std::size_t logStart = testsupport::EngineLog().size();
    const auto load = a_engine.Scenes().LoadSceneAsync(a_sceneName);
    while (!load->IsDone() && run.frames < a_frameCap) {
        a_engine.Step();
        ++run.frames;
    }
    if (!load->Succeeded()) {
        run.failures.push_back("The test scene " + a_sceneName + " could not be loaded");
        return run;
    }
    run.runners = a_engine.FindObjectsOfType<kel::testing::TestRunner>();
    if (run.runners.empty()) {
        run.failures.push_back("The test scene " + a_sceneName + " has no TestRunner");
        return run;
    }
    while (!AllEnded(run.runners) && run.frames < a_frameCap) {
        a_engine.Step();
        ++run.frames;
    }
    // Asked again because the loop also stops at the cap; a run that ends in the very last frame
    // still counts as ended.
    run.ended = AllEnded(run.runners);
    if (!run.ended) {
        run.failures.push_back(Format("The self-test run of {0} did not end within {1} frames",
                                      a_sceneName, a_frameCap));
    }
    // Done after a timeout as well, so the failures recorded up to then are reported next to it.
    for (const kel::testing::TestRunner* runner : run.runners) {
        if (const kel::testing::ITestExecutor* executor = runner->Executor()) {
            CollectFailures(*executor, run.failures);
        }
    }
    const auto& log = testsupport::EngineLog();
    for (std::size_t i = logStart; i < log.size(); ++i) {
        if (log[i].type == platform::LogType::Exception) {
            run.failures.push_back("An exception escaped an engine callback: " + log[i].text);
        }
    }
    return run;
}

void ExpectSelfTestScenePasses(platform::Engine& a_engine, const std::string& a_sceneName,
                               int a_frameCap) {
    const SelfTestRun run = RunSelfTestScene(a_engine, a_sceneName, a_frameCap);
    for (const std::string& failure : run.failures) {
        ADD_FAILURE() << a_sceneName << ": " << failure;
    }
}

void ExpectSuiteComponentPasses(platform::Engine& a_engine, const std::string& a_sceneName,
                                int a_frameCap) {
    const SelfTestRun run = RunSelfTestScene(a_engine, a_sceneName, a_frameCap);
    for (const std::string& failure : run.failures) {
        ADD_FAILURE() << a_sceneName << ": " << failure;
    }
    // Stops here on any other count, since front() below needs a runner.
    ASSERT_EQ(run.runners.size(), 1U) << a_sceneName;
    // A suite that ran nothing has no failures to report and would otherwise pass unnoticed.
    EXPECT_GT(run.runners.front()->Summary().FunctionsRun, 0U)
        << a_sceneName << ": the component ran no function";
}

}  // namespace selftestbridge
