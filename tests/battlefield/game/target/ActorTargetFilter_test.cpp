// Decorator chains of unit filters: Init gives the whole chain the acting unit.

#include <gtest/gtest.h>

#include <memory>

#include "battlefield/game/target/ActorTargetFilter.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/MapFixture.h"

namespace {

using kel::game::target::ActorTargetFilter;
using kel::game::target::ITarget;

// Lets through what its decorated filter lets through (everything at the end of a chain).
class PassFilter : public ActorTargetFilter {
public:
    // Null is refused first. Otherwise the question passes down the chain until a filter without a
    // decorated one answers true.
    [[nodiscard]] bool Allow(const ITarget* a_target) const override {
        return a_target != nullptr && (Decorated() == nullptr || Decorated()->Allow(a_target));
    }
};

// The chain is linked before Init, because Init on the head hands the owner on through the links
// that exist at that moment.
TEST(ActorTargetFilter, InitOnTheHeadGivesEveryFilterOfTheChainTheOwner) {
    const auto head = std::make_shared<PassFilter>();
    const auto middle = std::make_shared<PassFilter>();
    const auto tail = std::make_shared<PassFilter>();
    head->Decorate(middle);
    middle->Decorate(tail);
    const auto owner = battlefieldtest::MakeActor("Owner");
    head->Init(owner);
    EXPECT_EQ(head->Owner(), owner);
    EXPECT_EQ(middle->Owner(), owner);
    EXPECT_EQ(tail->Owner(), owner);
    EXPECT_TRUE(head->Allow(owner.get()));
    EXPECT_FALSE(head->Allow(nullptr));
    EXPECT_EQ(ActorTargetFilter::k_type().FullPath(), "ActorTargetFilter");
}

TEST(ActorTargetFilter, AFilterWithoutADecoratedOneEndsTheChain) {
    const auto head = std::make_shared<PassFilter>();
    const auto tail = std::make_shared<PassFilter>();
    head->Decorate(tail);
    const auto owner = battlefieldtest::MakeActor("Owner");
    // Init runs down the chain and not up: the tail gets the owner while the head in front of it
    // still has none.
    tail->Init(owner);
    EXPECT_EQ(tail->Owner(), owner);
    EXPECT_EQ(head->Owner(), nullptr);
    // Unlinks the tail, so the next Init on the head no longer reaches it and it keeps its first
    // owner.
    head->Decorate(nullptr);
    head->Init(battlefieldtest::MakeActor("Other"));
    EXPECT_EQ(tail->Owner(), owner);
}

// The filter does not keep its owner alive: once the test drops its pointer, Owner() gives null,
// so callers must expect null even after Init.
TEST(ActorTargetFilter, TheChainWatchesItsOwnerWithoutKeepingIt) {
    const auto filter = std::make_shared<PassFilter>();
    auto owner = battlefieldtest::MakeActor("Owner");
    filter->Init(owner);
    owner.reset();
    EXPECT_EQ(filter->Owner(), nullptr);
}

}  // namespace
