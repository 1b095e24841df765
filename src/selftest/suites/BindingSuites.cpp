/*
 * Checks that OneDirectionalBinding carries a value from A to B and that TwoDirectionalBinding
 * carries it both ways, for a property under one key. The functions share one pattern: give the
 * objects known numbers, bind them, write one side and read the other, with or without a
 * disconnect in between. The unit suites make local mocks in each function, while the system
 * suites share two scene mocks and keep their bindings in members. Those outlive the function, so
 * PrepareTest has to end them and put both mocks back to 0 before the next one.
 */
#include "selftest/suites/BindingSuites.h"

#include <string_view>

#include "core/basic/Box.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"

namespace kel::testing {

using basic::KObject;
using basic::OneDirectionalBinding;
using basic::TwoDirectionalBinding;
using structure::Key;

namespace {

using L = LocalMockKObject;

// Key of the system suites; the unit suites use L::k_Health() or keys they add themselves.
const Key& HealthKey() {
    return structure::StaticKey<"Health">();
}

// C(v): a local mock of the system suites with "Health" v.
std::shared_ptr<MockKObject> C(int a_value) {
    return KObject::Make<MockKObject>(HealthKey(), a_value);
}

// The boxed value of the object's property under the key (a TestAbort when it has none).
Box Boxed(const basic::IPropertyAccess& a_object, const Key& a_key) {
    return Checked(a_object.Property(a_key), "The property " + a_key.FullPath()).ValueObject();
}

// The int value of the object's property under the key (a TestAbort when it has none).
int Value(const basic::IPropertyAccess& a_object, const Key& a_key) {
    return Checked(a_object.Property<int>(a_key), "The property " + a_key.FullPath()).Value();
}

// The property gets its object as a raw pointer. The object is handed the property as a shared
// pointer, so a shared pointer back would keep both alive.
void AddSignalizing(const std::shared_ptr<KObject>& a_object, std::string_view a_key, int a_value) {
    a_object->AddProperty(
        std::make_shared<basic::SignalizingProperty<int>>(Key(a_key), a_value, a_object.get()));
}

// Unlike AddSignalizing, this property is not given its object. The tests use it for the case in
// which a binding cannot connect.
void AddPlain(const std::shared_ptr<KObject>& a_object, std::string_view a_key, int a_value) {
    a_object->AddProperty(std::make_shared<basic::Property<int>>(Key(a_key), a_value));
}

}  // namespace

// --- TestOneDirectionalBindingUnitTest ----------------------------------------------------

void TestOneDirectionalBindingUnitTest::Init() {
    using S = TestOneDirectionalBindingUnitTest;
    addTest(&S::testSuccesfulBinding, "Tests succesful One Directional Binding");
    addTest(&S::testNonSuccesfulBinding, "Tests non-succesful One Directional Binding");
    addTest(&S::testNoSignalazingProperty,
            "Tests One Directional Binding with no-signalazingProperty");
    addTest(&S::testDisconnectBinding, "Tests One Directional Binding Disconnect");
}

void TestOneDirectionalBindingUnitTest::testSuccesfulBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    const auto b = KObject::Make<L>(2, 2);
    OneDirectionalBinding binding(a, b, L::k_Health());
    // The mocks start at 1 and 2, so the 10 read from b can only be the value written to a.
    a->SetProperty<int>(L::k_Health(), 10);
    a_result.Compare(Boxed(*b, L::k_Health()), Box(10),
                     "The Binding should change Property B, because Property A changed!");
    // Ended while a and b are still alive, before the locals go out of scope.
    binding.DisconnectEstablishedConnections();
}

void TestOneDirectionalBindingUnitTest::testNonSuccesfulBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    // Only a has "Prop"; b gets the similar "Prop2". The binding looks for one key on both sides,
    // so it finds no partner on b.
    AddSignalizing(a, "Prop", 1);
    const auto b = KObject::Make<L>(2, 2);
    AddSignalizing(b, "Prop2", 1);
    OneDirectionalBinding binding(a, b, Key("Prop"));
    a->SetProperty<int>(Key("Prop"), 2);
    // "Prop2" is read because a binding that matched the wrong property would have turned its 1
    // into 2.
    a_result.Compare(Boxed(*b, Key("Prop2")), Box(1),
                     "Property should not change, because there is no binding!");
    binding.DisconnectEstablishedConnections();
}

void TestOneDirectionalBindingUnitTest::testNoSignalazingProperty(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    AddPlain(a, "NoSignalizing", 1);
    const auto b = KObject::Make<L>(2, 2);
    AddPlain(b, "NoSignalizing", 1);
    // Both objects do have the key here, so a missing property cannot be the reason when the
    // connection fails.
    const OneDirectionalBinding binding(a, b, Key("NoSignalizing"));
    a->SetProperty<int>(Key("NoSignalizing"), 2);
    a_result.VerifyNot(binding.IsConnected(), "Connection should be false!");
    // The write itself works on a, but b must stay at 1: without a signal nothing tells the
    // binding about the change.
    a_result.Compare(Boxed(*b, Key("NoSignalizing")), Box(1),
                     "Property should not change, because Property is not signalazing!");
}

void TestOneDirectionalBindingUnitTest::testDisconnectBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    const auto b = KObject::Make<L>(2, 2);
    OneDirectionalBinding binding(a, b, L::k_Health());
    // Ended before the first write, so b must keep the 2 it was made with and not take the 10.
    binding.DisconnectEstablishedConnections();
    a->SetProperty<int>(L::k_Health(), 10);
    a_result.Compare(Boxed(*b, L::k_Health()), Box(2),
                     "The Binding should not change Property B, because Binding is disconnected!");
}

// --- the binding system suites' fixture ---------------------------------------------------

void BindingSystemSuite::Prepare() {
    // The mocks are looked up once for the suite, and the functions then share them. A failed
    // lookup does not stop here but at the first use through mockA() or mockB().
    m_mockA = Object().GetBehaviorInChildren<MockKObjectBehavior>();
    m_mockB = Object().GetBehaviorInChildren<MockKObjectBehavior_Player>();
}

// The reference is fetched through the Ref at each call, and a mock that is gone stops the test
// with its name in the message.
basic::KObjectBehavior& BindingSystemSuite::mockA() const {
    return Checked(m_mockA.Get(), "The scene mock MockKObjectBehavior");
}

basic::KObjectBehavior& BindingSystemSuite::mockB() const {
    return Checked(m_mockB.Get(), "The scene mock MockKObjectBehavior_Player");
}

// Leaves out a mock that was not found, so that PrepareTest gets through and the test function
// reports the missing mock.
void BindingSystemSuite::disconnectMocks() {
    if (MockKObjectBehavior* a = m_mockA.Get()) {
        a->DisconnectEstablishedConnections();
    }
    if (MockKObjectBehavior_Player* b = m_mockB.Get()) {
        b->DisconnectEstablishedConnections();
    }
}

// Call this only after disconnectMocks(): with a binding still up, the write to one mock could
// travel on to whatever it was bound to.
void BindingSystemSuite::resetMockHealth() {
    if (MockKObjectBehavior* a = m_mockA.Get()) {
        a->SetProperty<int>(HealthKey(), 0);
    }
    if (MockKObjectBehavior_Player* b = m_mockB.Get()) {
        b->SetProperty<int>(HealthKey(), 0);
    }
}

// --- TestOneDirectionalBindingSystemTest --------------------------------------------------

void TestOneDirectionalBindingSystemTest::Init() {
    using S = TestOneDirectionalBindingSystemTest;
    addTest(&S::testOneDirectionalBinding,
            "Create a One Directional Binding and check if property b changes");
    addTest(&S::testOneDirectionalBindingAndDisconnectPublisher,
            "Create a One Directional Binding and disconnect publisher");
    addTest(&S::testMultipleOneDirectionalBinding,
            "Create multiple One Directional Bindings and check if all property b changes");
    addTest(&S::testMultipleOneDirectionalBindingAndDisconnectPublisher,
            "Create multiple One Directional Binding and disconnect publisher");
}

// The mocks and the kept bindings are cut from both ends first, and the zeros are written last,
// when no old binding can pass them on. The members are null before the first function that binds.
void TestOneDirectionalBindingSystemTest::PrepareTest() {
    disconnectMocks();
    if (m_binding != nullptr) {
        m_binding->DisconnectEstablishedConnections();
    }
    if (m_binding2 != nullptr) {
        m_binding2->DisconnectEstablishedConnections();
    }
    resetMockHealth();
}

void TestOneDirectionalBindingSystemTest::testOneDirectionalBinding(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    // Replaces the binding kept from the last function, which PrepareTest has already
    // disconnected.
    m_binding = std::make_unique<OneDirectionalBinding>(a.Shared(), b.Shared(), HealthKey());
    // PrepareTest left both mocks at 0, so the two values can be equal at 1 only if B followed.
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(a, HealthKey()), Value(b, HealthKey()),
                     "Binding should change health property of subscriber!");
}

void TestOneDirectionalBindingSystemTest::testOneDirectionalBindingAndDisconnectPublisher(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    m_binding = std::make_unique<OneDirectionalBinding>(a.Shared(), b.Shared(), HealthKey());
    // Cut at the publisher and not through the binding. A then goes to 1 while B stays at 0, which
    // is why the check asks for two different values.
    a.DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), 1);
    a_result.CompareNot(Value(a, HealthKey()), Value(b, HealthKey()),
                        "Binding should not change health property of subscriber!");
}

void TestOneDirectionalBindingSystemTest::testMultipleOneDirectionalBinding(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    // Starts at 20, away from the mocks' 0 and the 1 written later, so equality with A proves that
    // this object was written too.
    const auto m = C(20);
    m_binding = std::make_unique<OneDirectionalBinding>(a.Shared(), b.Shared(), HealthKey());
    // A second binding on the same source and key. It must not displace the first one: one write
    // to A has to reach both subscribers.
    m_binding2 = std::make_unique<OneDirectionalBinding>(a.Shared(), m, HealthKey());
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(a, HealthKey()), Value(b, HealthKey()),
                     "Binding should change health property of subscriber b!");
    a_result.Compare(Value(a, HealthKey()), Value(*m, HealthKey()),
                     "Binding should change health property of subscriber c!");
}

void TestOneDirectionalBindingSystemTest::testMultipleOneDirectionalBindingAndDisconnectPublisher(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    const auto m = C(20);
    m_binding = std::make_unique<OneDirectionalBinding>(a.Shared(), b.Shared(), HealthKey());
    m_binding2 = std::make_unique<OneDirectionalBinding>(a.Shared(), m, HealthKey());
    // One call at A has to end both bindings, as both have A as their source.
    a.DisconnectEstablishedConnections();
    // Both subscribers get 0 after the disconnect. The local one started at 20, and from here a 1
    // in either of them would mean that A still reaches it.
    b.SetProperty<int>(HealthKey(), 0);
    m->SetProperty<int>(HealthKey(), 0);
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0,
                     "Binding should not change health property of subscriber!");
    a_result.Compare(Value(*m, HealthKey()), 0,
                     "Binding should not change health property of subscriber!");
}

// --- TestTwoDirectionalBinding ------------------------------------------------------------

void TestTwoDirectionalBinding::Init() {
    using S = TestTwoDirectionalBinding;
    addTest(&S::testSuccesfulBinding, "Test a succesful two directional binding");
    addTest(&S::testNonSuccesfulBinding, "Test a non-succesful two directional binding");
    addTest(&S::testNoSignalazingProperty, "Test binding with non-signalazingproperty");
    addTest(&S::testDisconnectBinding, "Create Two way binding and disconnect all");
    addTest(&S::testDisconnectedFromBinding,
            "Create Two way binding and disconnect one and check if other also disconnected");
}

void TestTwoDirectionalBinding::testSuccesfulBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    const auto b = KObject::Make<L>(2, 2);
    TwoDirectionalBinding binding(a, b, L::k_Health());
    // First direction: a goes from 1 to 10 and b must follow from 2 to 10.
    a->SetProperty<int>(L::k_Health(), 10);
    a_result.Compare(Boxed(*b, L::k_Health()), Box(10),
                     "The Binding should change Property B, because Property A changed!");
    // Second direction, with a new number. With 10 again, a would already hold the expected value
    // and the check would prove nothing.
    b->SetProperty<int>(L::k_Health(), 11);
    a_result.Compare(Boxed(*a, L::k_Health()), Box(11),
                     "The Binding should change Property B, because Property A changed!");
    binding.DisconnectEstablishedConnections();
}

void TestTwoDirectionalBinding::testNonSuccesfulBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    AddSignalizing(a, "Prop", 1);
    const auto b = KObject::Make<L>(2, 2);
    AddSignalizing(b, "Prop2", 1);
    // The key exists on a only, so neither direction can be set up.
    TwoDirectionalBinding binding(a, b, Key("Prop"));
    a->SetProperty<int>(Key("Prop"), 2);
    a_result.Compare(Boxed(*b, Key("Prop2")), Box(1), "Property B should not change!");
    // Written under the key that b did not have when the binding was made. Whatever this does on
    // b, a must keep the 2 it got above and not become 3.
    b->SetProperty<int>(Key("Prop"), 3);
    a_result.Compare(Boxed(*a, Key("Prop")), Box(2), "Property A should not change!");
    binding.DisconnectEstablishedConnections();
}

void TestTwoDirectionalBinding::testNoSignalazingProperty(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    // Both sides have the key, but as plain properties, so neither has a signal that the binding
    // could follow.
    AddPlain(a, "Prop", 1);
    const auto b = KObject::Make<L>(2, 2);
    AddPlain(b, "Prop", 1);
    TwoDirectionalBinding binding(a, b, Key("Prop"));
    a->SetProperty<int>(Key("Prop"), 2);
    // After the write a holds 2 and b must still hold its own 1.
    a_result.Compare(Boxed(*b, Key("Prop")), Box(1), "Property B should not change!");
    b->SetProperty<int>(Key("Prop"), 2);
    a_result.Compare(Boxed(*a, Key("Prop")), Box(2), "Property A should not change!");
    binding.DisconnectEstablishedConnections();
}

void TestTwoDirectionalBinding::testDisconnectBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    // Both mocks start at 1, so the numbers below tell the writes apart: a gets 2 and b stays 1,
    // then b gets 3 and a stays 2.
    const auto b = KObject::Make<L>(1, 1);
    TwoDirectionalBinding binding(a, b, L::k_Health());
    // One call on the binding must end both directions, and the two writes below test one each.
    binding.DisconnectEstablishedConnections();
    a->SetProperty<int>(L::k_Health(), 2);
    a_result.Compare(Boxed(*b, L::k_Health()), Box(1),
                     "Property B should not change, because binding is diconnected!");
    b->SetProperty<int>(L::k_Health(), 3);
    a_result.Compare(Boxed(*a, L::k_Health()), Box(2),
                     "Property A should not change, because binding is diconnected!");
}

void TestTwoDirectionalBinding::testDisconnectedFromBinding(TestResult& a_result) {
    const auto a = KObject::Make<L>(1, 1);
    const auto b = KObject::Make<L>(2, 2);
    TwoDirectionalBinding binding(a, b, L::k_Health());
    // Only a is disconnected, not b and not the binding. The direction from b to a must end as
    // well, since a is the receiver there.
    a->DisconnectEstablishedConnections();
    a->SetProperty<int>(L::k_Health(), 3);
    a_result.Compare(Boxed(*b, L::k_Health()), Box(2),
                     "Property B should not change, because binding is diconnected!");
    // Here a holds 3 from its own write, so a surviving way back would show as 4.
    b->SetProperty<int>(L::k_Health(), 4);
    a_result.Compare(Boxed(*a, L::k_Health()), Box(3),
                     "Property A should not change, because binding is diconnected!");
    binding.DisconnectEstablishedConnections();
}

// --- TestTwoDirectionalBindingSystemTest --------------------------------------------------

void TestTwoDirectionalBindingSystemTest::Init() {
    using S = TestTwoDirectionalBindingSystemTest;
    addTest(&S::testTwoDirectionalBinding,
            "Create a Two Directional Binding and check if property B and A changes");
    addTest(&S::testTwoDirectionalBindingAndDisconnectPublisher,
            "Create a Two Directional Binding and disconnect publisher");
    addTest(&S::testTwoDirectionalBindingAndDisconnectSubscriber,
            "Create a Two Directional Binding and disconnect Subscriber");
    addTest(&S::testMultipleTwoDirectionalBinding, "Create multiple Two Directional Binding");
    addTest(&S::testMultipleTwoDirectionalBindingAndDisconnectPublisher,
            "Create multiple Two Directional Binding and disconnect publisher");
    addTest(&S::testMultipleTwoDirectionalBindingAndDisconnectOneSubscriber,
            "Create multiple Two Directional Binding and disconnect one Subscriber");
    addTest(&S::testMultipleTwoDirectionalBindingAndDisconnectAllSubscriber,
            "Create multiple Two Directional Binding and disconnect all Subscriber");
}

// The zeros come before the bindings are ended, which works because disconnectMocks() has already
// cut both mocks. The bindings of these suites have A at one end, so none can pass the zeros on.
void TestTwoDirectionalBindingSystemTest::PrepareTest() {
    disconnectMocks();
    resetMockHealth();
    if (m_binding != nullptr) {
        m_binding->DisconnectEstablishedConnections();
    }
    if (m_binding2 != nullptr) {
        m_binding2->DisconnectEstablishedConnections();
    }
}

// Builds a star with A in the middle: B and the given object are each bound to A but not to one
// another. The given object keeps its own value, so callers pass one that already has "Health" 0.
void TestTwoDirectionalBindingSystemTest::bindThree(const std::shared_ptr<basic::IKELObject>& a_m) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    // The zeros are written before the bindings exist, so they stay where they are put and all
    // start values are known.
    Checked(b.Property<int>(HealthKey()), "The Health of B").SetValue(0);
    Checked(a.Property<int>(HealthKey()), "The Health of A").SetValue(0);
    // Bound through KObject(), the same object on which the disconnect tests later end the
    // connections.
    m_binding = std::make_unique<TwoDirectionalBinding>(a.KObject(), b.KObject(), HealthKey());
    m_binding2 = std::make_unique<TwoDirectionalBinding>(a.KObject(), a_m, HealthKey());
}

void TestTwoDirectionalBindingSystemTest::testTwoDirectionalBinding(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    m_binding = std::make_unique<TwoDirectionalBinding>(a.Shared(), b.Shared(), HealthKey());
    // From 0 on both sides, A goes to 1 and B has to follow.
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(a, HealthKey()), Value(b, HealthKey()),
                     "Binding should change health property of subscriber!");
    // The way back uses 2, because B and A are already equal at 1 and a repeated 1 would prove
    // nothing.
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), Value(b, HealthKey()),
                     "Binding should change health property of subscriber!");
}

void TestTwoDirectionalBindingSystemTest::testTwoDirectionalBindingAndDisconnectPublisher(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    m_binding = std::make_unique<TwoDirectionalBinding>(a.KObject(), b.KObject(), HealthKey());
    // The binding is still up at this write, but A is at 0 too, so both sides stand at 0 either
    // way.
    Checked(b.Property<int>(HealthKey()), "The Health of B").SetValue(0);
    a.KObject()->DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0,
                     "Binding should not change health property of subscriber!");
    // B becomes 2 by its own write. A must still hold the 1 from its write, so the way from B to A
    // is closed as well.
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 1,
                     "Binding should not change health property of subscriber!");
}

void TestTwoDirectionalBindingSystemTest::testTwoDirectionalBindingAndDisconnectSubscriber(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    m_binding = std::make_unique<TwoDirectionalBinding>(a.KObject(), b.KObject(), HealthKey());
    Checked(b.Property<int>(HealthKey()), "The Health of B").SetValue(0);
    // The same checks as for the publisher, but cut at B. Ending one end's connections must stop
    // both directions, whichever end it is.
    b.KObject()->DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0,
                     "Binding should not change health property of subscriber!");
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 1,
                     "Binding should not change health property of subscriber!");
}

void TestTwoDirectionalBindingSystemTest::testMultipleTwoDirectionalBinding(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    const auto m = C(0);
    bindThree(m);
    // One write in the middle must reach both outer objects: B and the local one go from 0 to 1.
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 1,
                     "A Binding should change health property of subscriber B and A!");
    a_result.Compare(Value(*m, HealthKey()), 1,
                     "A Binding should change health property of subscriber C and A!");
    // From the outside in: B's 2 must arrive at A. The number rises with each write, so a value
    // left from an earlier step cannot pass.
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 2,
                     "B Binding should change health property of subscriber B and A!");
    // The same from the other outer object, which shows that the second binding also works towards
    // A after B has been used.
    m->SetProperty<int>(HealthKey(), 3);
    a_result.Compare(Value(a, HealthKey()), 3,
                     "C Binding should change health property of subscriber C and A!");
}

void TestTwoDirectionalBindingSystemTest::testMultipleTwoDirectionalBindingAndDisconnectPublisher(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    const auto m = C(0);
    bindThree(m);
    // A is part of both bindings, so this one call has to isolate all three objects from one
    // another.
    a.KObject()->DisconnectEstablishedConnections();
    const char* message = "Binding should not change health property of subscriber!";
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0, message);
    // A holds 1 from its own write and must keep it through both outer writes, of 2 and then of 3.
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 1, message);
    m->SetProperty<int>(HealthKey(), 3);
    a_result.Compare(Value(a, HealthKey()), 1, message);
}

void TestTwoDirectionalBindingSystemTest::
    testMultipleTwoDirectionalBindingAndDisconnectOneSubscriber(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    const auto m = C(0);
    bindThree(m);
    // Cuts only the binding between A and B; the one between A and the local object has to
    // survive.
    b.KObject()->DisconnectEstablishedConnections();
    const char* message = "Binding should not change health property of subscriber!";
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0, message);
    // B's 2 must not reach A, which still holds 1. This is checked before the local object writes,
    // since A changes after that.
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 1, message);
    // The remaining binding still carries values: A goes from 1 to 3.
    m->SetProperty<int>(HealthKey(), 3);
    a_result.Compare(Value(a, HealthKey()), 3,
                     "Binding should change health property of subscriber!");
}

void TestTwoDirectionalBindingSystemTest::
    testMultipleTwoDirectionalBindingAndDisconnectAllSubscriber(TestResult& a_result) {
    basic::KObjectBehavior& a = mockA();
    basic::KObjectBehavior& b = mockB();
    const auto m = C(0);
    bindThree(m);
    // A is not disconnected itself. Ending the connections at both outer objects must leave it
    // without a working binding.
    b.KObject()->DisconnectEstablishedConnections();
    m->DisconnectEstablishedConnections();
    const char* message = "Binding should not change health property of subscriber!";
    a.SetProperty<int>(HealthKey(), 1);
    a_result.Compare(Value(b, HealthKey()), 0, message);
    b.SetProperty<int>(HealthKey(), 2);
    a_result.Compare(Value(a, HealthKey()), 1, message);
    // Unlike the case with one subscriber cut, the 3 must not arrive, and A keeps its own 1.
    m->SetProperty<int>(HealthKey(), 3);
    a_result.Compare(Value(a, HealthKey()), 1, message);
}

}  // namespace kel::testing
