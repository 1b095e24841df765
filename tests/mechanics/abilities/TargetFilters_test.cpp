// The target filters: a chain asks its innermost filter (the first one added) first and allows
// a target only when every filter does; the friend, enemy, unit-type and allow-all decisions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/target/EnemyActorTargetFilter.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/target/AllowAllTargetFilter.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"

namespace {

using kel::game::target::ActorTargetFilter;
using kel::game::target::AllowAllTargetFilter;
using kel::game::target::EnemyActorTargetFilter;
using kel::game::target::FriendActorTargetFilter;
using kel::game::target::ITarget;
using kel::game::target::UnitTypeActorTargetFilter;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// Records its name when asked, after the filter it decorates, and answers its verdict.
class RecordingFilter : public ActorTargetFilter {
public:
    // The list of asked names is held by reference and shared by the filters of a chain, so it
    // must outlive them.
    RecordingFilter(std::string a_name, bool a_verdict, std::vector<std::string>& a_asked)
        : m_name(std::move(a_name)), m_verdict(a_verdict), m_asked(a_asked) {}
    [[nodiscard]] bool Allow(const ITarget* a_target) const override {
        // A refusal further in returns before the name is recorded, so a recorded name means that
        // the filter's own verdict was really needed.
        if (Decorated() != nullptr && !Decorated()->Allow(a_target)) {
            return false;
        }
        // Recorded even when the verdict is no: the filter that refuses is the last name in the
        // list.
        m_asked.push_back(m_name);
        return m_verdict;
    }

private:
    std::string m_name;
    bool m_verdict;
    // As a reference it can be appended to from the const Allow.
    std::vector<std::string>& m_asked;
};

// A unit of the type on the side.
ActorPtr Unit(const char* a_name, const char* a_type, const kel::game::unit::FactionPtr& a_side) {
    auto unit = kel::basic::KObject::Make<kel::game::unit::Actor>(
        Key(a_name), Key(a_type), std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
    // A null side is allowed and makes a unit that belongs to nobody.
    unit->Own(a_side);
    return unit;
}

// The chain as the ability factory builds it: each later filter decorates the head so far.
std::shared_ptr<ActorTargetFilter> Chain(
    const std::vector<std::shared_ptr<ActorTargetFilter>>& a_filters) {
    // The first filter decorates this null, which makes it the innermost one.
    std::shared_ptr<ActorTargetFilter> head;
    for (const auto& filter : a_filters) {
        // Has to happen before the head moves on, or the filter would decorate itself.
        filter->Decorate(head);
        head = filter;
    }
    // Null for an empty list, so callers must pass at least one filter.
    return head;
}

}  // namespace

// With the verdicts yes, no, yes, the call enters at F2 and goes inward to F0, which agrees. F1
// then refuses, and F2 returns without being recorded.
TEST(TargetFilterChain, TheFirstFilterAddedIsAskedFirstAndARefusalEndsTheChain) {
    struct Case {
        std::vector<bool> verdicts;  // in the order added
        std::vector<std::string> asked;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {{true, true, true}, {"F0", "F1", "F2"}, true},
        {{true, false, true}, {"F0", "F1"}, false},
        {{false, true, true}, {"F0"}, false},
        {{true, true, false}, {"F0", "F1", "F2"}, false},
    };
    // The recording filters never look at the target, so one unit serves all rows.
    const ActorPtr target = Unit("Target", "T", nullptr);
    for (const Case& c : cases) {
        // Fresh for each row and declared before the filters that refer to it, so it is destroyed
        // after them.
        std::vector<std::string> asked;
        std::vector<std::shared_ptr<ActorTargetFilter>> filters;
        for (std::size_t i = 0; i < c.verdicts.size(); ++i) {
            filters.push_back(
                std::make_shared<RecordingFilter>("F" + std::to_string(i), c.verdicts[i], asked));
        }
        EXPECT_EQ(Chain(filters)->Allow(target.get()), c.allowed);
        EXPECT_EQ(asked, c.asked);
    }
}

// Each row breaks at most one condition, except the unit without a side and the foreign ones:
// those fail at the friend filter although their type fits.
TEST(TargetFilterChain, FriendThenUnitTypeAllowsOnlyAlliesOfTheType) {
    const auto own = battlefieldtest::MakeFaction("Player0");
    const auto other = battlefieldtest::MakeFaction("Player1");
    const ActorPtr owner = Unit("Owner", "H", own);
    auto chain = Chain({std::make_shared<FriendActorTargetFilter>(),
                        std::make_shared<UnitTypeActorTargetFilter>(std::vector<Key>{Key("T")})});
    // Called on the head only. The owner must reach the friend filter it decorates, since without
    // an owner that filter refuses everyone.
    chain->Init(owner);
    struct Case {
        ActorPtr target;
        bool allowed;
        const char* what;
    };
    const std::vector<Case> cases = {
        {Unit("AllyT", "T", own), true, "an ally of the type"},
        {Unit("AllyU", "U", own), false, "an ally of another type"},
        {Unit("EnemyT", "T", other), false, "an enemy of the type"},
        {Unit("LoneT", "T", nullptr), false, "a unit without a side counts as an enemy"},
        {owner, false, "the owner, of another type"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chain->Allow(c.target.get()), c.allowed) << c.what;
    }
    // A missing target is refused, not treated as an error.
    EXPECT_FALSE(chain->Allow(nullptr));
}

// For the units here the two filters are exact opposites once they have an owner. Before that, and
// for a null target, both refuse, so a refusal by one does not imply that the other allows.
TEST(TargetFilters, FriendAndEnemySplitTheUnitsByTheOwnersSideAndNeedAnOwner) {
    const auto own = battlefieldtest::MakeFaction("Player0");
    const auto other = battlefieldtest::MakeFaction("Player1");
    const ActorPtr owner = Unit("Owner", "H", own);
    const ActorPtr ally = Unit("Ally", "T", own);
    const ActorPtr enemy = Unit("Enemy", "T", other);
    FriendActorTargetFilter friends;
    EnemyActorTargetFilter enemies;
    EXPECT_FALSE(friends.Allow(ally.get())) << "no owner yet";
    EXPECT_FALSE(enemies.Allow(enemy.get())) << "no owner yet";
    friends.Init(owner);
    enemies.Init(owner);
    // The owner is on its own side and so counts as a friend.
    EXPECT_TRUE(friends.Allow(owner.get()));
    EXPECT_TRUE(friends.Allow(ally.get()));
    EXPECT_FALSE(friends.Allow(enemy.get()));
    EXPECT_FALSE(enemies.Allow(owner.get()));
    EXPECT_FALSE(enemies.Allow(ally.get()));
    EXPECT_TRUE(enemies.Allow(enemy.get()));
    EXPECT_FALSE(friends.Allow(nullptr));
    EXPECT_FALSE(enemies.Allow(nullptr));
}

TEST(TargetFilters, AllowAllAllowsEveryTargetWithoutAskingTheFilterItDecorates) {
    const auto own = battlefieldtest::MakeFaction("Player0");
    const ActorPtr owner = Unit("Owner", "H", own);
    const ActorPtr enemy = Unit("Enemy", "T", battlefieldtest::MakeFaction("Player1"));
    AllowAllTargetFilter all;
    // The decorated filter lists no types at all, and still neither unit is refused.
    all.Decorate(std::make_shared<UnitTypeActorTargetFilter>(std::vector<Key>{}));
    all.Init(owner);
    EXPECT_TRUE(all.Allow(owner.get()));
    EXPECT_TRUE(all.Allow(enemy.get()));
    // Even a null target passes, unlike with the friend and enemy filters, so code behind this
    // filter cannot count on having a target.
    EXPECT_TRUE(all.Allow(nullptr));
}
