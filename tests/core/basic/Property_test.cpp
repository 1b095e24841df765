/*
 * Pins down the plain, readonly and signalizing properties and the collection and object that hold
 * them. Values are set by three routes: SetValue takes a typed value, TrySetValue takes a Box and
 * reports whether it was accepted, and RawTrySetValue also gets past the readonly refusal and
 * sends no change signal. Signal tests count slot calls in a Counter that runs on through the
 * whole test, so each expected number builds on the steps before it. The collection tests also
 * read the engine log, where missing and duplicate ids are reported.
 */
#include "core/basic/Property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/PropertyObject.h"
#include "core/basic/PropertyTypeError.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalizingProperty.h"
#include "support/TestEnvironment.h"

using kel::Box;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyChangedSignalParam;
using kel::basic::PropertyCollection;
using kel::basic::PropertyObject;
using kel::basic::PropertyTypeError;
using kel::basic::ReadonlyProperty;
using kel::basic::SignalizingProperty;
using kel::basic::SignalPublishingBookkeeper;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using objecttest::Counter;

namespace {

// Polymorphic, so that a Circle held through a shared_ptr<Shape> can still be told from a plain
// Shape at run time.
struct Shape {
    virtual ~Shape() = default;
    int id = 0;
};
struct Circle : Shape {};
// Abstract, so no object can have exactly this type. A property of this type therefore cannot pass
// the exact-type test of TrySetValue, whatever object is offered.
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};
struct Square : IShape {
    int Corners() const override { return 4; }
};

}  // namespace

TEST(Property, TrySetValueTakesOnlyAValueOfExactlyTheValueType) {
    struct Case {
        const char* what;
        Box offered;
        bool taken;
    } cases[] = {
        {"int", Box(2), true},
        {"float of equal value", Box(2.0f), false},
        {"64-bit integer", Box(std::int64_t{2}), false},
        {"unsigned", Box(2u), false},
        {"text", Box("2"), false},
        {"none", Box(), false},
    };
    // A fresh property for each case keeps an accepted value from reaching the next one. The raw
    // set offers the same box a second time: for Box(2) it still returns true, although the value
    // is already 2.
    for (const Case& c : cases) {
        Property<int> property(Key("a_prop"), 1);
        EXPECT_EQ(property.TrySetValue(c.offered), c.taken) << c.what;
        EXPECT_EQ(property.RawTrySetValue(c.offered), c.taken) << c.what;
        EXPECT_EQ(property.Value(), c.taken ? 2 : 1) << c.what;
    }
}

TEST(Property, AReferencePropertyRefusesNoneDerivedObjectsAndInterfaces) {
    const auto shape = std::make_shared<Shape>();
    Property<std::shared_ptr<Shape>> property(Key("shape"), nullptr);
    EXPECT_TRUE(property.TrySetValue(Box(shape)));
    EXPECT_EQ(property.Value(), shape);
    // This box holds a shared_ptr<Circle>, so the pointer type already differs from that of the
    // property.
    EXPECT_FALSE(property.TrySetValue(Box(std::make_shared<Circle>())));
    // Here the pointer type matches, but the object behind it is a Circle. The refusal shows that
    // the dynamic type of the object counts as well as the declared type.
    EXPECT_FALSE(property.TrySetValue(Box(std::shared_ptr<Shape>(std::make_shared<Circle>()))));
    // A null pointer of the right type is refused too, although the constructor accepts nullptr as
    // the starting value. The earlier shape stays in place.
    EXPECT_FALSE(property.TrySetValue(Box(std::shared_ptr<Shape>())));
    EXPECT_EQ(property.Value(), shape);

    Property<std::shared_ptr<IShape>> byInterface(Key("i"), nullptr);
    const std::shared_ptr<IShape> square = std::make_shared<Square>();
    EXPECT_FALSE(byInterface.TrySetValue(Box(square)));
    byInterface.SetValue(square);  // only SetValue sets such a property
    EXPECT_EQ(byInterface.Value(), square);
}

TEST(Property, ReportsItsValueBoxedAsTextAndItsValueType) {
    Property<int> number(Key("a_prop"), 99);
    Property<bool> flag(Key("flag"), true);
    Property<std::shared_ptr<Shape>> none(Key("shape"), nullptr);
    EXPECT_EQ(number.ToString(), "99");
    EXPECT_EQ(flag.ToString(), "True");
    EXPECT_TRUE(number.ValueObject() == Box(99));
    EXPECT_TRUE(number.GetValueType() == kel::RuntimeType::Of<int>());
    EXPECT_EQ(number.Type().Type(), Key("Property"));
    // A null reference is still boxed under its declared pointer type, so the box tells a reader
    // which type the missing object would have.
    EXPECT_EQ(none.ValueObject().Is<std::shared_ptr<Shape>>(), true);
}

TEST(Property, CopySerializedGivesAnIndependentCopyOfTheSameKind) {
    Property<int> plain(Key("a_prop"), 1);
    ReadonlyProperty<Key> readonly(Key("Id"), Key("unit"));
    SignalizingProperty<std::vector<Key>> keys(Key("keys"), {Key("a"), Key("b")}, nullptr);

    const auto plainCopy = std::dynamic_pointer_cast<Property<int>>(plain.CopySerialized());
    ASSERT_NE(plainCopy, nullptr);
    // Changing the source after the copy was taken shows that the two share no value: plain moves
    // on to 2 while the copy keeps 1.
    plain.SetValue(2);
    EXPECT_EQ(plainCopy->Value(), 1);
    EXPECT_EQ(plainCopy->Id(), Key("a_prop"));

    // The cast also tests the kind of the copy: a plain Property<Key> returned here would give
    // null.
    const auto readonlyCopy =
        std::dynamic_pointer_cast<ReadonlyProperty<Key>>(readonly.CopySerialized());
    ASSERT_NE(readonlyCopy, nullptr);
    EXPECT_EQ(readonlyCopy->Value(), Key("unit"));

    const auto keysCopy =
        std::dynamic_pointer_cast<SignalizingProperty<std::vector<Key>>>(keys.CopySerialized());
    ASSERT_NE(keysCopy, nullptr);
    // The source now has one key. The copy still has the two it was made with, so the vector was
    // copied and is not shared.
    keys.SetValue({Key("c")});
    EXPECT_EQ(keysCopy->Value().size(), 2u);

    Property<std::shared_ptr<Shape>> reference(Key("shape"), std::make_shared<Shape>());
    // A property that refers to a shared object gives no copy at all, so a caller of
    // CopySerialized has to handle null.
    EXPECT_EQ(reference.CopySerialized(), nullptr);
}

TEST(ReadonlyProperty, IgnoresSetValueRefusesTrySetValueButTakesARawSet) {
    ReadonlyProperty<bool> property(Key("multiline"), false);
    // The ignored SetValue shows only when the value is read back, whereas TrySetValue reports its
    // refusal. A caller that needs to know whether the value was taken has to use the latter.
    property.SetValue(true);
    EXPECT_FALSE(property.Value());
    EXPECT_FALSE(property.TrySetValue(Box(true)));
    EXPECT_FALSE(property.Value());
    EXPECT_TRUE(property.RawTrySetValue(Box(true)));
    EXPECT_TRUE(property.Value());
    EXPECT_EQ(property.Type().Type(), Key("ReadonlyProperty"));
}

TEST(SignalizingProperty, EmitsOncePerChangeAndNeverForAnEqualOrRefusedValue) {
    SignalPublishingBookkeeper owner;
    auto property = std::make_shared<SignalizingProperty<int>>(Key("a_health"), 10, &owner);
    Counter counter;
    const SlotDelegate slot = counter.Slot();

    property->SetValue(5);  // nobody connected: stored silently
    EXPECT_EQ(property->Value(), 5);
    EXPECT_TRUE(property->Connect(nullptr, {}, slot));

    // The steps run in order on one property, and value and calls give the state after each.
    // Box(5) equals the stored 5, so it returns false without a call; Box(6) is a change and
    // brings call 1; the empty box then leaves 6 alone. A false result therefore does not tell an
    // equal value from a wrong type.
    struct Step {
        const char* what;
        Box offered;
        bool result;
        int value;
        int calls;
    } steps[] = {
        {"equal value", Box(5), false, 5, 0},
        {"float of another value", Box(6.0f), false, 5, 0},
        {"float of the equal value", Box(5.0f), false, 5, 0},
        {"new value", Box(6), true, 6, 1},
        {"none", Box(), false, 6, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(property->TrySetValue(s.offered), s.result) << s.what;
        EXPECT_EQ(property->Value(), s.value) << s.what;
        EXPECT_EQ(counter.calls, s.calls) << s.what;
    }
    // SetValue compares as well: a second 6 is silent, and 7 brings call 2.
    property->SetValue(6);
    EXPECT_EQ(counter.calls, 1);
    property->SetValue(7);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(property->RawTrySetValue(Box(8)));  // no comparison, no signal
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(property->Type().Type(), Key("SignalizingProperty"));
}

TEST(SignalizingProperty, DisconnectNeedsAChangeSignalAndTearDownKeepsItForLater) {
    SignalizingProperty<int> property(Key("a_health"), 10, nullptr);
    Counter counter;
    // Kept in a variable because a further counter.Slot() gives a delegate that does not match
    // this one. Disconnect removes a connection only when it gets the delegate that was connected.
    const SlotDelegate slot = counter.Slot();
    // The change signal does not exist before the first Connect, so there is nothing to disconnect
    // from and the result is false.
    EXPECT_FALSE(property.Disconnect(nullptr, {}, slot));
    property.Connect(nullptr, {}, slot);
    // The same slot may be connected twice and then runs twice: SetValue(1) takes the count from 0
    // to 2. One matching Disconnect removes one of the two, so SetValue(2) adds a single call and
    // gives 3.
    property.Connect(nullptr, {}, slot);
    EXPECT_TRUE(property.Disconnect(nullptr, {}, counter.Slot()));  // never connected: still true
    property.SetValue(1);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(property.Disconnect(nullptr, {}, slot));
    property.SetValue(2);
    EXPECT_EQ(counter.calls, 3);

    // This removes the connection that was left, so SetValue(3) keeps the count at 3. The property
    // can be connected again afterwards, and SetValue(4) then gives 4.
    property.DisconnectEstablishedConnections();
    property.SetValue(3);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(property.Disconnect(nullptr, {}, slot));  // the signal stays
    property.Connect(nullptr, {}, slot);
    property.SetValue(4);
    EXPECT_EQ(counter.calls, 4);
}

TEST(SignalizingProperty, TheChangeArgumentKeepsTheValueAtEmissionAndNamesPropertyAndOwner) {
    SignalPublishingBookkeeper owner;
    auto property = std::make_shared<SignalizingProperty<int>>(Key("a_health"), 10, &owner);
    std::vector<int> seen;
    // Keeps the outer change argument alive after its emission, so that its fields can be read at
    // the end of the test.
    std::shared_ptr<const PropertyChangedSignalParam<int>> first;
    property->Connect(
        nullptr, {}, SlotDelegate([&](const BasicSignalParameterPtr& a_parameter) {
            auto change =
                std::dynamic_pointer_cast<const PropertyChangedSignalParam<int>>(a_parameter);
            // A failed ASSERT_NE returns from the lambda only, and the test body carries on. It
            // still guards the reads of change below.
            ASSERT_NE(change, nullptr);
            seen.push_back(change->Value());
            // Only the outer call makes the nested change. It records 20, then SetValue(99) runs a
            // whole second emission that records 99 before returning, and then the outer argument
            // is read again and still gives 20, although the property now holds 99. Without this
            // guard the nested call would record its value a second time.
            if (first == nullptr) {
                first = change;
                property->SetValue(99);  // nested change inside the emission
                seen.push_back(change->Value());
            }
        }));
    property->SetValue(20);
    EXPECT_EQ(seen, (std::vector<int>{20, 99, 20}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Property(), property);
    EXPECT_EQ(first->Sender(), &owner);
    EXPECT_EQ(first->Type().Type(), Key("PropertyChangedSignalParam"));
    EXPECT_EQ(first->Type().ObjectName(), Key("a_health"));
}

TEST(SignalizingProperty, ComparesFloatsExactlyNanEqualToNanAndArraysByContent) {
    SignalizingProperty<float> real(Key("real"), 1.0f, nullptr);
    SignalizingProperty<std::vector<Key>> keys(Key("keys"), {Key("a")}, nullptr);
    Counter counter;
    const SlotDelegate slot = counter.Slot();
    // One slot serves both properties, so the counter adds up the changes of real and keys.
    real.Connect(nullptr, {}, slot);
    keys.Connect(nullptr, {}, slot);
    // The smallest step above 1.0f is already a change, so no tolerance is applied. The first NaN
    // is a change too, but the second is not, although NaN differs from itself under ==. A plain
    // == comparison would signal on each repeated NaN; here the total is 2.
    real.SetValue(1.0f + std::numeric_limits<float>::epsilon());
    real.SetValue(std::nanf(""));
    real.SetValue(std::nanf(""));
    EXPECT_EQ(counter.calls, 2);
    keys.SetValue({Key("a")});
    EXPECT_EQ(counter.calls, 2);
    keys.SetValue({Key("a"), Key("b")});
    EXPECT_EQ(counter.calls, 3);
}

TEST(PropertyCollection, HoldsTheFirstOfTwoPropertiesWithOneIdAndWarnsOnce) {
    const auto first = std::make_shared<Property<int>>(Key("a_prop"), 1);
    const PropertyCollection collection{first, std::make_shared<Property<int>>(Key("a_prop"), 2),
                                        std::make_shared<Property<std::string>>(Key("name"), "x")};
    // Three properties were offered and two are held: the second a_prop was dropped, and the
    // lookup returns the very object that came first.
    EXPECT_EQ(collection.Count(), 2u);
    EXPECT_EQ(collection.Property(Key("a_prop")), first);
    EXPECT_EQ(
        testsupport::EngineLogCount(
            "cant add property a_prop to Noname.PropertyCollection; Property already present"),
        1u);
    std::vector<std::string> order;
    for (const IPropertyPtr& property : collection) {
        order.push_back(property->Id().FullPath());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a_prop", "name"}));
}

TEST(PropertyCollection, TypedLookupsAndSetsAndTheirRefusals) {
    PropertyCollection collection;
    auto count = std::make_shared<SignalizingProperty<int>>(Key("count"), 1, nullptr);
    Counter counter;
    count->Connect(nullptr, {}, counter.Slot());
    EXPECT_TRUE(collection.AddProperty(count));
    EXPECT_TRUE(collection.AddProperty(std::make_shared<Property<Key>>(Key("kind"), Key("unit"))));

    EXPECT_EQ(collection.Value<int>(Key("count")), 1);
    EXPECT_EQ(collection.Value<Key>(Key("kind")), Key("unit"));
    // A wrong type is handled in two ways: Value falls back to the default of the requested type,
    // while Property throws. A missing id, tested further down, makes Property return null
    // instead.
    EXPECT_EQ(collection.Value<long>(Key("count")), 0);  // another type: the default
    EXPECT_THROW((void)collection.Property<long>(Key("count")), PropertyTypeError);
    EXPECT_TRUE(collection.SetProperty<int>(Key("count"), 5));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(collection.TrySetProperty(Key("count"), Box(6)));
    // The value is already 6 after the call before, so this false means that nothing changed, not
    // that the id or the type was wrong.
    EXPECT_FALSE(collection.TrySetProperty(Key("count"), Box(6)));

    // Cleared so that the count of 3 covers just the calls that follow: Value, Property and
    // SetProperty each log one line for the missing id. RemoveProperty logs a different text and
    // does not add to it.
    testsupport::ClearEngineLog();
    EXPECT_EQ(collection.Value<int>(Key("missing")), 0);
    EXPECT_EQ(collection.Property<int>(Key("missing")), nullptr);
    EXPECT_FALSE(collection.SetProperty<int>(Key("missing"), 1));
    EXPECT_EQ(testsupport::EngineLogCount(
                  "cant find property missing from Noname.PropertyCollection; Property not found"),
              3u);
    EXPECT_FALSE(collection.RemoveProperty(Key("missing")));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "cant remove property missing from Noname.PropertyCollection; Property not found"));
    EXPECT_TRUE(collection.RemoveProperty(Key("count")));
    EXPECT_FALSE(collection.HasProperty(Key("count")));
    EXPECT_EQ(collection.Type().Type(), Key("PropertyCollection"));
}

TEST(PropertyObject, HoldsTheCollectionsPropertiesAndItsSignalizingOnesAsSignals) {
    const PropertyCollection collection{
        std::make_shared<SignalizingProperty<int>>(Key("health"), 1, nullptr),
        std::make_shared<Property<int>>(Key("armor"), 1)};
    const auto object = KObject::Make<PropertyObject>(collection);
    EXPECT_TRUE(object->HasProperty(Key("health")));
    EXPECT_TRUE(object->HasProperty(Key("armor")));
    // A signalizing property is reachable under one id both as a property and as a signal. The
    // plain armor property is a property only.
    EXPECT_TRUE(object->HasSignal(Key("health")));
    EXPECT_FALSE(object->HasSignal(Key("armor")));
    EXPECT_EQ(object->Type().Type(), Key("PropertyObject"));
}
