/*
 * Checks how code can notice that an object is gone without owning it. A LivenessToken hands out
 * weak handles that expire when the token is ended or destroyed, and Watched pairs a raw pointer
 * with such a handle and gives the pointer only while the handle is valid.
 */
#include "core/basic/Liveness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kel::basic::LivenessToken;
using kel::basic::Watched;

namespace {

// The token is a member, so it ends together with its owner. Watched can be built from a bare
// Owner pointer, without a handle being passed.
struct Owner {
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return token.Handle(); }
    LivenessToken token;
};

}  // namespace

TEST(LivenessToken, HandlesExpireWhenTheTokenEndsOrGoes) {
    std::optional<LivenessToken> token(std::in_place);
    const std::weak_ptr<const void> first = token->Handle();
    EXPECT_FALSE(first.expired());
    // Weak pointers have no equality operator. If neither comes before the other in owner order,
    // they share one control block.
    EXPECT_FALSE(token->Handle().owner_before(first) || first.owner_before(token->Handle()))
        << "every handle of one token is the same";

    token->End();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(token->Ended());
    EXPECT_TRUE(token->Handle().expired()) << "no new handle once ended";

    std::optional<LivenessToken> other(std::in_place);
    const std::weak_ptr<const void> handle = other->Handle();
    other.reset();
    EXPECT_TRUE(handle.expired());
}

TEST(LivenessToken, ACopyHasATokenOfItsOwn) {
    LivenessToken original;
    const std::weak_ptr<const void> handle = original.Handle();
    {
        // The inner scope destroys both copies while the original lives on.
        LivenessToken copy(original);
        LivenessToken assigned;
        assigned = original;
        EXPECT_FALSE(copy.Handle().expired());
    }
    EXPECT_FALSE(handle.expired()) << "the copies' ends do not end the original";
}

TEST(LivenessToken, ShareOwnsNothingAndEndsWithTheToken) {
    int value = 5;
    LivenessToken token;
    // The value is a local variable, so the shared pointer may lend its address but must never
    // delete it.
    const std::weak_ptr<int> shared = token.Share(&value);
    ASSERT_FALSE(shared.expired());
    EXPECT_EQ(shared.lock().get(), &value);
    token.End();
    EXPECT_TRUE(shared.expired());
    EXPECT_EQ(token.Share(&value), nullptr);
    EXPECT_EQ(value, 5);
}

TEST(Watched, GivesTheObjectOnlyWhileItLives) {
    Watched<Owner> nothing;
    EXPECT_EQ(nothing.Get(), nullptr);
    EXPECT_FALSE(nothing.IsSet());
    EXPECT_FALSE(Watched<Owner>(static_cast<Owner*>(nullptr)).IsSet());

    auto owner = std::make_unique<Owner>();
    Owner* raw = owner.get();
    const Watched<Owner> byLiveness(raw);
    const Watched<const Owner> byHandle(raw, raw->token.Handle());
    EXPECT_EQ(byLiveness.Get(), raw);
    EXPECT_EQ(byHandle.Get(), raw);
    EXPECT_TRUE(static_cast<bool>(byLiveness));

    // From here raw dangles and may be compared but not dereferenced.
    owner.reset();
    EXPECT_EQ(byLiveness.Get(), nullptr);
    EXPECT_EQ(byHandle.Get(), nullptr);
    EXPECT_TRUE(byLiveness.IsSet()) << "gone, but it was given";

    // The empty handle is passed explicitly because the object is gone and cannot be asked for
    // one.
    Watched<Owner> reset(raw, {});
    reset.Reset();
    EXPECT_FALSE(reset.IsSet());
}
