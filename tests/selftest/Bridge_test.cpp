// The bridge itself: a run fails the GoogleTest test for a broken assertion, a hook that
// threw and a run that never ends; a sound run passes.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ScriptedTest.h"
#include "SelfTestBridge.h"
#include "platform/engine/Engine.h"
#include "selftest/TestSuite.h"
#include "support/EngineTest.h"

namespace {

using namespace selftesttest;
using platform::Scene;
using platform::SceneObject;

// Nests the objects three deep: the suite is created with the runner as its second argument and
// the fixture with the suite. The script is taken by value and moved into the ScriptedTest, so
// each call uses up only its own copy.
void Build(Scene& a_scene, Script a_script) {
    SceneObject* runner = a_scene.CreateObject("Runner");
    runner->AddBehavior<kel::testing::TestRunner>();
    SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
    suite->AddBehavior<kel::testing::TestSuite>();
    a_scene.GetEngine()
        .CreateObject("Fixture", suite)
        ->AddBehavior<ScriptedTest>(std::move(a_script));
}

// Each script-driven test fills in a Script, passes it to FailuresOf and checks the texts that
// come back. An empty vector means the bridge accepted the run.
class Bridge : public testsupport::EngineTest {
protected:
    // The GoogleTest failures the bridge reports for the scene, intercepted.
    std::vector<std::string> FailuresOf(Script a_script,
                                        int a_frameCap = selftestbridge::kDefaultFrameCap) {
        // The lambda keeps its own copy of the script and hands another copy to Build, so the
        // builder does not depend on this function's parameter and can run more than once.
        AddScene("Fixture", [a_script](Scene& a_scene) { Build(a_scene, a_script); });
        ::testing::TestPartResultArray reported;
        {
            // While this object lives, failures raised on the current thread go into the array and
            // do not fail the surrounding test. The inner block ends its life before the checks
            // below; without the block, their own failures would be swallowed too.
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &reported);
            selftestbridge::ExpectSelfTestScenePasses(Engine(), "Fixture", a_frameCap);
        }
        std::vector<std::string> texts;
        for (int i = 0; i < reported.size(); ++i) {
            // The array can also hold parts that are not failures, so each one is checked before
            // its text counts as a failure.
            EXPECT_TRUE(reported.GetTestPartResult(i).failed());
            texts.emplace_back(reported.GetTestPartResult(i).message());
        }
        return texts;
    }
};

TEST_F(Bridge, BrokenAssertionInAFixtureFailsTheTestWithDescriptionAndMessage) {
    Script script;
    script.functions = {Plain("sound", [](TestResult& a_result) { a_result.Verify(true, "fine"); }),
                        Plain("broken", [](TestResult& a_result) {
                            // Compares 2 with 3, so this is the one assertion in the script that
                            // breaks; the passing function beside it must add nothing to the
                            // count.
                            a_result.Compare(1 + 1, 3, "one and one is not three");
                        })};
    const std::vector<std::string> failures = FailuresOf(script);
    // A fatal check, because failures[0] below would read past the end of an empty vector.
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_NE(failures[0].find("FAILED broken"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("one and one is not three"), std::string::npos) << failures[0];
}

TEST_F(Bridge, HookExceptionFailsTheTestThoughNoResultFailed) {
    Script script;
    // The body is empty, so the only possible source of a failure is the hook set on the next
    // line.
    script.functions = {Plain("sound", [](TestResult&) {})};
    script.prepareTest = Throws("fixture could not be built");
    const std::vector<std::string> failures = FailuresOf(script);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_NE(failures[0].find(
                  "PrepareTest of Fixture failed (around sound): fixture could not be built"),
              std::string::npos)
        << failures[0];
}

TEST_F(Bridge, RunThatNeverEndsFailsAtTheFrameCap) {
    Script script;
    script.functions = {RoutineFunction("hangs", []() -> platform::Routine {
        while (true) {
            co_yield platform::NextFrame{};
        }
    })};
    // The routine yields for another frame without end, so only the cap can stop the run. The same
    // 120 must come back in the message.
    const std::vector<std::string> failures = FailuresOf(script, 120);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_NE(failures[0].find("did not end within 120 frames"), std::string::npos) << failures[0];
}

TEST_F(Bridge, SoundRunPasses) {
    Script script;
    script.functions = {
        Plain("sound", [](TestResult& a_result) { a_result.Verify(true, "fine"); })};
    EXPECT_TRUE(FailuresOf(script).empty());
}

TEST_F(Bridge, SceneWithoutRunnerFails) {
    AddScene("Empty", [](Scene& a_scene) { a_scene.CreateObject("Nothing"); });
    // This call returns the failures as data and not as GoogleTest failures, so no interception is
    // needed here.
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), "Empty");
    ASSERT_EQ(run.failures.size(), 1U);
    EXPECT_EQ(run.failures[0], "The test scene Empty has no TestRunner");
}

}  // namespace
