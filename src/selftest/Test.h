#pragma once
// Test: the base of every suite component, a behaviour on a scene object below a
// TestSuite. A component registers its test functions in Init (registration order is
// execution order); the executor runs them between the hooks Prepare/Cleanup (once per
// execution) and PrepareTest/CleanupTest (around every function). UnitTest and
// SystemTest mark unit-level and system-level suites and add nothing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behavior.h"
#include "selftest/TestFunction.h"
#include "selftest/TestResult.h"

namespace kel::testing {

class Test : public platform::Behavior {
public:
    using TestFunction = testing::TestFunction;

    // The registered test functions, in registration order.
    [[nodiscard]] const std::vector<TestFunction>& Tests() const noexcept { return m_tests; }
    // The result of the function the executor is about to run or has just run; throws a
    // TestAbort when none was set.
    [[nodiscard]] TestResult& NextResult() const;
    // Sets the result of the next function (the executor does, before every function).
    void SetNextResult(TestResultPtr a_result) noexcept { m_nextResult = std::move(a_result); }

    // Registers the component's test functions; called at the start of every execution.
    virtual void Init() = 0;
    // Before the first and after the last test function of an execution.
    virtual void Prepare() = 0;
    // Before and after every test function.
    virtual void PrepareTest() = 0;
    virtual void CleanupTest() = 0;
    virtual void Cleanup() = 0;

protected:
    Test() = default;

    // Each appends a record with that one function and the description; a function registered
    // twice runs twice.
    void addTest(TestFunctionDelegate a_testFunc, std::string a_desc);
    void addTestRoutine(TestFunctionDelegateRoutine a_testFunc, std::string a_desc);
    void addTestAsync(TestFunctionDelegateAsync a_testFunc, std::string a_desc);
    // Registers a member function of the component (S is the component's class).
    template <class S>
    void addTest(void (S::*a_testFunc)(TestResult&), std::string a_desc) {
        S* self = static_cast<S*>(this);
        addTest([self, a_testFunc](TestResult& a_result) { (self->*a_testFunc)(a_result); },
                std::move(a_desc));
    }
    template <class S>
    void addTestRoutine(platform::Routine (S::*a_testFunc)(), std::string a_desc) {
        S* self = static_cast<S*>(this);
        addTestRoutine([self, a_testFunc] { return (self->*a_testFunc)(); }, std::move(a_desc));
    }

private:
    friend class TestExecutor;
    // Forgets the registrations of an earlier execution.
    void clearTests() noexcept { m_tests.clear(); }

    std::vector<TestFunction> m_tests;
    TestResultPtr m_nextResult;
};

class UnitTest : public Test {
protected:
    UnitTest() = default;
};

class SystemTest : public Test {
protected:
    SystemTest() = default;
};

}  // namespace kel::testing
