/*
 * Tests how a connector turns the events of a multiplayer client into connection, room and game
 * states, player counts and network signals. Two connectors share one engine and one loopback hub,
 * and each device records the values its properties take, so a test can compare whole sequences as
 * well as final states. The usual path is connect, join, request the start, then announce
 * readiness, and the helpers pump until one state is reached before they ask for the next. Further
 * tests cover signals sent through the room and the conversion of keys to their wire form.
 */
#include "mechanics/network/NetworkConnector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkSignal.h"
#include "mechanics/network/NetworkSignalParamter.h"
#include "mechanics/network/WireKeys.h"
#include "platform/multiplayer/LoopbackHub.h"
#include "support/EngineTest.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::network::Keys;
using kel::network::NetworkConnector;
using kel::network::NetworkSignal;
using kel::network::NetworkSignalParamter;
using kel::structure::Key;
using platform::multiplayer::ConnectionState;
using platform::multiplayer::LoopbackClient;
using platform::multiplayer::LoopbackHub;
using platform::multiplayer::TableEntry;
using platform::multiplayer::Value;

namespace {

using Listener = kel::basic::KObjectBehavior::DefaultKObject;

constexpr int kMaxPumps = 20;

// One device: a hub client, its connector, and the values each property of the connector
// took, in order.
struct Device {
    // The initialisers depend on the order of the member declarations: the connector is given the
    // client, and the slots need the listener. The slots keep a pointer to this device, so it must
    // stay at its address; the fixture builds its devices in place. Recording starts before the
    // first Connect, so the initial values are not in the lists but the first change is.
    Device(platform::Engine& a_engine, LoopbackHub& a_hub, const std::string& a_name)
        : client(a_hub.CreateClient()),
          connector(a_engine.CreateObject(a_name)->AddBehavior<NetworkConnector>(client)),
          listener(kel::basic::KObject::Make<Listener>()) {
        Record(Keys::Connection().ConnectionState,
               [this] { connections.push_back(connector->State()); });
        Record(Keys::Room().RoomState, [this] { rooms.push_back(connector->RoomState()); });
        Record(Keys::Room().PlayerCount, [this] { counts.push_back(connector->PlayerCount()); });
        Record(Keys::Game().GameState, [this] { games.push_back(connector->GameState()); });
    }

    // The slot ignores the signal's parameter and has a_record read the connector's getter, so the
    // lists hold what a caller would see at the moment of the change.
    template <class F>
    void Record(const Key& a_property, F a_record) {
        EXPECT_TRUE(connector->Connect(
            listener.get(), a_property,
            SlotDelegate([a_record](const BasicSignalParameterPtr&) { a_record(); })));
    }

    std::shared_ptr<LoopbackClient> client;
    // Not owned: the behavior belongs to the engine object it was added to.
    NetworkConnector* connector;
    std::shared_ptr<Listener> listener;
    std::vector<Key> connections;
    std::vector<Key> rooms;
    std::vector<int> counts;
    std::vector<Key> games;
};

// What a network signal's slots received.
struct Received {
    bool hasData = false;
    Key dataType;
    // Stays empty when hasData is false, so an emit without data can be told from one with zero
    // bytes only by the flag.
    std::vector<std::uint8_t> data;
    // Compared by address only, to see which parent object the signal named.
    const kel::basic::ISignalPublisher* sender = nullptr;
};

class NetworkConnectorTest : public testsupport::EngineTest {
protected:
    // The hub is declared before the devices because both are built from it; reordering the
    // members would hand them an empty pointer.
    NetworkConnectorTest()
        : hub(LoopbackHub::Create()),
          a(Engine(), *hub, "Device A"),
          b(Engine(), *hub, "Device B") {}

    // Returns false when the condition still fails after kMaxPumps, so a state that is not reached
    // fails the test instead of hanging it.
    bool Pump(const std::function<bool()>& a_condition) {
        return hub->PumpUntil(a_condition, kMaxPumps);
    }

    // Join follows only once the connection is up. A failed ASSERT in this helper ends the helper,
    // not the test that called it.
    void ConnectAndJoin(Device& a_device) {
        a_device.connector->Connect();
        ASSERT_TRUE(
            Pump([&] { return a_device.connector->State() == Keys::Connection().Connected; }));
        a_device.connector->Join();
        ASSERT_TRUE(Pump([&] { return a_device.connector->RoomState() == Keys::Room().Joined; }));
    }

    // Both devices in one room, a first (player 1).
    void Meet() {
        ConnectAndJoin(a);
        ConnectAndJoin(b);
        // The device that enters second knows both players on joining, while the first learns of
        // the newcomer by an event. Hence the wait is on a, and b is checked without another pump.
        ASSERT_TRUE(Pump([&] { return a.connector->PlayerCount() == 2; }));
        ASSERT_EQ(b.connector->PlayerCount(), 2);
    }

    // Both devices ask to start and announce readiness; both reach "GameReady".
    void Handshake() {
        a.connector->StartGameRequestEvent();
        b.connector->StartGameRequestEvent();
        // Both devices must have reached "StartGame" before either announces readiness, because
        // the two announcements are counted separately and the second one moves the state on from
        // there.
        ASSERT_TRUE(Pump([&] {
            return a.connector->GameState() == Keys::Game().StartGame &&
                   b.connector->GameState() == Keys::Game().StartGame;
        }));
        a.connector->GameReadyEvent();
        b.connector->GameReadyEvent();
        ASSERT_TRUE(Pump([&] {
            return a.connector->GameState() == Keys::Game().GameReady &&
                   b.connector->GameState() == Keys::Game().GameReady;
        }));
    }

    // The returned slot refers to the caller's vector, so the vector must live as long as the
    // signal can still emit to it.
    static SlotDelegate RecordInto(std::vector<Received>& a_received) {
        return SlotDelegate([&a_received](const BasicSignalParameterPtr& a_parameter) {
            const auto* parameter = dynamic_cast<const NetworkSignalParamter*>(a_parameter.get());
            ASSERT_NE(parameter, nullptr);
            Received received;
            received.hasData = parameter->Data().has_value();
            received.dataType = parameter->DataType();
            // The data is optional, and it may be dereferenced only after this check.
            if (received.hasData) {
                received.data = *parameter->Data();
            }
            received.sender = parameter->Sender();
            a_received.push_back(received);
        });
    }

    std::shared_ptr<LoopbackHub> hub;
    Device a;
    Device b;
};

// Shortens the expected sequences below, in which this state stands before both "StartGame" and
// "GameReady".
const Key& Wait() {
    return Keys::Game().WaitForOtherPlayers;
}

TEST_F(NetworkConnectorTest, StartsIdleNotInRoomWithNoPlayers) {
    EXPECT_EQ(a.connector->State(), Keys::Connection().Idle);
    EXPECT_EQ(a.connector->RoomState(), Keys::Room().NotInRoom);
    EXPECT_EQ(a.connector->GameState(), Keys::Game().Idle);
    // Outside a room the count is 0, not 1: the local player is not counted until it has joined.
    EXPECT_EQ(a.connector->PlayerCount(), 0);
    EXPECT_TRUE(a.connector->Signalizer()->HasProperty(Keys::Game().GameState));
}

TEST_F(NetworkConnectorTest, JoinCreatesARoomTheSecondDeviceFinds) {
    ConnectAndJoin(a);
    EXPECT_EQ(a.connector->PlayerCount(), 1);
    EXPECT_EQ(a.client->RoomProperties().size(), 1u);
    ConnectAndJoin(b);
    ASSERT_TRUE(Pump([&] { return a.connector->PlayerCount() == 2; }));
    // Equal room names show that b entered the room a had made instead of creating a second one.
    EXPECT_EQ(a.client->RoomName(), b.client->RoomName());
    EXPECT_EQ(b.connector->PlayerCount(), 2);
    // The count changes once per entry: 1 when a enters its own room, 2 when b follows.
    EXPECT_EQ(a.counts, (std::vector<int>{1, 2}));
    ASSERT_TRUE(b.connector->LocalPlayer().has_value());
    EXPECT_EQ(b.connector->PlayersInRoom().size(), 2u);
    // A single entry: neither joining nor the other player's arrival is reported as a change of
    // the connection.
    EXPECT_EQ(a.connections, std::vector<Key>{Keys::Connection().Connected});
}

TEST_F(NetworkConnectorTest, ConnectWhileConnectedAndDisconnectWhileDisconnectedDoNothing) {
    // Disconnecting a connector that has not connected leaves it at Idle; it does not move to
    // Disconnected, and nothing is recorded.
    a.connector->Disconnect();
    hub->Pump();
    EXPECT_TRUE(a.connections.empty());
    EXPECT_EQ(a.connector->State(), Keys::Connection().Idle);

    ConnectAndJoin(a);
    const std::string room = a.client->RoomName();
    a.connector->Connect();
    hub->Pump();
    hub->Pump();
    EXPECT_EQ(a.connections, std::vector<Key>{Keys::Connection().Connected});
    // The unchanged room name shows that the second Connect did not drop and renew the connection.
    EXPECT_EQ(a.client->RoomName(), room);

    a.connector->Disconnect();
    ASSERT_TRUE(Pump([&] { return a.connector->State() == Keys::Connection().Disconnected; }));
    a.connector->Disconnect();
    hub->Pump();
    EXPECT_EQ(a.connections,
              (std::vector<Key>{Keys::Connection().Connected, Keys::Connection().Disconnected}));
}

TEST_F(NetworkConnectorTest, HandshakeFlipsOnEachDeviceWhenTheLastPlayerAnnounced) {
    Meet();
    Handshake();
    for (const Device* device : {&a, &b}) {
        // Traced for one device: its own request or the other's puts it in the waiting state, the
        // second request gives "StartGame", the first readiness call returns it to waiting and the
        // second gives "GameReady".
        EXPECT_EQ(device->games, (std::vector<Key>{Wait(), Keys::Game().StartGame, Wait(),
                                                   Keys::Game().GameReady}));
        EXPECT_EQ(device->connector->PlayerReadyCount(), 2);
        EXPECT_EQ(device->connector->PlayerGameReadyCount(), 2);
    }
}

TEST_F(NetworkConnectorTest, APlayersRepeatedStartRequestCountsOnce) {
    Meet();
    struct Case {
        const char* name;
        bool duplicateOnB;  // the hub delivers A's request to B twice
        int presses;        // how often A presses start
    };
    // Both cases send one player's request twice, once by two presses and once by double delivery.
    // They share one fixture, so the end of the loop has to restore a room with two players and no
    // announcements.
    for (const Case& c : {Case{"double press", false, 2}, Case{"duplicated event", true, 1}}) {
        SCOPED_TRACE(c.name);
        if (c.duplicateOnB) {
            // This must be armed before a presses start, since it applies to the next event that b
            // is due to receive.
            hub->DuplicateNextEvent(*b.client);
        }
        for (int i = 0; i < c.presses; ++i) {
            a.connector->StartGameRequestEvent();
        }
        // A fixed number of pumps, because a wait for a count of 1 would stop after the first copy
        // and miss a second one raising it to 2.
        for (int i = 0; i < 4; ++i) {
            hub->Pump();
        }
        for (const Device* device : {&a, &b}) {
            EXPECT_EQ(device->connector->PlayerReadyCount(), 1);
            EXPECT_EQ(device->connector->GameState(), Wait());
        }
        // One more request, from the other player, completes the count of two. This shows that the
        // repeated request did not block the real one.
        b.connector->StartGameRequestEvent();
        ASSERT_TRUE(Pump([&] {
            return a.connector->GameState() == Keys::Game().StartGame &&
                   b.connector->GameState() == Keys::Game().StartGame;
        }));
        // The next case starts from a fresh room.
        a.client->LeaveRoom();
        b.client->LeaveRoom();
        // Both must be out before anyone joins again; otherwise a could find the old room while b
        // is still in it.
        ASSERT_TRUE(Pump([&] { return !a.client->InRoom() && !b.client->InRoom(); }));
        a.connector->Join();
        // a is alone in the new room before b joins, which keeps the roles of the first case.
        ASSERT_TRUE(Pump([&] { return a.connector->PlayerCount() == 1; }));
        b.connector->Join();
        ASSERT_TRUE(Pump([&] { return a.connector->PlayerCount() == 2; }));
    }
}

TEST_F(NetworkConnectorTest, ASecondMatchInTheSameRunHandshakesAfresh) {
    Meet();
    Handshake();
    for (Device* device : {&a, &b}) {
        device->connector->Disconnect();
    }
    ASSERT_TRUE(Pump([&] {
        return a.connector->State() == Keys::Connection().Disconnected &&
               b.connector->State() == Keys::Connection().Disconnected;
    }));
    // Everything the first match counted is back at its starting value, except the connection,
    // which reads Disconnected and not Idle.
    for (const Device* device : {&a, &b}) {
        EXPECT_EQ(device->connector->RoomState(), Keys::Room().NotInRoom);
        EXPECT_EQ(device->connector->GameState(), Keys::Game().Idle);
        EXPECT_EQ(device->connector->PlayerCount(), 0);
        EXPECT_EQ(device->connector->PlayerReadyCount(), 0);
        EXPECT_EQ(device->connector->PlayerGameReadyCount(), 0);
    }
    // Drops the first match's states and the return to Idle, so the comparison at the end sees the
    // second match alone.
    a.games.clear();
    b.games.clear();
    Meet();
    Handshake();
    EXPECT_EQ(a.games,
              (std::vector<Key>{Wait(), Keys::Game().StartGame, Wait(), Keys::Game().GameReady}));
}

TEST_F(NetworkConnectorTest, APlayerLeavingLowersTheCountAndRestartsTheHandshake) {
    Meet();
    a.connector->StartGameRequestEvent();
    b.connector->StartGameRequestEvent();
    ASSERT_TRUE(Pump([&] { return b.connector->GameState() == Keys::Game().StartGame; }));

    a.client->LeaveRoom();
    ASSERT_TRUE(Pump([&] { return b.connector->PlayerCount() == 1; }));
    EXPECT_EQ(a.connector->RoomState(), Keys::Room().NotInRoom);
    EXPECT_EQ(a.connector->PlayerCount(), 0);
    EXPECT_EQ(a.connector->GameState(), Keys::Game().Idle);
    // The remaining device keeps its room and state; the announcements start again.
    EXPECT_EQ(b.connector->RoomState(), Keys::Room().Joined);
    // b's own announcement is forgotten too: the count falls from 2 to 0, not to 1.
    EXPECT_EQ(b.connector->PlayerReadyCount(), 0);

    a.connector->Join();
    ASSERT_TRUE(Pump([&] { return b.connector->PlayerCount() == 2; }));
    // Only one of two players has asked now. Had b's earlier request survived, this one would
    // complete the count and b would go to "StartGame" instead of waiting.
    a.connector->StartGameRequestEvent();
    for (int i = 0; i < 3; ++i) {
        hub->Pump();
    }
    EXPECT_EQ(b.connector->GameState(), Wait());
    b.connector->StartGameRequestEvent();
    ASSERT_TRUE(Pump([&] { return a.connector->GameState() == Keys::Game().StartGame; }));
}

// A request made alone completes the count of a room of one; the player who enters next saw
// none of it, so both devices start their counts afresh and agree on the start.
TEST_F(NetworkConnectorTest, APlayerEnteringStartsTheHandshakeAfreshOnEveryDevice) {
    ConnectAndJoin(a);
    a.connector->StartGameRequestEvent();
    // With one player in the room, that player's request is one of one, so the state passes
    // straight to "StartGame".
    ASSERT_TRUE(Pump([&] { return a.connector->GameState() == Keys::Game().StartGame; }));
    ConnectAndJoin(b);
    ASSERT_TRUE(Pump([&] { return a.connector->PlayerCount() == 2; }));
    EXPECT_EQ(a.connector->PlayerReadyCount(), 0);
    // An entering player puts the state back to Idle, unlike a leaving one, after which the
    // remaining device keeps its state.
    EXPECT_EQ(a.connector->GameState(), Keys::Game().Idle);
    a.games.clear();
    b.games.clear();

    b.connector->StartGameRequestEvent();
    for (int i = 0; i < 3; ++i) {
        hub->Pump();
    }
    // The fixed pumps let the request reach a, which has not asked itself and still waits: one
    // announcement of two is counted.
    EXPECT_EQ(a.connector->GameState(), Wait()) << "one of two asked";
    EXPECT_EQ(b.connector->GameState(), Wait());
    a.connector->StartGameRequestEvent();
    ASSERT_TRUE(Pump([&] {
        return a.connector->GameState() == Keys::Game().StartGame &&
               b.connector->GameState() == Keys::Game().StartGame;
    }));
    for (const Device* device : {&a, &b}) {
        EXPECT_EQ(device->games, (std::vector<Key>{Wait(), Keys::Game().StartGame}));
    }
}

TEST_F(NetworkConnectorTest, ADroppedConnectionReportsDisconnectedAndLeavesTheOtherAlone) {
    Meet();
    Handshake();
    hub->DropClient(*a.client);
    ASSERT_TRUE(Pump([&] { return b.connector->PlayerCount() == 1; }));
    // By the time b has noticed the loss, the dropped client has reported it to its own connector
    // as well, so no separate wait is needed.
    EXPECT_EQ(a.connector->State(), Keys::Connection().Disconnected);
    EXPECT_EQ(a.connector->RoomState(), Keys::Room().NotInRoom);
    EXPECT_EQ(b.connector->State(), Keys::Connection().Connected);
}

TEST_F(NetworkConnectorTest, NetworkSignalsArriveOnEveryDeviceWithOrWithoutData) {
    Meet();
    const Key lobby("LobbyFrame");
    const Key deck("SerializedDeckConfiguration");
    auto parentA = kel::basic::KObject::Make<Listener>();
    auto parentB = kel::basic::KObject::Make<Listener>();
    // Both signals use the same pair of keys, which is how an event sent by one finds the other.
    // Their parents differ, so the sender shows on which device a parameter was rebuilt.
    NetworkSignal signalA(*a.connector, lobby, deck, parentA.get());
    NetworkSignal signalB(*b.connector, lobby, deck, parentB.get());
    std::vector<Received> onA;
    std::vector<Received> onB;
    signalA.Connect(nullptr, deck, RecordInto(onA));
    signalB.Connect(nullptr, deck, RecordInto(onB));

    ASSERT_TRUE(signalA.NetworkEmit(NetworkSignalParamter(parentA.get())));
    EXPECT_TRUE(onA.empty());  // it comes back through the service
    const Key dataType("Deck", Key("Configuration"));
    // The bytes include 0 and 255, so data cut at a zero byte or changed by a signed conversion
    // would not compare equal.
    const std::vector<std::uint8_t> bytes{1, 2, 3, 0, 255};
    ASSERT_TRUE(signalA.NetworkEmit(NetworkSignalParamter(parentA.get(), dataType, bytes)));
    ASSERT_TRUE(Pump([&] { return onA.size() == 2 && onB.size() == 2; }));

    for (const auto* received : {&onA, &onB}) {
        EXPECT_FALSE((*received)[0].hasData);
        EXPECT_EQ((*received)[0].dataType, Key::Null());
        ASSERT_TRUE((*received)[1].hasData);
        EXPECT_EQ((*received)[1].dataType, dataType);
        // The second argument of the key is its parent, and the path is written from the parent
        // down: "Configuration" first, then "Deck".
        EXPECT_EQ((*received)[1].dataType.FullPath(), "Configuration.Deck");
        EXPECT_EQ((*received)[1].data, bytes);
    }
    // The parent's address does not travel with the event: a emitted with parentA, yet b's slot
    // sees parentB, the parent its own signal was made with.
    EXPECT_EQ(onA[0].sender, parentA.get());
    EXPECT_EQ(onB[0].sender, parentB.get());

    // A plain Emit stays on its device.
    signalA.Emit(std::make_shared<const NetworkSignalParamter>(parentA.get()));
    hub->Pump();
    // The third entry on a comes from the local emit. b still has its two after a pump, so nothing
    // was sent.
    EXPECT_EQ(onA.size(), 3u);
    EXPECT_EQ(onB.size(), 2u);
}

TEST_F(NetworkConnectorTest, TheRegistryReplacesAndForgetsSignals) {
    Meet();
    const Key lobby("LobbyFrame");
    const Key id("Ping");
    NetworkSignal sender(*a.connector, lobby, id, nullptr);
    std::vector<Received> first;
    std::vector<Received> second;
    // Held by pointer so that it can be destroyed while its replacement is alive.
    auto old = std::make_unique<NetworkSignal>(*b.connector, lobby, id, nullptr);
    old->Connect(nullptr, id, RecordInto(first));
    // Made with the same pair of keys on the same connector, so it takes the first signal's place
    // in the lookup and receives the events from here on.
    NetworkSignal replacement(*b.connector, lobby, id, nullptr);
    replacement.Connect(nullptr, id, RecordInto(second));
    EXPECT_EQ(b.connector->FindSignal(lobby, id), &replacement);

    ASSERT_TRUE(sender.NetworkEmit(NetworkSignalParamter(nullptr)));
    ASSERT_TRUE(Pump([&] { return second.size() == 1; }));
    EXPECT_TRUE(first.empty());

    // The replaced signal going does not withdraw its replacement; the replacement going
    // leaves nothing behind, and a later event for it is dropped.
    old.reset();
    EXPECT_EQ(b.connector->FindSignal(lobby, id), &replacement);
    { NetworkSignal shortLived(*b.connector, Key("Other"), id, nullptr); }
    // The destructor withdraws the signal, so the lookup gives null and not a pointer to a
    // destroyed object.
    EXPECT_EQ(b.connector->FindSignal(Key("Other"), id), nullptr);
    ASSERT_TRUE(sender.NetworkEmit(NetworkSignalParamter(nullptr)));
    ASSERT_TRUE(Pump([&] { return second.size() == 2; }));
}

TEST_F(NetworkConnectorTest, MalformedSignalEventsAreLoggedAndDropped) {
    Meet();
    const Key lobby("LobbyFrame");
    const Key id("Ping");
    NetworkSignal signal(*b.connector, lobby, id, nullptr);
    NetworkSignal onSender(*a.connector, lobby, id, nullptr);
    std::vector<Received> received;
    signal.Connect(nullptr, id, RecordInto(received));
    const auto key = [](const Key& a_key) { return Value::Key(kel::network::ToWireKey(a_key)); };
    // The entries are 0 for the parent key, 1 for the signal's id, 2 for the data type and 3 for
    // the data. In order, the events are not a table, lack entry 2, hold a number as parent key,
    // name a type without data, and carry a number where bytes belong. A null type needs no entry
    // 3.
    const std::vector<Value> events{
        Value::Int(0),
        Value::Table({{0, key(lobby)}, {1, key(id)}}),
        Value::Table({{0, Value::Int(1)}, {1, key(id)}, {2, key(Key::Null())}}),
        Value::Table({{0, key(lobby)}, {1, key(id)}, {2, key(Key("Deck"))}}),
        Value::Table({{0, key(lobby)}, {1, key(id)}, {2, key(Key("Deck"))}, {3, Value::Int(7)}}),
        // Unknown ids are dropped without a word.
        Value::Table({{0, key(Key("Stranger"))}, {1, key(id)}, {2, key(Key::Null())}}),
    };
    for (const Value& content : events) {
        ASSERT_TRUE(a.client->RaiseEvent(51, content));
    }
    // A valid event goes last. Events arrive in order, so once it is received the malformed ones
    // before it have been handled.
    ASSERT_TRUE(a.client->RaiseEvent(
        51, Value::Table({{0, key(lobby)}, {1, key(id)}, {2, key(Key::Null())}})));
    ASSERT_TRUE(Pump([&] { return received.size() == 1; }));
    int errors = 0;
    // Both devices log to the one engine of this test, so the lines of both are counted together.
    for (const std::string& line : LogLines()) {
        errors += line.find("; dropped") != std::string::npos ? 1 : 0;
    }
    // The sender receives its own events too, hence the factor 2. The sixth event has an unknown
    // parent and adds no line.
    EXPECT_EQ(errors, 2 * 5);  // five refusals on each device
}

TEST_F(NetworkConnectorTest, EventsWithoutARoomOrAClientAreRefusedAndLogged) {
    a.connector->StartGameRequestEvent();
    NetworkSignal signal(*a.connector, Key("LobbyFrame"), Key("Ping"), nullptr);
    // The connector has a client but no room, so the emit is refused and says so by its return
    // value.
    EXPECT_FALSE(signal.NetworkEmit(NetworkSignalParamter(nullptr)));
    // This connector is added without a client. Connect and Join must leave it Idle, and asking
    // for the local player gives an empty result.
    auto* bare = Engine().CreateObject("Bare")->AddBehavior<NetworkConnector>();
    bare->Connect();
    bare->Join();
    EXPECT_EQ(bare->State(), Keys::Connection().Idle);
    EXPECT_FALSE(bare->LocalPlayer().has_value());
}

TEST(WireKeysTest, KeysComeBackEqualWithoutBeingMadeAgain) {
    const Key plain("Forward");
    const Key nested = Key("Gladius", Key("Unit", Key("Council")));
    const Key stored("Row", 4242u, Key("Auto"));
    // The set covers a key without a parent, one nested two levels deep, one made with a number
    // and the null key.
    for (const Key& key : {plain, nested, stored, Key::Null()}) {
        SCOPED_TRACE(key.FullPath());
        const Key back = kel::network::FromWireKey(kel::network::ToWireKey(key));
        EXPECT_EQ(back, key);
        EXPECT_EQ(back.FullPath(), key.FullPath());
        // The hash is compared besides equality because a lookup by hash needs both to agree.
        EXPECT_EQ(back.Hash(), key.Hash());
    }
    EXPECT_EQ(kel::network::ToWireKey(Key()).fullPath, "Null");
    // The name is the last part alone; the parents "Council" and "Unit" appear in the full path.
    EXPECT_EQ(kel::network::ToWireKey(nested).name, "Gladius");
}

}  // namespace

namespace {

using ProcessWideConnectorTest = testsupport::EngineTest;

TEST_F(ProcessWideConnectorTest, SignalsMadeWithoutAConnectorRegisterWithTheInstance) {
    NetworkConnector* instance = NetworkConnector::Instance();
    ASSERT_NE(instance, nullptr);
    // A second call gives the same connector, so signals made without naming one all meet in one
    // place.
    EXPECT_EQ(NetworkConnector::Instance(), instance);
    EXPECT_EQ(instance->Client(), nullptr);
    {
        // This constructor takes no connector and registers with the shared instance. The inner
        // scope then ends the signal's life to show that it is withdrawn there too.
        NetworkSignal signal(Key("LobbyFrame"), Key("SerializedDeckConfiguration"), nullptr);
        EXPECT_EQ(instance->FindSignal(Key("LobbyFrame"), Key("SerializedDeckConfiguration")),
                  &signal);
    }
    EXPECT_EQ(instance->FindSignal(Key("LobbyFrame"), Key("SerializedDeckConfiguration")), nullptr);

    auto hub = LoopbackHub::Create();
    // The shared instance starts without a client, so one has to be set before Connect can do
    // anything.
    instance->SetClient(hub->CreateClient());
    instance->Connect();
    EXPECT_TRUE(hub->PumpUntil([&] { return instance->State() == Keys::Connection().Connected; },
                               kMaxPumps));
}

}  // namespace
