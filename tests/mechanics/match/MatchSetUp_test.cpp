// The one match set-up and its result: the seed sets up both sides and the engine's random
// stream, the guards share one book, the end waits for a built hero to fall or the rounds to
// pass the cap, and the result names the side whose hero alone stands and its faction; a
// faction the content has no deck for sets nothing up.

#include "mechanics/match/MatchSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/support/MatchFixture.h"
#include "platform/engine/RandomSource.h"

namespace {

using kel::match::GuardBook;
using kel::match::MatchPlan;
using kel::structure::Key;

class MatchSetUpTest : public matchtest::MatchTest {
protected:
    // No guard maker is passed, so the players that come back are MatchGuards sharing m_book.
    kel::match::MatchSides SetUpSides(const MatchPlan& a_plan) {
        return kel::match::SetUpMatch(Scene(), a_plan, m_book);
    }

    std::shared_ptr<GuardBook> m_book = std::make_shared<GuardBook>();
};

TEST_F(MatchSetUpTest, TheSeedSetsUpBothSidesAndTheEnginesRandomStream) {
    MatchPlan plan;
    plan.seed = 9;
    const kel::match::MatchSides match = SetUpSides(plan);
    // A second source with the same seed gives the expected first value. The engine's stream
    // matches it only if the set-up draws nothing from it after seeding, so a draw added there
    // would break this check.
    platform::RandomSource expected;
    expected.Seed(9);
    EXPECT_FLOAT_EQ(Engine().Random().Value(), expected.Value());

    // SeededSides gives the same sides for the same seed, which lets the test work out the
    // expected values apart from the match.
    const std::vector<kel::match::SideSetup> setups = kel::match::SeededSides(9);
    ASSERT_EQ(m_book->sides.size(), 2U);
    ASSERT_EQ(match.players.size(), 2U);
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(m_book->sides[side]->RAD(), setups[side].startRad);
        EXPECT_EQ(m_book->sides[side]->Configuration()->FactionType(), setups[side].side.faction);
        EXPECT_EQ(m_book->sides[side]->Configuration()->Deck()->ConfigId(),
                  Scene().Deck(setups[side].side)->ConfigId());
        EXPECT_EQ(m_book->sides[side]->Id().FullPath(), "Player" + std::to_string(side));
        // The cast shows that a player is the guard itself, and the next line that the guard leads
        // to the same faction object the book holds.
        EXPECT_NE(std::dynamic_pointer_cast<kel::match::MatchGuard>(match.players[side]), nullptr);
        EXPECT_EQ(match.players[side]->Player(), m_book->sides[side]);
    }
    EXPECT_EQ(m_book->level, &Map().Level());
    EXPECT_EQ(m_book->limit, plan.commandLimit);
}

TEST_F(MatchSetUpTest, TheMatchEndsWhenABuiltHeroFallsOrTheRoundsPassTheCap) {
    MatchPlan plan;
    plan.roundCap = 2;
    int rounds = 0;
    // The lambda reads the local by reference, so changing rounds below moves the match on without
    // playing it.
    plan.countRounds = [&rounds] { return rounds; };
    const kel::match::MatchSides match = SetUpSides(plan);
    EXPECT_FALSE(m_book->over()) << "a hero not built yet is not out";
    // The heroes are built through the guards, not on the factions, so these two calls are the 2
    // commands in the result.
    match.players[0]->BuildHero();
    match.players[1]->BuildHero();
    const auto hero = m_book->sides[1]->Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(m_book->over());
    // The cap is 2 and has to be exceeded: 3 ends the match, 2 does not.
    rounds = 3;
    EXPECT_TRUE(m_book->over()) << "past the round cap";
    EXPECT_EQ(kel::match::ReadResult(*m_book, nullptr).winner, "") << "both heroes stand";
    // Going back to the cap makes the match run again, so the next true answer can only come from
    // the fallen hero.
    rounds = 2;
    EXPECT_FALSE(m_book->over()) << "at the cap";

    // The damage goes straight to the hero and past the guards, so it adds nothing to the command
    // count.
    hero->AddDamage(1000);
    EXPECT_TRUE(kel::match::HeroOut(m_book->sides[1]));
    EXPECT_TRUE(m_book->over());
    const kel::match::MatchResult result = kel::match::ReadResult(*m_book, nullptr);
    EXPECT_EQ(result.winner, "Player0");
    const std::vector<kel::match::SideSetup> setups = kel::match::SeededSides(plan.seed);
    EXPECT_EQ(result.winnerFaction, setups[0].side.faction.FullPath());
    EXPECT_EQ(result.firstFaction, setups[0].side.faction.FullPath());
    // The factions have to differ, or the winnerFaction check above could not tell the winner from
    // the loser.
    EXPECT_NE(setups[0].side.faction, setups[1].side.faction);
    EXPECT_EQ(result.rounds, 2);
    EXPECT_EQ(result.commands, 2U) << "the two heroes built through the guards";
    EXPECT_EQ(result.hash, result.final.Hash());
    // ReadResult was given a null second argument, and its state equals one captured with an empty
    // active player.
    EXPECT_EQ(result.final.ToText(), State(m_book->sides, "").ToText());
}

TEST_F(MatchSetUpTest, GivenSidesAndAGuardMakerServeInsteadOfTheSeedsAndTheMatchGuards) {
    MatchPlan plan;
    // Sides given in the plan replace the seeded ones, with their own start Rad of 40 and 41.
    plan.sides = {{{Key("Vuzu"), 1, {}}, 40}, {{Key("Council"), 0, {}}, 41}};
    std::vector<std::size_t> guarded;
    const kel::match::MatchSides match = kel::match::SetUpMatch(
        Scene(), plan, m_book,
        [&guarded](kel::game::input::IInputSystemPtr a_input, std::size_t a_side) {
            // Recording the index shows that the maker is called once for each side, side 0 first.
            guarded.push_back(a_side);
            return a_input;
        });
    EXPECT_EQ(guarded, (std::vector<std::size_t>{0, 1}));
    // The maker returns each input unchanged, so the players are the bare inputs and no MatchGuard
    // is added.
    EXPECT_EQ(match.players, match.inputs);
    EXPECT_EQ(m_book->sides[0]->RAD(), 40);
    EXPECT_EQ(m_book->sides[1]->RAD(), 41);
    EXPECT_EQ(m_book->sides[0]->Configuration()->Deck()->ConfigId(),
              Scene().Deck(plan.sides[0].side)->ConfigId());
    const kel::match::MatchResult result = kel::match::ReadResult(*m_book, nullptr);
    EXPECT_EQ(result.firstFaction, "Vuzu");
    EXPECT_EQ(result.winnerFaction, "") << "no hero is out";
}

TEST_F(MatchSetUpTest, AFactionWithoutTheDeckSetsNothingUp) {
    // Both positions are tried. With side 1 missing, side 0 is valid, so that pass shows that both
    // decks are checked before anything is stored or guarded.
    for (const std::size_t missing : {0U, 1U}) {
        SCOPED_TRACE(missing);
        MatchPlan plan;
        plan.sides = {{{Key("Vuzu"), 0, {}}, 30}, {{Key("Council"), 0, {}}, 30}};
        plan.sides[missing].side.faction = Key("Nobody");
        // A new book for each pass keeps one pass from affecting the other's check for empty
        // sides.
        m_book = std::make_shared<GuardBook>();
        int guarded = 0;
        const kel::match::MatchSides match = kel::match::SetUpMatch(
            Scene(), plan, m_book,
            [&guarded](kel::game::input::IInputSystemPtr a_input, std::size_t) {
                ++guarded;
                return a_input;
            });
        EXPECT_EQ(match.error, "the content has no deck of the faction Nobody");
        EXPECT_TRUE(match.inputs.empty());
        EXPECT_TRUE(match.players.empty());
        EXPECT_EQ(guarded, 0);
        EXPECT_TRUE(m_book->sides.empty()) << "no side of a match that was not made";
    }
}

}  // namespace
