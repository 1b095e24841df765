#pragma once
// The set-up and the result of a match on a MatchScene, one for every way a match is played:
// the simulator's computer matches (ComputerMatch.h), a network match over the relay
// (network/RelayMatch.h) and the tests' matches.
//
// SetUpMatch, in this order: seeds the engine's random stream with the match's seed (so every
// device and every run draws the same delays and deviations); draws the sides' set-ups from the
// seed unless the plan gives them (SeededSides); takes the scene's side configuration of each
// side (the plan's player type, the side's faction and deck; a plan may make its own) and, when
// either side has none, makes nothing and says so (MatchSides::error); makes each side's input
// system through ActionInputSystemFactory (that configuration, its start Rad, the scene's
// loader); puts a guard in front of each (a MatchGuard unless the caller makes its own) and
// fills the book: the level, the sides, the command limit and the end. The match is over when
// a side's hero, once built, is out of the battle (its side no longer holds it), or when the
// rounds pass the cap; the rounds are side 0's activations unless the caller counts them
// (countRounds). Heroes are not built here: the caller builds them through the guards once the
// round system is made.
//
// ReadResult reads the outcome off the book: the rounds counted now, the winner (the side
// whose hero stands when the other's is out; none at the round cap) and its faction, the
// faction of side 0 (who moves first), the commands the guards counted, the final state with
// the round system's active player and its hash, and the guards' violations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "core/structure/Key.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchState.h"

namespace kel::match {

// One side's set-up: the deck it plays and its start Rad.
struct SideSetup {
    MatchSide side;
    std::int32_t startRad = 0;
};

// Both sides' set-ups from the seed, side 0 (who moves first) first: the Council against the
// Vuzu, which of them moves first drawn from the seed; each side one of its faction's decks,
// the designs after the hero in an order of the seed, and a start Rad of 20 to 35. Every
// device and every run draws the same set-ups from the same seed.
[[nodiscard]] std::vector<SideSetup> SeededSides(std::uint32_t a_seed);

// Makes the configuration of the side (0 or 1) of the player type and the set-up; none when
// the content cannot give it.
using SideConfigurer = std::function<game::unit::FactionConfigurationPtr(
    int a_side, const structure::Key& a_playerType, const SideSetup& a_setup)>;

struct MatchPlan {
    std::uint32_t seed = 1;
    // Side 0's and side 1's player type (the computer's by default).
    std::array<structure::Key, 2> playerTypes = {game::unit::Keys::Player().AIPlayerType,
                                                 game::unit::Keys::Player().AIPlayerType};
    // The sides' set-ups; empty: SeededSides(seed).
    std::vector<SideSetup> sides;
    int roundCap = 30;
    std::size_t commandLimit = 20000;
    // Counts the rounds for the end; none: side 0's activations.
    std::function<int()> countRounds;
    // Makes the sides' configurations; none: the scene's (MatchScene::SideConfiguration).
    SideConfigurer configure;
};

// Makes the guard of the side (0 or 1) in front of its input system.
using GuardMaker = std::function<game::input::IInputSystemPtr(game::input::IInputSystemPtr a_input,
                                                              std::size_t a_side)>;

struct MatchSides {
    std::vector<game::input::IInputSystemPtr> inputs;   // the sides' input systems, side 0 first
    std::vector<game::input::IInputSystemPtr> players;  // their guards, in turn order
    // Why the match could not be set up (nothing is made then); empty when it was.
    std::string error;
};

// Sets the match of the plan up on the scene's engine (the current one) into the book; the guards
// are MatchGuards over the book unless a maker is given.
[[nodiscard]] MatchSides SetUpMatch(MatchScene& a_scene, const MatchPlan& a_plan,
                                    const std::shared_ptr<GuardBook>& a_book,
                                    const GuardMaker& a_guard = {});

// True while the side's hero, once built, is out of the battle.
[[nodiscard]] bool HeroOut(const game::unit::FactionPtr& a_side);

struct MatchResult {
    int rounds = 0;
    std::string winner;         // the player whose hero survived; empty at the round cap
    std::string winnerFaction;  // its faction; empty at the round cap
    std::string firstFaction;   // the faction of the player who moved first
    std::size_t commands = 0;
    MatchState final;
    std::uint64_t hash = 0;               // of the final state
    std::vector<std::string> violations;  // the guards'
};

// The match's outcome now (see the comment at the top); the round system may be none.
[[nodiscard]] MatchResult ReadResult(const GuardBook& a_book,
                                     const game::input::RoundSystem* a_round);

}  // namespace kel::match
