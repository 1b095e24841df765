/*
 * Plays a whole computer match inside one call. The set-up yields the players, the round system
 * passes the turn between them, and the queue holds one controller for each. The book is shared
 * with the set-up and is what the result and the units to return are read from.
 */
#include "mechanics/match/ComputerMatch.h"

#include <memory>

#include "core/basic/KObject.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/input/RoundSystem.h"

namespace kel::match {

namespace {

// The turn time of the round system; no timer runs for computer players.
constexpr float kRoundTime = 30.0F;

}  // namespace

MatchResult PlayComputerMatch(MatchScene& a_scene, const MatchPlan& a_plan) {
    game::map::Level& level = a_scene.Map().Level();
    const auto book = std::make_shared<GuardBook>();
    const MatchSides match = SetUpMatch(a_scene, a_plan, book);
    if (!match.error.empty()) {
        MatchResult refused;
        refused.violations.push_back(match.error);
        return refused;
    }
    const auto round = basic::KObject::Make<game::input::RoundSystem>(match.players, kRoundTime);
    const auto queue = basic::KObject::Make<game::input::AITurnQueue>(round);
    for (const auto& player : match.players) {
        (void)queue->Add(
            basic::KObject::Make<game::input::AIInputSystemController>(player, round, &level));
    }
    // The heroes are built after the controllers have joined the queue and before it starts the
    // first turn.
    for (const auto& player : match.players) {
        player->BuildHero();
    }
    queue->Start();
    // Read while the remaining units are still on the map, before they are returned.
    MatchResult result = ReadResult(*book, round.get());
    a_scene.ReturnUnits(book->sides);
    return result;
}

}  // namespace kel::match
