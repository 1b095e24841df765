/*
 * Checks how KObject connects signals to slots, takes connections apart and keeps its properties,
 * using MockKObject instances. A successful Connect is recorded twice, in the publisher's
 * PublishingBookkeeper and in the subscriber's SubscribingBookkeeper, so many tests look at both
 * sides after a connect, a disconnect or the end of an object. Emissions are started by setting a
 * signalizing property, which runs the connected slots before the set returns. Refused calls
 * return false, and their messages are read from the engine log, which a test clears first where
 * it counts entries or expects none.
 */
#include "core/basic/KObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/PropertyTypeError.h"
#include "core/basic/SignalPublisherProxy.h"
#include "support/TestEnvironment.h"

using kel::Box;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyChangedSignalParam;
using kel::basic::PropertyTypeError;
using kel::basic::SignalizingProperty;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using objecttest::ArmorKey;
using objecttest::Counter;
using objecttest::ForwardingProxy;
using objecttest::HealthKey;
using objecttest::MockKObject;

namespace {

// Builds the whole message that a refused Connect has to log. It is compared character by
// character, so spelling, line breaks and padding have to be the same as in the logged text. A
// missing argument is passed as an empty string.
std::string ConnectError(const std::string& a_subscriber, const std::string& a_key,
                         const std::string& a_slot, const std::string& a_hasSignal) {
    // The parentheses matter: they select 45 copies of a space, while braces would make a
    // two-character string from the code 45 and a space.
    const std::string line = "\r\n" + std::string(45, ' ');
    return "Connection not possible; one of the paramters is null:" + line + "Subscriper " +
           a_subscriber + line + "Key " + a_key + line + "Slot " + a_slot + line + "Has Signal " +
           a_hasSignal;
}

// True when one entry equals the text completely, not merely contains it. An empty log gives
// false, and an entry left by an earlier call counts too unless the log was cleared in between.
bool LogHasExactly(const std::string& a_text) {
    for (const auto& entry : testsupport::EngineLog()) {
        if (entry.text == a_text) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Each row spoils exactly one argument of Connect and leaves the others usable, so the logged text
// shows which one was missing.
TEST(KObject, AnImpossibleConnectLogsTheErrorWithEachArgumentAndWhetherTheSignalExists) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    // The closure holds a pointer to counter, so counter has to stay alive as long as an emission
    // can reach this slot.
    const SlotDelegate slot = counter.Slot();
    const std::string subscriberText = "objecttest::MockKObject";
    struct Case {
        const char* what;
        kel::basic::ISignalSubscriber* subscriber;
        Key key;
        SlotDelegate slot;
        // The last field of the message tells whether the publisher has a signal under the key,
        // independent of the other arguments: a null subscriber with a_health still gives "True",
        // while an empty key gives "False".
        std::string expected;
    } cases[] = {
        {"no signal under the key", subscriber.get(), Key("not_a_signal"), slot,
         ConnectError(subscriberText, "not_a_signal", "KEL.Lib.Basic.SlotDelegate", "False")},
        {"no subscriber", nullptr, HealthKey(), slot,
         ConnectError("", "a_health", "KEL.Lib.Basic.SlotDelegate", "True")},
        {"no key", subscriber.get(), Key(), slot,
         ConnectError(subscriberText, "", "KEL.Lib.Basic.SlotDelegate", "False")},
        {"no slot", subscriber.get(), HealthKey(), SlotDelegate(),
         ConnectError(subscriberText, "a_health", "", "True")},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that a match can only come from the call just below.
        testsupport::ClearEngineLog();
        EXPECT_FALSE(publisher->Connect(c.subscriber, c.key, c.slot)) << c.what;
        EXPECT_TRUE(LogHasExactly(c.expected)) << c.what;
    }
    // A real change from 1 to 2 shows that none of the four refused calls left a slot behind that
    // would run.
    publisher->SetHealth(2);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
}

// A connection is identified by signal key, subscriber and slot together. Repeating all three is
// refused, and changing one of them makes a new connection.
TEST(KObject, ConnectingTheSameSlotTwiceWarnsReturnsFalseAndTheSlotRunsOnce) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    const SlotDelegate slot = counter.Slot();
    EXPECT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), slot));
    EXPECT_FALSE(publisher->Connect(subscriber.get(), HealthKey(), slot));
    EXPECT_TRUE(testsupport::EngineLogContains("is allready connected to signal a_health"));
    publisher->SetHealth(2);
    // One call, not two: the refused second Connect did not add another entry for the slot.
    EXPECT_EQ(counter.calls, 1);

    // The same slot for another key or from another subscriber is a new connection.
    auto other = KObject::Make<MockKObject>();
    EXPECT_TRUE(publisher->Connect(other.get(), HealthKey(), slot));
    EXPECT_TRUE(publisher->Connect(subscriber.get(), ArmorKey(), slot));
    // The count goes from 1 to 3 because two health connections now share the slot, one for each
    // subscriber. The armor connection stays silent since only health changes.
    publisher->SetHealth(3);
    EXPECT_EQ(counter.calls, 3);
}

TEST(KObject, ConnectRecordsBothSidesAndDisconnectUndoesBoth) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    // The slot points at the subscriber's own OnSignal, which keeps the last parameter, so the
    // test can inspect what was delivered.
    const SlotDelegate slot(subscriber.get(), &MockKObject::OnSignal);
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), slot));
    EXPECT_EQ(publisher->PublishingBookkeeper().Subscribers().size(), 1u);
    EXPECT_TRUE(
        subscriber->SubscribingBookkeeper().ContainsConnection(publisher.get(), HealthKey(), slot));

    publisher->SetHealth(2);
    EXPECT_EQ(subscriber->calls, 1);
    // The slot receives a base pointer. The cast gives null if the parameter is not a change of an
    // int property, hence the ASSERT before it is used.
    const auto* change =
        dynamic_cast<const PropertyChangedSignalParam<int>*>(subscriber->lastParameter.get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Value(), 2);
    // The sender is the object that owns the property, not the property itself.
    EXPECT_EQ(change->Sender(), publisher.get());

    // A second slot object on the same member function is the same slot.
    EXPECT_TRUE(publisher->Disconnect(subscriber.get(), HealthKey(),
                                      SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    // Both records being empty is not enough; this change shows that the signal has dropped the
    // slot as well, so the count stays at 1.
    publisher->SetHealth(3);
    EXPECT_EQ(subscriber->calls, 1);
}

// Disconnect refuses in three ways: a missing argument logs the arguments, an unknown key is
// silent, and a known signal without this connection logs that nothing was disconnected.
TEST(KObject, DisconnectRefusalsAndTheirMessages) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    const SlotDelegate slot = counter.Slot();

    EXPECT_FALSE(publisher->Disconnect(nullptr, HealthKey(), slot));
    EXPECT_TRUE(
        LogHasExactly("Disconnect not possible; on of the paramters is null:\n"
                      "Subscriber \nKey a_health\nSlot KEL.Lib.Basic.SlotDelegate"));

    // The missing-argument message is still in the log, and the check for silence below needs an
    // empty one.
    testsupport::ClearEngineLog();
    EXPECT_FALSE(publisher->Disconnect(subscriber.get(), Key("not_a_signal"), slot));
    EXPECT_TRUE(testsupport::EngineLog().empty());

    // The health property never made its change signal, so it refuses.
    EXPECT_FALSE(publisher->Disconnect(subscriber.get(), HealthKey(), slot));
    // Both ends print the same because the message uses object names, and two mocks without a name
    // of their own share the default built from their type key.
    EXPECT_TRUE(LogHasExactly(
        "signal a_health of Noname.a_mock_kobject to Noname.a_mock_kobject was not disconnected"));
}

TEST(KObject, ConnectedToAndDisconnectedFromWarnAboutMissingArguments) {
    auto object = KObject::Make<MockKObject>();
    auto publisher = KObject::Make<MockKObject>();
    Counter counter;
    // These two methods are the subscriber's half of the handshake, called here directly instead
    // of through a publisher's Connect or Disconnect.
    EXPECT_FALSE(object->ConnectedTo(nullptr, HealthKey(), counter.Slot()));
    EXPECT_TRUE(
        LogHasExactly("ConnectionTo not possible; on of the paramters is null:\n"
                      "Publisher \nKey a_health\nSlot KEL.Lib.Basic.SlotDelegate"));
    EXPECT_FALSE(object->DisconnectedFrom(publisher.get(), HealthKey(), SlotDelegate()));
    EXPECT_TRUE(
        LogHasExactly("DisconnectedFrom not possible; on of the paramters is null:\n"
                      "Publisher objecttest::MockKObject\nKey a_health\nSlot "));
    // With all arguments present the answer is true even though the two objects were never
    // connected.
    EXPECT_TRUE(object->DisconnectedFrom(publisher.get(), HealthKey(), counter.Slot()));
}

// Connect needs the consent of the subscriber's ConnectedTo. When that is refused, the publisher's
// side has to end up as it was before, without a record or a slot that runs.
TEST(KObject, ASubscriberThatRefusesLeavesNoTraceOfTheConnection) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    kel::basic::SignalPublisherProxy refusing;  // without a publisher it refuses ConnectedTo
    Counter counter;
    const SlotDelegate slot = counter.Slot();
    EXPECT_FALSE(publisher->Connect(&refusing, HealthKey(), slot));
    EXPECT_TRUE(LogHasExactly("signal a_health of Noname.a_mock_kobject was not connected"));
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    // The change from 1 to 5 would reach the slot if the signal had kept it after the refusal.
    publisher->SetHealth(5);
    EXPECT_EQ(counter.calls, 0);
}

// Bookkeeping follows the carried object and not the proxy, so both name the same subscriber and
// either can be used to connect or disconnect.
TEST(KObject, AProxySubscriberIsRecordedAsTheObjectItCarries) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto carried = KObject::Make<MockKObject>();
    ForwardingProxy proxy(carried);
    Counter counter;
    const SlotDelegate slot = counter.Slot();

    ASSERT_TRUE(publisher->Connect(&proxy, HealthKey(), slot));
    const auto subscribers = publisher->PublishingBookkeeper().Subscribers();
    ASSERT_EQ(subscribers.size(), 1u);
    // ObjectIdentity reduces the recorded subscriber to the object behind it, which makes the
    // comparison independent of whether the proxy or the object was handed in.
    EXPECT_EQ(kel::basic::ObjectIdentity(subscribers[0]), carried.get());
    EXPECT_TRUE(carried->SubscribingBookkeeper().ContainsPublisher(publisher.get()));
    // Connecting the carried object directly is the same connection.
    EXPECT_FALSE(publisher->Connect(carried.get(), HealthKey(), slot));

    // Disconnecting through the proxy has to clear the record kept by the carried object too, not
    // just the publisher's.
    EXPECT_TRUE(publisher->Disconnect(&proxy, HealthKey(), slot));
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(carried->SubscribingBookkeeper().IsEmpty());

    // Connecting through the proxy as publisher reaches the carried object's signals.
    auto target = KObject::Make<MockKObject>(1, 1);
    ForwardingProxy asPublisher(target);
    ASSERT_TRUE(asPublisher.Connect(carried.get(), HealthKey(), slot));
    // The proxy forwards the set to target, whose health goes from 1 to 7. This is the first
    // emission in the test, so the count becomes 1.
    ASSERT_TRUE(asPublisher.SetProperty<int>(HealthKey(), 7));
    EXPECT_EQ(counter.calls, 1);

    // A proxy that carries nothing answers false or null, so the publisher cannot complete a
    // connection to it.
    ForwardingProxy empty(nullptr);
    EXPECT_FALSE(publisher->Connect(&empty, HealthKey(), slot));
    EXPECT_FALSE(empty.HasSignal(HealthKey()));
    EXPECT_EQ(empty.Property(HealthKey()), nullptr);
}

// The three objects are linked in both directions, so the call on one of them has to clean up
// where it publishes and where it subscribes, without touching the link between the other two.
TEST(KObject, DisconnectEstablishedConnectionsLeavesNoRecordOnAnySide) {
    auto a = KObject::Make<MockKObject>(1, 1);
    auto b = KObject::Make<MockKObject>(1, 1);
    auto c = KObject::Make<MockKObject>(1, 1);
    Counter counter;
    const SlotDelegate slot = counter.Slot();
    ASSERT_TRUE(a->Connect(b.get(), HealthKey(), slot));  // b listens to a
    ASSERT_TRUE(a->Connect(c.get(), ArmorKey(), slot));   // c listens to a
    ASSERT_TRUE(b->Connect(a.get(), HealthKey(), slot));  // a listens to b
    ASSERT_TRUE(c->Connect(b.get(), HealthKey(), slot));  // b listens to c

    // Three of the four connections involve a and end here. The one from c to b is the only
    // survivor.
    a->DisconnectEstablishedConnections();
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(a->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(b->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(c->SubscribingBookkeeper().IsEmpty());
    EXPECT_FALSE(b->SubscribingBookkeeper().ContainsPublisher(a.get()));
    // b subscribed to both a and c, so its record shrinks but does not become empty.
    EXPECT_TRUE(b->SubscribingBookkeeper().ContainsPublisher(c.get()));

    // Setting a and b reaches nobody any more; the later set on c runs the slot once over the
    // surviving connection.
    a->SetHealth(2);
    b->SetHealth(2);
    EXPECT_EQ(counter.calls, 0);
    c->SetHealth(2);
    EXPECT_EQ(counter.calls, 1);
    a->DisconnectEstablishedConnections();  // harmless a second time
}

// Notes every connection a publisher reports as ended, as "<id>:<signal key>".
class EndRecorder : public MockKObject {
public:
    // The trace is kept by reference and shared by all recorders, so it has to outlive them. The
    // test declares it before the vector that owns the subscribers.
    EndRecorder(std::vector<std::string>& a_trace, int a_id) : m_trace(a_trace), m_id(a_id) {}
    // Writes the entry first and then lets the base do the real work. Without the base call the
    // subscriber's own record of the connection would stay, and the test expects it to be empty.
    bool DisconnectedFrom(kel::basic::ISignalPublisher* a_publisher, const Key& a_signal,
                          const SlotDelegate& a_slot) override {
        m_trace.push_back(std::to_string(m_id) + ":" + a_signal.FullPath());
        return MockKObject::DisconnectedFrom(a_publisher, a_signal, a_slot);
    }

private:
    std::vector<std::string>& m_trace;
    int m_id;
};

// Pins the order of the end notices: subscribers in the order they connected and, within each, the
// latest connection first.
TEST(KObject, AGonePublisherEndsEachSubscribersConnectionsNewestFirstInTheOrderTheyConnected) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    std::vector<std::string> trace;
    std::vector<std::string> expected;
    std::vector<std::shared_ptr<EndRecorder>> subscribers;
    for (int i = 0; i < 24; ++i) {  // more than a small table holds without its index
        auto subscriber = KObject::Make<EndRecorder>(trace, i);
        const SlotDelegate slot(subscriber.get(), &MockKObject::OnSignal);
        ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), slot));
        ASSERT_TRUE(publisher->Connect(subscriber.get(), ArmorKey(), slot));
        // Armor is connected after health and so is expected before it. The list starts
        // "0:a_armor", "0:a_health", "1:a_armor" and has 48 entries after 24 rounds.
        expected.push_back(std::to_string(i) + ":a_armor");
        expected.push_back(std::to_string(i) + ":a_health");
        // The vector keeps each subscriber alive past the loop, so the end of the publisher is the
        // event that closes the connections.
        subscribers.push_back(std::move(subscriber));
    }
    // Dropping the last reference destroys the publisher, and the notices arrive during this
    // statement.
    publisher.reset();
    EXPECT_EQ(trace, expected);
    for (const auto& subscriber : subscribers) {
        EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    }
}

// Both objects publish to and subscribe to each other, so the one that goes away has to be removed
// from both bookkeepers of the one that stays.
TEST(KObject, AGoneObjectLeavesNoConnectionBehind) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>(1, 1);
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(),
                                   SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));
    ASSERT_TRUE(subscriber->Connect(publisher.get(), ArmorKey(),
                                    SlotDelegate(publisher.get(), &MockKObject::OnSignal)));

    // The publisher's records must be empty right after this, because its slot points into the
    // object that is now destroyed.
    subscriber.reset();
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(publisher->SubscribingBookkeeper().IsEmpty());
    publisher->SetHealth(2);  // the sanitizer build reports a call on the gone subscriber

    // Objects made without the factory are disconnected by their destructor.
    auto plain = std::make_shared<MockKObject>(1, 1);
    ASSERT_TRUE(publisher->Connect(plain.get(), HealthKey(),
                                   SlotDelegate(plain.get(), &MockKObject::OnSignal)));
    ASSERT_TRUE(plain->Connect(publisher.get(), HealthKey(),
                               SlotDelegate(publisher.get(), &MockKObject::OnOther)));
    // The same two-way cleanup has to happen for an object created by make_shared, which did not
    // pass through KObject::Make.
    plain.reset();
    EXPECT_TRUE(publisher->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(publisher->SubscribingBookkeeper().IsEmpty());
    publisher->SetHealth(3);
}

// Here the subscriber and the object the slot calls are different. The connection belongs to the
// subscriber, so the end of the target stops the calls but not the connection.
TEST(KObject, ASlotOnAnotherTargetThatIsGoneIsSkipped) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    auto target = KObject::Make<MockKObject>();
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(),
                                   SlotDelegate(target.get(), &MockKObject::OnSignal)));
    target.reset();
    // The emission meets a slot whose target no longer exists and has to pass over it.
    publisher->SetHealth(2);
    EXPECT_EQ(publisher->PublishingBookkeeper().Subscribers().size(), 1u);
}

// An emission works with the slots that were connected when it began, so a slot may change the
// connections while it runs.
TEST(KObject, ConnectAndDisconnectDuringAnEmissionChangeOnlyLaterEmissions) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    Counter late;
    Counter added;
    const SlotDelegate lateSlot = late.Slot();
    const SlotDelegate addedSlot = added.Slot();
    // Everything is captured by reference, so the objects and both slots have to be alive whenever
    // this closure runs.
    const SlotDelegate changer([&](const BasicSignalParameterPtr&) {
        publisher->Disconnect(subscriber.get(), HealthKey(), lateSlot);
        publisher->Connect(subscriber.get(), HealthKey(), addedSlot);
    });
    // Connected before lateSlot, so that the disconnect happens while lateSlot is still waiting
    // for its turn in the same emission.
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), changer));
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), lateSlot));
    publisher->SetHealth(2);
    // lateSlot still ran although it had just been disconnected, and addedSlot did not run
    // although it had just been connected.
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(added.calls, 0);
    // The second emission shows the new state: late stays at 1 and added rises to 1. The closure
    // runs again, but its connect now repeats an existing connection.
    publisher->SetHealth(3);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(added.calls, 1);
}

// Each slot sets the health of the next object, so one emission starts another inside it. All
// objects begin with a health other than 0, which makes every set to 0 a real change.
TEST(KObject, AChainOfSlotsSettingTheNextObjectDeliversNested) {
    auto x1 = KObject::Make<MockKObject>(1, 1);
    auto x2 = KObject::Make<MockKObject>(2, 1);
    auto x3 = KObject::Make<MockKObject>(3, 1);
    auto x4 = KObject::Make<MockKObject>(4, 1);
    int counter = 0;
    // The counter is captured by reference to share one count, but the pointer by value, since the
    // parameter is gone when the slot runs later.
    auto setter = [&counter](MockKObject* a_next) {
        return SlotDelegate([&counter, a_next](const BasicSignalParameterPtr&) {
            a_next->SetProperty<int>(HealthKey(), 0);
            // Counted only after the nested set has returned, so the innermost slot counts first
            // and the one on x1 last.
            ++counter;
        });
    };
    const SlotDelegate b = setter(x3.get());
    ASSERT_TRUE(x1->Connect(x2.get(), HealthKey(), setter(x2.get())));
    ASSERT_TRUE(x2->Connect(x3.get(), HealthKey(), b));
    ASSERT_TRUE(x3->Connect(x4.get(), HealthKey(), setter(x4.get())));
    x1->SetProperty<int>(HealthKey(), 0);
    // Three connections give three calls: x1 sets x2, x2 sets x3, x3 sets x4. Nobody listens to
    // x4, which ends the chain.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(x4->Health(), 0);
}

// Exceptions are passed on to whoever set the property instead of being swallowed by the emission.
TEST(KObject, AnExceptionFromASlotReachesTheCallerOfTheSet) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    ASSERT_TRUE(publisher->Connect(
        subscriber.get(), HealthKey(),
        SlotDelegate([](const BasicSignalParameterPtr&) { throw std::runtime_error("boom"); })));
    EXPECT_THROW(publisher->SetProperty<int>(HealthKey(), 2), std::runtime_error);
    // The value is stored before the slots run, so the set has taken effect even though it threw.
    EXPECT_EQ(publisher->Health(), 2);
}

TEST(KObject, PropertiesAreAddedOnceAndFoundByKey) {
    auto object = KObject::Make<MockKObject>();
    // The test keeps its own reference, so later reads of health show that the object works on
    // this very property and not on a copy.
    auto health = std::make_shared<Property<int>>(HealthKey(), 10);
    EXPECT_TRUE(object->AddProperty(health));
    EXPECT_FALSE(object->AddProperty(health));
    EXPECT_TRUE(LogHasExactly(
        "cant add property a_health to Noname.a_mock_kobject; Property already present"));
    EXPECT_TRUE(object->HasProperty(HealthKey()));
    EXPECT_FALSE(object->HasSignal(HealthKey()));  // a plain property is no signal
    EXPECT_EQ(object->Property<int>(HealthKey())->Value(), 10);
    EXPECT_TRUE(object->SetProperty<int>(HealthKey(), 2));
    EXPECT_EQ(health->Value(), 2);
    EXPECT_TRUE(object->TrySetProperty(HealthKey(), Box(3)));
    // A boxed value must have the property's own type. The float is refused rather than converted,
    // and the value stays at 3.
    EXPECT_FALSE(object->TrySetProperty(HealthKey(), Box(3.0f)));
    EXPECT_EQ(health->Value(), 3);
    // The key exists but holds an int, so asking for another type throws, unlike a missing key,
    // which gives null.
    EXPECT_THROW((void)object->Property<long>(HealthKey()), PropertyTypeError);
}

TEST(KObject, AMissingPropertyLogsAtLogLevelAndGivesNone) {
    auto object = KObject::Make<MockKObject>();
    // The count of four and the level check below cover the whole log, so it has to start empty.
    testsupport::ClearEngineLog();
    EXPECT_EQ(object->Property(Key("not_available")), nullptr);
    EXPECT_EQ(object->Property<int>(Key("not_available")), nullptr);
    EXPECT_FALSE(object->SetProperty<int>(Key("not_available"), 1));
    EXPECT_FALSE(object->TrySetProperty(Key("not_available"), Box(1)));
    EXPECT_FALSE(object->HasProperty(Key("not_available")));
    const std::string message =
        "cant find property not_available from Noname.a_mock_kobject; Property not found";
    // Five calls give four entries: each lookup and each attempt to set logs once, while
    // HasProperty asks without logging.
    EXPECT_EQ(testsupport::EngineLogCount(message), 4u);
    for (const auto& entry : testsupport::EngineLog()) {
        EXPECT_EQ(entry.type, platform::LogType::Log);
    }
    EXPECT_FALSE(object->RemoveProperty(Key("not_available")));
    EXPECT_TRUE(LogHasExactly(
        "cant remove property not_available from Noname.a_mock_kobject; Property not found"));
}

TEST(KObject, RemovingASignalizingPropertyDisconnectsItsSlotsAndItsSignal) {
    auto publisher = KObject::Make<MockKObject>(1, 1);
    auto subscriber = KObject::Make<MockKObject>();
    auto other = KObject::Make<MockKObject>();
    // Holding the property here keeps it alive after its removal, so it can still be set at the
    // end to prove that no slot is attached.
    const auto health = publisher->Property<int>(HealthKey());
    Counter counter;
    const SlotDelegate slot = counter.Slot();
    ASSERT_TRUE(publisher->HasSignal(HealthKey()));
    ASSERT_TRUE(publisher->Connect(subscriber.get(), HealthKey(), slot));
    ASSERT_TRUE(publisher->Connect(other.get(), HealthKey(), slot));
    ASSERT_TRUE(publisher->Connect(other.get(), ArmorKey(), slot));

    EXPECT_TRUE(publisher->RemoveProperty(HealthKey()));
    EXPECT_FALSE(publisher->HasSignal(HealthKey()));
    EXPECT_FALSE(publisher->HasProperty(HealthKey()));
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    // Only the removed signal loses its connections; the armor connection of the second subscriber
    // has to remain.
    EXPECT_EQ(publisher->PublishingBookkeeper().ConnectionsToSignal(ArmorKey()).size(), 1u);
    health->SetValue(5);
    EXPECT_EQ(counter.calls, 0);
}

TEST(KObject, OneSlotFromManySubscribersOnManyPublishersDeliversOncePerConnection) {
    int counter = 0;
    const SlotDelegate slot([&counter](const BasicSignalParameterPtr&) { ++counter; });
    std::vector<std::shared_ptr<MockKObject>> publishers;
    std::vector<std::shared_ptr<MockKObject>> subscribers;
    // Three publishers with three subscribers each give nine connections, all using the same slot
    // object.
    for (int i = 1; i <= 3; ++i) {
        publishers.push_back(KObject::Make<MockKObject>(i, 0));
        for (int j = 0; j < 3; ++j) {
            subscribers.push_back(KObject::Make<MockKObject>());
            ASSERT_TRUE(publishers.back()->Connect(subscribers.back().get(), HealthKey(), slot));
        }
    }
    // Takes away the three connections of the first publisher only, though the other publishers
    // use an equal slot.
    publishers[0]->DisconnectEstablishedConnections();
    for (int i = 0; i < 3; ++i) {
        // The new values 10, 11 and 12 differ from the initial 1, 2 and 3, so each publisher has a
        // change to announce.
        publishers[static_cast<std::size_t>(i)]->SetHealth(i + 10);
    }
    EXPECT_EQ(counter, 6);
}

// An object has no shared reference to itself while its constructor runs. PostConstruct is the
// first place where Self() can be used, and KObject::Make is what calls it.
TEST(KObject, MadeObjectsRunTheirPostConstructionStepWithTheirSharedReference) {
    struct Made : MockKObject {
        void PostConstruct() override { selfSeen = Self() != nullptr; }
        bool selfSeen = false;
    };
    auto made = KObject::Make<Made>();
    EXPECT_TRUE(made->selfSeen);
    EXPECT_EQ(made->Self(), made);
    // Without the factory nobody supplies the shared reference, so Self() gives null even though a
    // shared_ptr owns the object.
    auto plain = std::make_shared<MockKObject>();
    EXPECT_EQ(plain->Self(), nullptr);
}
