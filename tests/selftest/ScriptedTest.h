#pragma once
// Small fixtures for the framework's own tests: a suite component whose test functions
// and hooks are given by the test (a hook may throw), a runner with an executor of a
// chosen asynchronous budget, and the lines the run wrote to the log.

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "selftest/Test.h"
#include "selftest/TestExecutor.h"
#include "selftest/TestRunner.h"
#include "support/TestEnvironment.h"

namespace selftesttest {

using kel::testing::TestFunction;
using kel::testing::TestResult;

// The calls a scripted component received, in order ("Init", "Prepare", ...).
using CallLog = std::shared_ptr<std::vector<std::string>>;

struct Script {
    std::vector<TestFunction> functions;  // registered in this order by every Init
    std::function<void()> init;           // each hook runs its function (which may throw)
    std::function<void()> prepare;
    std::function<void()> prepareTest;
    std::function<void()> cleanupTest;
    std::function<void()> cleanup;
    CallLog calls = std::make_shared<std::vector<std::string>>();
};

inline TestFunction Plain(std::string a_description, std::function<void(TestResult&)> a_body) {
    TestFunction record;
    record.Function = std::move(a_body);
    record.Description = std::move(a_description);
    return record;
}

inline TestFunction RoutineFunction(std::string a_description,
                                    std::function<platform::Routine()> a_body) {
    TestFunction record;
    record.FunctionRoutine = std::move(a_body);
    record.Description = std::move(a_description);
    return record;
}

inline TestFunction AsyncFunction(std::string a_description,
                                  std::function<std::future<void>()> a_body) {
    TestFunction record;
    record.FunctionAsync = std::move(a_body);
    record.Description = std::move(a_description);
    return record;
}

class ScriptedTest : public kel::testing::Test {
public:
    explicit ScriptedTest(Script a_script) : m_script(std::move(a_script)) {}

    void Init() override {
        call("Init", m_script.init);
        for (const TestFunction& record : m_script.functions) {
            if (record.Function) {
                addTest(record.Function, record.Description);
            } else if (record.FunctionRoutine) {
                addTestRoutine(record.FunctionRoutine, record.Description);
            } else {
                addTestAsync(record.FunctionAsync, record.Description);
            }
        }
    }
    void Prepare() override { call("Prepare", m_script.prepare); }
    void PrepareTest() override { call("PrepareTest", m_script.prepareTest); }
    void CleanupTest() override { call("CleanupTest", m_script.cleanupTest); }
    void Cleanup() override { call("Cleanup", m_script.cleanup); }

private:
    void call(const char* a_hook, const std::function<void()>& a_body) {
        m_script.calls->push_back(a_hook);
        if (a_body) {
            a_body();
        }
    }

    Script m_script;
};

// A runner whose executor has the given budget for asynchronous functions.
class BudgetRunner : public kel::testing::TestRunner {
public:
    explicit BudgetRunner(std::chrono::milliseconds a_budget) : m_budget(a_budget) {}

protected:
    std::unique_ptr<kel::testing::ITestExecutor> createExecutor() override {
        auto executor = std::make_unique<kel::testing::TestExecutor>();
        executor->SetAsyncBudget(m_budget);
        return executor;
    }

private:
    std::chrono::milliseconds m_budget;
};

inline std::function<void()> Throws(std::string a_message) {
    return [a_message] { throw std::runtime_error(a_message); };
}

// The messages that reached the engine's log since the given entry, without the logger's
// own opening line.
inline std::vector<std::string> LoggedSince(std::size_t a_start) {
    std::vector<std::string> lines;
    const auto& log = testsupport::EngineLog();
    for (std::size_t i = a_start; i < log.size(); ++i) {
        if (log[i].text.rfind("Loggs are located in", 0) != 0) {
            lines.push_back(log[i].text);
        }
    }
    return lines;
}

}  // namespace selftesttest
