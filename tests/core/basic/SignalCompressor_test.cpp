/*
 * Exercises two ways to wait for a group of signals. SignalCompressor waits for one signal key on
 * several objects, CompressedSignal for a list of Signal objects, and either completes once each
 * source has fired, however often one repeats. The compressor keeps itself alive while it waits
 * and lets go after completing, whereas CompressedSignal lives in its owner's scope and can be
 * armed again with ResetIt.
 */
#include "core/basic/SignalCompressor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/CompressedSignal.h"
#include "core/basic/Keys.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::CompressedSignal;
using kel::basic::ISignalPublisher;
using kel::basic::KObject;
using kel::basic::Signal;
using kel::basic::SignalCompressor;
using kel::basic::SlotDelegate;
using objecttest::Counter;
using objecttest::MockKObject;

namespace {

// The iterator pair selects the vector's range constructor, which converts each pointer to the
// interface type. The returned vector shares ownership of the objects for as long as it lives.
std::vector<std::shared_ptr<ISignalPublisher>> Publishers(
    std::initializer_list<std::shared_ptr<MockKObject>> a_objects) {
    return {a_objects.begin(), a_objects.end()};
}

const kel::structure::Key& Completed() {
    return kel::basic::Keys::Signal().Completed;
}

}  // namespace

TEST(SignalCompressor, CompletesOnceWhenEveryPublisherHasFiredAndThenDropsAllConnections) {
    auto a = KObject::Make<MockKObject>();
    auto b = KObject::Make<MockKObject>();
    auto listener = KObject::Make<MockKObject>();
    auto compressor = KObject::Make<SignalCompressor>(MockKObject::FiredKey(), Publishers({a, b}));
    Counter counter;
    const ISignalPublisher* sender = nullptr;
    ASSERT_TRUE(compressor->Connect(listener.get(), Completed(),
                                    SlotDelegate([&](const BasicSignalParameterPtr& a_parameter) {
                                        ++counter.calls;
                                        sender = a_parameter->Sender();
                                    })));
    a->Fire();
    a->Fire();  // a repeated emission counts once
    EXPECT_FALSE(compressor->Completed());
    EXPECT_EQ(counter.calls, 0);
    b->Fire();
    EXPECT_TRUE(compressor->Completed());
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(sender, compressor.get());

    // Completion clears the records on both sides: the compressor's as publisher and subscriber,
    // those of the publisher and those of the listener. The later Fire calls therefore find no
    // slot, and the count stays 1.
    EXPECT_TRUE(compressor->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(compressor->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
    EXPECT_TRUE(listener->SubscribingBookkeeper().IsEmpty());
    a->Fire();
    b->Fire();
    EXPECT_EQ(counter.calls, 1);
}

TEST(SignalCompressor, APublisherNamedTwiceIsWaitedForOnce) {
    auto a = KObject::Make<MockKObject>();
    auto b = KObject::Make<MockKObject>();
    auto compressor =
        KObject::Make<SignalCompressor>(MockKObject::FiredKey(), Publishers({a, b, a}));
    // The list {a, b, a} has two distinct publishers. After a fires only b is open, and the first
    // emission of b completes the wait.
    a->Fire();
    EXPECT_FALSE(compressor->Completed());
    b->Fire();
    EXPECT_TRUE(compressor->Completed());
}

TEST(SignalCompressor, KeepsItselfAliveWhileWaitingAndLetsGoOnceComplete) {
    auto a = KObject::Make<MockKObject>();
    auto listener = KObject::Make<MockKObject>();
    std::weak_ptr<SignalCompressor> watch;
    {
        // The test's own pointer ends with this scope, so only the compressor's hold on itself
        // keeps it alive until a fires.
        auto compressor = KObject::Make<SignalCompressor>(MockKObject::FiredKey(), Publishers({a}));
        compressor->Connect(listener.get(), Completed(),
                            SlotDelegate(listener.get(), &MockKObject::OnSignal));
        watch = compressor;
    }
    EXPECT_FALSE(watch.expired());
    a->Fire();
    // The listener is called before the compressor lets go, and both have happened by the time
    // Fire returns.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(a->PublishingBookkeeper().IsEmpty());
}

TEST(SignalCompressor, LetsGoWhenEveryPublisherIsGoneOrThereIsNothingToWaitFor) {
    auto a = KObject::Make<MockKObject>();
    std::weak_ptr<SignalCompressor> waiting =
        KObject::Make<SignalCompressor>(MockKObject::FiredKey(), Publishers({a}));
    EXPECT_FALSE(waiting.expired());
    // The compressor does not own its publishers, so this ends the last one. No signal can
    // complete the wait any more, and holding on would leak the compressor.
    a.reset();
    EXPECT_TRUE(waiting.expired());

    std::weak_ptr<SignalCompressor> empty =
        KObject::Make<SignalCompressor>(MockKObject::FiredKey(), Publishers({}));
    EXPECT_TRUE(empty.expired());
}

TEST(CompressedSignal, EmitsOnceWhenEveryWatchedSignalFiredAndAgainAfterReset) {
    Signal first;
    Signal second;
    CompressedSignal compressed({&first, &second});
    Counter counter;
    compressed.Connect(nullptr, {}, counter.Slot());
    first.Emit();
    first.Emit();
    EXPECT_FALSE(compressed.Completed());
    // A signal that has fired keeps no slot, so its repeated emission cannot stand in for the
    // second one.
    EXPECT_EQ(first.SlotCount(), 0u);
    second.Emit();
    EXPECT_TRUE(compressed.Completed());
    EXPECT_EQ(counter.calls, 1);
    second.Emit();
    EXPECT_EQ(counter.calls, 1);

    // After the reset both signals have to fire anew; the earlier emissions do not count towards
    // call 2.
    compressed.ResetIt();
    EXPECT_FALSE(compressed.Completed());
    first.Emit();
    second.Emit();
    EXPECT_EQ(counter.calls, 2);
}

TEST(CompressedSignal, OutlivingOrOutlivedWatchedSignalsLeaveNothingBehind) {
    Signal kept;
    auto dropped = std::make_unique<Signal>();
    {
        CompressedSignal compressed({&kept, dropped.get()});
        // One watched signal dies before its watcher. The end of the scope then has to detach from
        // kept, taking it from 1 slot to 0, without touching the signal that is gone.
        dropped.reset();
        EXPECT_EQ(kept.SlotCount(), 1u);
    }
    EXPECT_EQ(kept.SlotCount(), 0u);
    kept.Emit();
}
