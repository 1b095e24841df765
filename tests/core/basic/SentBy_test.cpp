/*
 * Checks that IsSentBy accepts both the emitting object and a proxy carrying it, and answers false
 * for another object, an empty proxy or a null on either side.
 */
#include "core/basic/SentBy.h"

#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"

using kel::basic::IsSentBy;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using objecttest::ForwardingProxy;
using objecttest::MockKObject;

TEST(SentBy, ASignalConnectedThroughAProxyIsSentByTheObjectOrItsProxyOnly) {
    const auto carried = KObject::Make<MockKObject>();
    const auto other = KObject::Make<MockKObject>();
    const auto subscriber = KObject::Make<MockKObject>();
    ForwardingProxy proxy(carried);
    ForwardingProxy empty(nullptr);
    ASSERT_TRUE(proxy.Connect(subscriber.get(), MockKObject::FiredKey(),
                              SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));
    carried->Fire();
    // Asserted rather than expected, because the next line reads through this pointer.
    ASSERT_NE(subscriber->lastParameter, nullptr);
    const auto* sender = subscriber->lastParameter->Sender();

    EXPECT_TRUE(IsSentBy(sender, &proxy)) << "the proxy stands for the emitting object";
    EXPECT_TRUE(IsSentBy(sender, carried.get()));
    EXPECT_FALSE(IsSentBy(sender, other.get()));
    EXPECT_FALSE(IsSentBy(sender, &empty)) << "a proxy carrying nothing sends nothing";
    // Neither null matches: a missing sender was sent by nobody, and a real sender does not belong
    // to a null object.
    EXPECT_FALSE(IsSentBy(nullptr, carried.get()));
    EXPECT_FALSE(IsSentBy(sender, nullptr));
}
