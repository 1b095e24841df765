/*
 * Stores a suite component's registrations and gives access to the result in progress. Each
 * registration fills one function slot of a new record and leaves the other two empty; the
 * executor tests those slots to choose how to run it.
 */
#include "selftest/Test.h"

#include <utility>

#include "selftest/TestAbort.h"

namespace kel::testing {

// The reference stays good while the executor or this component shares the result; SetNextResult
// replaces the component's share.
TestResult& Test::NextResult() const {
    return Checked(m_nextResult, "The result of the running test function");
}

void Test::addTest(TestFunctionDelegate a_testFunc, std::string a_desc) {
    TestFunction record;
    record.Function = std::move(a_testFunc);
    record.Description = std::move(a_desc);
    m_tests.push_back(std::move(record));
}

void Test::addTestRoutine(TestFunctionDelegateRoutine a_testFunc, std::string a_desc) {
    TestFunction record;
    record.FunctionRoutine = std::move(a_testFunc);
    record.Description = std::move(a_desc);
    m_tests.push_back(std::move(record));
}

void Test::addTestAsync(TestFunctionDelegateAsync a_testFunc, std::string a_desc) {
    TestFunction record;
    record.FunctionAsync = std::move(a_testFunc);
    record.Description = std::move(a_desc);
    m_tests.push_back(std::move(record));
}

}  // namespace kel::testing
