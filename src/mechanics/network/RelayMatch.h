#pragma once
// RelayMatch: one network match of this device's computer player against the other device's,
// over a multiplayer client (the ENet client of vandrel-relay, a loopback client in tests), on
// a MatchScene. Step() runs one frame and moves the match on:
// 1. connects, and joins (or creates) a room of the match map;
// 2. once two players are in the room, sets the match up: room player with the lower number
//    plays side 0 (the lane map's first player), the other side 1. Both sides are set up by
//    SetUpMatch (match/MatchSetUp.h) from the seed alike on both devices (the factions, their
//    decks and the order of the designs after the hero, start Rad, the engine's random
//    stream), so both devices must be given the same seed; content without a deck the seed
//    asks for ends the match with "the match cannot be set up: " and the set-up's error;
// 3. plays through NetworkMatch: this device's side is configured as a human player, so the
//    networked input system factory wraps it and every command of the computer player driving
//    it (AIInputSystemController) goes to the other device as its remote call; the other side
//    is the network player, moved by the other device's calls. The computer's turn is played
//    in Step, not inside the call that activated it, and only when the turns sent within the
//    last pacing window leave room for one more under the budget: the relay drops a client
//    over its message rate, and two computers over loopback would reach it;
// 4. the match is over when a hero is out of the battle or side 0's turns pass the round cap;
//    from then on every command is refused on both devices (a MatchGuard in front of each
//    side). The device then leaves the room, pings the relay and waits for the answer (so
//    everything it sent reaches the other device before the news that it left) and
//    disconnects.
//
// The other player leaving, or the connection dropping, before the match is over ends it with
// NetworkMatch's message ("The other player left the match", "The connection to the other
// player was lost"); a failed connect or join ends it with a message too. Nothing then joins
// another room. The caps of Play (frames, wall time) end a match that hangs.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchSetUp.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "platform/multiplayer/IMultiplayerClient.h"
#include "platform/multiplayer/MultiplayerClient.h"

namespace kel::network {

struct RelayMatchSetup {
    using Clock = std::chrono::steady_clock;

    std::uint32_t seed = 1;
    int roundCap = 30;
    std::size_t commandLimit = 20000;
    // At most this many commands sent within a pacing window; 0: no pacing.
    std::size_t sendBudget = 150;
    std::chrono::milliseconds pacingWindow{1000};
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
};

struct RelayMatchResult {
    // Rounds, winner and the factions, the final state hash and the guards' violations, as a
    // computer match gives them. The commands are those besides activations: a device
    // activates the other device's player twice (its round system, then the player's own
    // call), so only these agree between the devices.
    match::MatchResult match;
    int side = -1;      // the side this device played, -1 before the set-up
    int refused = 0;    // remote calls refused on this device
    std::string error;  // why the match did not come to its end; empty when it did
};

// The bounds of RelayMatch::Play.
struct RelayMatchLimits {
    int maxFrames = 2000000;
    std::chrono::milliseconds timeLimit{std::chrono::seconds(120)};
    // Slept after each frame (the network needs time; a frame does little).
    std::chrono::microseconds frameSleep{std::chrono::microseconds(500)};
};

class RelayMatch {
public:
    enum class Phase { Connecting, Joining, Meeting, Running, Leaving, Done };

    // Makes the connector and the match on the scene's engine (the current one) and starts
    // connecting.
    RelayMatch(match::MatchScene& a_scene,
               std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client,
               RelayMatchSetup a_setup);
    ~RelayMatch();
    RelayMatch(const RelayMatch&) = delete;
    RelayMatch& operator=(const RelayMatch&) = delete;

    // One frame of the engine, then the next step of the match when its condition holds.
    void Step();
    // Ends the match with the message (unless it is done), leaves and disconnects.
    void Fail(const std::string& a_message);
    // Steps until done, at most the limits' frames and wall time (then fails with
    // "the match did not end within the time limit"); the result.
    const RelayMatchResult& Play(const RelayMatchLimits& a_limits = {});

    [[nodiscard]] Phase GetPhase() const noexcept { return m_phase; }
    [[nodiscard]] bool Done() const noexcept { return m_phase == Phase::Done; }
    // Complete once done.
    [[nodiscard]] const RelayMatchResult& Result() const noexcept { return m_result; }
    [[nodiscard]] const NetworkMatchPtr& Match() const noexcept { return m_match; }

private:
    void setUp();
    void start();
    void playDueTurn();
    [[nodiscard]] bool mayPlayTurn();
    void finish();
    void fillResult();

    match::MatchScene& m_scene;
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> m_client;
    RelayMatchSetup m_setup;
    NetworkConnector* m_connector = nullptr;
    NetworkMatchPtr m_match;
    std::shared_ptr<match::GuardBook> m_book;
    std::vector<game::input::IInputSystemPtr> m_guards;
    game::input::AIInputSystemControllerPtr m_computer;
    int m_rounds = 0;
    int m_playedActivation = 0;  // the own side's activations whose turn was played
    // The turns sent within the pacing window: when, and how many commands.
    std::vector<std::pair<RelayMatchSetup::Clock::time_point, std::size_t>> m_sent;
    std::size_t m_largestTurn = 0;
    int m_framesSinceEnd = 0;
    platform::multiplayer::MultiplayerClient* m_flushed = nullptr;  // the client pinged, if any
    Phase m_phase = Phase::Connecting;
    RelayMatchResult m_result;
};

}  // namespace kel::network
