// The runner and the executor: what runs in which order and which lines they log.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedTest.h"
#include "SelfTestBridge.h"
#include "core/debug/Logger.h"
#include "platform/engine/Engine.h"
#include "selftest/TestSuite.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using namespace selftesttest;
using kel::testing::TestRunner;
using kel::testing::TestSuite;
using platform::Scene;
using platform::SceneObject;

// Runs small scripted scenes through the self-test runner and compares the exact lines logged, the
// failure counts, the order of the hooks and the frame numbers. The case tables pair a scene
// builder with its expected lines, which the string helpers compose. The parameterised tests add
// the scene, note the length of the engine log, run the scene over the bridge and compare what was
// logged after that point. The single tests cover what a list of lines can't show. The expected
// texts are spelled out literally, double spaces included, so a change to the wording must be
// repeated here.
std::string Starting(const std::string& a_suite) {
    return "<b>=== Starting tests for  " + a_suite + "  =============</b>";
}
std::string Ending(const std::string& a_suite) {
    return "=== End all tests for  " + a_suite + "  =============";
}
// Written once per test component and not once per object: two components on one object give this
// line twice with the same name.
std::string Header(const std::string& a_component) {
    return "<b>---  " + a_component + "  Tests ---------------</b>";
}
std::string Succeeded(const std::string& a_description) {
    return "<color=green>Succeeded</color> " + a_description;
}
// One string with a line break inside, so it counts as a single entry when the logged lines are
// compared.
std::string Failed(const std::string& a_description) {
    return "<b><color=red>FAILED</color> " + a_description + "</b>\n---------------------";
}

// Runner "Runner" > suite "Suite" > one component on "Component".
void OneComponent(Scene& a_scene, Script a_script) {
    // The objects' names matter: "Suite" and "Component" turn up in the expected start, header and
    // end lines, so renaming one here means changing the tables too. The runner's own name appears
    // in no expected line.
    SceneObject* runner = a_scene.CreateObject("Runner");
    runner->AddBehavior<TestRunner>();
    SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
    suite->AddBehavior<TestSuite>();
    a_scene.GetEngine()
        .CreateObject("Component", suite)
        ->AddBehavior<ScriptedTest>(std::move(a_script));
}

// Leaves the hooks as a default Script has them; cases that need a throwing hook set it on the
// returned script before handing it to OneComponent.
Script WithFunctions(std::vector<TestFunction> a_functions) {
    Script script;
    script.functions = std::move(a_functions);
    return script;
}

// Waits for a fixed step, then throws.
platform::Routine Thrower() {
    // Suspends first, so the exception comes out when the routine is resumed and not while it is
    // being started.
    co_yield platform::WaitForFixedStep{};
    throw std::runtime_error("thrown in the inner routine");
}

// One row of the runner table: how to build the scene, and everything the run must have logged and
// counted afterwards.
struct RunCase {
    const char* name;
    std::function<void(Scene&)> build;
    // The complete log of the run in order; an extra, missing or swapped line fails the
    // comparison.
    std::vector<std::string> lines;
    // Counts functions, not messages: a function with two failed checks adds 1 here and two lines
    // above.
    std::size_t failedFunctions;
    // Counts throwing hooks apart from failed functions, so a run can have 0 failed functions and
    // still count as failed.
    std::size_t hookFailures;
};

// Each row adds one behaviour to the ones before it, from a bare runner up to nested suites and
// inactive objects, so the first failing row narrows down what broke.
std::vector<RunCase> RunCases() {
    std::vector<RunCase> cases;
    cases.push_back(
        {"EmptyRunnerLogsNothing",
         [](Scene& a_scene) { a_scene.CreateObject("Runner")->AddBehavior<TestRunner>(); },
         {},
         0,
         0});
    cases.push_back(
        {"EmptySuiteLogsItsTwoLines",
         [](Scene& a_scene) {
             SceneObject* runner = a_scene.CreateObject("Runner");
             runner->AddBehavior<TestRunner>();
             a_scene.GetEngine().CreateObject("Suite", runner)->AddBehavior<TestSuite>();
         },
         {Starting("Suite"), Ending("Suite")},
         0,
         0});
    // The header belongs to the component and not to its functions, so it is logged even when
    // there is nothing to run.
    cases.push_back({"ComponentWithoutFunctionsLogsOnlyItsHeader",
                     [](Scene& a_scene) { OneComponent(a_scene, Script()); },
                     {Starting("Suite"), Header("Component"), Ending("Suite")},
                     0,
                     0});
    // Success means that no check failed; a function that checks nothing therefore succeeds.
    cases.push_back(
        {"FunctionWithoutAssertionSucceeds",
         [](Scene& a_scene) {
             OneComponent(a_scene, WithFunctions({Plain("checks nothing", [](TestResult&) {})}));
         },
         {Starting("Suite"), Header("Component"), Succeeded("checks nothing"), Ending("Suite")},
         0,
         0});
    // A failed check doesn't leave the function: the second Verify still runs, so "a" and "b" are
    // both logged, each at once, and the single FAILED line follows when the function is done.
    cases.push_back(
        {"TwoFailuresLogTwoMessagesThenOneFailedLine",
         [](Scene& a_scene) {
             OneComponent(a_scene, WithFunctions({Plain("fails twice", [](TestResult& a_result) {
                              a_result.Verify(false, "a");
                              a_result.Verify(false, "b");
                          })}));
         },
         {Starting("Suite"), Header("Component"), "a", "b", Failed("fails twice"), Ending("Suite")},
         1,
         0});
    // The hook's failure and the function's failure are counted separately. The body fails on
    // purpose with "ran", which proves that it was still called after PrepareTest threw: 1 failed
    // function plus 1 hook failure.
    cases.push_back(
        {"PrepareTestThrowingLogsFirstAndTheFunctionStillRuns",
         [](Scene& a_scene) {
             Script script = WithFunctions(
                 {Plain("f", [](TestResult& a_result) { a_result.Verify(false, "ran"); })});
             script.prepareTest = Throws("boom");
             OneComponent(a_scene, std::move(script));
         },
         {Starting("Suite"), Header("Component"),
          "<b><color=red>PREPARE FAILED</color> f</b>\nboom", "ran", Failed("f"), Ending("Suite")},
         1,
         1});
    // The result line comes after the CLEAN FAILED line, so a function's result is logged only
    // once its CleanupTest has run. The hook's exception is counted as a hook failure and leaves
    // the function succeeded.
    cases.push_back(
        {"CleanupTestThrowingLogsBeforeTheUnaffectedResult",
         [](Scene& a_scene) {
             Script script = WithFunctions({Plain("f", [](TestResult&) {})});
             script.cleanupTest = Throws("boom");
             OneComponent(a_scene, std::move(script));
         },
         {Starting("Suite"), Header("Component"), "<b><color=red>CLEAN FAILED</color> f</b>\nboom",
          Succeeded("f"), Ending("Suite")},
         0,
         1});
    // No line for "f" is expected: a throwing Init keeps the functions from running, while Cleanup
    // still runs and adds its own message. That gives 2 hook failures and 0 failed functions.
    // Unlike the per-function hooks, these two log the bare message without a PREPARE or CLEAN
    // prefix.
    cases.push_back(
        {"InitAndCleanupThrowingLogTheirMessages",
         [](Scene& a_scene) {
             Script script = WithFunctions({Plain("f", [](TestResult&) {})});
             script.init = Throws("init boom");
             script.cleanup = Throws("cleanup boom");
             OneComponent(a_scene, std::move(script));
         },
         {Starting("Suite"), Header("Component"), "init boom", "cleanup boom", Ending("Suite")},
         0,
         2});
    // The exception's text is logged just like a failed check's message. The second function is
    // there to show that the exception stops only the one that threw.
    cases.push_back(
        {"PlainFunctionThrowingFailsWithTheMessage",
         [](Scene& a_scene) {
             OneComponent(
                 a_scene,
                 WithFunctions(
                     {Plain("throws", [](TestResult&) { throw std::runtime_error("thrown"); }),
                      Plain("next", [](TestResult&) {})}));
         },
         {Starting("Suite"), Header("Component"), "thrown", Failed("throws"), Succeeded("next"),
          Ending("Suite")},
         1,
         0});
    cases.push_back(
        {"RoutineFunctionThrowingFailsItsResultAndTheRunGoesOn",
         [](Scene& a_scene) {
             OneComponent(
                 a_scene,
                 WithFunctions({RoutineFunction("routine throws",
                                                []() -> platform::Routine {
                                                    // The wait puts the throw in a later frame, after
                                                    // the executor has already started the routine. The
                                                    // lambda needs its explicit return type, as a
                                                    // coroutine's can't be deduced.
                                                    co_yield platform::NextFrame{};
                                                    throw std::runtime_error("thrown in routine");
                                                }),
                                Plain("next", [](TestResult&) {})}));
         },
         {Starting("Suite"), Header("Component"), "thrown in routine", Failed("routine throws"),
          Succeeded("next"), Ending("Suite")},
         1,
         0});
    cases.push_back({"RoutineThrowingInsideANestedRoutineFailsOnlyItsFunction",
                     [](Scene& a_scene) {
                         OneComponent(a_scene,
                                      WithFunctions({RoutineFunction("nested throws",
                                                                     []() -> platform::Routine {
                                                                         platform::Routine inner =
                                                                             Thrower();
                                                                         // Hands the inner routine over to be run to its end.
                                                                         // Its exception must travel through this outer
                                                                         // routine to reach the function's result, which is
                                                                         // what this row checks.
                                                                         co_yield std::move(inner);
                                                                     }),
                                                     Plain("next", [](TestResult&) {})}));
                     },
                     {Starting("Suite"), Header("Component"), "thrown in the inner routine",
                      Failed("nested throws"), Succeeded("next"), Ending("Suite")},
                     1,
                     0});
    // The expected order is First, then its child, then Second: an object's own components run in
    // the order they were added, then its children, before the next sibling.
    cases.push_back(
        {"ComponentsRunDepthFirstInTheOrderOfTheirObject",
         [](Scene& a_scene) {
             SceneObject* runner = a_scene.CreateObject("Runner");
             runner->AddBehavior<TestRunner>();
             SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
             suite->AddBehavior<TestSuite>();
             SceneObject* first = a_scene.GetEngine().CreateObject("First", suite);
             first->AddBehavior<ScriptedTest>(WithFunctions({Plain("one", [](TestResult&) {})}));
             first->AddBehavior<ScriptedTest>(WithFunctions({Plain("two", [](TestResult&) {})}));
             a_scene.GetEngine()
                 .CreateObject("Child", first)
                 ->AddBehavior<ScriptedTest>(WithFunctions({Plain("three", [](TestResult&) {})}));
             a_scene.GetEngine()
                 .CreateObject("Second", suite)
                 ->AddBehavior<ScriptedTest>(WithFunctions({Plain("four", [](TestResult&) {})}));
         },
         {Starting("Suite"), Header("First"), Succeeded("one"), Header("First"), Succeeded("two"),
          Header("Child"), Succeeded("three"), Header("Second"), Succeeded("four"),
          Ending("Suite")},
         0,
         0});
    // The component lies below both suites, so each of them collects it and "f" runs twice, once
    // per suite. The outer suite ends before the inner one starts, so the lines of the two don't
    // interleave.
    cases.push_back({"ComponentBelowNestedSuitesRunsItsFunctionsOncePerExecution",
                     [](Scene& a_scene) {
                         SceneObject* runner = a_scene.CreateObject("Runner");
                         runner->AddBehavior<TestRunner>();
                         SceneObject* outer = a_scene.GetEngine().CreateObject("Outer", runner);
                         outer->AddBehavior<TestSuite>();
                         SceneObject* inner = a_scene.GetEngine().CreateObject("Inner", outer);
                         inner->AddBehavior<TestSuite>();
                         a_scene.GetEngine()
                             .CreateObject("Component", inner)
                             ->AddBehavior<ScriptedTest>(
                                 WithFunctions({Plain("f", [](TestResult&) {})}));
                     },
                     {Starting("Outer"), Header("Component"), Succeeded("f"), Ending("Outer"),
                      Starting("Inner"), Header("Component"), Succeeded("f"), Ending("Inner")},
                     0,
                     0});
    cases.push_back({"ComponentOnAnInactiveObjectIsNotCollected",
                     [](Scene& a_scene) {
                         SceneObject* runner = a_scene.CreateObject("Runner");
                         runner->AddBehavior<TestRunner>();
                         SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
                         suite->AddBehavior<TestSuite>();
                         SceneObject* hidden = a_scene.GetEngine().CreateObject("Hidden", suite);
                         hidden->AddBehavior<ScriptedTest>(
                             WithFunctions({Plain("f", [](TestResult&) {})}));
                         // Switched off while the scene is being built, before the run collects
                         // its components, so not even the component's header is logged.
                         hidden->SetActive(false);
                     },
                     {Starting("Suite"), Ending("Suite")},
                     0,
                     0});
    return cases;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const RunCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class RunnerLog : public testsupport::EngineTest, public ::testing::WithParamInterface<RunCase> {};

// Checks a run from three sides that must agree: the logged lines, the runner's summary and the
// bridge's list of failures.
TEST_P(RunnerLog, LogsTheExpectedLinesInOrder) {
    const RunCase& c = GetParam();
    AddScene("Case", c.build);
    // The log may already hold lines, so its length is taken right before the run, and only
    // entries from that index on are compared.
    const std::size_t start = testsupport::EngineLog().size();
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), "Case");
    ASSERT_TRUE(run.ended);
    // Asserted and not merely expected, because front() below is undefined on an empty list.
    ASSERT_EQ(run.runners.size(), 1U);
    EXPECT_EQ(LoggedSince(start), c.lines);
    const kel::testing::TestRunSummary summary = run.runners.front()->Summary();
    EXPECT_TRUE(summary.Ended);
    EXPECT_EQ(summary.FunctionsFailed, c.failedFunctions);
    EXPECT_EQ(summary.HookFailures, c.hookFailures);
    // The sum is formed before the comparison. With 0 failed functions and 1 hook failure it is 1
    // > 0, so the run must count as failed.
    EXPECT_EQ(summary.Failed(), c.failedFunctions + c.hookFailures > 0);
    // The bridge reports one failure per failed function or hook, not per message: the case with
    // two failed checks gives 1, the one with a throwing PrepareTest and a failing body gives 2.
    EXPECT_EQ(run.failures.size(), c.failedFunctions + c.hookFailures);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RunnerLog, ::testing::ValuesIn(RunCases()),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

class Executor : public testsupport::EngineTest {};

// Looks at the written log file instead of the captured lines, since the level and the tag before
// the text are what matter here. A failed check's message carries the TestResult tag, while the
// result lines carry TestExecutor.
TEST_F(Executor, LinesCarryTheTagsOfRunnerExecutorAndResult) {
    AddScene("Case", [](Scene& a_scene) {
        OneComponent(a_scene, WithFunctions({Plain("passes", [](TestResult&) {}),
                                             Plain("fails", [](TestResult& a_result) {
                                                 a_result.Verify(false, "the message");
                                             })}));
    });
    ASSERT_TRUE(selftestbridge::RunSelfTestScene(Engine(), "Case").ended);
    // The file is read back straight away, so lines still held by the logger have to be written
    // out first.
    kel::debug::Logger::Flush();
    const std::string file = testsupport::ReadFile(testsupport::DataFolder() / "logger_output.txt");
    EXPECT_NE(file.find("] TestRunner : <b>=== Starting tests for  Suite  =============</b>"),
              std::string::npos);
    EXPECT_NE(file.find("[Log] ["), std::string::npos);
    EXPECT_NE(file.find("] TestExecutor : <color=green>Succeeded</color> passes"),
              std::string::npos);
    EXPECT_NE(file.find("[Error] ["), std::string::npos);
    EXPECT_NE(file.find("] TestResult : the message"), std::string::npos);
    EXPECT_NE(
        file.find("] TestExecutor : <b><color=red>FAILED</color> fails</b>\n---------------------"),
        std::string::npos);
}

// Two functions give the full order: Init and Prepare once, a PrepareTest and CleanupTest pair
// around each function, then Cleanup once.
TEST_F(Executor, HooksRunAroundEveryFunctionAndTheComponentIsFreshlyRegisteredEachExecution) {
    Script script = WithFunctions({Plain("a", [](TestResult&) {}), Plain("b", [](TestResult&) {})});
    // A handle to the script's call log, taken before the script is copied into the scene. The
    // copies write to the same log, so it can be read here after the run.
    const CallLog calls = script.calls;
    AddScene("Case", [script](Scene& a_scene) { OneComponent(a_scene, script); });
    ASSERT_TRUE(selftestbridge::RunSelfTestScene(Engine(), "Case").ended);
    EXPECT_EQ(*calls, (std::vector<std::string>{"Init", "Prepare", "PrepareTest", "CleanupTest",
                                                "PrepareTest", "CleanupTest", "Cleanup"}));
}

// The script has no functions, so the two entries show the component's own hooks alone: Prepare is
// left out once Init has thrown, but Cleanup still gets its turn.
TEST_F(Executor, InitThrowingSkipsPrepareButNotCleanup) {
    Script script;
    script.init = Throws("init boom");
    const CallLog calls = script.calls;
    AddScene("Case", [script](Scene& a_scene) { OneComponent(a_scene, script); });
    ASSERT_TRUE(selftestbridge::RunSelfTestScene(Engine(), "Case").ended);
    EXPECT_EQ(*calls, (std::vector<std::string>{"Init", "Cleanup"}));
}

TEST_F(Executor, PlainFunctionsOfAComponentRunInOneFrameAndRoutinesEndWithTheFrame) {
    // Shared because the functions run from copies held by the scene, while the test reads the
    // frames afterwards.
    auto frames = std::make_shared<std::vector<std::int64_t>>();
    const auto stamp = [frames] {
        frames->push_back(platform::Engine::Current().Time().FrameCount());
    };
    AddScene("Case", [stamp](Scene& a_scene) {
        OneComponent(a_scene, WithFunctions({Plain("one", [stamp](TestResult&) { stamp(); }),
                                             Plain("two", [stamp](TestResult&) { stamp(); }),
                                             RoutineFunction("routine",
                                                             [stamp]() -> platform::Routine {
                                                                 stamp();
                                                                 // Makes the lambda a coroutine although it never
                                                                 // waits, so any frame that passes after it is due to
                                                                 // the executor and not to the routine.
                                                                 co_return;
                                                             }),
                                             Plain("after", [stamp](TestResult&) { stamp(); })}));
    });
    ASSERT_TRUE(selftestbridge::RunSelfTestScene(Engine(), "Case").ended);
    ASSERT_EQ(frames->size(), 4U);
    // If the first function runs in frame 5, the four stamps are 5, 5, 5 and 6: the routine starts
    // in the same frame as the plain functions before it.
    EXPECT_EQ((*frames)[0], (*frames)[1]);
    EXPECT_EQ((*frames)[1], (*frames)[2]);
    EXPECT_EQ((*frames)[3], (*frames)[2] + 1);  // after the routine's end-of-frame wait
}

// Sets a promise once the engine has counted the given frame.
class PromiseKeeper : public platform::Behavior {
public:
    PromiseKeeper(std::shared_ptr<std::promise<void>> a_promise, std::int64_t a_frame)
        : m_promise(std::move(a_promise)), m_frame(a_frame) {}

protected:
    void Update() override {
        // Uses at least and not equal, so the promise is still kept if the component first updates
        // after the given frame.
        if (m_promise && GetEngine().Time().FrameCount() >= m_frame) {
            m_promise->set_value();
            // Dropped after use, as setting a promise a second time would throw in the next
            // update.
            m_promise.reset();
        }
    }

private:
    std::shared_ptr<std::promise<void>> m_promise;
    std::int64_t m_frame;
};

struct AsyncCase {
    const char* name;
    // Called when the function under test runs, not when the table is built, so an exception
    // thrown here comes from the call itself and not from its future.
    std::function<std::future<void>()> make;
    std::vector<std::string> lines;  // between the component header and the suite's end
};

// Covers the four ways an asynchronous function can end: finished, failed through its future,
// thrown before there is a future, and out of time. The last case keeps its promise in the lambda,
// because destroying an unkept promise would make the future ready with an error. A promise also
// gives out its future only once, so that entry can be called a single time.
std::vector<AsyncCase> AsyncCases() {
    return {
        {"FinishedTaskSucceeds",
         [] {
             std::promise<void> done;
             done.set_value();
             return done.get_future();
         },
         {Succeeded("task")}},
        {"FailingTaskFailsWithItsMessage",
         [] {
             std::promise<void> done;
             done.set_exception(std::make_exception_ptr(std::runtime_error("task broke")));
             return done.get_future();
         },
         {"task broke", Failed("task")}},
        {"ThrowingCallFailsWithItsMessage",
         []() -> std::future<void> { throw std::runtime_error("call broke"); },
         {"call broke", Failed("task")}},
        {"TaskPastItsBudgetFailsWithoutBlocking",
         [never = std::make_shared<std::promise<void>>()] { return never->get_future(); },
         {"task did not finish within 0 ms", Failed("task")}},
    };
}

void PrintTo(const AsyncCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class AsyncFunction : public testsupport::EngineTest,
                      public ::testing::WithParamInterface<AsyncCase> {};

TEST_P(AsyncFunction, IsPolledAndRecorded) {
    const AsyncCase& c = GetParam();
    // The zero budget is chosen by the case's name, so renaming that case means changing this text
    // as well. The std::string makes this a comparison of text and not of pointers.
    const bool budgetZero = std::string(c.name) == "TaskPastItsBudgetFailsWithoutBlocking";
    AddScene("Case", [&c, budgetZero](Scene& a_scene) {
        SceneObject* runner = a_scene.CreateObject("Runner");
        if (budgetZero) {
            // With 0 ms allowed, the pending task is over its budget as soon as that is checked,
            // so the test needs no real waiting.
            runner->AddBehavior<BudgetRunner>(std::chrono::milliseconds(0));
        } else {
            runner->AddBehavior<TestRunner>();
        }
        SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
        suite->AddBehavior<TestSuite>();
        a_scene.GetEngine()
            .CreateObject("Component", suite)
            ->AddBehavior<ScriptedTest>(
                WithFunctions({selftesttest::AsyncFunction("task", c.make)}));
    });
    const std::size_t start = testsupport::EngineLog().size();
    ASSERT_TRUE(selftestbridge::RunSelfTestScene(Engine(), "Case").ended);
    std::vector<std::string> expected = {Starting("Suite"), Header("Component")};
    // The table holds only the lines that differ; the suite and component lines around them are
    // the same for each case.
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back(Ending("Suite"));
    EXPECT_EQ(LoggedSince(start), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AsyncFunction, ::testing::ValuesIn(AsyncCases()),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

// The promise is kept by a component that the engine updates, so the run can only finish if
// waiting for the future lets frames go by. A blocking wait would stop the very update it waits
// for.
TEST_F(Executor, AsynchronousFunctionIsPolledOncePerFrameWhileTheEngineRuns) {
    auto promise = std::make_shared<std::promise<void>>();
    // A future can't be copied, but the lambda that returns it must be, so it sits behind a shared
    // pointer and is moved out when called. The function can therefore run only once.
    auto future = std::make_shared<std::future<void>>(promise->get_future());
    auto finished = std::make_shared<std::int64_t>(0);
    AddScene("Case", [promise, future, finished](Scene& a_scene) {
        SceneObject* runner = a_scene.CreateObject("Runner");
        runner->AddBehavior<TestRunner>();
        // Frame 40 is far enough on that the future is still pending when the function starts.
        runner->AddBehavior<PromiseKeeper>(promise, 40);
        SceneObject* suite = a_scene.GetEngine().CreateObject("Suite", runner);
        suite->AddBehavior<TestSuite>();
        a_scene.GetEngine()
            .CreateObject("Component", suite)
            ->AddBehavior<ScriptedTest>(WithFunctions(
                {selftesttest::AsyncFunction("waits", [future] { return std::move(*future); }),
                 Plain("after", [finished](TestResult&) {
                     *finished = platform::Engine::Current().Time().FrameCount();
                 })}));
    });
    const selftestbridge::SelfTestRun run = selftestbridge::RunSelfTestScene(Engine(), "Case");
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.failures.empty());
    // Starts at 0, so this also fails if the second function never ran. It shows that "after"
    // waited for the asynchronous function before it.
    EXPECT_GE(*finished, 40);
}

}  // namespace
