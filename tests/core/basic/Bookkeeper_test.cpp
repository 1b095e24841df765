/*
 * Checks the two halves of the connection records: the publishing bookkeeper, which lists who
 * listens to which signal, and the subscribing one, which lists whom it listens to. Both store
 * Connection values made of publisher, key, subscriber and slot, and both refuse a record equal to
 * one they hold. The tests drive each half directly, so a record made in one is not in the other
 * unless the test enters it there too. Order matters throughout: records and subscribers come back
 * in the order in which they were made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/Connection.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "support/TestEnvironment.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::Connection;
using kel::basic::SignalPublishingBookkeeper;
using kel::basic::SignalSubscribingBookkeeper;
using kel::basic::SlotDelegate;
using kel::structure::Key;

namespace {

// Each call returns a slot that is unequal to every earlier one, although the code inside is the
// same. A test that wants to find or remove a record must therefore keep the slot in a variable
// and pass that one again.
SlotDelegate DoNothing() {
    return SlotDelegate([](const BasicSignalParameterPtr&) {});
}

}  // namespace

TEST(Connection, RecordsCompareByTheEndsIdentityTheKeyAndTheSlot) {
    SignalPublishingBookkeeper publisher;
    SignalPublishingBookkeeper otherPublisher;
    SignalSubscribingBookkeeper subscriber;
    SignalSubscribingBookkeeper otherSubscriber;
    const SlotDelegate slot = DoNothing();
    const Connection record(&publisher, Key("a_key"), &subscriber, slot);

    struct Case {
        const char* what;
        Connection other;
        bool equal;
    } cases[] = {
        {"same members, separately made keys",
         Connection(&publisher, Key("a_key"), &subscriber, slot), true},
        {"other key", Connection(&publisher, Key("a_other_key"), &subscriber, slot), false},
        {"other slot on the same code",
         Connection(&publisher, Key("a_key"), &subscriber, DoNothing()), false},
        {"other subscriber", Connection(&publisher, Key("a_key"), &otherSubscriber, slot), false},
        {"other publisher", Connection(&otherPublisher, Key("a_key"), &subscriber, slot), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record == c.other, c.equal) << c.what;
        EXPECT_EQ(record != c.other, !c.equal) << c.what;
        if (c.equal) {
            // Hashes are compared for equal records only, since unequal records may share a hash.
            EXPECT_EQ(record.GetHashCode(), c.other.GetHashCode()) << c.what;
        }
    }
    EXPECT_EQ(record.Publisher(), &publisher);
    EXPECT_EQ(record.Subscriber(), &subscriber);
    EXPECT_TRUE(record.Slot() == slot);
}

// A key text or a slot alone is enough to make a record count as filled. The two ends play no
// part: they are set in all four records, and two of these are still empty.
TEST(Connection, IsEmptyOnlyWithoutKeyTextAndWithoutSlot) {
    SignalPublishingBookkeeper publisher;
    SignalSubscribingBookkeeper subscriber;
    EXPECT_TRUE(Connection(&publisher, Key(""), &subscriber, SlotDelegate()).IsEmpty());
    EXPECT_TRUE(Connection(&publisher, Key(), &subscriber, SlotDelegate()).IsEmpty());
    EXPECT_FALSE(Connection(&publisher, Key("a_key"), &subscriber, SlotDelegate()).IsEmpty());
    EXPECT_FALSE(Connection(&publisher, Key(""), &subscriber, DoNothing()).IsEmpty());
}

TEST(Connection, DisconnectAsksThePublisherAndNeedsBothEnds) {
    SignalPublishingBookkeeper publisher;
    SignalSubscribingBookkeeper subscriber;
    const SlotDelegate slot = DoNothing();
    // Only the publisher is told of the connection. Disconnect still succeeds below, so its answer
    // comes from the publisher's side and does not need a record in the subscriber.
    ASSERT_TRUE(publisher.Connect(&subscriber, Key("a_key"), slot));
    EXPECT_TRUE(Connection(&publisher, Key("a_key"), &subscriber, slot).Disconnect());
    EXPECT_TRUE(publisher.IsEmpty());
    // With either end null there is nobody to ask or nobody to name, and the answer is false
    // instead of a crash.
    EXPECT_FALSE(Connection(&publisher, Key("a_key"), nullptr, slot).Disconnect());
    EXPECT_FALSE(Connection(nullptr, Key("a_key"), &subscriber, slot).Disconnect());
}

TEST(SignalPublishingBookkeeper, RefusesOnlyAnEqualRecordWithAWarning) {
    SignalPublishingBookkeeper bookkeeper;
    SignalSubscribingBookkeeper subscriber;
    SignalSubscribingBookkeeper secondSubscriber;
    const SlotDelegate s1 = DoNothing();
    const SlotDelegate s2 = DoNothing();
    EXPECT_TRUE(bookkeeper.Connect(&subscriber, Key("a_key"), s1));
    // Same subscriber, key and slot as the line before. The accepted calls further down each
    // differ from all earlier records in at least one of the three.
    EXPECT_FALSE(bookkeeper.Connect(&subscriber, Key("a_key"), s1));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "is allready connected to signal a_key with slot KEL.Lib.Basic.SlotDelegate"));
    EXPECT_TRUE(bookkeeper.Connect(&subscriber, Key("a_key_changed"), s1));
    EXPECT_TRUE(bookkeeper.Connect(&subscriber, Key("a_key_changed"), s2));
    EXPECT_TRUE(bookkeeper.Connect(&secondSubscriber, Key("a_key_changed"), s2));
    // Four records were accepted, but they belong to two subscribers, and each is listed once.
    EXPECT_EQ(bookkeeper.Subscribers().size(), 2u);

    const std::vector<Connection> changed = bookkeeper.ConnectionsToSignal(Key("a_key_changed"));
    // Three of the four records use this key. They come in the order made: the first subscriber
    // with s1, the same one with s2, then the second subscriber.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0].Subscriber(), &subscriber);
    EXPECT_TRUE(changed[1].Slot() == s2);
    EXPECT_EQ(changed[2].Subscriber(), &secondSubscriber);
}

TEST(SignalPublishingBookkeeper, ForgettingAnswersFalseOnlyForAnUnknownSubscriber) {
    SignalPublishingBookkeeper bookkeeper;
    SignalSubscribingBookkeeper subscriber;
    SignalSubscribingBookkeeper stranger;
    const SlotDelegate slot = DoNothing();
    ASSERT_TRUE(bookkeeper.Connect(&subscriber, Key("a_key"), slot));
    EXPECT_FALSE(bookkeeper.Disconnect(&stranger, Key("a_key"), slot));
    // True here means only that the subscriber is known, not that a record was removed. Callers
    // can not use the answer to tell whether the connection existed.
    EXPECT_TRUE(bookkeeper.Disconnect(&subscriber, Key("a_key_changed"), slot));
    EXPECT_EQ(bookkeeper.Subscribers().size(), 1u);  // the unmatched request kept the record
    // Removing a subscriber's last record also removes the subscriber from the list, so no entry
    // with zero records remains.
    EXPECT_TRUE(bookkeeper.Disconnect(&subscriber, Key("a_key"), slot));
    EXPECT_TRUE(bookkeeper.Subscribers().empty());
}

TEST(SignalPublishingBookkeeper, TearDownForgetsEverySubscriber) {
    SignalPublishingBookkeeper bookkeeper;
    SignalSubscribingBookkeeper first;
    SignalSubscribingBookkeeper second;
    const SlotDelegate slot = DoNothing();
    ASSERT_TRUE(bookkeeper.Connect(&first, Key("a_key"), slot));
    ASSERT_TRUE(bookkeeper.Connect(&second, Key("a_key_changed"), slot));
    EXPECT_EQ(bookkeeper.Subscribers().size(), 2u);
    bookkeeper.DisconnectEstablishedConnections();
    EXPECT_TRUE(bookkeeper.Subscribers().empty());
}

TEST(SignalSubscribingBookkeeper, RecordsPerPublisherAndFindsRecords) {
    SignalSubscribingBookkeeper bookkeeper;
    SignalPublishingBookkeeper publisher;
    SignalPublishingBookkeeper secondPublisher;
    SignalPublishingBookkeeper stranger;
    const SlotDelegate s1 = DoNothing();
    const SlotDelegate s2 = DoNothing();
    EXPECT_TRUE(bookkeeper.ConnectedTo(&publisher, Key("a_key"), s1));
    EXPECT_FALSE(bookkeeper.ConnectedTo(&publisher, Key("a_key"), s1));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "is allready connected to signal of SignalPublishingBookkeeper with slot "
        "KEL.Lib.Basic.SlotDelegate"));
    EXPECT_TRUE(bookkeeper.ConnectedTo(&publisher, Key("a_key_changed"), s1));
    EXPECT_TRUE(bookkeeper.ConnectedTo(&publisher, Key("a_key_changed"), s2));
    EXPECT_TRUE(bookkeeper.ConnectedTo(&secondPublisher, Key("a_key_changed"), s2));
    // Four records from two publishers, counted per publisher as on the other side.
    EXPECT_EQ(bookkeeper.Pusblishers().size(), 2u);

    EXPECT_TRUE(bookkeeper.ContainsPublisher(&publisher));
    EXPECT_FALSE(bookkeeper.ContainsPublisher(&stranger));
    EXPECT_TRUE(bookkeeper.ContainsConnection(&publisher, Key("a_key_changed"), s2));
    // The second publisher is known and so is the slot, but it was recorded under the other key
    // only. All parts have to match within one record.
    EXPECT_FALSE(bookkeeper.ContainsConnection(&secondPublisher, Key("a_key"), s2));
    const auto found = bookkeeper.Find(&publisher, Key("a_key_changed"), s2);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->Slot() == s2);
    // FindFirst ignores the slot. Two records fit this publisher and key, with s1 and s2, and the
    // one made first is returned.
    const auto first = bookkeeper.FindFirst(&publisher, Key("a_key_changed"));
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Slot() == s1);
    EXPECT_FALSE(bookkeeper.FindFirst(&stranger, Key("a_key")).has_value());

    EXPECT_FALSE(bookkeeper.DisconnectedFrom(&stranger, Key("a_key_changed"), s1));
    // Mirrors the publishing side: a known publisher without a matching record still gives true,
    // and its records stay.
    EXPECT_TRUE(bookkeeper.DisconnectedFrom(&publisher, Key("unknown"), s1));
    EXPECT_TRUE(bookkeeper.ContainsPublisher(&publisher));
}

TEST(SignalSubscribingBookkeeper, TearDownAsksEachPublisherInRecordOrder) {
    SignalSubscribingBookkeeper bookkeeper;
    SignalPublishingBookkeeper publisher;
    const SlotDelegate slot = DoNothing();
    // The publisher side knows of the connection too, as after a KObject connect.
    ASSERT_TRUE(publisher.Connect(&bookkeeper, Key("a_key"), slot));
    ASSERT_TRUE(bookkeeper.ConnectedTo(&publisher, Key("a_key"), slot));
    // Clears the subscriber's own list and also makes the publisher forget it. If only one side
    // were cleared, the publisher would go on holding a record of a subscriber that no longer
    // listens.
    bookkeeper.DisconnectEstablishedConnections();
    EXPECT_TRUE(bookkeeper.Pusblishers().empty());
    EXPECT_TRUE(publisher.Subscribers().empty());
}

// Past the size from which the table keeps a hash index, and across the compaction of the
// places that removals free (more than half of them here).
TEST(SignalPublishingBookkeeper, SubscribersKeepTheOrderTheyFirstConnectedInAcrossRemovals) {
    SignalPublishingBookkeeper bookkeeper;
    // Held by pointer because the bookkeeper identifies subscribers by address. Stored by value,
    // they would move whenever the vector grows.
    std::vector<std::unique_ptr<SignalSubscribingBookkeeper>> subscribers;
    for (int i = 0; i < 40; ++i) {
        subscribers.push_back(std::make_unique<SignalSubscribingBookkeeper>());
    }
    const SlotDelegate slot = DoNothing();
    for (const auto& subscriber : subscribers) {
        ASSERT_TRUE(bookkeeper.Connect(subscriber.get(), Key("a_key"), slot));
    }
    // Removes 0 to 20, which is 21 of 40 and so just over half. Subscribers 21 to 39 remain, in
    // that order.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_TRUE(bookkeeper.Disconnect(subscribers[i].get(), Key("a_key"), slot));
    }
    ASSERT_TRUE(bookkeeper.Connect(subscribers[22].get(), Key("a_key_changed"), slot));
    ASSERT_TRUE(bookkeeper.Connect(subscribers[0].get(), Key("a_key"), slot));  // comes last
    // Subscriber 22 loses its oldest record but keeps the one made two lines above, so it also
    // keeps its place between 21 and 23.
    EXPECT_TRUE(bookkeeper.Disconnect(subscribers[22].get(), Key("a_key"), slot));
    // The duplicate must still be recognised after the older record of the same subscriber has
    // gone.
    EXPECT_FALSE(bookkeeper.Connect(subscribers[22].get(), Key("a_key_changed"), slot));
    // The newest record of a subscriber goes; one made after it comes last again.
    ASSERT_TRUE(bookkeeper.Connect(subscribers[23].get(), Key("a_key_changed"), slot));
    EXPECT_TRUE(bookkeeper.Disconnect(subscribers[23].get(), Key("a_key_changed"), slot));
    ASSERT_TRUE(bookkeeper.Connect(subscribers[23].get(), Key("a_key_other"), slot));
    // Index 2 is subscriber 23, because the list now starts with 21 and 22.
    const std::vector<Connection> ofSubscriber23 = bookkeeper.Connections()[2];
    ASSERT_EQ(ofSubscriber23.size(), 2u);
    EXPECT_EQ(ofSubscriber23[0].Signal(), Key("a_key"));
    EXPECT_EQ(ofSubscriber23[1].Signal(), Key("a_key_other"));

    std::vector<kel::basic::ISignalSubscriber*> expected;
    for (int i = 21; i < 40; ++i) {
        expected.push_back(subscribers[i].get());
    }
    // Subscriber 0 was removed and connected again, so it counts as new and stands behind 39
    // instead of at its old place in front.
    expected.push_back(subscribers[0].get());
    EXPECT_EQ(bookkeeper.Subscribers(), expected);
    const std::vector<Connection> changed = bookkeeper.ConnectionsToSignal(Key("a_key_changed"));
    // Subscriber 23 had a record with this key as well, but it was removed again, which leaves
    // only the one of 22.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Subscriber(), subscribers[22].get());

    EXPECT_FALSE(bookkeeper.Disconnect(subscribers[5].get(), Key("a_key"), slot));
    for (int i = 21; i < 40; ++i) {
        // Subscriber 22 gave up its a_key record earlier, so the one it still has must be named. A
        // wrong key would also answer true and leave the record in place, which only the final
        // list would show.
        const Key key(i == 22 ? "a_key_changed" : "a_key");
        EXPECT_TRUE(bookkeeper.Disconnect(subscribers[i].get(), key, slot)) << i;
    }
    // Subscriber 23 had two records and the loop took only the first, so it needs this extra call
    // before subscriber 0 is the only one left.
    EXPECT_TRUE(bookkeeper.Disconnect(subscribers[23].get(), Key("a_key_other"), slot));
    EXPECT_EQ(bookkeeper.Subscribers(),
              (std::vector<kel::basic::ISignalSubscriber*>{subscribers[0].get()}));
}
