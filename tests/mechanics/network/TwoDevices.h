#pragma once
// Two devices of a network match in one test process, joined by a loopback hub. Each device is
// a whole headless match fixture (MatchTest) on an engine of its own; the engine is one at a
// time (platform::Engine::Current), so a device's engine is made current, through
// Engine::CurrentScope, whenever that device runs: while it is made, pumped, stepped and torn
// down. Pumping one device holds the other's inbox, so each client's callbacks run inside its
// own device's scope.
//
// Device d (0 or 1) is room player d + 1 and plays "Player<d>" as a human player driven by the
// computer player through its networked input system; the other side is its network player.
// Every input system is wrapped in a Referee, so each device records its commands with the
// match state before and after each (RefereeBook).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/ActionStubs.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkInputSystem.h"
#include "mechanics/network/NetworkMatch.h"
#include "mechanics/support/MatchFixture.h"
#include "platform/multiplayer/LoopbackHub.h"

namespace networktest {

// The commands a device recorded, its activations left out (see TwoDevices.cpp).
[[nodiscard]] std::size_t CommandsBesidesActivations(const matchtest::RefereeBook& a_book);
// A match is over past this many of them.
inline constexpr std::size_t kCommandCap = 1200;

// One device: the match fixture made into an object of its own.
class DeviceFixture : public matchtest::MatchTest {
public:
    // On the tests' own content: the network tests name its designs.
    explicit DeviceFixture(battlefieldtest::StubTiming a_timing)
        : MatchTest(a_timing, matchtest::MatchContentKind::Fixture) {}
    void TestBody() override {}

    using MatchTest::Deck;
    using MatchTest::Engine;
    using MatchTest::Loader;
    using MatchTest::LogLines;
    using MatchTest::Map;
    using MatchTest::RulesMap;
    using MatchTest::Scene;
    using MatchTest::SideConfiguration;
    using MatchTest::State;
    using MatchTest::StepFrames;
};

struct Device {
    std::unique_ptr<DeviceFixture> fixture;
    std::shared_ptr<platform::multiplayer::LoopbackClient> client;
    kel::network::NetworkConnector* connector = nullptr;
    kel::network::NetworkMatchPtr match;
    std::vector<kel::game::unit::FactionPtr> sides;
    std::vector<kel::game::input::IInputSystemPtr> inputs;  // the referees, in turn order
    std::shared_ptr<matchtest::RefereeBook> book;
    kel::game::input::AITurnQueuePtr queue;
    int local = 0;  // the side this device plays
};

class TwoDevices {
public:
    explicit TwoDevices(battlefieldtest::StubTiming a_timing);
    ~TwoDevices();
    TwoDevices(const TwoDevices&) = delete;
    TwoDevices& operator=(const TwoDevices&) = delete;

    [[nodiscard]] Device& operator[](int a_device) {
        return m_devices[static_cast<std::size_t>(a_device)];
    }
    [[nodiscard]] platform::multiplayer::LoopbackHub& Hub() { return *m_hub; }

    // Runs the call with the device's engine current.
    void On(int a_device, const std::function<void()>& a_call);
    // One pump for each device in turn (the other's inbox held), then a frame on each.
    void Pump();
    // Pumps until the condition holds, at most the count; whether it held.
    bool PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps);

    // Both devices connect, join one room and set a match up over their new connectors; the
    // match starts on both at "GameReady". False when any step did not come within its
    // bound. The start Rad and the designs after the hero are the same on both devices.
    // Without a computer player a device's side only acts when the test drives it.
    bool Meet(std::int32_t a_startRad = 20,
              const std::vector<std::string>& a_designs = {"Gunner", "Brute"},
              std::array<bool, 2> a_computer = {true, true});
    // Connects both and puts them into one room, the first device as room player 1.
    bool Join();
    // The device's match set up: sides, input systems, referees, its computer player.
    bool SetUpMatch(int a_device, std::int32_t a_startRad,
                    const std::vector<std::string>& a_designs, bool a_computer);
    // Pumps until both matches run.
    bool BothRunning();
    // Both matches set up, then pumped until both run.
    bool SetUpMatches(std::int32_t a_startRad, const std::vector<std::string>& a_designs,
                      std::array<bool, 2> a_computer);
    // Plays on until both devices' matches are over or the pump bound is reached; whether
    // both finished.
    bool PlayOut(int a_maxPumps = 20000);
    // For a second match in the same run: both leave the room, and each device gets a fresh
    // battlefield, connector and match over the client it had.
    void Rebuild();

    // The device's match state now.
    [[nodiscard]] kel::match::MatchState StateOf(int a_device);

private:
    void makeDevice(int a_device);
    void tearDown(int a_device);

    std::shared_ptr<platform::multiplayer::LoopbackHub> m_hub;
    battlefieldtest::StubTiming m_timing;
    std::array<Device, 2> m_devices;
};

}  // namespace networktest
