/*
 * Gathers the outcome of one test function, with the assertions reporting through failed().
 * WaitFor adds a countdown in m_currentWaitTime, which hasWaitTime both loads and lowers, so each
 * call to it has an effect. The countdown is measured in fixed steps, not in wall-clock time.
 */
#include "selftest/TestResult.h"

#include <utility>

#include "core/debug/Logger.h"
#include "core/extension/math/KMath.h"
#include "platform/engine/Engine.h"

namespace kel::testing {
namespace {

// The engine's fixed step length in seconds at this moment.
float FixedStepLength() {
    // Without a running engine, the step length of a default FrameTime stands in.
    const platform::Engine* engine = platform::Engine::TryCurrent();
    return engine != nullptr ? engine->Time().FixedDeltaTime()
                             : platform::FrameTime().FixedDeltaTime();
}

}  // namespace

TestResult::TestResult(TestFunction a_target) : m_test(std::move(a_target)) {}

void TestResult::Verify(bool a_value, std::string_view a_message) {
    if (!a_value) {
        failed(a_message);
    }
}

void TestResult::VerifyNot(bool a_value, std::string_view a_message) {
    if (a_value) {
        failed(a_message);
    }
}

void TestResult::Compare(bool a_a, bool a_b, std::string_view a_message) {
    if (a_a != a_b) {
        failed(a_message);
    }
}

void TestResult::CompareNot(bool a_a, bool a_b, std::string_view a_message) {
    if (a_a == a_b) {
        failed(a_message);
    }
}

void TestResult::AlmostEqual(float a_a, float a_b, float a_error, std::string_view a_message) {
    if (!extension::math::KMath::IsAlmostEqual(a_a, a_b, a_error)) {
        failed(a_message);
    }
}

void TestResult::failed(std::string_view a_message) {
    m_success = false;
    m_errorMessages.emplace_back(a_message);
    debug::Logger::Error(k_TestResult(), a_message);
}

// The first call after a reset loads the budget without spending any. With a budget of 1.0 and
// steps of 0.5, the calls leave 1.0, 0.5, 0.0 and -0.5 and return true; the fifth returns false.
bool TestResult::hasWaitTime(float a_maxWaitTime) {
    if (m_currentWaitTime < s_invalidWaitTime) {
        m_currentWaitTime = a_maxWaitTime;
        return true;
    }
    if (m_currentWaitTime >= 0.0F) {
        m_currentWaitTime -= FixedStepLength();
        return true;
    }
    return false;
}

platform::Routine TestResult::WaitFor(Evaluate a_del, std::string a_message, float a_maxWaitTime) {
    // Without the reset, a second WaitFor would start from what the first one left.
    resetCurrentWaitTime();
    bool timedOut = false;
    while (true) {
        if (!hasWaitTime(a_maxWaitTime)) {
            timedOut = true;
            break;
        }
        if (a_del()) {
            break;
        }
        co_yield platform::WaitForFixedStep{};
    }
    if (!timedOut && hasWaitTime(a_maxWaitTime)) {
        co_return;
    }
    if (m_success) {
        failed(a_message);
    }
}

}  // namespace kel::testing
