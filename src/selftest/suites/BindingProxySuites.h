#pragma once
// The suites of BindingProxy<int>: a change of the source's property is announced on the
// proxy's changed signal, an observer sets the proxy's Output, and Output reaches the
// destination. The unit suite works on local mocks; the system suite on the scene mocks
// MockKObjectBehavior (the source A) and MockKObjectBehavior_Player (the destination B),
// with a fresh local observer for every function.

#include <memory>

#include "core/basic/BindingProxy.h"
#include "core/basic/KObjectBehavior.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/mocks/MockKObjectBehavior.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestBindingProxyUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testSuccesfulBindingProxy(TestResult& a_result);
    void testBindingProxyDisconnect(TestResult& a_result);
    void testNonSuccesfulBindingProxy(TestResult& a_result);
};

class TestBindingProxySystemTest : public SystemTest {
public:
    void Init() override;
    // Finds the scene mocks below the suite (depth first).
    void Prepare() override;
    // A new observer with "Health" 1; ends the connections of the kept proxy and of both
    // mocks, and sets A's "Health" to 0 (B keeps its value).
    void PrepareTest() override;
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    [[nodiscard]] basic::KObjectBehavior& mockA() const;
    [[nodiscard]] basic::KObjectBehavior& mockB() const;
    // Makes the proxy from A to B and keeps it.
    basic::BindingProxy<int>& makeProxy();
    // Sets B's "Health" property to the value.
    void setB(int a_value);
    // Connects the observer, which sets Output to the current new value; checks the result.
    void connectObserver(TestResult& a_result, const std::shared_ptr<int>& a_newValue);

    void testSuccessfulBindingProxy(TestResult& a_result);
    void testSuccessfulBindingProxyAndDisconnect(TestResult& a_result);
    void testSuccessfulBindingProxyAndSetValueAndDisconnect(TestResult& a_result);
    void testSuccessfulBindingProxyAndDisconnectPublisher(TestResult& a_result);
    void testSuccessfulBindingProxyAndDisconnectSubscriber(TestResult& a_result);

    platform::Ref<MockKObjectBehavior> m_mockA;
    platform::Ref<MockKObjectBehavior_Player> m_mockB;
    std::shared_ptr<MockKObject> m_mockC;
    std::shared_ptr<basic::BindingProxy<int>> m_bindingProxy;
};

}  // namespace kel::testing
