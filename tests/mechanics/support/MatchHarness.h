#pragma once
// The headless match: MatchTest (MatchFixture.h) sets up a whole match on the map fixture and
// plays it to its end. Each side is driven by the computer player or by a script; every
// command passes a referee, so the match comes back as the list of recorded commands, a trace
// (one line per command with the state hash after it), the final state and hash, and the rules
// oracle's verdict over every record.
//
// A seed varies the set-up (each side's start Rad and the designs of its deck after the hero),
// never the play: the computer player uses no random numbers. The match ends when a hero is out
// of the battle or the first player's activations pass the round cap; from then on the
// referees refuse every command, so the turn under way runs out.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/input/IInputSystem.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/support/Referee.h"

namespace matchtest {

// One human turn: the script gives the player's commands through the input system; the
// harness ends the turn after it when the script has not.
using TurnScript = std::function<void(kel::game::input::IInputSystem& a_input, int a_round)>;

struct MatchSetup {
    std::uint32_t seed = 1;
    bool computer[2] = {true, true};
    TurnScript scripts[2];
    int roundCap = 30;
    std::size_t commandLimit = 20000;
    bool keepStates = false;  // keep the state after every command as text
};

struct MatchResult {
    int rounds = 0;
    std::string winner;  // the player whose hero survived; empty at the round cap
    std::size_t commands = 0;
    std::uint64_t hash = 0;
    kel::match::MatchState final;
    std::vector<std::string> trace;         // one line per command, with the hash after it
    std::vector<std::string> commandsOnly;  // the same without the hashes
    std::vector<std::string> states;        // with keepStates: the state after each command
    std::vector<std::string> violations;    // the oracle's
    bool limitBreached = false;
    // Turns that emitted "Completed" more than once or left the player active after it.
    std::vector<std::string> turnFaults;
};

// The trace line of a record.
[[nodiscard]] std::string TraceLine(const CommandRecord& a_record, bool a_withHash);

}  // namespace matchtest
