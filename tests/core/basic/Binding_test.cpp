/*
 * Checks how a change to a keyed property of one object is copied to the same key of another, one
 * way, both ways, or through a proxy whose output an observer computes. The tests build two
 * objects with different health values, bind them, set one side and read the other. Each binding
 * leaves a record in the publisher's bookkeeper, so an empty bookkeeper at the end shows that
 * nothing was left behind. Refused bindings are recognised by IsConnected being false and an Id
 * without a value, and some also by the engine log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"
#include "core/basic/BindingProxy.h"
#include "core/basic/Keys.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/Property.h"
#include "core/basic/TwoDirectionalBinding.h"
#include "support/TestEnvironment.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::BindingProxy;
using kel::basic::KObject;
using kel::basic::OneDirectionalBinding;
using kel::basic::Property;
using kel::basic::SignalizingProperty;
using kel::basic::SlotDelegate;
using kel::basic::TwoDirectionalBinding;
using kel::structure::Key;
using objecttest::Counter;
using objecttest::ForwardingProxy;
using objecttest::HealthKey;
using objecttest::MockKObject;

namespace {

// Dereferences the looked-up property unchecked, so pass only objects that hold an int under
// HealthKey. An object made without health numbers has no such property, which is why the proxy
// test on a bare object asks HasProperty instead.
int HealthOf(const std::shared_ptr<MockKObject>& a_object) {
    return a_object->Property<int>(HealthKey())->Value();
}

// The signalizing variant also takes its owner, as a raw pointer, because it emits its changes
// through that object. The object holds the property by shared pointer, so an owning pointer back
// would form a cycle.
void AddInt(const std::shared_ptr<MockKObject>& a_object, const char* a_key, int a_value,
            bool a_signalizing) {
    if (a_signalizing) {
        a_object->AddProperty(
            std::make_shared<SignalizingProperty<int>>(Key(a_key), a_value, a_object.get()));
    } else {
        a_object->AddProperty(std::make_shared<Property<int>>(Key(a_key), a_value));
    }
}

}  // namespace

TEST(OneDirectionalBinding, CopiesEveryLaterChangeOfThePublisherNothingAtBindingTime) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(2, 2);
    Counter listener;
    // Here b is publisher and subscriber at once, so the counter sees what b's own health property
    // emits and nothing of a.
    ASSERT_TRUE(b->Connect(b.get(), HealthKey(), listener.Slot()));
    OneDirectionalBinding binding(a, b, HealthKey());
    EXPECT_TRUE(binding.IsConnected());
    EXPECT_EQ(binding.Id(), HealthKey());
    // a holds 1 at this point, so a binding that copied on creation would already have turned this
    // 2 into 1.
    EXPECT_EQ(HealthOf(b), 2);

    a->SetProperty<int>(HealthKey(), 10);
    EXPECT_EQ(HealthOf(b), 10);
    EXPECT_EQ(listener.calls, 1);  // the subscribing property emits its own change
    // Setting the subscriber must not travel back: a keeps the 10 it was given above.
    b->SetProperty<int>(HealthKey(), 3);
    EXPECT_EQ(HealthOf(a), 10);

    // After this, a goes to 11 while b keeps the 3 it was set to, and a's bookkeeper has no record
    // of b any more.
    binding.DisconnectEstablishedConnections();
    EXPECT_FALSE(binding.IsConnected());
    a->SetProperty<int>(HealthKey(), 11);
    EXPECT_EQ(HealthOf(b), 3);
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
}

TEST(OneDirectionalBinding, RefusalsLogTheirErrorAndLeaveItUnconnected) {
    auto withProp = KObject::Make<MockKObject>(1, 1);
    AddInt(withProp, "Prop", 1, true);
    AddInt(withProp, "NoSignalizing", 1, false);
    auto other = KObject::Make<MockKObject>(2, 2);
    AddInt(other, "Prop2", 1, true);
    AddInt(other, "NoSignalizing", 1, false);
    // Same key as the publisher's Prop but holding long instead of int, so the lookup by key
    // succeeds and the refusal has to come from comparing the value types.
    other->AddProperty(std::make_shared<SignalizingProperty<long>>(Key("Prop"), 1, other.get()));

    struct Case {
        const char* what;
        std::shared_ptr<MockKObject> subscriber;
        Key key;
        const char* error;
    } cases[] = {
        {"subscriber lacks the key", KObject::Make<MockKObject>(), Key("Prop"),
         "KObject Noname.a_mock_kobject or Noname.a_mock_kobject has no Prop Property"},
        {"plain publishing property", other, Key("NoSignalizing"),
         "Can not bind non-SignalizingProperty NoSignalizing"},
        {"different value types", other, Key("Prop"),
         "Property Noname.SignalizingProperty and Property Noname.SignalizingProperty have "
         "different Types"},
    };
    for (const Case& c : cases) {
        // Without clearing, a message from an earlier round could satisfy the log check of this
        // one.
        testsupport::ClearEngineLog();
        OneDirectionalBinding binding(withProp, c.subscriber, c.key);
        EXPECT_FALSE(binding.IsConnected()) << c.what;
        EXPECT_FALSE(binding.Id().HasValue()) << c.what;
        EXPECT_TRUE(testsupport::EngineLogContains(c.error)) << c.what;
        // Adding one to the current value guarantees a real change in each round. Prop goes from 1
        // to 2 in the first and from 2 to 3 in the last, NoSignalizing from 1 to 2 in the second.
        withProp->SetProperty<int>(c.key, withProp->Property<int>(c.key)->Value() + 1);
        // Tearing down a binding that never connected has to be harmless, since callers need not
        // ask IsConnected first.
        binding.DisconnectEstablishedConnections();
    }
    // The publisher's own NoSignalizing is 2 by now, so 1 here shows that the refused binding
    // copied nothing.
    EXPECT_EQ(other->Property<int>(Key("NoSignalizing"))->Value(), 1);
    EXPECT_TRUE(withProp->PublishingBookkeeper().IsEmpty());
}

TEST(OneDirectionalBinding, APublisherTearDownStopsCopyingAndAGoneBindingLeavesNoRecord) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(2, 2);
    OneDirectionalBinding binding(a, b, HealthKey());
    // The publisher forgets its subscribers, but this binding is not told. IsConnected therefore
    // only says that the binding was established and not yet torn down itself, not that changes
    // still arrive.
    a->DisconnectEstablishedConnections();
    EXPECT_TRUE(binding.IsConnected());  // until its own tear-down
    a->SetProperty<int>(HealthKey(), 5);
    EXPECT_EQ(HealthOf(b), 2);
    binding.DisconnectEstablishedConnections();

    {
        // No explicit tear-down here: leaving the block has to remove the record from a, which the
        // check after the block confirms.
        OneDirectionalBinding scoped(a, b, HealthKey());
        EXPECT_FALSE(a->PublishingBookkeeper().IsEmpty());
    }
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    a->SetProperty<int>(HealthKey(), 6);
    EXPECT_EQ(HealthOf(b), 2);

    auto gone = KObject::Make<MockKObject>(1, 1);
    OneDirectionalBinding outlived(gone, b, HealthKey());
    // There is nothing to expect afterwards. The check is that the binding's destructor, run at
    // the end of the test, copes with a publisher whose last pointer held here was given up
    // earlier.
    gone.reset();  // the binding now outlives its publisher
}

TEST(OneDirectionalBinding, BindsThroughObjectsStandingForOthers) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(2, 2);
    auto proxyA = std::make_shared<ForwardingProxy>(a);
    auto proxyB = std::make_shared<ForwardingProxy>(b);
    // The binding sees only the two proxies, yet the change has to reach the real b, which is read
    // directly below.
    OneDirectionalBinding binding(proxyA, proxyB, HealthKey());
    ASSERT_TRUE(binding.IsConnected());
    proxyA->SetProperty<int>(HealthKey(), 7);
    EXPECT_EQ(HealthOf(b), 7);
}

TEST(TwoDirectionalBinding, CopiesEachSideIntoTheOtherWithoutEcho) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(2, 2);
    Counter onA;
    Counter onB;
    ASSERT_TRUE(a->Connect(a.get(), HealthKey(), onA.Slot()));
    ASSERT_TRUE(b->Connect(b.get(), HealthKey(), onB.Slot()));
    TwoDirectionalBinding binding(a, b, HealthKey());
    ASSERT_TRUE(binding.IsConnected());
    EXPECT_TRUE(testsupport::EngineLogContains("TwoDirectionalBinding connected: True"));

    a->SetProperty<int>(HealthKey(), 10);
    EXPECT_EQ(HealthOf(b), 10);
    b->SetProperty<int>(HealthKey(), 11);
    EXPECT_EQ(HealthOf(a), 11);
    // The write of 10 counts once on a and the write of 11 once on b. The copies stay silent,
    // unlike in the one-directional binding, where the subscriber's property emits too. An emitted
    // copy would raise a counter to 2.
    EXPECT_EQ(onA.calls, 1);  // only the side where the change was made emits
    EXPECT_EQ(onB.calls, 1);
}

TEST(TwoDirectionalBinding, RefusalsLeaveBothSidesOnTheirOwn) {
    auto a = KObject::Make<MockKObject>(1, 1);
    AddInt(a, "Prop", 1, true);
    AddInt(a, "Plain", 1, false);
    auto b = KObject::Make<MockKObject>(2, 2);
    AddInt(b, "Prop2", 1, true);
    AddInt(b, "Plain", 1, false);

    // b has Prop2 but no Prop, so the key is missing on one side only, which is enough to refuse.
    TwoDirectionalBinding missing(a, b, Key("Prop"));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "KObject Noname.a_mock_kobject or Noname.a_mock_kobject has no Prop Property"));
    testsupport::ClearEngineLog();
    TwoDirectionalBinding plain(a, b, Key("Plain"));
    // The plain property is refused without any message, whereas the one-directional binding logs
    // an error for it. The log was cleared just before, so the text about the missing key can not
    // hide that.
    EXPECT_TRUE(testsupport::EngineLog().empty());
    for (const TwoDirectionalBinding* binding : {&missing, &plain}) {
        EXPECT_FALSE(binding->IsConnected());
        EXPECT_FALSE(binding->Id().HasValue());
    }
    a->SetProperty<int>(Key("Plain"), 2);
    EXPECT_EQ(b->Property<int>(Key("Plain"))->Value(), 1);
    missing.DisconnectEstablishedConnections();
    plain.DisconnectEstablishedConnections();
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
}

TEST(TwoDirectionalBinding, ATearDownOfEitherObjectEndsBothDirections) {
    // Runs once for each side, because either object's tear-down must end the binding as a whole.
    // A one-directional binding, by contrast, still reports being connected after its publisher's
    // tear-down.
    for (const bool tearDownA : {true, false}) {
        auto a = KObject::Make<MockKObject>(1, 1);
        auto b = KObject::Make<MockKObject>(2, 2);
        auto m = KObject::Make<MockKObject>(0, 0);
        TwoDirectionalBinding binding(a, b, HealthKey());
        TwoDirectionalBinding toM(a, m, HealthKey());
        (tearDownA ? a : b)->DisconnectEstablishedConnections();
        EXPECT_FALSE(binding.IsConnected());
        // a publishes to both b and m. Its own tear-down drops both and leaves 0, while b's
        // tear-down removes only b and leaves m as the 1.
        EXPECT_TRUE(a->PublishingBookkeeper().Subscribers().size() == (tearDownA ? 0u : 1u));
        EXPECT_TRUE(b->PublishingBookkeeper().IsEmpty());

        a->SetProperty<int>(HealthKey(), 3);
        EXPECT_EQ(HealthOf(b), 2);
        b->SetProperty<int>(HealthKey(), 4);
        EXPECT_EQ(HealthOf(a), 3);
        m->SetProperty<int>(HealthKey(), 5);
        EXPECT_EQ(HealthOf(a), tearDownA ? 3 : 5);   // the binding to M survives B's tear-down
        binding.DisconnectEstablishedConnections();  // does nothing now
    }
}

TEST(TwoDirectionalBinding, EndingTheBindingDisconnectsBothSides) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(1, 1);
    {
        TwoDirectionalBinding binding(a, b, HealthKey());
        binding.DisconnectEstablishedConnections();
        a->SetProperty<int>(HealthKey(), 2);
        EXPECT_EQ(HealthOf(b), 1);
        // Ended by its destructor at the closing brace, after the first binding was ended by hand.
        // Both objects publish in a two-way binding, so both bookkeepers are checked for
        // leftovers.
        TwoDirectionalBinding scoped(a, b, HealthKey());
    }
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(b->PublishingBookkeeper().IsEmpty());
}

namespace {

// The observer of a proxy: sets Output to a fixed number on every input change.
struct BindingProxyTest : ::testing::Test {
    std::shared_ptr<MockKObject> source = KObject::Make<MockKObject>(1, 1);
    std::shared_ptr<MockKObject> destination = KObject::Make<MockKObject>(1, 1);
    std::shared_ptr<MockKObject> observer = KObject::Make<MockKObject>(1, 1);
    std::shared_ptr<BindingProxy<int>> proxy;
    int inputsSeen = 0;

    // A change of the source arrives at the proxy's Input, the slot writes a_output times that
    // value to Output, and Output is what reaches the destination. With a_output 2, a source value
    // of 5 gives 10. The slot captures the proxy as a raw pointer so that it does not keep the
    // proxy alive, which the test that resets the proxy relies on.
    void Make(const std::shared_ptr<MockKObject>& a_destination, int a_output) {
        proxy = KObject::Make<BindingProxy<int>>(source, a_destination, HealthKey());
        auto* relay = proxy.get();
        connected =
            proxy->Connect(observer.get(), kel::basic::Keys::Signal().ChangedSignal,
                           SlotDelegate([this, relay, a_output](const BasicSignalParameterPtr&) {
                               ++inputsSeen;
                               relay->Output()->SetValue(a_output * relay->Input()->Value());
                           }));
    }
    bool connected = false;
};

}  // namespace

TEST_F(BindingProxyTest, TheObserverDecidesWhatReachesTheDestination) {
    Make(destination, 2);
    ASSERT_TRUE(connected);
    EXPECT_EQ(proxy->Id(), HealthKey());
    EXPECT_EQ(proxy->Type().Type(), Key("BindingProxy"));
    source->SetProperty<int>(HealthKey(), 5);
    EXPECT_EQ(inputsSeen, 1);
    EXPECT_EQ(HealthOf(destination), 10);
}

TEST_F(BindingProxyTest, RelayingStopsAfterATearDownOfProxySourceOrObserver) {
    // Round 0 tears down the proxy, 1 the source, 2 the observer. Every round gets new objects, so
    // the destination starts at 1 again and must stay there; a relayed 5 would show as 10.
    for (int which = 0; which < 3; ++which) {
        source = KObject::Make<MockKObject>(1, 1);
        destination = KObject::Make<MockKObject>(1, 1);
        observer = KObject::Make<MockKObject>(1, 1);
        Make(destination, 2);
        ASSERT_TRUE(connected);
        KObject* tornDown[] = {proxy.get(), source.get(), observer.get()};
        tornDown[which]->DisconnectEstablishedConnections();
        source->SetProperty<int>(HealthKey(), 5);
        EXPECT_EQ(HealthOf(destination), 1) << which;
    }
}

TEST_F(BindingProxyTest, AProxyWithoutTheDestinationPropertyFailsAndRefusesConnections) {
    auto bare = KObject::Make<MockKObject>();
    Make(bare, 2);
    EXPECT_FALSE(connected);
    EXPECT_TRUE(
        testsupport::EngineLogContains("Generic Types for Proxy do not match. Cast failed."));
    EXPECT_FALSE(proxy->Id().HasValue());
    EXPECT_EQ(proxy->Input(), nullptr);
    // A failed proxy must not create the missing property on the destination either.
    source->SetProperty<int>(HealthKey(), 5);
    EXPECT_FALSE(bare->HasProperty(HealthKey()));

    // The key exists this time but holds long, which an int proxy has to refuse just like a
    // missing property.
    auto longHealth = KObject::Make<MockKObject>();
    longHealth->AddProperty(
        std::make_shared<SignalizingProperty<long>>(HealthKey(), 1, longHealth.get()));
    Make(longHealth, 2);
    EXPECT_FALSE(connected);
}

TEST_F(BindingProxyTest, ProxyAndItsInnerBindingsGoAwayWithoutLeavingRecords) {
    Make(destination, 2);
    // Gives up the only owning pointer, so the proxy is destroyed here and has to remove its
    // records from both the source and the observer.
    proxy.reset();
    EXPECT_TRUE(source->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(observer->SubscribingBookkeeper().IsEmpty());
    source->SetProperty<int>(HealthKey(), 5);
    EXPECT_EQ(HealthOf(destination), 1);
}
