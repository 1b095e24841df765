/*
 * Collects the suites below the runner and takes their components through one executor, one after
 * another. Awake prepares the list and the executor, Update starts Run, and Run waits for each
 * component's execution before it asks for the next. Suites and components are held as Refs and
 * looked up just before use, since either may be destroyed while the run waits.
 */
#include "selftest/TestRunner.h"

#include <string>
#include <utility>

#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestExecutor.h"
#include "selftest/emulation/MouseEmulator.h"

namespace kel::testing {

using debug::Logger;

// Called from Awake rather than a constructor, so a subclass's override takes effect.
std::unique_ptr<ITestExecutor> TestRunner::createExecutor() {
    return std::make_unique<TestExecutor>();
}

void TestRunner::Awake() {
    m_hasRunned = false;
    m_testSuites.clear();
    for (TestSuite* suite : Object().GetBehaviorsInChildren<TestSuite>()) {
        m_testSuites.emplace_back(suite);
    }
    m_executor = createExecutor();
}

void TestRunner::Update() {
    if (!m_hasRunned) {
        StartRoutine(Run());
    }
}

TestRunSummary TestRunner::Summary() const {
    TestRunSummary summary;
    summary.Ended = m_hasEnded;
    if (m_executor == nullptr) {
        return summary;
    }
    // A function enters the results when it has finished, so one still in progress is not counted.
    for (const TestResultPtr& result : m_executor->Results()) {
        ++summary.FunctionsRun;
        if (!result->Success()) {
            ++summary.FunctionsFailed;
        }
    }
    summary.HookFailures = m_executor->HookFailures().size();
    return summary;
}

platform::Routine TestRunner::Run() {
    // Update may start a second routine before the first has set the flag; that one ends here.
    if (m_hasRunned) {
        co_return;
    }
    m_hasRunned = true;
    co_yield platform::WaitForSeconds{0.1};
    platform::Routine calibration = MouseEmulator::Calibrate();
    co_yield std::move(calibration);
    for (const platform::Ref<TestSuite>& suiteRef : m_testSuites) {
        const TestSuite* suite = suiteRef.Get();
        if (suite == nullptr || m_executor == nullptr) {
            continue;
        }
        // Copied for the closing line, which is logged after waits during which the suite may be
        // destroyed.
        const std::string suiteName = suite->Object().Name();
        Logger::Log(k_TestRunner(),
                    "<b>=== Starting tests for  " + suiteName + "  =============</b>");
        // An own copy of the list, so the loop does not depend on the suite staying alive.
        const std::vector<platform::Ref<Test>> components = suite->Tests();
        for (const platform::Ref<Test>& componentRef : components) {
            Test* component = componentRef.Get();
            if (component == nullptr) {
                continue;
            }
            Logger::Log(k_TestRunner(),
                        "<b>---  " + component->Object().Name() + "  Tests ---------------</b>");
            platform::Routine execution = m_executor->Execute(*component);
            co_yield std::move(execution);
        }
        Logger::Log(k_TestRunner(), "=== End all tests for  " + suiteName + "  =============");
    }
    // Reached only by running through the whole list; a run stopped earlier leaves Ended false.
    m_hasEnded = true;
}

}  // namespace kel::testing
