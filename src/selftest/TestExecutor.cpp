/*
 * Runs one component as a coroutine that hands its waits to the engine and turns exceptions into
 * records. The component may be destroyed during any wait, so run holds a Ref and fetches the
 * pointer again before going on. A function's outcome gathers in a shared TestResult, which the
 * component, the exception handler and the result list can hold together. Hook exceptions go to a
 * separate list and leave that result as it is. Results and hook failures pile up over successive
 * executions.
 */
#include "selftest/TestExecutor.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "selftest/CatchingRoutine.h"

namespace kel::testing {
namespace {

using debug::Logger;

// Call it inside a catch block only; elsewhere there is no current exception to read.
std::string CurrentMessage() {
    return platform::ExceptionMessage(std::current_exception());
}

}  // namespace

void TestExecutor::hookFailed(const std::string& a_component, const char* a_hook,
                              const std::string& a_description, const std::string& a_message) {
    m_hookFailures.push_back({a_component, a_hook, a_description, a_message});
}

// Wraps the reference at once, so that run can notice a component destroyed before the first step.
platform::Routine TestExecutor::Execute(Test& a_executed) {
    return run(platform::Ref<Test>(&a_executed));
}

platform::Routine TestExecutor::run(platform::Ref<Test> a_executed) {
    Test* test = a_executed.Get();
    if (test == nullptr) {
        co_return;
    }
    // Copied, because lost needs the name when the component no longer exists.
    const std::string component = test->Object().Name();
    const auto lost = [&]() {
        const std::string message =
            Format("The test component on {0} was destroyed during its execution", component);
        Logger::Error(k_TestExecutor(), message);
        hookFailed(component, "Execute", std::string(), message);
    };

    // Init registers everything anew; without this a second execution would run each function
    // twice.
    test->clearTests();
    // Tells the handler which of the two hooks threw. When Init throws, Prepare is skipped, but
    // functions registered before the throw still run.
    bool initialised = false;
    try {
        test->Init();
        initialised = true;
        test->Prepare();
    } catch (...) {
        const std::string message = CurrentMessage();
        Logger::Error(k_TestExecutor(), message);
        hookFailed(component, initialised ? "Prepare" : "Init", std::string(), message);
    }
    co_yield platform::WaitForEndOfFrame{};

    for (std::size_t index = 0;; ++index) {
        test = a_executed.Get();
        if (test == nullptr) {
            lost();
            co_return;
        }
        // The size is read on each pass, so a function registered during the run is executed too.
        if (index >= test->Tests().size()) {
            break;
        }
        // A copy, since the function may register others and move the vector's elements, or the
        // component may vanish during a wait.
        const TestFunction record = test->Tests()[index];
        try {
            // A failure here does not skip the function; it still runs and gets a result of its
            // own.
            test->PrepareTest();
        } catch (...) {
            const std::string message = CurrentMessage();
            Logger::Error(k_TestExecutor(), "<b><color=red>PREPARE FAILED</color> " +
                                                record.Description + "</b>\n" + message);
            hookFailed(component, "PrepareTest", record.Description, message);
        }
        auto result = std::make_shared<TestResult>(record);
        test->SetNextResult(result);

        if (record.Function) {
            try {
                record.Function(*result);
            } catch (...) {
                result->failed(CurrentMessage());
            }
        } else if (record.FunctionRoutine) {
            // Two stages can throw: making the routine, caught here, and running it, caught by
            // CatchingRoutine, whose handler shares the result.
            platform::Routine routine;
            try {
                routine = record.FunctionRoutine();
            } catch (...) {
                result->failed(CurrentMessage());
            }
            if (routine.IsValid()) {
                // Named, not a temporary of the co_yield: the compiler must not destroy any
                // part of it twice.
                std::function<void(std::exception_ptr)> recordThrown =
                    [result](std::exception_ptr a_thrown) {
                        result->failed(platform::ExceptionMessage(a_thrown));
                    };
                platform::Routine guarded =
                    CatchingRoutine(std::move(routine), std::move(recordThrown));
                co_yield std::move(guarded);
            }
            co_yield platform::WaitForEndOfFrame{};
        } else if (record.FunctionAsync) {
            platform::Routine polling = runAsync(record.FunctionAsync, result);
            co_yield std::move(polling);
        }
        // Stored before the component is looked up again, so the result counts even if the
        // component was destroyed meanwhile.
        m_results.push_back(result);

        test = a_executed.Get();
        if (test == nullptr) {
            lost();
            co_return;
        }
        try {
            test->CleanupTest();
        } catch (...) {
            const std::string message = CurrentMessage();
            Logger::Error(k_TestExecutor(), "<b><color=red>CLEAN FAILED</color> " +
                                                record.Description + "</b>\n" + message);
            hookFailed(component, "CleanupTest", record.Description, message);
        }
        // Read after CleanupTest, so an assertion that fails there on the same result still turns
        // the line to FAILED.
        if (result->Success()) {
            Logger::Log(k_TestExecutor(), "<color=green>Succeeded</color> " + record.Description);
        } else {
            Logger::Error(k_TestExecutor(), "<b><color=red>FAILED</color> " + record.Description +
                                                "</b>\n---------------------");
        }
    }

    // The pointer is still current: the loop fetched it in its last pass and left without another
    // wait.
    try {
        test->Cleanup();
    } catch (...) {
        const std::string message = CurrentMessage();
        Logger::Error(k_TestExecutor(), message);
        hookFailed(component, "Cleanup", std::string(), message);
    }
    co_yield platform::NextFrame{};
}

// Both parameters are taken by value so that they live in the coroutine frame across the waits.
platform::Routine TestExecutor::runAsync(TestFunctionDelegateAsync a_function,
                                         TestResultPtr a_result) {
    std::future<void> task;
    try {
        task = a_function();
    } catch (...) {
        a_result->failed(CurrentMessage());
        co_return;
    }
    // Polling a future without shared state is undefined, so this check must come before wait_for.
    if (!task.valid()) {
        a_result->failed(Format("{0} gave no task to wait for", a_result->Test().Description));
        co_return;
    }
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        // A zero timeout asks without blocking the frame. A deferred task never reports ready here
        // and so uses up its budget.
        if (task.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                // Rethrows what the task threw; this is how its failure reaches the result.
                task.get();
            } catch (...) {
                a_result->failed(CurrentMessage());
            }
            co_return;
        }
        // Checked after readiness, so a finished task is accepted even when late. With a budget of
        // 30000 ms, a task still running at 29990 ms gets another poll, and one at 30005 ms fails
        // if it is not ready by then.
        if (std::chrono::steady_clock::now() - started >= m_asyncBudget) {
            a_result->failed(Format("{0} did not finish within {1} ms",
                                    a_result->Test().Description,
                                    static_cast<long long>(m_asyncBudget.count())));
            // The destructor of a future from std::async waits for its task; letting it run here
            // would block the frame.
            m_abandonedTasks.push_back(std::move(task));
            co_return;
        }
        co_yield platform::NextFrame{};
    }
}

}  // namespace kel::testing
