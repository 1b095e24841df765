/*
 * Runs a two-player network match entirely inside one process, with one engine, fixture, connector
 * and match per device. Join connects both clients and brings them into one room, SetUpMatch
 * builds a device's sides, referees and turn queue, and PlayOut keeps pumping until both books are
 * finished. Progress between the devices comes from Pump, which PumpUntil repeats up to a bound,
 * so a stalled step returns false instead of hanging the test. Work on a device goes through On or
 * its own scope, because the current engine is state that both devices share.
 */
#include "mechanics/network/TwoDevices.h"

#include <algorithm>
#include <utility>

#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "mechanics/match/MatchSetUp.h"
#include "mechanics/network/Keys.h"
#include "platform/engine/Engine.h"

namespace networktest {

using kel::basic::KObject;
using kel::game::input::IInputSystemPtr;
using kel::structure::Key;
using platform::Engine;

// Records of Activate, BuildUnit and GenerateRad count as 2, since just the first is left out.
std::size_t CommandsBesidesActivations(const matchtest::RefereeBook& a_book) {
    return static_cast<std::size_t>(std::count_if(
        a_book.records.begin(), a_book.records.end(), [](const matchtest::CommandRecord& a_record) {
            return a_record.command != matchtest::Command::Activate;
        }));
}

TwoDevices::TwoDevices(battlefieldtest::StubTiming a_timing)
    : m_hub(platform::multiplayer::LoopbackHub::Create()), m_timing(a_timing) {
    for (int d = 0; d < 2; ++d) {
        m_devices[static_cast<std::size_t>(d)].client = m_hub->CreateClient();
        makeDevice(d);
    }
}

// Goes in the reverse of construction order. The client is dropped here and not in tearDown,
// because Rebuild also uses tearDown and needs the client again.
TwoDevices::~TwoDevices() {
    for (int d = 1; d >= 0; --d) {
        tearDown(d);
        m_devices[static_cast<std::size_t>(d)].client.reset();
    }
}

void TwoDevices::makeDevice(int a_device) {
    Device& device = m_devices[static_cast<std::size_t>(a_device)];
    // The fixture is constructed with no engine current, so neither the other device's engine nor
    // one left by the caller is in force meanwhile.
    const Engine::CurrentScope none(nullptr);
    device.fixture = std::make_unique<DeviceFixture>(m_timing);
    device.connector = device.fixture->Engine()
                           .CreateObject("Connector")
                           ->AddBehavior<kel::network::NetworkConnector>(device.client);
    device.match = KObject::Make<kel::network::NetworkMatch>(*device.connector, device.client);
    device.local = a_device;
}

// Releases what was built on the fixture before the fixture itself: the queue and inputs go before
// the match, and the connector, a plain pointer to a behavior on one of the engine's objects, is
// cleared before that engine goes. A device without a fixture is left alone, so a second call does
// nothing.
void TwoDevices::tearDown(int a_device) {
    Device& device = m_devices[static_cast<std::size_t>(a_device)];
    if (device.fixture == nullptr) {
        return;
    }
    const Engine::CurrentScope scope(&device.fixture->Engine());
    device.queue.reset();
    device.inputs.clear();
    device.sides.clear();
    device.match.reset();
    device.book.reset();
    device.connector = nullptr;
    device.fixture.reset();
}

void TwoDevices::Rebuild() {
    for (int d = 1; d >= 0; --d) {
        // Leaving comes before any teardown, because it needs the clients pumped while their
        // connectors and engines still exist. The wait takes at most 20 pumps.
        On(d, [&] { (void)(*this)[d].client->LeaveRoom(); });
    }
    (void)PumpUntil([this] { return !(*this)[0].client->InRoom() && !(*this)[1].client->InRoom(); },
                    20);
    for (int d = 1; d >= 0; --d) {
        tearDown(d);
    }
    for (int d = 0; d < 2; ++d) {
        makeDevice(d);
    }
}

void TwoDevices::On(int a_device, const std::function<void()>& a_call) {
    const Engine::CurrentScope scope(&(*this)[a_device].fixture->Engine());
    a_call();
}

void TwoDevices::Pump() {
    for (int d = 0; d < 2; ++d) {
        const auto& other = *(*this)[1 - d].client;
        On(d, [&] {
            m_hub->Hold(other);
            m_hub->Pump();
            m_hub->Release(other);
        });
    }
    // Frames are stepped in a second loop, so both devices have had their hub pump before either
    // one advances a frame.
    for (int d = 0; d < 2; ++d) {
        On(d, [&] { (*this)[d].fixture->StepFrames(1); });
    }
}

// The condition is tested before each pump and once more after the last, so a condition that
// already holds costs no pump, and a bound of 0 merely tests it.
bool TwoDevices::PumpUntil(const std::function<bool()>& a_condition, int a_maxPumps) {
    for (int i = 0; i < a_maxPumps; ++i) {
        if (a_condition()) {
            return true;
        }
        Pump();
    }
    return a_condition();
}

bool TwoDevices::Meet(std::int32_t a_startRad, const std::vector<std::string>& a_designs,
                      std::array<bool, 2> a_computer) {
    return Join() && SetUpMatches(a_startRad, a_designs, a_computer);
}

bool TwoDevices::Join() {
    const auto connected = [this] {
        return (*this)[0].connector->State() == kel::network::Keys::Connection().Connected &&
               (*this)[1].connector->State() == kel::network::Keys::Connection().Connected;
    };
    for (int d = 0; d < 2; ++d) {
        // The client outlives Rebuild and may still be connected under a new connector, so Connect
        // is called just for a client that is not.
        if ((*this)[d].client->State() != platform::multiplayer::ConnectionState::Connected) {
            On(d, [&] { (*this)[d].connector->Connect(); });
        }
    }
    if (!PumpUntil(connected, 20)) {
        return false;
    }
    // One after the other, so that the first device is room player 1.
    for (int d = 0; d < 2; ++d) {
        On(d, [&] { (*this)[d].connector->Join(); });
        // Device 0 waits to see 1 player, then device 1 waits to see 2. Each device reads its own
        // connector's count.
        if (!PumpUntil([&] { return (*this)[d].connector->PlayerCount() == d + 1; }, 20)) {
            return false;
        }
    }
    // Device 1 seeing two players does not prove that device 0 has been told of the second one
    // yet, so its count is awaited too.
    return PumpUntil([this] { return (*this)[0].connector->PlayerCount() == 2; }, 20);
}

// Builds the book first, as the state callback, the referees and the end condition all work on it.
// Then come the sides and wrapped inputs, then the network match over those inputs, and last the
// queue, which needs the match's round.
bool TwoDevices::SetUpMatch(int d, std::int32_t a_startRad,
                            const std::vector<std::string>& a_designs, bool a_computer) {
    const auto& types = kel::game::unit::Keys::Player();
    {
        Device& device = (*this)[d];
        On(d, [&] {
            DeviceFixture& fixture = *device.fixture;
            device.book = std::make_shared<matchtest::RefereeBook>();
            kel::match::MatchPlan plan;
            for (std::size_t player = 0; player < 2; ++player) {
                // On device 1, player 0 gets the network type and player 1 the human type; on
                // device 0 it is the other way round.
                plan.playerTypes[player] =
                    static_cast<int>(player) == d ? types.HumanPlayerType : types.NetworkPlayerType;
                plan.sides.push_back({{Key("Vuzu"), 0, {}}, a_startRad});
            }
            // The fixture content's Vuzu deck of the designs named.
            plan.configure = [&fixture, &a_designs](int a_player, const Key& a_type,
                                                    const kel::match::SideSetup&) {
                return fixture.SideConfiguration(a_player, a_type, a_designs);
            };
            device.book->state = [&device] {
                const auto round = device.match->Round();
                // The round can still be null while the sides are being set up, and the state then
                // carries an empty active player.
                const auto active = round != nullptr ? round->ActivePlayer() : nullptr;
                return device.fixture->State(device.book->sides,
                                             active != nullptr ? active->Id().FullPath() : "");
            };
            kel::match::MatchSides match = kel::match::SetUpMatch(
                fixture.Scene(), plan, device.book,
                [&device](IInputSystemPtr a_input, std::size_t) -> IInputSystemPtr {
                    return KObject::Make<matchtest::Referee>(std::move(a_input), device.book);
                });
            EXPECT_EQ(match.error, "");
            device.inputs = std::move(match.players);
            device.sides = device.book->sides;
            // Over when a hero is out, or past a count of commands. Activations are not
            // counted: a device activates the other device's player twice (its round system,
            // then the player's own "activateRPC"), so their number differs between devices.
            device.book->over = [&device] {
                for (const auto& side : device.book->sides) {
                    if (kel::match::HeroOut(side)) {
                        return true;
                    }
                }
                // The comparison is strict: 1200 counted commands still play on, and the 1201st
                // ends the match.
                return CommandsBesidesActivations(*device.book) > kCommandCap;
            };
        });
        bool setUp = false;
        On(d, [&] {
            // On failure the lambda returns before a queue is made, and setUp stays false for the
            // caller.
            setUp = device.match->SetUp(device.inputs, &device.fixture->Map().Level(), 1000.0F);
            if (!setUp) {
                return;
            }
            device.queue = KObject::Make<kel::game::input::AITurnQueue>(device.match->Round());
            if (!a_computer) {
                return;
            }
            (void)device.queue->Add(KObject::Make<kel::game::input::AIInputSystemController>(
                device.match->Players()[static_cast<std::size_t>(d)], device.match->Round(),
                &device.fixture->Map().Level()));
            // The starter holds a plain pointer, so device.queue has to stay alive for as long as
            // the match may call it. Without a computer player no starter is set.
            device.match->SetStarter([queue = device.queue.get()] { queue->Start(); });
        });
        return setUp;
    }
}

// Nothing is pumped between the two set-ups; the first failure ends the call before the wait for
// both matches to run.
bool TwoDevices::SetUpMatches(std::int32_t a_startRad, const std::vector<std::string>& a_designs,
                              std::array<bool, 2> a_computer) {
    for (int d = 0; d < 2; ++d) {
        if (!SetUpMatch(d, a_startRad, a_designs, a_computer[static_cast<std::size_t>(d)])) {
            return false;
        }
    }
    return BothRunning();
}

bool TwoDevices::BothRunning() {
    return PumpUntil(
        [this] {
            return (*this)[0].match->GetState() == kel::network::NetworkMatch::State::Running &&
                   (*this)[1].match->GetState() == kel::network::NetworkMatch::State::Running;
        },
        50);
}

// Both books must be finished, since one device may reach the end some pumps before the other.
bool TwoDevices::PlayOut(int a_maxPumps) {
    return PumpUntil([this] { return (*this)[0].book->finished && (*this)[1].book->finished; },
                     a_maxPumps);
}

// Needs a device whose SetUpMatch has run, because the book and its state callback are made there.
// The capture runs with that device's engine current.
kel::match::MatchState TwoDevices::StateOf(int a_device) {
    kel::match::MatchState state;
    On(a_device, [&] { state = (*this)[a_device].book->state(); });
    return state;
}

}  // namespace networktest
