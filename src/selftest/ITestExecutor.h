#pragma once
// ITestExecutor: what the runner uses to run one suite component: the results of every
// function run so far, the hook failures seen so far, and Execute.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "selftest/TestResult.h"

namespace kel::testing {

class Test;

// One hook that threw (or a component that went away while it ran). The log keeps the
// lines as they are; these records are what a run's summary counts as failures.
struct HookFailure {
    std::string Component;  // the name of the component's scene object
    std::string Hook;       // "Init", "Prepare", "PrepareTest", "CleanupTest", "Cleanup", "Execute"
    std::string Description;  // the test function's description for PrepareTest and CleanupTest
    std::string Message;      // the exception's message
};

class ITestExecutor {
public:
    virtual ~ITestExecutor() = default;

    // Every result produced, in run order, across all components run.
    [[nodiscard]] virtual const std::vector<TestResultPtr>& Results() const = 0;
    // Every hook failure, in run order.
    [[nodiscard]] virtual const std::vector<HookFailure>& HookFailures() const = 0;
    // The routine that runs the component; nothing happens until it is stepped.
    [[nodiscard]] virtual platform::Routine Execute(Test& a_executed) = 0;

protected:
    ITestExecutor() = default;
};

}  // namespace kel::testing
