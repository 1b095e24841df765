/*
 * Plays matches on two connected devices and checks that both apply the same commands to the same
 * states. Each device keeps a book of records, one per command with the state before and after;
 * the helpers turn it into comparable lines and run it through a rules oracle. Network inputs pass
 * calls between the devices: they hold a call that comes too early, refuse one the rules forbid,
 * and otherwise apply it. The tests cover honest matches, a player leaving, forged calls, late
 * set-up, deck data, repeated activation and the limits on held calls. Work for one device runs
 * inside On for that device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "core/basic/Box.h"
#include "core/basic/SlotDelegate.h"
#include "core/serialization/ObjectSerialization.h"
#include "mechanics/network/NetworkInputSystem.h"
#include "mechanics/network/NetworkMatch.h"
#include "mechanics/network/NetworkSignal.h"
#include "mechanics/network/NetworkSignalParamter.h"
#include "mechanics/network/TwoDevices.h"
#include "mechanics/network/WireKeys.h"
#include "platform/multiplayer/IMultiplayerClient.h"
#include "platform/multiplayer/WireCodec.h"

namespace networktest {
namespace {

using battlefieldtest::StubTiming;
using kel::network::NetworkInputSystem;
using kel::network::NetworkMatch;
using platform::multiplayer::Value;

// The records of a device: the command line and the hash of the state before it, which on
// every device is the state after the command before. Activations are left out: a device
// activates the other device's player twice (its round system, then the player's own call),
// and the second changes nothing (checked here).
std::vector<std::string> Trace(const Device& a_device) {
    std::vector<std::string> lines;
    for (const auto& record : a_device.book->records) {
        if (record.command == matchtest::Command::Activate) {
            // If the player was already active before the command, this is a repeat and must leave
            // the state as it was. A first activation may change the state and is not compared
            // here.
            if (record.before.active == record.player) {
                EXPECT_EQ(record.before, record.after) << "a repeated activation changed the match";
            }
            continue;
        }
        // The hash comes first, so a line differs as soon as the state differs, even if the
        // command is the same. The indentation is cut off, two characters per level: at depth 3
        // the first six go. Thus a command that ran nested on one device still matches the same
        // command run directly on the other.
        lines.push_back(
            kel::match::HexHash(record.before.Hash()) + " " +
            matchtest::TraceLine(record, false).substr(static_cast<std::size_t>(record.depth) * 2));
    }
    return lines;
}

// Gives the device's input for its own player when a_mine is true, otherwise its copy of the other
// player's. The result is null if the object has not arrived yet, so callers check it.
NetworkInputSystem* NetworkInputOf(Device& a_device, bool a_mine) {
    for (NetworkInputSystem* input : a_device.match->NetworkInputs()) {
        if (input->IsMine() == a_mine) {
            return input;
        }
    }
    return nullptr;
}

// The tail of both devices' traces, for a failure's message.
std::string Dump(TwoDevices& a_devices) {
    std::string text;
    {
        const auto a = Trace(a_devices[0]);
        const auto b = Trace(a_devices[1]);
        std::size_t i = 0;
        // Counts the common beginning. The result is the index of the first differing line, or the
        // length of the shorter trace if one is the start of the other.
        while (i < a.size() && i < b.size() && a[i] == b[i]) {
            ++i;
        }
        text += "first difference at " + std::to_string(i) + ":\n";
        // Shows up to four lines before the difference and four from it on. The test against 4
        // keeps the unsigned index from wrapping: i = 2 starts at 0, i = 10 starts at 6. A trace
        // that has already ended prints as blank.
        for (std::size_t j = i > 4 ? i - 4 : 0; j < i + 4; ++j) {
            text += "  " + (j < a.size() ? a[j] : "") + "  |  " + (j < b.size() ? b[j] : "") + "\n";
        }
    }
    for (int d = 0; d < 2; ++d) {
        const auto lines = Trace(a_devices[d]);
        text += "device " + std::to_string(d) + " (" + std::to_string(lines.size()) + " commands";
        for (NetworkInputSystem* input : a_devices[d].match->NetworkInputs()) {
            text += ", held " + std::to_string(input->HeldCount()) + " refused " +
                    std::to_string(input->RefusedCount());
        }
        text += "):\n";
        int shown = 0;
        for (const std::string& line : a_devices[d].fixture->LogLines()) {
            // The counter rises only for lines that contain the word, because the second operand
            // is not evaluated otherwise; the first six such lines are printed.
            if (line.find("refused") != std::string::npos && shown++ < 6) {
                text += "  log: " + line + "\n";
            }
        }
        // Starts at the last twelve lines, or at 0 for a shorter trace: 30 lines print 18 to 29.
        for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
            text += "  " + lines[i] + "\n";
        }
    }
    return text;
}

void ExpectSameMatch(TwoDevices& a_devices) {
    const std::vector<std::string> first = Trace(a_devices[0]);
    const std::vector<std::string> second = Trace(a_devices[1]);
    // The sizes are compared first because the loop below indexes both traces by the length of the
    // first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Stops at the first difference; once the states have parted, the later lines would differ
        // as well and say nothing new.
        ASSERT_EQ(first[i], second[i]) << "command " << i;
    }
    // A trace line holds the state before its command, so the effect of the last command shows
    // only in this comparison of the final states.
    EXPECT_EQ(a_devices.StateOf(0), a_devices.StateOf(1));
    for (int d = 0; d < 2; ++d) {
        // Each device gets its own oracle, which sees every record in order, including the
        // activations that the traces leave out.
        matchtest::RulesOracle oracle(DeviceFixture::RulesMap());
        for (const auto& record : a_devices[d].book->records) {
            (void)oracle.Check(record);
        }
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(oracle.Violations().empty())
            << "device " << d << ": " << oracle.Violations().front();
        EXPECT_FALSE(a_devices[d].book->limitBreached);
        for (NetworkInputSystem* input : a_devices[d].match->NetworkInputs()) {
            // In an honest match no call may be refused, and none may still be waiting at the end.
            EXPECT_EQ(input->RefusedCount(), 0) << "device " << d;
            EXPECT_EQ(input->HeldCount(), 0U) << "device " << d;
        }
    }
}

// The parameter is the timing the devices are built with, so the same test runs once without and
// once with delays.
class NetworkMatchTest : public ::testing::TestWithParam<StubTiming> {};

TEST_P(NetworkMatchTest, BothDevicesPlayTheSameMatchTwiceInOneRun) {
    TwoDevices devices(GetParam());
    // The second pass rebuilds the same devices instead of making new ones, so state left over
    // from the first match would show as a difference.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        if (match == 1) {
            devices.Rebuild();
        }
        // The argument is 20 for the first match and 27 for the second.
        ASSERT_TRUE(devices.Meet(20 + match * 7));
        ASSERT_TRUE(devices.PlayOut()) << Dump(devices);
        ExpectSameMatch(devices);
        // The match was played, not stalled: both sides built and moved.
        EXPECT_GT(devices[0].book->records.size(), 20U);
        EXPECT_GT(devices.StateOf(0).units.size(), 2U);
    }
}

INSTANTIATE_TEST_SUITE_P(Timings, NetworkMatchTest,
                         ::testing::Values(StubTiming::Instant(), StubTiming::Frames(3)),
                         [](const auto& a_info) {
                             // The names become part of the test names, which must be unique and
                             // made of letters, digits or underscores, so the timing is mapped to
                             // a plain word.
                             return a_info.param.kind == StubTiming::Kind::Instant
                                        ? std::string("Instant")
                                        : std::string("Delayed");
                         });

TEST(NetworkMatch, TheOtherPlayerLeavingEndsTheMatchWithAMessage) {
    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Meet());
    for (int i = 0; i < 5; ++i) {
        devices.Pump();
    }
    // The match must still be running after the five pumps; otherwise the end found below could
    // not be put down to the player leaving.
    ASSERT_FALSE(devices[0].book->finished);
    devices.On(1, [&] { ASSERT_TRUE(devices[1].client->LeaveRoom()); });
    ASSERT_TRUE(devices.PumpUntil(
        [&] { return devices[0].match->GetState() == NetworkMatch::State::Ended; }, 20));
    EXPECT_EQ(devices[0].match->Message(), "The other player left the match");
    const auto lines = devices[0].fixture->LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The other player left the match"),
              lines.end());
}

// A forged call from the second device (room player 2), and what the first device must do.
struct Forgery {
    const char* name;
    bool whileActive;  // sent during the forger's turn (else during the honest player's)
    // Raw sends an encoded frame from the second device for its own object, OnHonestObject sends
    // one that names the first player's object, and Direct hands the call to the first device's
    // copy without the relay.
    enum Route { Raw, OnHonestObject, Direct } route;
    const char* method;
    std::vector<Value> arguments;
};

// Makes a key argument in the wire form that the remote calls take.
Value KeyValue(const char* a_text) {
    return Value::Key(kel::network::ToWireKey(kel::structure::Key(a_text)));
}

// Sends a remote call from the device's client as the relay would deliver it, without the
// device applying it itself.
void SendRawCall(TwoDevices& a_devices, int a_device, std::int32_t a_objectId,
                 const std::string& a_method, std::vector<Value> a_arguments = {}) {
    platform::multiplayer::Message call;
    call.kind = platform::multiplayer::MessageKind::RemoteCall;
    // Room players are numbered from 1 and devices from 0, so device 1 sends as player 2.
    call.player = a_device + 1;
    call.objectId = a_objectId;
    call.text = a_method;
    call.values = std::move(a_arguments);
    // Encoding can fail and then gives no frame; the check stops before the dereference.
    const auto frame = platform::multiplayer::EncodeMessage(call);
    ASSERT_TRUE(frame.has_value());
    a_devices.Hub().SendRaw(*a_devices[a_device].client, *frame);
}

// Ends the turn of the player active on both devices, from the device that plays it.
void PassTurn(TwoDevices& a_devices, int a_from) {
    a_devices.On(a_from, [&] {
        // The same index serves for device and player: device 0 plays the first entry and device 1
        // the second.
        a_devices[a_from].match->Players()[static_cast<std::size_t>(a_from)]->Deactivate();
    });
    // The other player's name: from 0 this gives "Player1", from 1 "Player0".
    const std::string next = "Player" + std::to_string(1 - a_from);
    // Both devices must agree on the turn before the caller goes on, since a call sent earlier
    // could meet a device that still has the old player active.
    ASSERT_TRUE(a_devices.PumpUntil(
        [&] { return a_devices.StateOf(0).active == next && a_devices.StateOf(1).active == next; },
        20));
    for (int i = 0; i < 3; ++i) {
        a_devices.Pump();  // the next player's own activation reaches the other device
    }
}

TEST(NetworkMatch, ForgedCallsAreRefusedOnTheHonestDeviceAndChangeNothing) {
    using V = std::vector<Value>;
    // Entries for the honest player's turn must come before those for the forger's, because the
    // loop below changes the turn once and does not change it back. The move calls take three
    // arrays that must match in length: {1, 1}, {4, 3} and {0} have 2, 2 and 1 entries. An entry
    // should break a single rule, so that the refusal can be traced to it.
    const std::vector<Forgery> forgeries = {
        {"non-active player's deactivate", false, Forgery::Raw, "deactivateRPC", {}},
        {"non-active player's activate", false, Forgery::Raw, "activateRPC", {}},
        {"non-active player's skip", false, Forgery::Raw, "skipActionRPC", {}},
        {"a second activate in the player's own turn", true, Forgery::Raw, "activateRPC", {}},
        {"another player's object", true, Forgery::OnHonestObject, "skipActionRPC", {}},
        {"wrong owner", true, Forgery::Direct, "skipActionRPC", {}},
        {"a second prepare", true, Forgery::Raw, "prepareRPC", V{KeyValue("Player0")}},
        {"slot outside the level", true, Forgery::Raw, "jumpToNodeRPC",
         V{Value::Int(1), Value::Int(4), Value::Int(3)}},
        {"lane outside the level", true, Forgery::Raw, "jumpToNodeRPC",
         V{Value::Int(-1), Value::Int(0), Value::Int(0)}},
        {"unequal arrays", true, Forgery::Raw, "moveRPC",
         V{Value::IntArray({1, 1}), Value::IntArray({4, 3}), Value::IntArray({0})}},
        {"path index out of range", true, Forgery::Raw, "moveRPC",
         V{Value::IntArray({1, 1}), Value::IntArray({4, 5}), Value::IntArray({0, 0})}},
        {"a path that teleports", true, Forgery::Raw, "moveRPC",
         V{Value::IntArray({1, 1}), Value::IntArray({4, 1}), Value::IntArray({0, 0})}},
        {"a path of one slot", true, Forgery::Raw, "moveRPC",
         V{Value::IntArray({1}), Value::IntArray({4}), Value::IntArray({0})}},
        {"unknown direction", true, Forgery::Raw, "selectNextNodeRPC", V{KeyValue("Up")}},
        {"unknown design", true, Forgery::Raw, "buildUnitRPC", V{KeyValue("Titan")}},
        {"the hero's design", true, Forgery::Raw, "buildUnitRPC", V{KeyValue("Hero")}},
        {"Rad above RadGain", true, Forgery::Raw, "generateRadRPC", V{Value::Int(500)}},
        {"Rad below RadGain", true, Forgery::Raw, "generateRadRPC", V{Value::Int(0)}},
        {"unknown weapon", true, Forgery::Raw, "attackRPC",
         V{KeyValue("Laser"), KeyValue("Player0"), KeyValue("Player0.Vuzu.Bestia.1")}},
        {"unknown target", true, Forgery::Raw, "attackRPC",
         V{KeyValue("Gun"), KeyValue("Player0"), KeyValue("Player0.Ghost")}},
        {"unknown faction", true, Forgery::Raw, "attackRPC",
         V{KeyValue("Gun"), KeyValue("Player7"), KeyValue("Player0.Vuzu.Bestia.1")}},
        {"arguments of the wrong types", true, Forgery::Raw, "generateRadRPC", V{Value::Text("2")}},
        {"too many arguments", true, Forgery::Raw, "skipActionRPC", V{Value::Int(1)}},
        {"too few arguments", true, Forgery::Raw, "jumpToNodeRPC", V{Value::Int(1), Value::Int(4)}},
        {"an unknown method", true, Forgery::Raw, "refillRPC", {}},
        {"an unknown method with a name that breaks log lines",
         true,
         Forgery::Raw,
         "skip\nNetworkInputSystem refused nothing",
         {}},
    };

    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Meet(20, {"Gunner"}, {false, false}));
    Device& honest = devices[0];
    // Both pointers are objects on the honest device: its own player's input, and its copy of the
    // forger's. The refusals are read there, as that device has to protect its match.
    NetworkInputSystem* honestObject = NetworkInputOf(honest, true);
    NetworkInputSystem* forgerObject = NetworkInputOf(honest, false);
    ASSERT_NE(honestObject, nullptr);
    ASSERT_NE(forgerObject, nullptr);
    // Confirms that the forger's prepare has been applied, so the calls below are judged against a
    // known player and not held.
    ASSERT_EQ(forgerObject->PlayerId(), kel::structure::Key("Player1"));

    bool forgerActive = false;
    for (const Forgery& forgery : forgeries) {
        SCOPED_TRACE(forgery.name);
        if (forgery.whileActive && !forgerActive) {
            // The honest player ends its turn; the forger's begins on both devices.
            devices.On(0, [&] { honest.match->Players()[0]->Deactivate(); });
            ASSERT_TRUE(devices.PumpUntil(
                [&] {
                    return devices.StateOf(0).active == "Player1" &&
                           devices.StateOf(1).active == "Player1";
                },
                20));
            for (int i = 0; i < 3; ++i) {
                devices.Pump();  // the forger's own activation reaches the honest device
            }
            forgerActive = true;
        }
        // The snapshot is taken after a possible change of turn, so that change is not mistaken
        // for an effect of the forged call.
        const kel::match::MatchState before = devices.StateOf(0);
        // Both objects are summed, because the count must not rise on the honest player's object
        // either.
        const int refusedBefore = forgerObject->RefusedCount() + honestObject->RefusedCount();
        const std::size_t recordsBefore = honest.book->records.size();
        platform::multiplayer::Message call;
        call.kind = platform::multiplayer::MessageKind::RemoteCall;
        call.player = 2;
        // A frame for the honest player's object still carries player 2 as its sender, and this
        // mismatch is what the relay stops.
        call.objectId = forgery.route == Forgery::OnHonestObject
                            ? honestObject->NetworkObject()->Id()
                            : forgerObject->NetworkObject()->Id();
        call.text = forgery.method;
        call.values = forgery.arguments;
        if (forgery.route == Forgery::Direct) {
            // The server stamps the sender, so only a faulty relay could deliver this: the
            // object's copy is handed a call that names the honest player as its sender.
            devices.On(0, [&] {
                // A true result means that the call found its handler; the count below shows that
                // the handler then refused it.
                EXPECT_TRUE(forgerObject->NetworkObject()->Dispatch(
                    platform::multiplayer::RemoteCallContext{1, call.objectId}, call.text,
                    call.values));
            });
        } else {
            const auto frame = platform::multiplayer::EncodeMessage(call);
            ASSERT_TRUE(frame.has_value());
            devices.Hub().SendRaw(*devices[1].client, *frame);
        }
        // The number of pumps is fixed because no change is expected that could be waited for.
        for (int i = 0; i < 3; ++i) {
            devices.Pump();
        }
        EXPECT_EQ(devices.StateOf(0), before);
        // The record count is compared besides the state, since a command that was run without
        // effect would still have been recorded.
        EXPECT_EQ(honest.book->records.size(), recordsBefore);
        const int refused = forgerObject->RefusedCount() + honestObject->RefusedCount();
        if (forgery.route == Forgery::OnHonestObject) {
            EXPECT_EQ(refused, refusedBefore);  // the relay refuses it: it never arrives
        } else {
            EXPECT_EQ(refused, refusedBefore + 1);
        }
    }
    // A refused call is dropped, not kept for a later attempt.
    EXPECT_EQ(forgerObject->HeldCount(), 0U);
    // One forged method name contains a line break. A log line must not pass it on, or one call
    // could write what looks like an entry of its own.
    for (const std::string& line : honest.fixture->LogLines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    // After all that, an honest call of the forger's device still goes through everywhere.
    devices.On(1, [&] { devices[1].match->Players()[1]->SkipAction(); });
    ASSERT_TRUE(devices.PumpUntil(
        [&] {
            // The list is tested for emptiness before back() is called on it.
            return honest.book->records.size() > 0 &&
                   honest.book->records.back().command == matchtest::Command::SkipAction;
        },
        10));
    EXPECT_EQ(devices.StateOf(0), devices.StateOf(1));
}

TEST(NetworkMatch, CallsThatArriveBeforeTheMatchIsSetUpAreHeldThenApplied) {
    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Join());
    // The second device sets up late: the first one's object, its prepare and its readiness
    // arrive before the second device's match knows its players.
    ASSERT_TRUE(devices.SetUpMatch(0, 20, {"Gunner", "Brute"}, true));
    for (int i = 0; i < 5; ++i) {
        devices.Pump();
    }
    NetworkInputSystem* early = NetworkInputOf(devices[1], false);
    // The object exists on the second device although no match is set up there, because it comes
    // with the room and not with the match.
    ASSERT_NE(early, nullptr);
    // The one held call is the prepare. It names a player this device cannot look up yet, so the
    // id stays null until the set-up.
    EXPECT_EQ(early->HeldCount(), 1U);
    EXPECT_EQ(early->PlayerId(), kel::structure::Key::Null());
    ASSERT_TRUE(devices.SetUpMatch(1, 20, {"Gunner", "Brute"}, true));
    // No pump lies between the set-up and this check: setting up the match applies the held
    // prepare by itself.
    EXPECT_EQ(early->PlayerId(), kel::structure::Key("Player0"));
    ASSERT_TRUE(devices.BothRunning());
    ASSERT_TRUE(devices.PlayOut()) << Dump(devices);
    // Besides equal traces, this confirms that holding the call left nothing waiting and caused no
    // refusal.
    ExpectSameMatch(devices);
}

TEST(NetworkMatch, TheDeckPropertyIsThereWhenItsSignalArrives) {
    using kel::game::configuration::SerializedDeckConfiguration;
    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Join());
    const kel::structure::Key lobby("Lobby");
    const kel::structure::Key& deckKey =
        SerializedDeckConfiguration::k_SerializedDeckConfiguration();
    std::optional<SerializedDeckConfiguration> sent;
    std::vector<std::optional<SerializedDeckConfiguration>> seen;
    // The signals are made later, inside On for their device, so the array starts with empty
    // pointers.
    std::unique_ptr<kel::network::NetworkSignal> signals[2];
    for (int d = 0; d < 2; ++d) {
        devices.On(d, [&] {
            signals[d] = std::make_unique<kel::network::NetworkSignal>(*devices[d].connector, lobby,
                                                                       deckKey, nullptr);
        });
    }
    // The second device reads the first one's property inside the signal's slot.
    signals[1]->Connect(
        nullptr, deckKey, kel::basic::SlotDelegate([&](const auto&) {
            for (const auto& player : devices[1].connector->PlayersInRoom()) {
                // Only the sender, player 1, is of interest; the second device's own entry is
                // skipped.
                if (player.number != 1) {
                    continue;
                }
                const auto* property =
                    platform::multiplayer::FindProperty(player.properties, deckKey.FullPath());
                // A missing property or one that is not bytes is stored as an empty optional. The
                // list then still grows, and the test fails on the content instead of running out
                // of pumps.
                seen.push_back(property != nullptr &&
                                       property->Kind() == platform::multiplayer::ValueKind::Bytes
                                   ? SerializedDeckConfiguration::FromBytes(property->AsBytes())
                                   : std::nullopt);
            }
        }));
    devices.On(0, [&] {
        sent = SerializedDeckConfiguration(*devices[0].fixture->Deck({"Gunner", "Brute"}),
                                           kel::structure::Key("Vuzu"));
        // The bytes are made from the same object that is compared at the end, so equality covers
        // the whole way through writing, sending and reading.
        const auto bytes =
            kel::serialization::ObjectSerialization::SerializeToByteArray(kel::Box(*sent));
        ASSERT_TRUE(bytes.has_value());
        // The property is set before the signal is emitted, and this order must stay: the slot on
        // the other device reads the property as soon as the signal arrives.
        ASSERT_TRUE(devices[0].client->SetLocalPlayerProperties({platform::multiplayer::Property{
            deckKey.FullPath(), platform::multiplayer::Value::Bytes(*bytes)}}));
        ASSERT_TRUE(signals[0]->NetworkEmit(kel::network::NetworkSignalParamter(nullptr)));
    });
    ASSERT_TRUE(devices.PumpUntil([&] { return !seen.empty(); }, 10));
    // One emit must run the slot once, for one matching player.
    ASSERT_EQ(seen.size(), 1U);
    ASSERT_TRUE(seen[0].has_value());
    EXPECT_EQ(*seen[0], *sent);
    // The signals go in reverse order and on their own devices, before the connectors they are
    // registered with are destroyed.
    for (int d = 1; d >= 0; --d) {
        devices.On(d, [&] { signals[d].reset(); });
    }
}

TEST(NetworkMatch, APlayerIsActivatedOncePerTurnThatItsDeviceHandsIt) {
    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Meet(20, {"Gunner"}, {false, false}));
    // PassTurn uses ASSERT, which would end only that helper; this wrapper makes its failure end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(PassTurn(devices, 0));
    // Reads Player1's Rad as the given device sees it, so the two devices can be compared.
    const auto radOf = [&](int a_device) {
        return devices.StateOf(a_device).Faction("Player1")->rad;
    };
    const std::int32_t startRad = radOf(0);
    ASSERT_EQ(radOf(1), startRad);
    const auto& forger = devices[1].match->Players()[1];  // its networked input system
    // Two points are what makes the expected gain below 4: two calls of 2 each.
    ASSERT_EQ(forger->CurrentAction(), 2);
    // The player turns points into Rad and activates itself again after each: only its two
    // points of this turn count, on both devices, and the second ends the turn.
    for (int i = 0; i < 4; ++i) {
        devices.On(1, [&] {
            forger->GenerateRad(2);
            forger->Activate();
        });
        for (int p = 0; p < 3; ++p) {
            devices.Pump();
        }
    }
    for (int d = 0; d < 2; ++d) {
        // Four passes ask for 8 Rad in all, but the points run out after the second, so 2 + 2 is
        // added on both devices.
        EXPECT_EQ(radOf(d), startRad + 4) << "device " << d;
        EXPECT_EQ(devices.StateOf(d).active, "Player0") << "device " << d;
        // The object in question is Player1's, which belongs to device 1 and is a copy on device
        // 0; hence the flag d == 1.
        EXPECT_EQ(NetworkInputOf(devices[d], d == 1)->RefusedCount(), 4) << "device " << d;
    }
    EXPECT_EQ(devices.StateOf(0), devices.StateOf(1));
    // The player's next turn is activated as usual.
    ASSERT_NO_FATAL_FAILURE(PassTurn(devices, 0));
    // The count is still 4 after the new turn has begun, so the regular activation was not refused
    // along with the repeated ones.
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(NetworkInputOf(devices[d], d == 1)->RefusedCount(), 4) << "device " << d;
        for (const auto& unit : devices.StateOf(d).units) {
            if (unit.owner == "Player1") {
                // Full points show that the activation took effect and was not merely accepted.
                EXPECT_EQ(unit.points, unit.maxPoints) << "device " << d << ": " << unit.id;
            }
        }
    }
    EXPECT_EQ(devices.StateOf(0), devices.StateOf(1));
}

TEST(NetworkMatch, ACallSentBeforeItsPrepareHoldsNothingBack) {
    TwoDevices devices(StubTiming::Instant());
    ASSERT_TRUE(devices.Join());
    // The second device, by hand: its networked input system's first call comes before its
    // prepare call, and it announces readiness.
    devices.On(1, [&] {
        // The object is made without a match on this device, so no behavior there sends calls of
        // its own and the order below is exactly what arrives.
        const auto object = devices[1].client->Instantiate(NetworkInputSystem::k_templatePath);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(platform::multiplayer::CallRemote(*devices[1].client, *object,
                                                      std::string("skipActionRPC")));
        EXPECT_TRUE(platform::multiplayer::CallRemote(
            *devices[1].client, *object, std::string("prepareRPC"),
            kel::network::ToWireKey(kel::structure::Key("Player1"))));
        // Readiness is announced by hand, since without a match nothing on this device does it.
        // The first device could not start running otherwise.
        devices[1].connector->GameReadyEvent();
    });
    ASSERT_TRUE(devices.SetUpMatch(0, 20, {"Gunner"}, false));
    ASSERT_TRUE(devices.PumpUntil(
        [&] { return devices[0].match->GetState() == NetworkMatch::State::Running; }, 20));
    NetworkInputSystem* peer = NetworkInputOf(devices[0], false);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->PlayerId(), kel::structure::Key("Player1"));
    // The prepare ties the network object to the first device's local input for Player1, to which
    // later calls are passed.
    EXPECT_EQ(peer->LokalInputSystem(), devices[0].inputs[1]);
    // The early skip was held until the prepare and then released. It was refused because it was
    // not Player1's turn, so it counts as refused and no longer as held.
    EXPECT_EQ(peer->HeldCount(), 0U);
    EXPECT_EQ(peer->RefusedCount(), 1) << "the early skip: Player1 was not the active one";
    // The peer's calls of its own turn are applied.
    devices.On(0, [&] { devices[0].match->Players()[0]->Deactivate(); });
    // Only the first device is asked, as the second has no match whose state could be read.
    ASSERT_TRUE(devices.PumpUntil([&] { return devices.StateOf(0).active == "Player1"; }, 20));
    const std::int32_t object = peer->NetworkObject()->Id();
    // The activation goes first, so that the skip arrives in a turn that has been activated; calls
    // keep their order on the way.
    SendRawCall(devices, 1, object, "activateRPC");
    SendRawCall(devices, 1, object, "skipActionRPC");
    ASSERT_TRUE(devices.PumpUntil(
        [&] {
            const auto& records = devices[0].book->records;
            return !records.empty() && records.back().command == matchtest::Command::SkipAction;
        },
        10));
    // The count still stands at the one early skip, so both later calls were applied.
    EXPECT_EQ(peer->RefusedCount(), 1);
}

struct Overflow {
    const char* name;
    // Bounds for the calls held, their bytes and the seconds a call may wait, in this order.
    kel::network::HeldCallLimits limits;
    std::vector<std::pair<std::string, std::vector<Value>>> calls;
    // Expected both in the match's message and in the log line, each after a different beginning.
    std::string reason;
};

TEST(NetworkMatch, HeldCallsPastTheirBoundsEndTheMatchAndTheDeviceLeaves) {
    using V = std::vector<Value>;
    // A key without a parent carries its text as full path and as name, so a call with this key
    // takes about 2000 bytes. Three such calls come to about 6000 and pass the limit of 4096.
    const std::string longName(1000, 'x');
    const Value longKey =
        Value::Key(kel::network::ToWireKey(kel::structure::Key(longName.c_str())));
    // A case sets one limit tight and the others wide, so that the reason is certain. Nine calls
    // pass the limit of 8 long before 1048576 bytes or 60 seconds are reached.
    const std::vector<Overflow> cases = {
        {"count",
         {8, 1 << 20, 60.0},
         std::vector(9, std::pair{std::string("skipActionRPC"), V{}}),
         "more than 8 calls held"},
        {"bytes",
         {100, 4096, 60.0},
         std::vector(3, std::pair{std::string("buildUnitRPC"), V{longKey}}),
         "more than 4096 bytes of calls held"},
        {"time", {100, 1 << 20, 1.0}, {{"skipActionRPC", V{}}}, "a call held for more than 1 s"},
        // A prepare call is held too while this device does not know the match's players.
        {"prepare before the set-up",
         {100, 1 << 20, 1.0},
         {{"prepareRPC", V{KeyValue("Player1")}}},
         "a call held for more than 1 s"},
    };
    for (const Overflow& overflow : cases) {
        SCOPED_TRACE(overflow.name);
        TwoDevices devices(StubTiming::Instant());
        ASSERT_TRUE(devices.Join());
        // The limits are set before the match is set up and before the calls are sent, so they
        // hold from the first held call.
        devices[0].match->SetHeldCallLimits(overflow.limits);
        // The last case skips the set-up so that even the prepare has to wait. The name is
        // compared as a string, because comparing two character pointers would compare addresses.
        if (overflow.name != std::string("prepare before the set-up")) {
            ASSERT_TRUE(devices.SetUpMatch(0, 20, {"Gunner"}, false));
        }
        // The second device makes its networked input system and sends calls to it, but never
        // sets its match up.
        std::int32_t object = 0;
        // The object's id is carried out of the lambda because the raw calls below have to name
        // it.
        devices.On(1, [&] {
            object = devices[1].client->Instantiate(NetworkInputSystem::k_templatePath)->Id();
        });
        for (const auto& [method, arguments] : overflow.calls) {
            SendRawCall(devices, 1, object, method, arguments);
        }
        // The time cases end only when a call has waited past 1 second, so this wait is allowed
        // more pumps than the others.
        ASSERT_TRUE(devices.PumpUntil(
            [&] { return devices[0].match->GetState() == NetworkMatch::State::Ended; }, 100));
        EXPECT_EQ(devices[0].match->Message(),
                  "The other player's calls could not be applied: " + overflow.reason);
        // The device leaves the room on its own; the test does not ask it to.
        EXPECT_FALSE(devices[0].client->InRoom());
        NetworkInputSystem* peer = NetworkInputOf(devices[0], false);
        // The object remains reachable after the match has ended, but it is closed and its held
        // calls and their bytes are released.
        ASSERT_NE(peer, nullptr);
        EXPECT_TRUE(peer->IsClosed());
        EXPECT_EQ(peer->HeldCount(), 0U);
        EXPECT_EQ(peer->HeldBytes(), 0U);
        const auto lines = devices[0].fixture->LogLines();
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& a_line) {
                                   return a_line.find("past the limit: " + overflow.reason) !=
                                          std::string::npos;
                               }),
                  lines.end());
        // The other device hears that this one left.
        EXPECT_TRUE(
            devices.PumpUntil([&] { return devices[1].connector->PlayerCount() == 1; }, 10));
    }
}

}  // namespace
}  // namespace networktest
