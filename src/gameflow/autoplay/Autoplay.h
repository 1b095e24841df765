#pragma once
// AutoplayDriver: plays the game with nobody at the device, through the screens a person would
// use, for runs without a display (`vandrel --autoplay`). After StartGame it goes, one step at a
// time as each screen comes:
// 1. the campaign selection: presses the player button of the chosen faction;
// 2. the headquarters: taps the mission map's terminal;
// 3. the mission map: opens the briefing of a mission of the road's kind and presses its start:
//    the first "Multiplayer" mission for the network road (both devices choose the same), a
//    "Story" mission of the chosen faction for the story road (chosen by the seed among them);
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
// The headquarters road goes from 1 to the headquarters and then:
// 2. the headquarters: once the faction's state is built, taps the deck overview's terminal;
// 3. the visit: runs `operations` seeded operations of a HeadquartersVisit over the state, one
//    per frame, journaled in `journal` (HeadquartersVisit.h), the deck operations over the
//    decks the overview offers (their build and buy costs and durations) once it shows them
//    (until then the clock moves on in their place); after each move of the clock it
//    lets `tickFrames` frames run, so the progress controller ticks, and journals what
//    completed. The clock is the journal's (`visitClock`), so a run
//    started again after a kill goes on at the time the last one reached. A refused
//    operation ends the run unfinished.
// Every step is bounded: by StepLimit of wall time and StepFrames frames; a step over either,
// the other player leaving, the connection dropping, or a screen that lacks what the step needs
// ends the run unfinished with the reason in Result().problem.
//
// The result's line (Line()) names the winner (the id of the player whose hero is the only one
// left; "none"), the state of the battlefield at the end (MatchState::Hash in hex) and the
// mission played, so two devices of one network match print the same line; a headquarters run
// names the operations it ran and the balance it left.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/structure/Key.h"
#include "platform/Clock.h"
#include "platform/engine/Engine.h"

namespace kel::match {
struct MatchState;
}

namespace vandrel::autoplay {

enum class Road { Network, Story, Headquarters };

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
    // The story road's choice among the faction's missions, and the headquarters visit's.
    std::uint32_t seed = 0;
    // The headquarters road: the journal, the operations of this run, and the frames that
    // make at least one tick of the progress controller (one second of frame time).
    std::filesystem::path journal;
    std::int64_t operations = 100;
    int tickFrames = 61;
    // The headquarters road's clock, set from the journal and installed by the driver. A host
    // gives one that outlives its engine and puts its own back after the engine has gone, so
    // nothing the engine does while it goes reads another time; without one the driver uses a
    // clock of its own and puts the previous one back when it ends.
    platform::ManualClock* visitClock = nullptr;
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
};

struct AutoplayResult {
    Road road = Road::Network;
    bool finished = false;  // the match came to its end (or to the round cap), the visit ran
    std::string problem;    // why not
    std::string winner;     // a player's id, or "none"
    std::string state;      // the battlefield's hash at the end, 16 hex digits
    std::int64_t turns = 0;  // the turns begun in the match
    std::string mission;     // the mission played
    std::int64_t operations = 0;  // the headquarters operations run
    std::int64_t rad = 0;         // the headquarters' balance at the end

    // "autoplay: winner W, turns T, state H, mission M", "autoplay: headquarters, operations N,
    // Rad R", or "autoplay: unfinished: PROBLEM".
    [[nodiscard]] std::string Line() const;
};

// The one player whose hero is left on the battlefield, else "none" (the result's winner).
[[nodiscard]] std::string Winner(const kel::match::MatchState& a_state);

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
