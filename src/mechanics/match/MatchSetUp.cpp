#include "mechanics/match/MatchSetUp.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battlefield/game/unit/Actor.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "platform/engine/Engine.h"

namespace kel::match {

using game::unit::FactionPtr;

std::vector<SideSetup> SeededSides(std::uint32_t a_seed) {
    std::mt19937 random(a_seed);
    std::vector<SideSetup> sides(2);
    for (SideSetup& side : sides) {
        side.designs = {"Gunner", "Guard", "Brute"};
        std::shuffle(side.designs.begin(), side.designs.end(), random);
        side.designs.resize(1 + random() % 3);
        side.startRad = static_cast<std::int32_t>(6 + random() % 30);
    }
    return sides;
}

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
    for (std::size_t side = 0; side < 2 && side < setups.size(); ++side) {
        const SideSetup& setup = setups[side];
        game::input::IInputSystemPtr input = game::input::ActionInputSystemFactory::Create(
            a_scene.SideConfiguration(static_cast<int>(side), a_plan.playerTypes[side],
                                      setup.designs),
            &level, a_scene.Loader(), setup.startRad);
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
    book.over = [own, cap = a_plan.roundCap] {
        return std::any_of(own->sides.begin(), own->sides.end(), HeroOut) ||
               own->countRounds() > cap;
    };
    return match;
}

MatchResult ReadResult(const GuardBook& a_book, const game::input::RoundSystem* a_round) {
    MatchResult result;
    result.rounds = a_book.countRounds ? a_book.countRounds() : 0;
    if (a_book.sides.size() == 2 && HeroOut(a_book.sides[0]) != HeroOut(a_book.sides[1])) {
        result.winner = a_book.sides[HeroOut(a_book.sides[0]) ? 1 : 0]->Id().FullPath();
    }
    result.commands = a_book.commands;
    const FactionPtr active = a_round != nullptr ? a_round->ActivePlayer() : nullptr;
    if (a_book.level != nullptr) {
        result.final =
            Capture(*a_book.level, a_book.sides, active != nullptr ? active->Id().FullPath() : "");
    }
    result.hash = result.final.Hash();
    result.violations = a_book.violations;
    return result;
}

}  // namespace kel::match
