#pragma once
// TestRunner: the one runner of a test scene. When it is created it collects every
// TestSuite on its scene object and its active descendants, depth first, and makes its
// executor; in its first frame it starts the run, once for its whole life: 0.1 seconds
// later, after the mouse emulator's calibration, it runs every component of every suite
// in order and logs a header per suite and per component under the tag "TestRunner".
//
// The log is the report; Summary() gives the run's verdict as well, counting every
// failed test function and every hook failure.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selftest/ITestExecutor.h"
#include "selftest/TestSuite.h"

namespace kel::testing {

// The verdict of a run so far.
struct TestRunSummary {
    std::size_t FunctionsRun = 0;
    std::size_t FunctionsFailed = 0;
    std::size_t HookFailures = 0;
    bool Ended = false;  // the run went through every suite

    // True when any test function or hook failed.
    [[nodiscard]] bool Failed() const noexcept { return FunctionsFailed + HookFailures > 0; }
};

class TestRunner : public platform::Behavior {
public:
    // The runner's log tag, "TestRunner".
    static const structure::Key& k_TestRunner() { return structure::StaticKey<"TestRunner">(); }

    // True once the run has started.
    [[nodiscard]] bool HasRunned() const noexcept { return m_hasRunned; }
    // True once the run has gone through every suite.
    [[nodiscard]] bool HasRunEnded() const noexcept { return m_hasEnded; }
    // The executor that runs the components; null before the runner was created.
    [[nodiscard]] const ITestExecutor* Executor() const noexcept { return m_executor.get(); }
    // The suites collected at creation.
    [[nodiscard]] const std::vector<platform::Ref<TestSuite>>& TestSuites() const noexcept {
        return m_testSuites;
    }
    // What the run has produced so far.
    [[nodiscard]] TestRunSummary Summary() const;

protected:
    void Awake() override;
    void Update() override;
    // The executor of the run; a subclass may make another one.
    [[nodiscard]] virtual std::unique_ptr<ITestExecutor> createExecutor();

private:
    platform::Routine Run();

    std::unique_ptr<ITestExecutor> m_executor;
    std::vector<platform::Ref<TestSuite>> m_testSuites;
    bool m_hasRunned = false;
    bool m_hasEnded = false;
};

// A runner for benchmark scenes; it runs exactly like the TestRunner.
class TestBenchmarkRunner : public TestRunner {};

}  // namespace kel::testing
