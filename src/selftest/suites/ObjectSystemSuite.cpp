/*
 * Drives signal connections between objects in several wirings and checks, by flags and counters,
 * who still hears a change once some connections are cut. Prepare finds two mocks in the scene,
 * which the tests share, and PrepareTest strips their connections; the local mocks come from M and
 * Mn and are held by the test that makes them. A toggle slot flips its flag, so one delivery
 * leaves true and a second leaves false, and a flag still true after a second write proves
 * silence. Health on the scene mock is not restored, so tests work relative to the value they read
 * first.
 */
#include "selftest/suites/ObjectSystemSuite.h"

#include <array>
#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"
#include "selftest/mocks/SlotHelpers.h"

namespace kel::testing {

using basic::KObject;
using basic::SlotDelegate;
using structure::Key;

namespace {

const Key& HealthKey() {
    return structure::StaticKey<"Health">();
}
const Key& ArmorKey() {
    return structure::StaticKey<"Armor">();
}
// TestKObjectSystemTest.MockKObject's k_Value.
const Key& ValueKey() {
    return structure::StaticKey<"Value">();
}

// M(): a local mock without properties; Mn(v): one whose "Value" is v.
std::shared_ptr<MockKObject> M() {
    // Such a mock serves purely as a subscriber, which needs no property of its own.
    return KObject::Make<MockKObject>();
}
std::shared_ptr<MockKObject> Mn(int a_value) {
    return KObject::Make<MockKObject>(ValueKey(), a_value);
}

// A slot that sets the next object's "Value" to 0, then counts.
SlotDelegate ChainSlot(const std::shared_ptr<MockKObject>& a_next, Counter a_counter) {
    // The slot holds the next object weakly, so a connection does not keep its target alive.
    // Capturing a_next itself would make each link of a chain own the object after it.
    std::weak_ptr<MockKObject> next = a_next;
    return SlotDelegate([next, a_counter](const basic::BasicSignalParameterPtr&) {
        // The write runs before the count goes up, so in a chain the last link counts first. If
        // the next object is gone, the write is skipped but the delivery is still counted.
        if (const auto object = next.lock()) {
            object->SetProperty<int>(ValueKey(), 0);
        }
        ++*a_counter;
    });
}

}  // namespace

// The order runs from a single pair to several subscribers, several publishers, a grid of both and
// a chain. From the second group on, a wiring is registered three times: fully connected, partly
// cut and wholly cut.
void TestKObjectSystemTest::Init() {
    using S = TestKObjectSystemTest;
    addTest(&S::testKObjectSignals, "Test signal sending and receiving in slot");
    addTest(&S::testKObjectDisconnect, "Test disconnect from signal");
    addTest(&S::testKObjectSenderDisconnect, "Test disconnect initiated from sender");
    addTest(&S::testKObjectProxyDisconnect, "Test disconnect through IKELProxy");
    addTest(&S::testKOBjectMultipleConnectionsToOnePublisher,
            "Test connecting multiple subscriber to one publisher");
    addTest(&S::testKOBjectMultipleConnectionsToOnePublisherWithDisconnection,
            "Test connecting multiple subscribers to one publisher and unsubscribe one");
    addTest(&S::testKOBjectMultipleConnectionsToOnePublisherWithDisconnectAll,
            "Test connecting multiple subscribers to one publisher and unsubscribe all");
    addTest(&S::testKObjectOneSubscriberToMultiplePubsliher,
            "Test connecting multiple pubsliher to one subscriber");
    addTest(&S::testKObjectOneSubscriberToMultiplePubsliherWithDisconnectOne,
            "Test connecting multiple pubsliher to one subscriber and unsubscribe one");
    addTest(&S::testKObjectOneSubscriberToMultiplePubsliherWithDisconnectAll,
            "Test connecting multiple pubsliher to one subscriber and unsubscribe all");
    addTest(&S::testKObjectMultipleSubscriberToMultiplePubsliher,
            "Test connecting multiple subscribers to multiple publishers");
    addTest(&S::testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectOne,
            "Test connecting multiple subscribers to multiple publishers and unsubscribe one");
    addTest(&S::testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectAll,
            "Test connecting multiple subscribers to multiple publishers and unsubscribe all");
    addTest(
        &S::testKObjectChainConnection,
        "Test chain connecting one subscriber to one publisher one subscriber one publisher...");
    addTest(&S::testKObjectChainConnectionWithDisconnectOne,
            "Test chain connecting one subscriber to one publisher one subscriber one publisher... "
            "and unsubscribe one");
    addTest(&S::testKObjectChainConnectionWithDisconnectAll,
            "Test chain connecting one subscriber to one publisher one subscriber one publisher... "
            "and unsubscribe all");
    addTest(&S::testKObjectSubscriberPublisherShowOnInspector,
            "Test showing the Subscribers and Publishers in Inspector");
}

void TestKObjectSystemTest::Prepare() {
    // A lookup that finds nothing is not handled here: PrepareTest tests Get() for null, and
    // mock() and mockPlayer() pass it to Checked.
    m_mock = Object().GetBehaviorInChildren<MockKObjectBehavior>();
    m_mock_player = Object().GetBehaviorInChildren<MockKObjectBehavior_Player>();
}

// Cuts what an earlier test left behind: testKOBjectMultipleConnectionsToOnePublisher, for one,
// ends with both connections in place, and a later write to Health could still call those slots.
// Property values are left as they are.
void TestKObjectSystemTest::PrepareTest() {
    if (MockKObjectBehavior* mockA = m_mock.Get()) {
        mockA->DisconnectEstablishedConnections();
    }
    if (MockKObjectBehavior_Player* player = m_mock_player.Get()) {
        player->DisconnectEstablishedConnections();
    }
}

basic::KObjectBehavior& TestKObjectSystemTest::mock() const {
    return Checked(m_mock.Get(), "The scene mock MockKObjectBehavior");
}

basic::KObjectBehavior& TestKObjectSystemTest::mockPlayer() const {
    return Checked(m_mock_player.Get(), "The scene mock MockKObjectBehavior_Player");
}

// Has to be read afresh in each test that writes Health, because earlier tests leave it changed:
// from 10, testKObjectSignals writes 11 and then 9, so the next test starts from 9.
int TestKObjectSystemTest::health() const {
    return Checked(mock().Property<int>(HealthKey()), "The Health of MockKObjectBehavior").Value();
}

void TestKObjectSystemTest::testKObjectSignals(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    basic::KObjectBehavior& p = mockPlayer();
    const int h = health();
    const Flag flag = NewFlag();
    const SlotDelegate toggle = ToggleSlot(flag);
    a.Connect(&p, HealthKey(), toggle);
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag, "Health changed signal should be arrived!");
    // Cuts by naming subscriber, key and slot, which is why the delegate was kept in a variable.
    // The first write has flipped the flag to true; if the second still arrived, it would flip it
    // back to false.
    a.Disconnect(&p, HealthKey(), toggle);
    a.SetProperty<int>(HealthKey(), h - 1);
    a_result.Verify(*flag, "healthChanged should not be changed, we disconnected before!");
}

void TestKObjectSystemTest::testKObjectDisconnect(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const int h = health();
    const Flag flag = NewFlag();
    const auto s = M();
    a.Connect(s.get(), HealthKey(), ToggleSlot(flag));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag, "Health changed signal should be arrived!");
    // The subscriber ends the connection here, without naming the publisher, and the publisher
    // must stop calling its slot. The next test makes the same cut from the publisher's side.
    s->DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), h - 1);
    a_result.Verify(*flag, "healthChanged should not be changed, we disconnected before!");
}

void TestKObjectSystemTest::testKObjectSenderDisconnect(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const int h = health();
    const Flag flag = NewFlag();
    const auto s = M();
    a.Connect(s.get(), HealthKey(), ToggleSlot(flag));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag, "Health changed signal should be arrived!");
    a.DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), h - 1);
    a_result.Verify(*flag, "healthChanged should not be changed, we disconnected before!");
}

void TestKObjectSystemTest::testKObjectProxyDisconnect(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    basic::KObjectBehavior& p = mockPlayer();
    const int h = health();
    const Flag flag = NewFlag();
    // Differs from testKObjectSenderDisconnect in the subscriber, which is the second scene
    // behaviour and not a local object.
    a.Connect(&p, HealthKey(), ToggleSlot(flag));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag, "Health changed signal should be arrived!");
    a.DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), h - 1);
    a_result.Verify(*flag, "healthChanged should not be changed, we disconnected before!");
}

void TestKObjectSystemTest::testKOBjectMultipleConnectionsToOnePublisher(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const int h = health();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const auto s1 = M();
    const auto s2 = M();
    // Each subscriber gets its own flag, since two toggles on one flag would cancel each other
    // out: false, true, false.
    a.Connect(s1.get(), HealthKey(), ToggleSlot(flag1));
    a.Connect(s2.get(), HealthKey(), ToggleSlot(flag2));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag1, "Health changed signal should be arrived!");
    a_result.Verify(*flag2, "Health changed signal should be arrived!");
}

void TestKObjectSystemTest::testKOBjectMultipleConnectionsToOnePublisherWithDisconnection(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const int h = health();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const auto s1 = M();
    const auto s2 = M();
    a.Connect(s1.get(), HealthKey(), ToggleSlot(flag1));
    a.Connect(s2.get(), HealthKey(), ToggleSlot(flag2));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag1, "Health changed signal should be arrived!");
    a_result.Verify(*flag2, "Health changed signal should be arrived!");
    // Only s2 leaves. The write of h + 2 then flips flag1 a second time, from true to false, which
    // is why its check is negated, while flag2 keeps the true of the first write.
    s2->DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), h + 2);
    a_result.Verify(!*flag1, "Health changed signal should be arrived!");
    a_result.Verify(*flag2, "Health changed signal should NOT be arrived!");
}

void TestKObjectSystemTest::testKOBjectMultipleConnectionsToOnePublisherWithDisconnectAll(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const int h = health();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const auto s1 = M();
    const auto s2 = M();
    a.Connect(s1.get(), HealthKey(), ToggleSlot(flag1));
    a.Connect(s2.get(), HealthKey(), ToggleSlot(flag2));
    a.SetProperty<int>(HealthKey(), h + 1);
    a_result.Verify(*flag1, "Health changed signal should be arrived!");
    a_result.Verify(*flag2, "Health changed signal should be arrived!");
    // s2 leaves first, so the publisher's own cut has to cope with a subscriber that is already
    // gone and still remove s1. Both flags keep the true of the first write.
    s2->DisconnectEstablishedConnections();
    a.DisconnectEstablishedConnections();
    a.SetProperty<int>(HealthKey(), h + 2);
    a_result.Verify(*flag1, "Health changed signal should NOT be arrived!");
    a_result.Verify(*flag2, "Health changed signal should NOT be arrived!");
}

void TestKObjectSystemTest::testKObjectOneSubscriberToMultiplePubsliher(TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const auto x1 = Mn(1);
    const auto x2 = Mn(1);
    // The roles are turned round: the scene mock listens and the local mocks publish. Both publish
    // under the same key, so the connections must be kept apart by publisher.
    x1->Connect(&a, ValueKey(), ToggleSlot(flag1));
    x2->Connect(&a, ValueKey(), ToggleSlot(flag2));
    x1->SetProperty<int>(ValueKey(), 2);
    x2->SetProperty<int>(ValueKey(), 2);
    a_result.Verify(*flag1, "Value changed signal should be arrived!");
    a_result.Verify(*flag2, "Value changed signal should be arrived!");
}

void TestKObjectSystemTest::testKObjectOneSubscriberToMultiplePubsliherWithDisconnectOne(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const SlotDelegate toggle1 = ToggleSlot(flag1);
    const auto x1 = Mn(1);
    const auto x2 = Mn(1);
    x1->Connect(&a, ValueKey(), toggle1);
    x2->Connect(&a, ValueKey(), ToggleSlot(flag2));
    x1->SetProperty<int>(ValueKey(), 2);
    x2->SetProperty<int>(ValueKey(), 2);
    a_result.Verify(*flag1, "Value changed signal should be arrived!");
    a_result.Verify(*flag2, "Value changed signal should be arrived!");
    // Names one publisher's connection, so the scene mock stays subscribed to x2. Writing 3 to
    // both leaves flag1 true and flips flag2 back to false.
    x1->Disconnect(&a, ValueKey(), toggle1);
    x1->SetProperty<int>(ValueKey(), 3);
    x2->SetProperty<int>(ValueKey(), 3);
    a_result.Verify(*flag1, "Value changed signal should NOT be arrived!");
    a_result.Verify(!*flag2, "Value changed signal should be arrived!");
}

void TestKObjectSystemTest::testKObjectOneSubscriberToMultiplePubsliherWithDisconnectAll(
    TestResult& a_result) {
    basic::KObjectBehavior& a = mock();
    const Flag flag1 = NewFlag();
    const Flag flag2 = NewFlag();
    const auto x1 = Mn(1);
    const auto x2 = Mn(1);
    x1->Connect(&a, ValueKey(), ToggleSlot(flag1));
    x2->Connect(&a, ValueKey(), ToggleSlot(flag2));
    x1->SetProperty<int>(ValueKey(), 2);
    x2->SetProperty<int>(ValueKey(), 2);
    a_result.Verify(*flag1, "Value changed signal should be arrived!");
    a_result.Verify(*flag2, "Value changed signal should be arrived!");
    // One call on the subscriber has to end its connections to both publishers.
    a.DisconnectEstablishedConnections();
    x1->SetProperty<int>(ValueKey(), 3);
    x2->SetProperty<int>(ValueKey(), 3);
    a_result.Verify(*flag1, "Value changed signal should NOT be arrived!");
    a_result.Verify(*flag2, "Value changed signal should NOT be arrived!");
}

void TestKObjectSystemTest::testKObjectMultipleSubscriberToMultiplePubsliher(TestResult& a_result) {
    const Counter counter = NewCounter();
    const SlotDelegate count = CountSlot(counter);
    // Keeps publishers and subscribers alive, since Connect is given raw pointers. Without it, the
    // local shared_ptr to a subscriber would end with its inner loop pass, before the write.
    std::vector<std::shared_ptr<MockKObject>> objects;
    for (int i = 1; i <= 3; ++i) {
        const auto publisher = Mn(i);
        objects.push_back(publisher);
        for (int s = 0; s < 3; ++s) {
            const auto subscriber = M();
            objects.push_back(subscriber);
            publisher->Connect(subscriber.get(), ValueKey(), count);
        }
        // The write follows the publisher's three connections, so the count goes 3, 6, 9. The new
        // value i + 1 differs from the i the publisher was made with.
        publisher->SetProperty<int>(ValueKey(), i + 1);
    }
    a_result.Compare(true, *counter == 9, "Value changed signal should be arrived!");
}

namespace {

// Three publishers of "Value" 1, each with three subscribers on "Value" with the slot.
struct PublisherGrid {
    // The nine connections use one slot and so one counter, which makes the count the total for
    // the grid. Connect gets the address of the mock itself, so growth of the subscriber vector
    // does not disturb it.
    explicit PublisherGrid(const SlotDelegate& a_slot) {
        for (auto& publisher : publishers) {
            publisher = Mn(1);
            for (int s = 0; s < 3; ++s) {
                subscribers.push_back(M());
                publisher->Connect(subscribers.back().get(), ValueKey(), a_slot);
            }
        }
    }
    std::array<std::shared_ptr<MockKObject>, 3> publishers;
    std::vector<std::shared_ptr<MockKObject>> subscribers;
};

// X1..X4 = Mn(1)..Mn(4), each connected to the next with a chain slot.
struct Chain {
    explicit Chain(const Counter& a_counter) {
        for (int i = 0; i < 4; ++i) {
            // All four objects must exist before the second loop, because each slot takes a weak
            // pointer to the object after it; an empty entry would give a slot that counts but
            // passes nothing on.
            objects[static_cast<std::size_t>(i)] = Mn(i + 1);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // The slots are stored so that a test can later cut one link with the delegate it was
            // connected with. The fourth object publishes to no one, which ends the chain.
            slots[i] = ChainSlot(objects[i + 1], a_counter);
            objects[i]->Connect(objects[i + 1].get(), ValueKey(), slots[i]);
        }
    }
    std::array<std::shared_ptr<MockKObject>, 4> objects;
    std::array<SlotDelegate, 3> slots;
};

}  // namespace

void TestKObjectSystemTest::testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectOne(
    TestResult& a_result) {
    const Counter counter = NewCounter();
    const PublisherGrid grid(CountSlot(counter));
    // Takes out the first publisher's three connections, so six of nine deliveries remain. The
    // writes turn 1 into 2, 3 and 4, but only the last two find listeners.
    grid.publishers[0]->DisconnectEstablishedConnections();
    for (int i = 1; i <= 3; ++i) {
        grid.publishers[static_cast<std::size_t>(i - 1)]->SetProperty<int>(ValueKey(), i + 1);
    }
    a_result.Compare(true, *counter == 6, "Value changed signal should be arrived!");
}

void TestKObjectSystemTest::testKObjectMultipleSubscriberToMultiplePubsliherWithDisconnectAll(
    TestResult& a_result) {
    const Counter counter = NewCounter();
    const PublisherGrid grid(CountSlot(counter));
    for (int i = 1; i <= 3; ++i) {
        const auto& publisher = grid.publishers[static_cast<std::size_t>(i - 1)];
        // The cut has to come before the same publisher's write; the other way round the count
        // would reach 9.
        publisher->DisconnectEstablishedConnections();
        publisher->SetProperty<int>(ValueKey(), i + 1);
    }
    a_result.Verify(*counter == 0, "Value changed signal should be arrived!");
}

void TestKObjectSystemTest::testKObjectChainConnection(TestResult& a_result) {
    const Counter counter = NewCounter();
    const Chain chain(counter);
    // The objects hold 1, 2, 3 and 4, so 0 is a change for each. The write sets off nested ones:
    // slots[0] writes objects[1], slots[1] writes objects[2] and slots[2] writes objects[3], which
    // gives 3.
    chain.objects[0]->SetProperty<int>(ValueKey(), 0);
    a_result.Compare(true, *counter == 3, "Value changed signal should be arrived!");
}

void TestKObjectSystemTest::testKObjectChainConnectionWithDisconnectOne(TestResult& a_result) {
    const Counter counter = NewCounter();
    const Chain chain(counter);
    // Cuts the middle link. slots[0] still runs, writes 0 to objects[1] and counts 1; nothing
    // listens there any more, so objects[2] keeps its 3.
    chain.objects[1]->Disconnect(chain.objects[2].get(), ValueKey(), chain.slots[1]);
    chain.objects[0]->SetProperty<int>(ValueKey(), 0);
    a_result.Verify(*counter == 1, "Value changed signal should be arrived only once!");
}

void TestKObjectSystemTest::testKObjectChainConnectionWithDisconnectAll(TestResult& a_result) {
    const Counter counter = NewCounter();
    const Chain chain(counter);
    for (const auto& object : chain.objects) {
        object->DisconnectEstablishedConnections();
    }
    chain.objects[0]->SetProperty<int>(ValueKey(), 0);
    a_result.Verify(*counter == 0, "Value changed signal should NOT be arrived!");
}

void TestKObjectSystemTest::testKObjectSubscriberPublisherShowOnInspector(TestResult&) {
    basic::KObjectBehavior& a = mock();
    basic::KObjectBehavior& p = mockPlayer();
    const auto s = Mn(1);
    const SlotDelegate toggle = ToggleSlot(NewFlag());
    // No result is checked; the function only makes connections. The two scene mocks publish
    // Health to each other, so each is both publisher and subscriber, and the first also publishes
    // Armor to the local mock. Nothing here cuts these connections; PrepareTest clears those of
    // the scene mocks if another test follows.
    a.Connect(&p, HealthKey(), toggle);
    a.Connect(s.get(), ArmorKey(), toggle);
    p.Connect(&a, HealthKey(), toggle);
}

}  // namespace kel::testing
