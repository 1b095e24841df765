#pragma once
// TestResult: the outcome of one test function. The executor makes one per test
// function; the function checks its expectations with the assertions below. A failed
// assertion never throws: it marks the result failed, keeps the message and logs it at
// once as an error under the tag "TestResult"; the function goes on. WaitFor is the one
// assertion that takes time: a routine polling a condition once per fixed step until it
// holds or its time budget is spent.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/basic/IPropertyAccess.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Routine.h"
#include "selftest/TestFunction.h"

namespace kel::testing {

class TestExecutor;

class TestResult {
public:
    // A condition for WaitFor.
    using Evaluate = std::function<bool()>;

    // A remaining wait time below this counts as unset.
    static constexpr float s_invalidWaitTime = -100000.0F;
    // The tag of failure messages, "TestResult".
    static const structure::Key& k_TestResult() { return structure::StaticKey<"TestResult">(); }

    // A successful, empty result for the record.
    explicit TestResult(TestFunction a_target);
    TestResult(const TestResult&) = delete;
    TestResult& operator=(const TestResult&) = delete;

    // True until the first failure; never true again after it.
    [[nodiscard]] bool Success() const noexcept { return m_success; }
    // One message per failure, in order.
    [[nodiscard]] const std::vector<std::string>& ErrorMesssages() const noexcept {
        return m_errorMessages;
    }
    // The record the result belongs to.
    [[nodiscard]] const TestFunction& Test() const noexcept { return m_test; }

    // Fails with the message when the value is false.
    void Verify(bool a_value, std::string_view a_message);
    // Fails with the message when the value is true.
    void VerifyNot(bool a_value, std::string_view a_message);
    // Fails when the two differ.
    void Compare(bool a_a, bool a_b, std::string_view a_message);
    // Fails when the two are equal.
    void CompareNot(bool a_a, bool a_b, std::string_view a_message);
    // Fails when the two values are not equal under T's own equality (references compare by
    // identity, floats exactly).
    template <class T>
    void Compare(const T& a_a, const std::type_identity_t<T>& a_b, std::string_view a_message) {
        if (!(a_a == a_b)) {
            failed(a_message);
        }
    }
    // Fails when the two values are equal under T's own equality.
    template <class T>
    void CompareNot(const T& a_a, const std::type_identity_t<T>& a_b, std::string_view a_message) {
        if (a_a == a_b) {
            failed(a_message);
        }
    }
    // Passes when |a - b| < error (strictly); fails otherwise, so an error of 0 always fails.
    void AlmostEqual(float a_a, float a_b, float a_error, std::string_view a_message);
    // Fails when the object has no property under the key; otherwise compares the typed
    // property's value with the value (a property of another type throws PropertyTypeError).
    template <class T>
    void VerifyProperty(const basic::IPropertyAccess& a_kel, const structure::Key& a_key,
                        const std::type_identity_t<T>& a_value, std::string_view a_message) {
        if (!a_kel.HasProperty(a_key)) {
            failed(a_message);
            return;
        }
        const auto property = a_kel.Property<T>(a_key);
        if (property == nullptr) {
            failed(a_message);
            return;
        }
        Compare<T>(property->Value(), a_value, a_message);
    }

    // A routine for the caller to wait for: polls the condition at once and then once per
    // fixed step while the budget lasts; on timeout it fails with the message, unless the
    // result has failed before. The budget is the result's own, shared by every WaitFor on it.
    [[nodiscard]] platform::Routine WaitFor(Evaluate a_del, std::string a_message,
                                            float a_maxWaitTime);

private:
    friend class TestExecutor;

    // The one failure path: marks the result failed, keeps the message and logs it.
    void failed(std::string_view a_message);
    // One step of the time budget: true while time is left.
    bool hasWaitTime(float a_maxWaitTime);
    void resetCurrentWaitTime() noexcept { m_currentWaitTime = s_invalidWaitTime - 1.0F; }

    TestFunction m_test;
    std::vector<std::string> m_errorMessages;
    float m_currentWaitTime = s_invalidWaitTime - 1.0F;
    bool m_success = true;
};

using TestResultPtr = std::shared_ptr<TestResult>;

}  // namespace kel::testing
