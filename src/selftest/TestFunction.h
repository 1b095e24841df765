#pragma once
// TestFunction: the record of one registered test function: exactly one of the three
// function kinds is set, and its description names it in the log.

#include <functional>
#include <future>
#include <string>

#include "platform/engine/Routine.h"

namespace kel::testing {

class TestResult;

// A plain test function: reports failures through the assertions of its result.
using TestFunctionDelegate = std::function<void(TestResult& a_result)>;
// A routine test function: reaches its result through the component's NextResult.
using TestFunctionDelegateRoutine = std::function<platform::Routine()>;
// An asynchronous test function: its task fails by throwing from get().
using TestFunctionDelegateAsync = std::function<std::future<void>()>;

struct TestFunction {
    TestFunctionDelegate Function;
    TestFunctionDelegateRoutine FunctionRoutine;
    TestFunctionDelegateAsync FunctionAsync;
    std::string Description;
};

}  // namespace kel::testing
