/*
 * Checks how connections between publishers and subscribers are recorded, refused, forwarded and
 * ended. The suites that keep state in members renew their keys and bookkeepers in PrepareTest, so
 * a test function may change them freely. The bookkeeper functions work on one side of a
 * connection directly, passing a partner, a key and a slot, and judge the returned bool or the
 * size of the list. The proxy and signal functions send real signals instead and judge a counter
 * or a flag that the slot shares with the test.
 */
#include "selftest/suites/SignalAndConnectionSuites.h"

#include <exception>
#include <string>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Box.h"
#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalPublisherProxy.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"

namespace kel::testing {

using basic::Connection;
using basic::KObject;
using basic::SlotDelegate;
using structure::Key;

namespace {

// The shared do-nothing slots, one per place of use, each made once.
const SlotDelegate& FixtureSlot() {
    // The delegate is allocated once and never deleted, so the returned reference stays valid even
    // during static destruction. Later calls return this same delegate, which lets a test name one
    // slot several times.
    static const SlotDelegate* s_slot = new SlotDelegate(NothingSlot());
    return *s_slot;
}
// Separate from FixtureSlot, so testConnection can build its connection from another delegate
// object than the one Prepare stored.
const SlotDelegate& ConnectionSlot() {
    static const SlotDelegate* s_slot = new SlotDelegate(NothingSlot());
    return *s_slot;
}
// The bookkeeper tests need repeated calls to give an equal slot: testConnect passes it twice and
// expects the second connection to be refused, and testDisconnect uses it to find the connection
// again.
const SlotDelegate& FirstSlot() {
    static const SlotDelegate* s_slot = new SlotDelegate(NothingSlot());
    return *s_slot;
}
// Comes from its own NothingSlot() call. testConnect and testConnectedTo rely on it comparing
// unequal to FirstSlot(), because they change nothing but the slot and expect a new connection to
// be accepted.
const SlotDelegate& SecondSlot() {
    static const SlotDelegate* s_slot = new SlotDelegate(NothingSlot());
    return *s_slot;
}

// A value that is no connection.
struct PlainObject {};

// Logs the exception under the suite's tag, then lets it fail the function.
[[noreturn]] void LogAndRethrow(const char* a_tag, const std::string& a_text) {
    // The bare throw raises the exception now being handled once more, so that its text can be
    // read here. This needs a caller inside a catch handler; with no exception in flight it would
    // end in std::terminate.
    try {
        throw;
    } catch (const std::exception& e) {
        debug::Logger::Error(a_tag, a_text + e.what());
        // Passes on the original exception object, so its dynamic type is kept. An exception not
        // derived from std::exception misses this handler and leaves the function unlogged, which
        // still keeps the [[noreturn]] promise.
        throw;
    }
}

// The mocks of the proxy tests hold their int property under this key, and the subscriber connects
// to the proxy under it, so a write to the property and the connection meet.
const Key& ValueKey() {
    return structure::StaticKey<"Value">();
}

}  // namespace

// --- TestSignalConnection -----------------------------------------------------------------

void TestSignalConnection::Init() {
    addTest(&TestSignalConnection::testConnection, "Test connection");
    addTest(&TestSignalConnection::testOperatorEquals, "Test compare equals");
    addTest(&TestSignalConnection::testOperatorNotEquals, "Test compare not equals");
    addTest(&TestSignalConnection::testIsEmpty, "Test if empty");
    addTest(&TestSignalConnection::testEquals, "Test equals function");
}

void TestSignalConnection::Prepare() {
    m_slot = FixtureSlot();
}

// The order counts: assigning the two pointers destroys the previous bookkeepers, and m_connection
// is built last because it takes the addresses of the new ones. The key is set again because some
// test functions change it.
void TestSignalConnection::PrepareTest() {
    m_publisher = std::make_unique<basic::SignalPublishingBookkeeper>();
    m_subscriber = std::make_unique<basic::SignalSubscribingBookkeeper>();
    m_signal = Key("a_key");
    m_connection = Connection(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
}

void TestSignalConnection::testConnection(TestResult& a_result) {
    m_signal = Key("a_key");
    // PrepareTest does not restore m_slot, so this slot stays in the member for functions that run
    // afterwards. They tolerate it, since the connections they compare are built from the same
    // m_slot.
    m_slot = ConnectionSlot();
    const Connection connection(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    // ObjectIdentity is compared on both sides, so the question is whether the connection names
    // this very bookkeeper, not whether it names one with equal content.
    a_result.Verify(
        basic::ObjectIdentity(connection.Publisher()) == basic::ObjectIdentity(m_publisher.get()),
        " m_publisher and connectionTemp.Publisher not equal. ");
    a_result.Verify(
        basic::ObjectIdentity(connection.Subscriber()) == basic::ObjectIdentity(m_subscriber.get()),
        " m_subscriber and connectionTemp.Subscriber not equal. ");
    a_result.Verify(connection.Signal() == m_signal,
                    " m_signal and connectionTemp.Signal not equal. ");
    a_result.Verify(connection.Slot() == m_slot, " m_slot and connectionTemp.Slot not equal. ");
}

void TestSignalConnection::testOperatorEquals(TestResult& a_result) {
    const Connection a(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    // A reference to a, so the first check compares the object with itself. Connection b below is
    // a separate object with equal parts and shows that equality goes by the members.
    const Connection& same = a;
    a_result.Verify(a == same, " Connections reference must be equal! ");
    // A connection is a value: the empty record stands for none.
    a_result.VerifyNot(a == Connection(), " Connections is not null! ");
    const Connection b(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    a_result.Verify(a == b, " Connections members must be equal! ");
    // Expects a to have kept "a_key" from its construction. Changing the member then affects just
    // the connection built next, and the key is the sole difference between a and c.
    m_signal = Key("a_other_key");
    const Connection c(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    a_result.VerifyNot(a == c, " Connections members mustn't be equal! ");
}

void TestSignalConnection::testOperatorNotEquals(TestResult& a_result) {
    const Connection a(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    const Connection& same = a;
    a_result.VerifyNot(a != same, " Connections must be equal! ");
    // As in testOperatorEquals, the key alone is changed, here to show that the != operator
    // notices a single differing member.
    m_signal = Key("a_other_key");
    const Connection b(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    a_result.Verify(a != b, " Connections mustn't be equal! ");
}

void TestSignalConnection::testIsEmpty(TestResult& a_result) {
    a_result.VerifyNot(m_connection.IsEmpty(), " Connection shouldn't be empty! ");
    // Both bookkeepers are still passed in, so a connection is expected to count as empty even
    // though it names a publisher and a subscriber.
    m_connection = Connection(m_publisher.get(), Key(""), m_subscriber.get(), SlotDelegate());
    a_result.Verify(m_connection.IsEmpty(), " Connection should be empty! ");
}

void TestSignalConnection::testEquals(TestResult& a_result) {
    const Connection c(m_publisher.get(), m_signal, m_subscriber.get(), m_slot);
    const Connection& same = c;
    a_result.Verify(c == same, " Connections must be equal! ");
    // The temporary differs from c in the key alone: "a_other_key" against the "a_key" set by
    // PrepareTest.
    a_result.VerifyNot(
        c == Connection(m_publisher.get(), Key("a_other_key"), m_subscriber.get(), m_slot),
        " Connections must not be equal! ");
    // Against a value of another type only the untyped comparison applies.
    a_result.VerifyNot(Box(c) == Box(PlainObject{}),
                       " Connection and System.Object must not be equal! ");
}

// --- TestSignalPublishingBookKeeper -------------------------------------------------------

void TestSignalPublishingBookKeeper::Init() {
    addTest(&TestSignalPublishingBookKeeper::testConnect, "Test if connecting works");
    addTest(&TestSignalPublishingBookKeeper::testDisconnect, "Test if diconnecting works");
    addTest(&TestSignalPublishingBookKeeper::testDisconnectEstablishedConnections,
            "Disconnects all connections");
}

// The tests count on a bookkeeper without connections. With leftovers, the first Connect in
// testConnect could be refused as a duplicate, and the size of 2 expected further down would not
// hold.
void TestSignalPublishingBookKeeper::PrepareTest() {
    m_key_temp = Key("a_key");
    m_signalPublisherBookkeeper = std::make_unique<basic::SignalPublishingBookkeeper>();
}

// Leaves the bookkeeper pointer null. The test functions dereference it without a check, so
// PrepareTest has to run again before any of them is called.
void TestSignalPublishingBookKeeper::Cleanup() {
    m_key_temp = Key();
    m_signalPublisherBookkeeper.reset();
}

void TestSignalPublishingBookKeeper::testConnect(TestResult& a_result) {
    try {
        basic::SignalPublishingBookkeeper& b = *m_signalPublisherBookkeeper;
        basic::SignalSubscribingBookkeeper subscriber;
        // From here on one part of the connection changes at a time. The subscriber with "a_key"
        // and FirstSlot() is accepted, and the exact repeat is refused; then a new key, a new slot
        // and a new subscriber in turn are each accepted. So all three parts together decide what
        // counts as a duplicate.
        a_result.Verify(b.Connect(&subscriber, Key("a_key"), FirstSlot()),
                        "New subscriber couldn't be added!");
        a_result.VerifyNot(b.Connect(&subscriber, Key("a_key"), FirstSlot()),
                           "Same subscriber can't be added!");
        m_key_temp = Key("a_key_changed");
        a_result.Verify(b.Connect(&subscriber, m_key_temp, FirstSlot()),
                        "Same subscriber with changed key couldn't be added!");
        a_result.Verify(b.Connect(&subscriber, m_key_temp, SecondSlot()),
                        "Same subscriber with changed slot couldn't be added!");
        basic::SignalSubscribingBookkeeper second;
        a_result.Verify(b.Connect(&second, m_key_temp, SecondSlot()),
                        "New subscriber couldn't be added!");
    } catch (...) {
        // The log tag is spelled TestSignalPublisherBookKeeper, unlike the class name, so a search
        // of the log has to use that spelling. The call does not return, and the exception leaves
        // the test function.
        LogAndRethrow("TestSignalPublisherBookKeeper",
                      "Unit Test failed on signalPublisherBookkeeper.TestConnect(). ");
    }
}

void TestSignalPublishingBookKeeper::testDisconnect(TestResult& a_result) {
    try {
        basic::SignalPublishingBookkeeper& b = *m_signalPublisherBookkeeper;
        basic::SignalSubscribingBookkeeper subscriber;
        a_result.Verify(b.Connect(&subscriber, Key("a_key"), FirstSlot()),
                        "New subscriber couldn't be added!");
        // The connection is looked up by the same three parts it was made with; a different key or
        // slot here would name another connection.
        a_result.Verify(b.Disconnect(&subscriber, Key("a_key"), FirstSlot()),
                        "Added subscriber couldn't be removed!");
        m_key_temp = Key("a_key_changed");
        basic::SignalSubscribingBookkeeper never;
        // The one connection made above is gone by now, and this subscriber was never connected.
        // The expected answer is a plain false, not an exception.
        a_result.VerifyNot(b.Disconnect(&never, m_key_temp, FirstSlot()),
                           "Unavaible subscriber musn't be removed!");
    } catch (...) {
        LogAndRethrow("TestSignalPublisherBookKeeper",
                      "Unit Test failed on signalPublisherBookkeeper.Connect");
    }
}

void TestSignalPublishingBookKeeper::testDisconnectEstablishedConnections(TestResult& a_result) {
    try {
        basic::SignalPublishingBookkeeper& b = *m_signalPublisherBookkeeper;
        basic::SignalSubscribingBookkeeper subscriber;
        a_result.Verify(b.Connect(&subscriber, Key("a_key"), FirstSlot()),
                        "New subscriber couldn't be added!");
        m_key_temp = Key("a_key_changed");
        basic::SignalSubscribingBookkeeper second;
        a_result.Verify(b.Connect(&second, m_key_temp, FirstSlot()),
                        "New subscriber couldn't be added!");
        // Two subscribers with one connection each give 2, whether the list counts subscribers or
        // connections. The check also makes sure that the 0 expected below comes from the
        // disconnect and not from an empty start.
        a_result.Compare(b.Subscribers().size(), 2, "Subcsribers list is not filled with 2!");
        b.DisconnectEstablishedConnections();
        a_result.Compare(b.Subscribers().size(), 0, "Subcsribers list is still filled!");
    } catch (...) {
        LogAndRethrow("TestSignalPublisherBookKeeper",
                      "Unit Test failed on testDisconnectEstablishedConnections");
    }
}

// --- TestSignalSubscribingBookkeeper ------------------------------------------------------

void TestSignalSubscribingBookkeeper::Init() {
    addTest(&TestSignalSubscribingBookkeeper::testConnectedTo, "Connect single publisher");
    addTest(&TestSignalSubscribingBookkeeper::testDisconnectedFrom, "Disconnect single publisher");
    addTest(&TestSignalSubscribingBookkeeper::testDisconnectEstablishedConnections,
            "Disconnect all connections");
}

void TestSignalSubscribingBookkeeper::Prepare() {
    m_signalSubscriberBookkeeper = std::make_unique<basic::SignalSubscribingBookkeeper>();
}

// A new bookkeeper for the coming function, so publishers recorded by an earlier one cannot turn a
// first ConnectedTo into a duplicate.
void TestSignalSubscribingBookkeeper::PrepareTest() {
    m_signalSubscriberBookkeeper = std::make_unique<basic::SignalSubscribingBookkeeper>();
    m_key_temp = Key("a_key");
}

void TestSignalSubscribingBookkeeper::Cleanup() {
    m_key_temp = Key();
}

void TestSignalSubscribingBookkeeper::testConnectedTo(TestResult& a_result) {
    try {
        basic::SignalSubscribingBookkeeper& b = *m_signalSubscriberBookkeeper;
        basic::SignalPublishingBookkeeper publisher;
        // Called on the subscribing side alone, without a Connect on the publisher, so the result
        // depends on what this bookkeeper has recorded. The steps mirror testConnect: exact repeat
        // refused, then a new key, a new slot and a new publisher accepted.
        a_result.Verify(b.ConnectedTo(&publisher, Key("a_key"), FirstSlot()),
                        "New publisher couldn't be added!");
        a_result.VerifyNot(b.ConnectedTo(&publisher, Key("a_key"), FirstSlot()),
                           "Same publisher can't be added!");
        m_key_temp = Key("a_key_changed");
        a_result.Verify(b.ConnectedTo(&publisher, m_key_temp, FirstSlot()),
                        "Same publisher with changed key couldn't be added!");
        a_result.Verify(b.ConnectedTo(&publisher, m_key_temp, SecondSlot()),
                        "Same publisher with changed slot couldn't be added!");
        basic::SignalPublishingBookkeeper second;
        a_result.Verify(b.ConnectedTo(&second, m_key_temp, SecondSlot()),
                        "New publisher couldn't be added!");
    } catch (...) {
        LogAndRethrow("TestSignalSubscribingBookkeeper",
                      "Unit Test failed on TestSignalSubscribingBookkeeper.testConnectedTo(). ");
    }
}

void TestSignalSubscribingBookkeeper::testDisconnectedFrom(TestResult& a_result) {
    try {
        basic::SignalSubscribingBookkeeper& b = *m_signalSubscriberBookkeeper;
        basic::SignalPublishingBookkeeper publisher;
        a_result.Verify(b.ConnectedTo(&publisher, Key("a_key"), FirstSlot()),
                        "New publisher couldn't be added!");
        a_result.Verify(b.DisconnectedFrom(&publisher, Key("a_key"), FirstSlot()),
                        "Added publisher couldn't be removed!");
        basic::SignalPublishingBookkeeper never;
        // Both the publisher and the key are new to the bookkeeper, and the lookup must answer
        // false.
        a_result.VerifyNot(b.DisconnectedFrom(&never, Key("a_key_changed"), FirstSlot()),
                           "Unavaible publisher musn't be removed!");
    } catch (...) {
        LogAndRethrow(
            "TestSignalSubscribingBookkeeper",
            "Unit Test failed on TestSignalSubscribingBookkeeper.testDisconnectedFrom(). ");
    }
}

void TestSignalSubscribingBookkeeper::testDisconnectEstablishedConnections(TestResult& a_result) {
    try {
        basic::SignalSubscribingBookkeeper& b = *m_signalSubscriberBookkeeper;
        basic::SignalPublishingBookkeeper publisher;
        a_result.Verify(b.ConnectedTo(&publisher, Key("a_key"), FirstSlot()),
                        "New publisher couldn't be added!");
        basic::SignalPublishingBookkeeper second;
        a_result.Verify(b.ConnectedTo(&second, Key("a_key_changed"), FirstSlot()),
                        "New publisher couldn't be added!");
        // Guards the check after the disconnect: if nothing had been recorded, a size of 0 would
        // pass there without proving anything.
        a_result.Verify(!b.Pusblishers().empty(), "Publishers list is not filled!");
        b.DisconnectEstablishedConnections();
        a_result.Compare(b.Pusblishers().size(), 0, "Publishers list is still filled!");
    } catch (...) {
        LogAndRethrow("TestSignalSubscribingBookkeeper",
                      "Unit Test failed on "
                      "TestSignalSubscribingBookkeeper.testDisconnectEstablishedConnections(). ");
    }
}

// --- TestSignalPublisherProxyUnitTest -----------------------------------------------------

namespace {

// The start of every proxy function: a proxied mock, a proxy of it, a subscriber
// connected through the proxy with a counting slot, and one change of the proxied value.
struct ProxyFixture {
    explicit ProxyFixture(bool a_withSecond = false) {
        if (a_withSecond) {
            second = KObject::Make<MockKObject>(ValueKey(), 0);
        }
        proxy = std::make_unique<basic::SignalPublisherProxy>(proxied);
        subscriber = KObject::Make<MockKObject>(ValueKey(), 0);
        // Connecting comes after the subscriber has its own value and before the write to proxied.
        // The change from 0 to 1 is therefore the one signal expected at the slot, and count
        // stands at 1 when the constructor is done.
        proxy->Connect(subscriber.get(), ValueKey(), slot);
        proxied->SetProperty<int>(ValueKey(), 1);
    }
    // The reverse of the member order would give the same sequence, but the explicit resets keep
    // it when members are moved. The slot, the counter and the proxied mock outlive both objects.
    ~ProxyFixture() {
        subscriber.reset();  // the subscriber goes first, ending its connections itself
        proxy.reset();
    }
    ProxyFixture(const ProxyFixture&) = delete;
    ProxyFixture& operator=(const ProxyFixture&) = delete;

    // Members are initialised in the order of declaration. The counter has to come before slot,
    // which is built from it, and both must exist before the constructor body connects.
    Counter count = NewCounter();
    SlotDelegate slot = CountSlot(count);
    std::shared_ptr<MockKObject> proxied = KObject::Make<MockKObject>(ValueKey(), 0);
    // Stays null unless the constructor is asked for a second mock; just the reconnect test needs
    // one.
    std::shared_ptr<MockKObject> second;
    std::unique_ptr<basic::SignalPublisherProxy> proxy;
    std::shared_ptr<MockKObject> subscriber;
};

}  // namespace

void TestSignalPublisherProxyUnitTest::Init() {
    addTest(&TestSignalPublisherProxyUnitTest::testSignalSendingReceiving,
            "Test signal sending and receiving");
    addTest(&TestSignalPublisherProxyUnitTest::testSignalDisconnectingSubscriber,
            "Test signal sending and receiving after disconnect subscriber");
    addTest(&TestSignalPublisherProxyUnitTest::testSignalDisconnectingPublisher,
            "Test signal sending and receiving after disconnect publisher");
    addTest(&TestSignalPublisherProxyUnitTest::testSignalDisconnectingPublisherAndReconnecting,
            "Test signal sending and receiving after disconnect and reconnect");
}

void TestSignalPublisherProxyUnitTest::testSignalSendingReceiving(TestResult& a_result) {
    // Building the fixture already connects and writes once, so the check follows at once.
    const ProxyFixture fixture;
    a_result.Compare(*fixture.count, 1, "Signal was received");
}

void TestSignalPublisherProxyUnitTest::testSignalDisconnectingSubscriber(TestResult& a_result) {
    ProxyFixture fixture;
    a_result.Compare(*fixture.count, 1, "Signal was received");
    // Names the same subscriber, key and slot as the Connect in the fixture. The value then goes
    // from 1 to 2, a real change, so the count staying at 1 cannot be put down to an unchanged
    // value.
    fixture.proxy->Disconnect(fixture.subscriber.get(), ValueKey(), fixture.slot);
    fixture.proxied->SetProperty<int>(ValueKey(), 2);
    a_result.Compare(*fixture.count, 1, "Signal was not received");
}

void TestSignalPublisherProxyUnitTest::testSignalDisconnectingPublisher(TestResult& a_result) {
    ProxyFixture fixture;
    a_result.Compare(*fixture.count, 1, "Signal was received");
    // Here the proxy lets go of its publisher, while the subscriber's connection to the proxy is
    // not touched by the test. The next write to proxied must no longer get through.
    fixture.proxy->ResetProxy();
    fixture.proxied->SetProperty<int>(ValueKey(), 2);
    a_result.Compare(*fixture.count, 1, "Signal was not received");
}

void TestSignalPublisherProxyUnitTest::testSignalDisconnectingPublisherAndReconnecting(
    TestResult& a_result) {
    ProxyFixture fixture(true);
    a_result.Compare(*fixture.count, 1, "First signal was not received");
    // Switches the proxy to the second mock without connecting the subscriber again. The count
    // must stay at 1 after the old mock changes to 2, and must reach 2 once the new mock changes
    // to 3, so the subscriber's connection has to survive the switch.
    fixture.proxy->ProxyPublisher(fixture.second);
    fixture.proxied->SetProperty<int>(ValueKey(), 2);
    a_result.Compare(*fixture.count, 1, "Second signal should not be received");
    fixture.second->SetProperty<int>(ValueKey(), 3);
    a_result.Compare(*fixture.count, 2, "Third signal was not received");
}

// --- TestSignalUnitTest -------------------------------------------------------------------

void TestSignalUnitTest::Init() {
    addTest(&TestSignalUnitTest::testSignalSendingReceiving, "Test signal sending and receiving");
}

void TestSignalUnitTest::testSignalSendingReceiving(TestResult& a_result) {
    const Flag flag = NewFlag();
    const auto parent = KObject::Make<MockKObject>();
    const void* parentIdentity = basic::ObjectIdentity(parent.get());
    basic::Signal signal(parent.get());
    const SlotDelegate slot([flag, parentIdentity](const basic::BasicSignalParameterPtr& a_param) {
        // The flag is toggled, not set, and only when the sender is the parent given to the
        // signal. One delivery makes it true and a second would turn it back to false.
        if (a_param != nullptr && basic::ObjectIdentity(a_param->Sender()) == parentIdentity) {
            *flag = !*flag;
        }
    });
    // No subscriber object is involved, so the signal is held by the slot alone. Disconnect below
    // has to repeat the same null subscriber, default key and slot.
    signal.Connect(nullptr, Key(), slot);
    signal.Emit();
    a_result.Verify(*flag, "Signal received");
    signal.Disconnect(nullptr, Key(), slot);
    signal.Emit();
    // Still true means that the second Emit did not reach the slot, since another delivery would
    // have toggled the flag back.
    a_result.Verify(*flag, "Signal not received");
}

}  // namespace kel::testing
