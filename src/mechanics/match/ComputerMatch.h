#pragma once
// ComputerMatch: one match of the computer against the computer on a MatchScene, as the
// simulator and the benchmark play it. The match is set up by SetUpMatch (MatchSetUp.h: both
// sides the computer's, the Council against the Vuzu with decks of the content, the seed's
// set-ups, a MatchGuard in front of each side); the computer player draws no random numbers,
// so the seed varies the set-up only. A round system and the computer players' turn queue play
// it to a hero out of the battle or the first player's activations past the round cap;
// ReadResult gives its outcome. A match the content has no deck for is not played: its result
// holds the set-up's error as its one violation. Afterwards the units still standing are taken
// off the map and given back to the loader's pool, so the scene serves the next match as it
// served this one.

#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchSetUp.h"

namespace kel::match {

// Plays the match of the plan on the scene (the plan's player types are the computer's).
[[nodiscard]] MatchResult PlayComputerMatch(MatchScene& a_scene, const MatchPlan& a_plan);

}  // namespace kel::match
