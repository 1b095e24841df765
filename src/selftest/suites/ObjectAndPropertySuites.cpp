/*
 * Exercises the basic object classes in small steps: a test function builds fresh objects, acts on
 * them and checks through its TestResult what can be read or heard afterwards. Each suite's Init
 * hands its private functions to addTest together with a label. The signal tests share one shape:
 * connect a flag slot, write a value that differs from the current one, then look at the flag at
 * once, so they depend on delivery inside the write. The disconnection tests repeat these steps
 * with a cut before the write and expect an untouched flag.
 */
#include "selftest/suites/ObjectAndPropertySuites.h"

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Box.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"

namespace kel::testing {

using basic::KObject;
using structure::Key;

namespace {

// The mock of the KObject suite: "a_health" and "a_armor", type key "a_mock_kobject".
using KObjectMock = LocalMockKObject;

// A value that is no int.
struct PlainObject {};

// The key goes out by reference, so StaticKey has to supply one that outlives this call; a Key
// built locally and returned this way would dangle. The Property tests can share it because none
// of them looks at the key itself.
const Key& PropKey() {
    return structure::StaticKey<"a_prop">();
}

}  // namespace

// --- TestBasicSignalParameter -------------------------------------------------------------

void TestBasicSignalParameter::Init() {
    addTest(&TestBasicSignalParameter::testConstructor, "Instatiate a BasicSignalParameter");
}

void TestBasicSignalParameter::testConstructor(TestResult& a_result) {
    basic::SignalPublishingBookkeeper sender;
    const basic::BasicSignalParameter parameter(&sender);
    // Both sides go through ObjectIdentity, so the question is whether the parameter names this
    // very sender. The sender is declared first and therefore outlives the parameter built from
    // its address.
    a_result.Verify(basic::ObjectIdentity(parameter.Sender()) == basic::ObjectIdentity(&sender),
                    "Sender is not set");
}

// --- TestKObject --------------------------------------------------------------------------

void TestKObject::Init() {
    addTest(&TestKObject::testProperty, "Adding properties and check if added");
    addTest(&TestKObject::testAddProperty, "Add property and check if added");
    addTest(&TestKObject::testRemoveProperty, "Remove property and check if removed");
    addTest(&TestKObject::testSetProperty, "Set added properties and check if changed");
    addTest(&TestKObject::testHasProperty, "Add property and check if added");
    addTest(&TestKObject::testConnect, "Set added properties and check if changed");
    addTest(&TestKObject::testDisconnect, "Set added properties and check if changed");
}

void TestKObject::testProperty(TestResult& a_result) {
    // The two arguments become health and armor, and they differ so that a mix-up of the keys
    // would show. Presence is then checked by the untyped lookup, the typed lookup and
    // HasProperty.
    const auto mock = KObject::Make<KObjectMock>(100, 200);
    const Key& health = KObjectMock::k_Health();
    const Key& armor = KObjectMock::k_Armor();
    a_result.CompareNot(mock->Property(health), nullptr, " Couldn't find health property ");
    a_result.CompareNot(mock->Property(armor), nullptr, " Couldn't find armor property ");
    a_result.Compare(Checked(mock->Property<int>(health), "The health property").Value(), 100,
                     " Couldn't set right health property ");
    a_result.Compare(Checked(mock->Property<int>(armor), "The armor property").Value(), 200,
                     " Couldn't set right armor property ");
    a_result.Verify(mock->HasProperty(health), " Couldn't find health property ");
    a_result.Verify(mock->HasProperty(armor), " Couldn't find armor propertyy ");
}

void TestKObject::testAddProperty(TestResult& a_result) {
    // Made without arguments, the mock has no health property yet; otherwise the first AddProperty
    // below would already meet a duplicate.
    const auto mock = KObject::Make<KObjectMock>();
    const Key& health = KObjectMock::k_Health();
    const auto property = std::make_shared<basic::Property<int>>(health, 10);
    a_result.Verify(mock->AddProperty(property), " Could not add health property ");
    // A second add under the same key must return false. The 10 read back afterwards shows that
    // the refused add left the first property in place.
    a_result.VerifyNot(mock->AddProperty(property), " Should not add same property ");
    a_result.Compare(Checked(mock->Property<int>(health), "The health property").Value(), 10,
                     " Couldn't set right health value ");
    a_result.Verify(mock->HasProperty(health), " Couldn't find health property ");
}

void TestKObject::testRemoveProperty(TestResult& a_result) {
    const auto mock = KObject::Make<KObjectMock>();
    const Key& health = KObjectMock::k_Health();
    mock->AddProperty(std::make_shared<basic::Property<int>>(health, 10));
    a_result.Verify(mock->RemoveProperty(health), " Couldn't find health property ");
}

void TestKObject::testSetProperty(TestResult& a_result) {
    // Health starts at 1 and is set to 2, so reading 2 proves the write and not the initial value.
    const auto mock = KObject::Make<KObjectMock>(1, 10);
    const Key& health = KObjectMock::k_Health();
    a_result.CompareNot(mock->Property(health), nullptr, " Couldn't add property ");
    a_result.Verify(mock->SetProperty<int>(health, 2), " Couldn't set property ");
    a_result.Compare(Checked(mock->Property<int>(health), "The health property").Value(), 2,
                     " Property is set but didn't changed! ");
}

void TestKObject::testHasProperty(TestResult& a_result) {
    const auto mock = KObject::Make<KObjectMock>(10, 10);
    a_result.Verify(mock->HasProperty(KObjectMock::k_Health()), " Couldn't find health property ");
    // The mock has no property under this key, so a HasProperty that answered true to everything
    // would fail here.
    a_result.VerifyNot(mock->HasProperty(Key("not_available")), " Should not find property ");
}

void TestKObject::testConnect(TestResult& a_result) {
    const Flag received = NewFlag();
    const auto publisher = KObject::Make<KObjectMock>(100, 200);
    const auto subscriber = KObject::Make<KObjectMock>(1, 1);
    const Key& health = KObjectMock::k_Health();
    // The subscriber is passed as a raw pointer, and the local shared_ptr keeps it alive through
    // the write. The slot reports through the flag, so the subscriber's own values play no part in
    // the result.
    publisher->Connect(subscriber.get(), health, FlagSlot(received));
    publisher->SetProperty<int>(health, 50);
    a_result.Verify(*received, "Signal was not received");
}

void TestKObject::testDisconnect(TestResult& a_result) {
    const Flag received = NewFlag();
    const auto publisher = KObject::Make<KObjectMock>(100, 200);
    const auto subscriber = KObject::Make<KObjectMock>(1, 1);
    const Key& health = KObjectMock::k_Health();
    // The delegate is kept in a variable so that Disconnect gets the same one as Connect; a second
    // FlagSlot(received) would be a separate delegate. Health then goes from 100 to 50 as in
    // testConnect, so a flag that is still false is down to the disconnection.
    const basic::SlotDelegate slot = FlagSlot(received);
    publisher->Connect(subscriber.get(), health, slot);
    publisher->Disconnect(subscriber.get(), health, slot);
    publisher->SetProperty<int>(health, 50);
    a_result.VerifyNot(*received, "Signal should not received");
}

// --- TestMetaType -------------------------------------------------------------------------

void TestMetaType::Init() {
    addTest(&TestMetaType::TestConstructor, "Instantiate a meta type");
}

void TestMetaType::TestConstructor(TestResult& a_result) {
    const Key type("a_key_type");
    const Key name("a_key_name");
    // The first check covers the form that takes a type key alone. The object below gets both
    // keys, whose texts differ so that a swap of Type() and ObjectName() would show.
    a_result.Verify(basic::MetaType(type).Type() == type, " Key Type couldn't be set! ");
    const basic::MetaType named(type, name);
    a_result.Verify(named.Type() == type && named.ObjectName() == name,
                    " Key Type and ObjectName couldn't be set! ");
}

// --- TestProperty -------------------------------------------------------------------------

void TestProperty::Init() {
    addTest(&TestProperty::testProperty, "Instantiate a property");
    addTest(&TestProperty::testType, "Set a meta type for a property");
    addTest(&TestProperty::testSetValue, "Set value");
    addTest(&TestProperty::testTrySetValue, "Set value");
    addTest(&TestProperty::testCopySerialized, "Copies property");
}

void TestProperty::testProperty(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(PropKey(), 1);
    a_result.Compare(property->Value(), 1, "Value not set");
}

void TestProperty::testType(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(PropKey(), 1);
    // A type description is a value here; "null" is a description without a type key.
    a_result.Verify(property->Type().Type().HasValue(), "Type is null");
}

void TestProperty::testSetValue(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(PropKey(), 1);
    property->SetValue(2);
    a_result.Compare(property->Value(), 2, "Value did not change");
}

void TestProperty::testTrySetValue(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(PropKey(), 1);
    // The refused write comes first: a boxed PlainObject is no int, so the value must stay 1. The
    // boxed 2 that follows must get through, which shows that the refusal depends on the type and
    // does not lock the property.
    property->TrySetValue(Box(PlainObject{}));
    a_result.Compare(property->Value(), 1, "Value must not change");
    property->TrySetValue(Box(2));
    a_result.Compare(property->Value(), 2, "Value should change");
}

void TestProperty::testCopySerialized(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(PropKey(), 1);
    a_result.Compare(property->Value(), 1, "Value must not change");
    // The cast checks that the copy is a Property<int> as well; for another type it gives null,
    // which the next check reports.
    const auto copy = std::dynamic_pointer_cast<basic::Property<int>>(property->CopySerialized());
    a_result.CompareNot(copy, nullptr, "Property should be copied");
    // The original moves from 1 to 2 after the copying. The copy must still read 1, which would
    // fail if both shared one stored value.
    property->SetValue(2);
    a_result.Compare(Checked(copy, "The copied property").Value(), 1, "Value should not change");
}

// --- TestPropertyChangedSignalParam -------------------------------------------------------

void TestPropertyChangedSignalParam::Init() {
    addTest(&TestPropertyChangedSignalParam::testConstructor,
            "Instantiate a PropertyChangedSignalParam");
}

void TestPropertyChangedSignalParam::testConstructor(TestResult& a_result) {
    const auto property = std::make_shared<basic::Property<int>>(Key("a_key"), 10);
    basic::SignalPublishingBookkeeper publisher;
    // Value() must give the 10 held by the property. Property() is compared as a pointer, so it
    // has to be the same object and not an equal copy.
    const basic::PropertyChangedSignalParam<int> parameter(property, &publisher);
    a_result.Compare(parameter.Value(), 10, "Value not set");
    a_result.Compare(parameter.Property(), property, "Property not set");
}

// --- TestSignalizingProperty --------------------------------------------------------------

namespace {

const Key& SignalizingHealthKey() {
    return structure::StaticKey<"a_health">();
}

// The fixture every function of TestSignalizingProperty starts from.
struct SignalizingFixture {
    // The owner comes before the property because members are initialised in order of declaration
    // and the property's initialiser takes &owner. Destruction runs the other way, so the property
    // goes first. For the same reason the flag must precede the slot, which is built from it.
    basic::SignalPublishingBookkeeper owner;
    std::shared_ptr<basic::SignalizingProperty<int>> property =
        std::make_shared<basic::SignalizingProperty<int>>(SignalizingHealthKey(), 10, &owner);
    basic::SignalSubscribingBookkeeper subscriber;
    Flag received = NewFlag();
    basic::SlotDelegate slot = FlagSlot(received);
};

}  // namespace

void TestSignalizingProperty::Init() {
    addTest(&TestSignalizingProperty::testConnect, "Test if signal is recevied");
    addTest(&TestSignalizingProperty::testDisconnect, "Test if signal is disconnected");
    addTest(&TestSignalizingProperty::testDisconnectEstablishedConnections,
            "Test if signals are disconnected");
    addTest(&TestSignalizingProperty::testSetValue, "Test if value is changed");
    addTest(&TestSignalizingProperty::testTrySetValue, "Test if value is changed");
}

void TestSignalizingProperty::testConnect(TestResult& a_result) {
    SignalizingFixture fixture;
    // Connects on the property itself, without a KObject around it, under the key the property was
    // made with. The write below changes 10 to 5.
    fixture.property->Connect(&fixture.subscriber, SignalizingHealthKey(), fixture.slot);
    fixture.property->SetValue(5);
    a_result.Verify(*fixture.received, "Signal not received");
}

void TestSignalizingProperty::testDisconnect(TestResult& a_result) {
    SignalizingFixture fixture;
    fixture.property->Connect(&fixture.subscriber, SignalizingHealthKey(), fixture.slot);
    fixture.property->Disconnect(&fixture.subscriber, SignalizingHealthKey(), fixture.slot);
    fixture.property->SetValue(5);
    a_result.VerifyNot(*fixture.received, "Did not disconnect");
}

void TestSignalizingProperty::testDisconnectEstablishedConnections(TestResult& a_result) {
    SignalizingFixture fixture;
    fixture.property->Connect(&fixture.subscriber, SignalizingHealthKey(), fixture.slot);
    // Drops the connection without naming a subscriber, key or slot, unlike testDisconnect, which
    // names all three. The write from 10 to 5 must then reach nobody.
    fixture.property->DisconnectEstablishedConnections();
    fixture.property->SetValue(5);
    a_result.VerifyNot(*fixture.received, "Did not disconnect");
}

void TestSignalizingProperty::testSetValue(TestResult& a_result) {
    SignalizingFixture fixture;
    // No slot is connected here: SetValue must store the value even when nobody listens.
    fixture.property->SetValue(5);
    a_result.Compare(fixture.property->Value(), 5, "Value did not changed");
}

void TestSignalizingProperty::testTrySetValue(TestResult& a_result) {
    SignalizingFixture fixture;
    fixture.property->TrySetValue(Box(5));
    a_result.Compare(fixture.property->Value(), 5, "Value did not changed");
    fixture.property->TrySetValue(Box(5.0F));
    a_result.Compare(fixture.property->Value(), 5, "Value should not changed");
}

// --- TestIncrementalIdUnitTest ------------------------------------------------------------

void TestIncrementalIdUnitTest::Init() {
    addTest(&TestIncrementalIdUnitTest::testIncrementalId, "Create and compare IncrementalId's");
}

void TestIncrementalIdUnitTest::testIncrementalId(TestResult& a_result) {
    // Two separate Key objects are made from the same text, so that equality has to come from
    // their content and not from their being one object.
    const Key a("Key");
    const Key b("Key");
    const basic::IncrementalId i(a);
    const basic::IncrementalId j(b);
    a_result.Verify(i.Id() == a, "Key of incremental Id is not right");
    // Ids compare by their keys: two ids of equal keys are equal.
    a_result.Verify(i.Equals(&j), "IncrementalId's are not same");
}

}  // namespace kel::testing
