// The enemy filter: units of another side pass, the owner's own side and anything that is no
// unit do not, a side-less unit counts as an enemy, a side-less owner has none, and a decorated
// filter is asked first.

#include "battlefield/game/target/EnemyActorTargetFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/support/MapFixture.h"

namespace {

using battlefieldtest::MakeActor;
using battlefieldtest::MakeFaction;
using battlefieldtest::Player0;
using battlefieldtest::Player1;
using kel::game::target::EnemyActorTargetFilter;

class RefuseAll : public kel::game::target::ActorTargetFilter {
public:
    [[nodiscard]] bool Allow(const kel::game::target::ITarget*) const override { return false; }
};

class EnemyFilterTest : public battlefieldtest::MapTest {};

}  // namespace

TEST_F(EnemyFilterTest, OnlyUnitsOfAnotherSidePass) {
    LoadMap();
    const auto own = MakeFaction(Player0());
    const auto other = MakeFaction(Player1());
    const auto owner = MakeActor("Owner", own);
    const auto friendly = MakeActor("Friend", own);
    const auto enemy = MakeActor("Enemy", other);
    const auto sideless = MakeActor("Sideless");

    EnemyActorTargetFilter filter;
    EXPECT_FALSE(filter.Allow(enemy.get())) << "no owner yet";
    filter.Init(owner);
    EXPECT_TRUE(filter.Allow(enemy.get()));
    EXPECT_TRUE(filter.Allow(sideless.get()));
    EXPECT_FALSE(filter.Allow(friendly.get()));
    EXPECT_FALSE(filter.Allow(owner.get()));
    EXPECT_FALSE(filter.Allow(Map().NodeAt(1, 1)));
    EXPECT_FALSE(filter.Allow(nullptr));

    filter.Init(sideless);
    EXPECT_FALSE(filter.Allow(enemy.get())) << "a side-less owner has no enemies";

    filter.Decorate(std::make_shared<RefuseAll>());
    filter.Init(owner);
    EXPECT_FALSE(filter.Allow(enemy.get())) << "the decorated filter refuses first";
}
