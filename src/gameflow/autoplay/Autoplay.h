#pragma once
// AutoplayDriver: plays the game with nobody at the device, through the screens a person would
// use, for runs without a display (`vandrel --autoplay`). After StartGame it goes, one step at a
// time as each screen comes:
// 1. the campaign selection: presses the player button of the chosen faction;
// 2. the headquarters: taps the mission map's terminal;
// 3. the mission map: opens the briefing of the first mission of the road's kind ("Multiplayer"
//    for the network road, "Story" for the story road) and presses its start;
// 4. the lobby ("NetworkMissionMapConfiguration" or "MissionMapConfiguration"): opens the deck
//    choice of the player at the device, chooses the first deck shown, and presses start once
//    the start button is active (in the network lobby: once the other player is there with
//    his deck);
// 5. the match ("Level1"): plays every turn of the player at the device with a computer player
//    of his own (AIInputSystemController over his input system, so over the network his
//    commands go to the other device as a person's would), one turn per frame at most;
// 6. the end: when the match controller has ended the match (a hero is out), or when the first
//    player's turn of round RoundCap + 1 begins (no winner). A network match then leaves the
//    room, waits until the relay has taken everything sent (a ping answered), and
//    disconnects.
// Every step is bounded: by StepLimit of wall time and StepFrames frames; a step over either,
// the other player leaving, the connection dropping, or a screen that lacks what the step needs
// ends the run unfinished with the reason in Result().problem.
//
// The result's line (Line()) names the winner (the id of the player whose hero is the only one
// left; "none") and the state of the battlefield at the end (MatchState::Hash in hex), so two
// devices of one network match print the same line.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/structure/Key.h"
#include "platform/engine/Engine.h"

namespace vandrel::autoplay {

enum class Road { Network, Story };

struct AutoplayOptions {
    using Clock = std::chrono::steady_clock;

    Road road = Road::Network;
    // "Council" or "Vuzu".
    kel::structure::Key faction{"Council"};
    // The longest one step may take, in wall time and in frames.
    std::chrono::milliseconds stepLimit{60000};
    std::int64_t stepFrames = 100000;
    // Rounds after which a match that has not ended stops, without a winner.
    int roundCap = 60;
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
};

struct AutoplayResult {
    bool finished = false;  // the match came to its end (or to the round cap)
    std::string problem;    // why not
    std::string winner;     // a player's id, or "none"
    std::string state;      // the battlefield's hash at the end, 16 hex digits
    std::int64_t turns = 0;  // the turns begun in the match

    // "autoplay: winner W, turns T, state H", or "autoplay: unfinished: PROBLEM".
    [[nodiscard]] std::string Line() const;
};

class AutoplayDriver {
public:
    AutoplayDriver(platform::Engine& a_engine, AutoplayOptions a_options);
    ~AutoplayDriver();
    AutoplayDriver(const AutoplayDriver&) = delete;
    AutoplayDriver& operator=(const AutoplayDriver&) = delete;

    // Moves the run on by what the game shows now; call once after every frame. False once
    // the run is over (Result says how).
    bool Advance();
    [[nodiscard]] const AutoplayResult& Result() const noexcept;
    // What the run waits for now (for the log and the reason of a time-out).
    [[nodiscard]] std::string_view Waiting() const noexcept;

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};

// Runs the driver over the engine until it is done: after every Advance that goes on, a_frame
// runs one frame (the engine's step and whatever the host does between frames).
AutoplayResult RunAutoplay(platform::Engine& a_engine, AutoplayOptions a_options,
                           const std::function<void()>& a_frame);

}  // namespace vandrel::autoplay
