// The match state read off the map fixture: where every built unit stands, its armour, points,
// level and cost, the occupied slots, the Rad and the active player; the hash follows each.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battlefield/game/map/NodeTransitionSystem.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/KObject.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/support/MatchFixture.h"

namespace {

using kel::basic::KObject;
using kel::game::unit::ActorPtr;
using kel::game::unit::FactionPtr;
using kel::structure::Key;

// Both sides start with 20 Rad and a hero in lane 1, at nodes 0 and 4, and side 0 also has a
// Gunner. The exact places, costs and counts in the tests follow from this board.
class MatchStateTest : public matchtest::MatchTest {
protected:
    MatchStateTest()
        : MatchTest(battlefieldtest::StubTiming::Instant(), matchtest::MatchContentKind::Fixture) {}
    // The board is built here and not in the constructor because ASSERT macros return from the
    // function, which a constructor does not allow.
    void SetUp() override {
        m_sides = {KObject::Make<kel::game::unit::Faction>(SideConfiguration(0), 20, Loader()),
                   KObject::Make<kel::game::unit::Faction>(SideConfiguration(1), 20, Loader())};
        m_heroes = {m_sides[0]->BuildHero(), m_sides[1]->BuildHero()};
        ASSERT_NE(m_heroes[0], nullptr);
        ASSERT_NE(m_heroes[1], nullptr);
        ASSERT_TRUE(m_heroes[0]->Move(Map().SlotAt(1, 0, 0)));
        ASSERT_TRUE(m_heroes[1]->Move(Map().SlotAt(1, 4, 0)));
        m_gunner = m_sides[0]->BuildUnit(Key("Gunner"));
        ASSERT_NE(m_gunner, nullptr);
        const auto moves = KObject::Make<kel::game::map::NodeTransitionSystem>(&Map().Level());
        // EnterLane is given a node and no slot. The hero holds slot 0, so the Gunner ends up in
        // slot 1, which the capture test expects.
        ASSERT_TRUE(moves->EnterLane(Loader()->RetrieveActorBehavior(m_gunner)->Controller(),
                                     m_heroes[0]->CurrentNode()));
    }

    std::vector<FactionPtr> m_sides;
    std::vector<ActorPtr> m_heroes;
    ActorPtr m_gunner;
};

}  // namespace

TEST_F(MatchStateTest, CaptureReadsUnitsSlotsRadAndTheActivePlayer) {
    // Only this hero's points are refilled, so the capture shows 2 for it and 0 for the Gunner.
    m_heroes[0]->ResetActions();
    const kel::match::MatchState state = State(m_sides, "Player0");
    // Units come side by side in build order: side 0's hero, its Gunner, then side 1's hero. The
    // indexes below rely on this.
    ASSERT_EQ(state.units.size(), 3U);
    const kel::match::UnitState& hero = state.units[0];
    EXPECT_EQ(hero.owner, "Player0");
    EXPECT_TRUE(hero.hero);
    EXPECT_EQ(hero.place, (kel::match::Place{1, 0, 0}));
    EXPECT_EQ(hero.points, 2);
    EXPECT_EQ(hero.maxPoints, 2);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.radCost, 3);
    const kel::match::UnitState& gunner = state.units[1];
    EXPECT_FALSE(gunner.hero);
    EXPECT_EQ(gunner.place, (kel::match::Place{1, 0, 1})) << "it entered at the hero's node";
    EXPECT_EQ(gunner.points, 0);
    EXPECT_EQ(state.units[2].place, (kel::match::Place{1, 4, 0}));
    // Only occupied slots are listed, one for each of the three units.
    ASSERT_EQ(state.slots.size(), 3U);
    EXPECT_EQ(state.slots[1].unit, gunner.id);
    ASSERT_EQ(state.factions.size(), 2U);
    // The hero and the Gunner cost 3 each, which leaves 14, while side 1 paid for its hero alone
    // and has 17.
    EXPECT_EQ(state.factions[0].rad, 20 - 3 - 3);
    EXPECT_EQ(state.factions[1].rad, 20 - 3);
    EXPECT_EQ(state.active, "Player0");
    EXPECT_EQ(state.Hash(), State(m_sides, "Player0").Hash()) << "the same board, the same hash";
}

TEST_F(MatchStateTest, TheHashChangesWithEachPartOfTheState) {
    // The changes build on each other and are not undone, so each one has to alter the board the
    // previous one left.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"armour", [this] { m_heroes[1]->AddDamage(1); }},
        {"points", [this] { m_heroes[0]->ResetActions(); }},
        {"slot", [this] { ASSERT_TRUE(m_heroes[1]->Move(Map().SlotAt(1, 3, 2))); }},
        {"Rad", [this] { m_sides[1]->GenerateRad(1); }},
        {"level", [this] { m_gunner->LevelUp(); }},
    };
    // The starting hash is in the set from the beginning, so the first change is compared with the
    // untouched board.
    std::set<std::uint64_t> seen = {State(m_sides, "Player0").Hash()};
    for (const auto& [name, change] : changes) {
        change();
        // The insert fails if the hash was seen before, so each state is compared with all the
        // earlier ones, not just the last.
        EXPECT_TRUE(seen.insert(State(m_sides, "Player0").Hash()).second) << name;
    }
    // The board is the same as after the last change, so only the active player can make this hash
    // new.
    EXPECT_TRUE(seen.insert(State(m_sides, "Player1").Hash()).second) << "active player";
    // The text is padded to 16 lower-case digits: the eight of 1234abcd get eight zeros in front.
    EXPECT_EQ(kel::match::HexHash(0x1234abcdULL), "000000001234abcd");
}
