/*
 * Prepares a two-sided match and later turns its record into an outcome, with the GuardBook as the
 * state both steps share. SetUpMatch resolves the configurations before it creates any input
 * system, then appends each side to the book and installs the functions that count rounds and tell
 * when to stop. HeroOut serves both steps: the stop test asks it about the sides, and ReadResult
 * finds the winner with it.
 */
#include "mechanics/match/MatchSetUp.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "platform/engine/Engine.h"

namespace kel::match {

using game::unit::FactionPtr;
using structure::Key;

namespace {

// The faction the side plays, as its configuration names it.
std::string FactionOf(const FactionPtr& a_side) {
    const auto& configuration = a_side->Configuration();
    return configuration != nullptr ? configuration->FactionType().FullPath() : "";
}

}  // namespace

// One generator feeds a fixed sequence of draws: who is first, then for each side its deck, its
// order and its start Rad. Adding, removing or moving a draw shifts the later ones, so the same
// seed would give another match.
std::vector<SideSetup> SeededSides(std::uint32_t a_seed) {
    std::mt19937 random(a_seed);
    std::vector<SideSetup> sides(2);
    const bool councilFirst = random() % 2 == 0;
    sides[0].side.faction = Key(councilFirst ? "Council" : "Vuzu");
    sides[1].side.faction = Key(councilFirst ? "Vuzu" : "Council");
    for (SideSetup& side : sides) {
        side.side.deck = random() % 2;
        side.side.order = {0, 1, 2};
        std::shuffle(side.side.order.begin(), side.side.order.end(), random);
        // The remainder is 0 to 15: a draw of 37 leaves 5 and gives a start Rad of 25.
        side.startRad = static_cast<std::int32_t>(20 + random() % 16);
    }
    return sides;
}

// A hero not yet built counts as not out, so the match cannot end before the heroes are built.
bool HeroOut(const FactionPtr& a_side) {
    return a_side != nullptr && a_side->Hero() != nullptr &&
           !a_side->OwnsUnit(a_side->Hero().get());
}

MatchSides SetUpMatch(MatchScene& a_scene, const MatchPlan& a_plan,
                      const std::shared_ptr<GuardBook>& a_book, const GuardMaker& a_guard) {
    platform::Engine::Current().Random().Seed(a_plan.seed);
    const std::vector<SideSetup> setups =
        a_plan.sides.empty() ? SeededSides(a_plan.seed) : a_plan.sides;
    game::map::Level& level = a_scene.Map().Level();
    GuardBook& book = *a_book;
    book.level = &level;
    book.limit = a_plan.commandLimit;
    MatchSides match;
    const std::size_t count = std::min<std::size_t>(2, setups.size());
    std::vector<game::unit::FactionConfigurationPtr> configurations;
    for (std::size_t side = 0; side < count; ++side) {
        const int player = static_cast<int>(side);
        const SideSetup& setup = setups[side];
        configurations.push_back(
            a_plan.configure
                ? a_plan.configure(player, a_plan.playerTypes[side], setup)
                : a_scene.SideConfiguration(player, a_plan.playerTypes[side], setup.side));
        if (configurations.back() == nullptr) {
            match.error = Format("the content has no deck of the faction {0}", setup.side.faction);
            return match;
        }
    }
    // Reached only once every side has a configuration, so a failure on side 1 leaves no input
    // system behind for side 0.
    for (std::size_t side = 0; side < count; ++side) {
        game::input::IInputSystemPtr input = game::input::ActionInputSystemFactory::Create(
            std::move(configurations[side]), &level, a_scene.Loader(), setups[side].startRad);
        book.sides.push_back(input->Player());
        match.players.push_back(a_guard ? a_guard(input, side)
                                        : basic::KObject::Make<MatchGuard>(input, a_book));
        match.inputs.push_back(std::move(input));
    }
    // The book holds the end; it sees the book as a plain pointer, so the two hold no cycle.
    GuardBook* const own = a_book.get();
    const std::string first = book.sides.empty() ? "" : book.sides[0]->Id().FullPath();
    book.countRounds = a_plan.countRounds;
    if (!book.countRounds) {
        book.countRounds = [own, first] { return own->activations[first]; };
    }
    // With a cap of 30 the match goes on while the count is 30 and is over at 31.
    book.over = [own, cap = a_plan.roundCap] {
        return std::any_of(own->sides.begin(), own->sides.end(), HeroOut) ||
               own->countRounds() > cap;
    };
    return match;
}

MatchResult ReadResult(const GuardBook& a_book, const game::input::RoundSystem* a_round) {
    MatchResult result;
    result.rounds = a_book.countRounds ? a_book.countRounds() : 0;
    if (!a_book.sides.empty()) {
        result.firstFaction = FactionOf(a_book.sides[0]);
    }
    // Exactly one hero must be out: with both out or both standing the winner stays empty. Side 0
    // being out picks index 1.
    if (a_book.sides.size() == 2 && HeroOut(a_book.sides[0]) != HeroOut(a_book.sides[1])) {
        const FactionPtr& winner = a_book.sides[HeroOut(a_book.sides[0]) ? 1 : 0];
        result.winner = winner->Id().FullPath();
        result.winnerFaction = FactionOf(winner);
    }
    result.commands = a_book.commands;
    const FactionPtr active = a_round != nullptr ? a_round->ActivePlayer() : nullptr;
    if (a_book.level != nullptr) {
        result.final =
            Capture(*a_book.level, a_book.sides, active != nullptr ? active->Id().FullPath() : "");
    }
    // Without a level the state is still the default one, and the hash is that of its lone line
    // for the active player.
    result.hash = result.final.Hash();
    result.violations = a_book.violations;
    return result;
}

}  // namespace kel::match
