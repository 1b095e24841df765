#pragma once
// TestExecutor: drives one suite component through its hooks and test functions and
// logs each outcome under the tag "TestExecutor":
//
//   Init (after forgetting the registrations of an earlier execution), Prepare;
//   the end of the frame;
//   for each function: PrepareTest, the function with a fresh result, CleanupTest, then
//   "<color=green>Succeeded</color> <description>" or the "FAILED" error line;
//   Cleanup; one frame.
//
// Every exception is caught: from a hook it is logged (and kept as a HookFailure), from a
// test function of any kind it fails that function's result with its message. The run
// always goes on. An asynchronous function is polled once per frame, never waited for,
// within a time budget.

#include <chrono>
#include <future>
#include <vector>

#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selftest/ITestExecutor.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"

namespace kel::testing {

class TestExecutor : public ITestExecutor {
public:
    // The executor's log tag, "TestExecutor".
    static const structure::Key& k_TestExecutor() { return structure::StaticKey<"TestExecutor">(); }
    // The default wall-clock budget of an asynchronous test function.
    static constexpr std::chrono::milliseconds k_defaultAsyncBudget{30000};

    TestExecutor() = default;
    TestExecutor(const TestExecutor&) = delete;
    TestExecutor& operator=(const TestExecutor&) = delete;
    ~TestExecutor() override = default;

    [[nodiscard]] const std::vector<TestResultPtr>& Results() const override { return m_results; }
    [[nodiscard]] const std::vector<HookFailure>& HookFailures() const override {
        return m_hookFailures;
    }
    [[nodiscard]] platform::Routine Execute(Test& a_executed) override;

    // The wall-clock time an asynchronous test function may take before its result fails.
    [[nodiscard]] std::chrono::milliseconds AsyncBudget() const noexcept { return m_asyncBudget; }
    void SetAsyncBudget(std::chrono::milliseconds a_budget) noexcept { m_asyncBudget = a_budget; }

private:
    platform::Routine run(platform::Ref<Test> a_executed);
    platform::Routine runAsync(TestFunctionDelegateAsync a_function, TestResultPtr a_result);
    void hookFailed(const std::string& a_component, const char* a_hook,
                    const std::string& a_description, const std::string& a_message);

    std::vector<TestResultPtr> m_results;
    std::vector<HookFailure> m_hookFailures;
    std::chrono::milliseconds m_asyncBudget = k_defaultAsyncBudget;
    // Tasks whose budget ran out; kept so that abandoning them never waits for them.
    std::vector<std::future<void>> m_abandonedTasks;
};

}  // namespace kel::testing
