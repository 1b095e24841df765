/*
 * Tests a proxy that stands in front of a publisher and can be switched to another while its
 * subscribers stay connected, and a binding that runs one slot and then its own listeners. A
 * connection through the proxy is recorded by the subscriber, which names the proxy as publisher,
 * and by the proxy and the real publisher. The tests end connections from different sides and
 * check that no record stays behind.
 */
#include "core/basic/SignalPublisherProxy.h"

#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"
#include "core/basic/SignalBinding.h"
#include "support/TestEnvironment.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SignalBinding;
using kel::basic::SignalPublisherProxy;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using objecttest::ArmorKey;
using objecttest::Counter;
using objecttest::HealthKey;
using objecttest::MockKObject;

namespace {

// A proxy of A with one subscriber's counting slot connected through it.
struct PublisherProxyTest : ::testing::Test {
    // Mocks made with two numbers have a health signal. Those made without them have none, which
    // the tests of a refused move rely on.
    std::shared_ptr<MockKObject> a = KObject::Make<MockKObject>(0, 0);
    std::shared_ptr<MockKObject> b = KObject::Make<MockKObject>(0, 0);
    std::shared_ptr<MockKObject> subscriber = KObject::Make<MockKObject>();
    Counter counter;
    // Connect and Disconnect get this same delegate, so that a duplicate is recognised and the
    // connection can be found again.
    SlotDelegate slot = counter.Slot();
    // Declared after a, because members are initialised in order and the proxy takes a. It is also
    // destroyed before the subscriber and the publishers.
    SignalPublisherProxy proxy{a};

    // A fatal failure in SetUp keeps the test body from running without the connection it needs.
    void SetUp() override { ASSERT_TRUE(proxy.Connect(subscriber.get(), HealthKey(), slot)); }
};

}  // namespace

TEST_F(PublisherProxyTest, EmissionsOfTheProxiedPublisherReachTheSubscriberUntilItDisconnects) {
    a->SetHealth(1);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().ContainsPublisher(&proxy));
    EXPECT_FALSE(proxy.Connect(subscriber.get(), HealthKey(), slot));  // a duplicate

    EXPECT_TRUE(proxy.Disconnect(subscriber.get(), HealthKey(), slot));
    a->SetHealth(2);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
}

TEST_F(PublisherProxyTest, ProxyPublisherMovesEveryConnectionToTheNewPublisher) {
    // The subscriber takes no part in the move: the proxy ends its connection at a and makes it
    // again at b. The change of a then counts nothing, and that of b brings call 1.
    proxy.ProxyPublisher(b);
    a->SetHealth(2);
    EXPECT_EQ(counter.calls, 0);
    b->SetHealth(3);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    EXPECT_EQ(proxy.Proxied(), b);
}

TEST_F(PublisherProxyTest, MovingToAPublisherWithoutTheSignalWarnsAndGoesOn) {
    auto bare = KObject::Make<MockKObject>();
    // The slot is the same as in the fixture but the key differs, so this is no duplicate. Of the
    // two connections only this one can move to bare; the health one is reported and skipped.
    ASSERT_TRUE(proxy.Connect(subscriber.get(), MockKObject::FiredKey(), slot));
    proxy.ProxyPublisher(bare);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Proxy cannot be registered; signal a_health of a_mock_kobject is not available"));
    bare->Fire();
    EXPECT_EQ(counter.calls, 1);

    // Null is refused with a warning, and the current publisher stays in place.
    proxy.ProxyPublisher(nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("Proxy cannot be null; use ResetProxy to remove proxy"));
    EXPECT_EQ(proxy.Proxied(), bare);
}

TEST_F(PublisherProxyTest, ResetProxyEndsTheSubscribersConnectionsSoThatTheyCanConnectAgain) {
    // Unlike a move, a reset forgets the connections for good. The first change of b reaches
    // nobody, and the subscriber has to connect again before the second one counts. That Connect
    // succeeds because no old record makes it look like a duplicate.
    proxy.ResetProxy();
    a->SetHealth(1);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(proxy.PublishingBookkeeper().IsEmpty());
    EXPECT_FALSE(proxy.Connect(subscriber.get(), HealthKey(), slot));  // no publisher

    proxy.ProxyPublisher(b);  // nothing to move
    b->SetHealth(1);
    EXPECT_EQ(counter.calls, 0);
    ASSERT_TRUE(proxy.Connect(subscriber.get(), HealthKey(), slot));
    b->SetHealth(2);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(PublisherProxyTest, ATornDownSubscriberOrAGoneProxyLeavesNoRecords) {
    // The tear-down starts at the subscriber and has to pass through the proxy to a. Otherwise a
    // would keep calling a slot whose subscriber has already disconnected.
    subscriber->DisconnectEstablishedConnections();
    a->SetHealth(1);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_TRUE(proxy.PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());

    auto second = std::make_unique<SignalPublisherProxy>(a);
    ASSERT_TRUE(second->Connect(subscriber.get(), ArmorKey(), slot));
    // The subscriber's record names the proxy itself, so the destructor has to remove it along
    // with the one at a, or it would refer to a destroyed object.
    second.reset();
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
}

TEST(SignalPublisherProxy, WithoutAPublisherRefusesEverything) {
    SignalPublisherProxy proxy;
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    EXPECT_FALSE(proxy.Connect(subscriber.get(), HealthKey(), counter.Slot()));
    EXPECT_FALSE(proxy.Disconnect(subscriber.get(), HealthKey(), counter.Slot()));
    EXPECT_FALSE(proxy.ConnectedTo(subscriber.get(), HealthKey(), counter.Slot()));
    // Without a publisher both ConnectedTo and DisconnectedFrom answer false, so neither result
    // can be read as the opposite of the other.
    EXPECT_FALSE(proxy.DisconnectedFrom(subscriber.get(), HealthKey(), counter.Slot()));
    EXPECT_EQ(proxy.Type().Type(), Key("SignalPublisherProxy"));
}

TEST(SignalBinding, RunsItsSlotFirstThenItsOwnSlotsWithTheSameArgument) {
    auto owner = KObject::Make<MockKObject>();
    auto publisher = KObject::Make<MockKObject>(0, 0);
    std::vector<std::string> calls;
    // Raw addresses are enough here, because they are compared and not read through after the
    // emission.
    const kel::basic::BasicSignalParameter* seen[2] = {nullptr, nullptr};
    const kel::basic::ISignalPublisher* sender = nullptr;
    SignalBinding binding(owner.get(), HealthKey(),
                          SlotDelegate([&](const BasicSignalParameterPtr& a_parameter) {
                              calls.push_back("slot");
                              seen[0] = a_parameter.get();
                              sender = a_parameter->Sender();
                          }));
    binding.Connect(nullptr, {}, SlotDelegate([&](const BasicSignalParameterPtr& a_parameter) {
                        calls.push_back("own");
                        seen[1] = a_parameter.get();
                    }));
    // This form connects the binding to a publisher with the owner and key from its constructor.
    // The three-argument form above adds a listener to the binding itself.
    ASSERT_TRUE(binding.Connect(publisher.get()));
    publisher->SetHealth(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"slot", "own"}));
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(sender, publisher.get());

    // The owner is the recorded subscriber: its tear-down ends the binding's connection.
    owner->DisconnectEstablishedConnections();
    publisher->SetHealth(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(SignalPublisherProxy, AProxyWhoseMovedConnectionWasRefusedStillEndsItsSubscribersRecords) {
    auto a = KObject::Make<MockKObject>(0, 0);
    auto bare = KObject::Make<MockKObject>();
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    auto proxy = std::make_unique<SignalPublisherProxy>(a);
    ASSERT_TRUE(proxy->Connect(subscriber.get(), HealthKey(), counter.Slot()));
    proxy->ProxyPublisher(bare);  // bare has no health signal: the move is refused
    // The subscriber's record names the proxy, so it outlives the refused move although bare holds
    // no connection. The destructor therefore has to clear the subscribers it knows, not just the
    // connections that exist at the current publisher.
    proxy.reset();
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    subscriber
        ->DisconnectEstablishedConnections();  // the sanitizer build reports a dangling record
}
