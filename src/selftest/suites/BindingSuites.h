#pragma once
// The suites of the property bindings: OneDirectionalBinding and TwoDirectionalBinding,
// each as a unit suite on local mocks and as a system suite on the scene mocks
// MockKObjectBehavior (A) and MockKObjectBehavior_Player (B) below the suite, binding
// either the behaviours themselves or their carried objects. A system suite's
// PrepareTest ends every connection of both mocks and of the kept bindings and sets both
// mocks' "Health" to 0.

#include <memory>

#include "core/basic/KObjectBehavior.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/TwoDirectionalBinding.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/mocks/MockKObjectBehavior.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

class TestOneDirectionalBindingUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testSuccesfulBinding(TestResult& a_result);
    void testNonSuccesfulBinding(TestResult& a_result);
    void testNoSignalazingProperty(TestResult& a_result);
    void testDisconnectBinding(TestResult& a_result);
};

// The fixture of the binding system suites: the two scene mocks.
class BindingSystemSuite : public SystemTest {
public:
    // Finds the scene mocks below the suite (depth first).
    void Prepare() override;
    void CleanupTest() override {}
    void Cleanup() override {}

protected:
    BindingSystemSuite() = default;
    [[nodiscard]] basic::KObjectBehavior& mockA() const;
    [[nodiscard]] basic::KObjectBehavior& mockB() const;
    // Ends the connections of the mocks that are there; sets their "Health" to 0.
    void disconnectMocks();
    void resetMockHealth();

    platform::Ref<MockKObjectBehavior> m_mockA;
    platform::Ref<MockKObjectBehavior_Player> m_mockB;
};

class TestOneDirectionalBindingSystemTest : public BindingSystemSuite {
public:
    void Init() override;
    void PrepareTest() override;

private:
    void testOneDirectionalBinding(TestResult& a_result);
    void testOneDirectionalBindingAndDisconnectPublisher(TestResult& a_result);
    void testMultipleOneDirectionalBinding(TestResult& a_result);
    void testMultipleOneDirectionalBindingAndDisconnectPublisher(TestResult& a_result);

    std::unique_ptr<basic::OneDirectionalBinding> m_binding;
    std::unique_ptr<basic::OneDirectionalBinding> m_binding2;
};

class TestTwoDirectionalBinding : public PlainSuite<UnitTest> {
public:
    void Init() override;

private:
    void testSuccesfulBinding(TestResult& a_result);
    void testNonSuccesfulBinding(TestResult& a_result);
    void testNoSignalazingProperty(TestResult& a_result);
    void testDisconnectBinding(TestResult& a_result);
    void testDisconnectedFromBinding(TestResult& a_result);
};

class TestTwoDirectionalBindingSystemTest : public BindingSystemSuite {
public:
    void Init() override;
    void PrepareTest() override;

private:
    // M = C(0); A's and B's "Health" 0; A-B and A-M bound.
    void bindThree(const std::shared_ptr<basic::IKELObject>& a_m);

    void testTwoDirectionalBinding(TestResult& a_result);
    void testTwoDirectionalBindingAndDisconnectPublisher(TestResult& a_result);
    void testTwoDirectionalBindingAndDisconnectSubscriber(TestResult& a_result);
    void testMultipleTwoDirectionalBinding(TestResult& a_result);
    void testMultipleTwoDirectionalBindingAndDisconnectPublisher(TestResult& a_result);
    void testMultipleTwoDirectionalBindingAndDisconnectOneSubscriber(TestResult& a_result);
    void testMultipleTwoDirectionalBindingAndDisconnectAllSubscriber(TestResult& a_result);

    std::unique_ptr<basic::TwoDirectionalBinding> m_binding;
    std::unique_ptr<basic::TwoDirectionalBinding> m_binding2;
};

}  // namespace kel::testing
