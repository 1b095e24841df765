/*
 * Runs BindingProxy<int> through its relay and through several ways of ending it. A test function
 * makes a proxy for one key between a source and a destination, connects an observer's slot to the
 * proxy's changed signal, writes the source and then reads the destination. The slot writes a
 * number of its own to the proxy's Output, not the source's value, so the destination shows
 * whether the whole path ran. In the system suite the scene mocks outlive a function and carry
 * values and connections along, so PrepareTest must end the old connections before the next
 * function starts.
 */
#include "selftest/suites/BindingProxySuites.h"

#include "core/basic/Box.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestAbort.h"

namespace kel::testing {

using basic::BindingProxy;
using basic::KObject;
using basic::SlotDelegate;
using structure::Key;

namespace {

using L = LocalMockKObject;

// Key of the scene mocks' property; the unit suite takes L::k_Health() of its local mocks instead.
const Key& HealthKey() {
    return structure::StaticKey<"Health">();
}

const Key& Changed() {
    return basic::Keys::Signal().ChangedSignal;
}

// A slot that sets the proxy's output to the current value of the number.
SlotDelegate ObserverSlot(const std::shared_ptr<BindingProxy<int>>& a_proxy,
                          std::shared_ptr<int> a_value) {
    // The slot captures the output and not the proxy, so a connection held by the proxy gives the
    // proxy no reference to itself.
    std::shared_ptr<basic::Property<int>> output = a_proxy->Output();
    // The number is shared and read when the signal arrives, so a test can change it after
    // connecting.
    return SlotDelegate([output, a_value](const basic::BasicSignalParameterPtr&) {
        if (output != nullptr) {
            output->SetValue(*a_value);
        }
    });
}

// Goes through Checked, so an object without an int property under the key stops the test with the
// key's path in the message.
int Value(const basic::IPropertyAccess& a_object, const Key& a_key) {
    return Checked(a_object.Property<int>(a_key), "The property " + a_key.FullPath()).Value();
}

}  // namespace

// --- TestBindingProxyUnitTest -------------------------------------------------------------

void TestBindingProxyUnitTest::Init() {
    addTest(&TestBindingProxyUnitTest::testSuccesfulBindingProxy, "Create BindingProxy");
    addTest(&TestBindingProxyUnitTest::testBindingProxyDisconnect,
            "Create BindingProxy and disconnect");
    addTest(&TestBindingProxyUnitTest::testNonSuccesfulBindingProxy,
            "Create not valid BindingProxy");
}

void TestBindingProxyUnitTest::testSuccesfulBindingProxy(TestResult& a_result) {
    const auto source = KObject::Make<L>(1, 1);
    const auto destination = KObject::Make<L>(1, 1);
    const auto observer = KObject::Make<L>(1, 1);
    const auto proxy = KObject::Make<BindingProxy<int>>(source, destination, L::k_Health());
    // The slot's 10 differs from the start value 1 and from the 5 written below, so a 10 at the
    // destination can only have come through the slot.
    a_result.Verify(
        proxy->Connect(observer.get(), Changed(), ObserverSlot(proxy, std::make_shared<int>(10))),
        "connection was not successful");
    // Expected path: the source goes from 1 to 5, the changed signal runs the slot, the slot puts
    // 10 into Output, and the destination goes from 1 to 10.
    source->SetProperty<int>(L::k_Health(), 5);
    a_result.Compare(
        Checked(destination->Property(L::k_Health()), "The destination's a_health").ValueObject(),
        Box(10), "Proxy failed");
}

void TestBindingProxyUnitTest::testBindingProxyDisconnect(TestResult& a_result) {
    const auto source = KObject::Make<L>(1, 1);
    const auto destination = KObject::Make<L>(1, 1);
    const auto observer = KObject::Make<L>(1, 1);
    const auto proxy = KObject::Make<BindingProxy<int>>(source, destination, L::k_Health());
    a_result.Verify(
        proxy->Connect(observer.get(), Changed(), ObserverSlot(proxy, std::make_shared<int>(10))),
        "connection was not successful");
    // The connections are ended at the source, while proxy and observer are left alone. The write
    // of 5 must then stop before the slot, and the destination keeps its 1.
    source->DisconnectEstablishedConnections();
    source->SetProperty<int>(L::k_Health(), 5);
    a_result.Compare(
        Checked(destination->Property(L::k_Health()), "The destination's a_health").ValueObject(),
        Box(1), "Proxy failed");
}

void TestBindingProxyUnitTest::testNonSuccesfulBindingProxy(TestResult& a_result) {
    const auto source = KObject::Make<L>(1, 1);
    // Made without arguments, this mock is expected to have no int property under k_Health, so the
    // proxy has no destination to write to.
    const auto destination = KObject::Make<L>();
    const auto observer = KObject::Make<L>(1, 1);
    const auto proxy = KObject::Make<BindingProxy<int>>(source, destination, L::k_Health());
    // A proxy without a usable destination must refuse the observer: Connect has to report failure
    // here.
    a_result.VerifyNot(
        proxy->Connect(observer.get(), Changed(), ObserverSlot(proxy, std::make_shared<int>(10))),
        "connection should not be successful");
    source->SetProperty<int>(L::k_Health(), 5);
    // The null also shows that neither the proxy nor the write to the source has added the
    // property to the destination.
    a_result.Compare(destination->Property<int>(L::k_Health()), nullptr, "Proxy failed");
}

// --- TestBindingProxySystemTest -----------------------------------------------------------

void TestBindingProxySystemTest::Init() {
    using S = TestBindingProxySystemTest;
    addTest(&S::testSuccessfulBindingProxy, "Create binding proxy");
    addTest(&S::testSuccessfulBindingProxyAndDisconnect, "Create binding proxy and disconnect");
    addTest(&S::testSuccessfulBindingProxyAndSetValueAndDisconnect,
            "Create binding proxy set value and disconnect");
    addTest(&S::testSuccessfulBindingProxyAndDisconnectPublisher,
            "Create binding proxy set value and disconnect publisher");
    addTest(&S::testSuccessfulBindingProxyAndDisconnectSubscriber,
            "Create binding proxy set value and disconnect subscriber");
}

void TestBindingProxySystemTest::Prepare() {
    m_mockA = Object().GetBehaviorInChildren<MockKObjectBehavior>();
    m_mockB = Object().GetBehaviorInChildren<MockKObjectBehavior_Player>();
}

// The connections end before A is set to 0. In the other order that write could still run the last
// function's slot and change B.
void TestBindingProxySystemTest::PrepareTest() {
    m_mockC = KObject::Make<MockKObject>(HealthKey(), 1);
    if (m_bindingProxy != nullptr) {
        m_bindingProxy->DisconnectEstablishedConnections();
    }
    // A mock that was not found is skipped here; the test functions stop on it later through
    // mockA() and mockB().
    if (MockKObjectBehavior* a = m_mockA.Get()) {
        a->DisconnectEstablishedConnections();
        a->SetProperty<int>(HealthKey(), 0);
    }
    if (MockKObjectBehavior_Player* b = m_mockB.Get()) {
        b->DisconnectEstablishedConnections();
    }
}

basic::KObjectBehavior& TestBindingProxySystemTest::mockA() const {
    return Checked(m_mockA.Get(), "The scene mock MockKObjectBehavior");
}

basic::KObjectBehavior& TestBindingProxySystemTest::mockB() const {
    return Checked(m_mockB.Get(), "The scene mock MockKObjectBehavior_Player");
}

// The member owns the proxy, so the returned reference holds until the next call replaces it.
BindingProxy<int>& TestBindingProxySystemTest::makeProxy() {
    m_bindingProxy =
        KObject::Make<BindingProxy<int>>(mockA().Shared(), mockB().Shared(), HealthKey());
    return *m_bindingProxy;
}

void TestBindingProxySystemTest::setB(int a_value) {
    Checked(mockB().Property<int>(HealthKey()), "The Health of MockKObjectBehavior_Player")
        .SetValue(a_value);
}

// Needs makeProxy() first, since the kept proxy is dereferenced without a check. The observer is
// the one PrepareTest made for this function.
void TestBindingProxySystemTest::connectObserver(TestResult& a_result,
                                                 const std::shared_ptr<int>& a_newValue) {
    a_result.Verify(
        m_bindingProxy->Connect(m_mockC.get(), Changed(), ObserverSlot(m_bindingProxy, a_newValue)),
        "connection was not successful");
}

void TestBindingProxySystemTest::testSuccessfulBindingProxy(TestResult& a_result) {
    makeProxy();
    const auto newValue = std::make_shared<int>(2);
    // PrepareTest leaves B's value alone, so the function sets its own start value.
    setB(1);
    connectObserver(a_result, newValue);
    // A goes from 0 to 1 and the slot answers with 2, so B must end at 2. A plain copy of A would
    // leave 1 and fail.
    mockA().SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(mockB(), HealthKey()), *newValue, "Proxy failed.");
}

void TestBindingProxySystemTest::testSuccessfulBindingProxyAndDisconnect(TestResult& a_result) {
    // B starts off the observer's number, so that a relay that still worked would show.
    setB(1);
    BindingProxy<int>& proxy = makeProxy();
    const auto newValue = std::make_shared<int>(2);
    // Set again after the proxy is made, so B starts at 1 even if making the proxy has written to
    // it.
    setB(1);
    connectObserver(a_result, newValue);
    // Ends the connections at the proxy itself. A working relay would put 2 into B, so the
    // expected 1 means that the slot did not get through.
    proxy.DisconnectEstablishedConnections();
    mockA().SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(mockB(), HealthKey()), 1, "Proxy disconnect fail.");
}

void TestBindingProxySystemTest::testSuccessfulBindingProxyAndSetValueAndDisconnect(
    TestResult& a_result) {
    const auto newValue = std::make_shared<int>(2);
    setB(1);
    BindingProxy<int>& proxy = makeProxy();
    connectObserver(a_result, newValue);
    mockA().SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(mockB(), HealthKey()), *newValue, "Proxy failed.");
    proxy.DisconnectEstablishedConnections();
    // B holds 2 at this point. The shared number then becomes 3, so a slot that still ran would
    // turn B into 3 and differ from the kept 2.
    const int kept = Value(mockB(), HealthKey());
    *newValue = 3;
    // A holds 1 from the first half, so writing 0 is a real change that a live connection could
    // announce.
    mockA().SetProperty<int>(HealthKey(), 0);
    a_result.Compare(Value(mockB(), HealthKey()), kept, "Proxy disconnect failed.");
}

void TestBindingProxySystemTest::testSuccessfulBindingProxyAndDisconnectPublisher(
    TestResult& a_result) {
    // B starts off the observer's number, so that a relay that still worked would show.
    setB(1);
    makeProxy();
    const auto newValue = std::make_shared<int>(2);
    setB(1);
    connectObserver(a_result, newValue);
    // Ends the connections at the source A; proxy and observer are not touched.
    mockA().DisconnectEstablishedConnections();
    mockA().SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(mockB(), HealthKey()), 1, "Proxy disconnect failed.");
}

void TestBindingProxySystemTest::testSuccessfulBindingProxyAndDisconnectSubscriber(
    TestResult& a_result) {
    makeProxy();
    const auto newValue = std::make_shared<int>(2);
    setB(1);
    connectObserver(a_result, newValue);
    // Ends the connections at the observer, the receiver of the slot. The path from A to the proxy
    // is not cut here, yet B must keep its 1 because the slot no longer sets Output.
    m_mockC->DisconnectEstablishedConnections();
    mockA().SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(mockB(), HealthKey()), 1, "Proxy disconnect failed.");
}

}  // namespace kel::testing
