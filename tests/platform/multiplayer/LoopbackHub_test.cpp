/*
 * Runs several simulated clients against one room server inside a single process and checks what
 * each of them is told. A test builds devices on a hub, asks their clients to connect, join, raise
 * events or call remote methods, and pumps the hub so that messages travel between them. Each
 * device turns its callbacks into text lines, so a test can compare arrival order and content at
 * once. Most tests share the fixture's hub and start by bringing two devices into one room, while
 * the rate and capacity tests build a hub with tighter limits. The last test needs no hub and
 * drives a networked object directly.
 */
#include "platform/multiplayer/LoopbackHub.h"

#include "CallbackRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform::multiplayer {
namespace {

const char* const kMap = "DodavuvaVodaRevo";

// The map property and the limit of two players decide who meets whom: equal options bring two
// devices together, a different map keeps them apart, and a third device with equal options finds
// the room full.
RoomOptions MapRoom(const std::string& a_map = kMap) {
    RoomOptions options;
    SetProperty(options.customRoomProperties, "map", Value::Text(a_map));
    options.maxPlayers = 2;
    return options;
}

// One device: a hub client and a record of what its callbacks saw, in order.
struct Device : CallbackRecorder {
    // The client is handed a raw pointer to this device, so a device has to stay at one address
    // for as long as it is registered.
    explicit Device(LoopbackHub& a_hub) : client(a_hub.CreateClient()) {
        client->AddCallbacks(this);
    }
    // The client is shared and may outlive the device. Unregistering here, while the client member
    // still exists, keeps it from calling into a destroyed recorder.
    ~Device() override { client->RemoveCallbacks(this); }

    void OnConnected() override { seen.push_back("connected"); }
    // The name is read back from the client, so the client must already know its room when this
    // callback runs.
    void OnJoinedRoom() override { seen.push_back("joined " + client->RoomName()); }
    void OnJoinRoomFailed(std::string_view a_reason) override {
        seen.push_back("join failed: " + std::string(a_reason));
    }
    void OnPlayerEntered(const RoomPlayer& a_player) override {
        seen.push_back("entered " + std::to_string(a_player.number));
    }
    void OnPlayerLeft(const RoomPlayer& a_player) override {
        seen.push_back("left " + std::to_string(a_player.number));
    }
    // The handler is registered inside the callback because one pump can deliver an object and
    // then calls on it. Registered any later, those first calls would find no handler.
    void OnInstantiated(const std::shared_ptr<NetworkedObject>& a_object) override {
        seen.push_back("instantiated " + a_object->Path());
        // What a networked object's behaviour would register on every device.
        a_object->On<std::int32_t, std::vector<std::int32_t>>(
            "moveRPC", [this](const RemoteCallContext& a_context, std::int32_t a_lane,
                              const std::vector<std::int32_t>& a_slots) {
                // Lane 0 with slots {1, 2, 3} called by player 1 gives "move 0/3 by 1": the number
                // of slots is recorded, not their values.
                seen.push_back("move " + std::to_string(a_lane) + "/" +
                               std::to_string(a_slots.size()) + " by " +
                               std::to_string(a_context.sender));
            });
    }
    std::shared_ptr<LoopbackClient> client;
};

// GoogleTest builds a new fixture for each test, so room counts and player numbers start afresh.
// Devices are locals of the test body and are gone before the hub member is destroyed.
class LoopbackHubTest : public ::testing::Test {
protected:
    // Connects and joins both devices into one room (a first, so it is player 1).
    void Meet(Device& a_first, Device& a_second) {
        // A device that still has its connection is passed over, which lets a test call Meet a
        // second time after only one of the two was dropped. The function must return void because
        // the ASSERT macros leave it with a plain return.
        for (Device* device : {&a_first, &a_second}) {
            if (device->client->State() == ConnectionState::Disconnected) {
                ASSERT_TRUE(device->client->Connect("1"));
            }
        }
        // Only the second device is waited for: it asks last, or is the one that has to reconnect.
        ASSERT_TRUE(hub->PumpUntil(
            [&] { return a_second.client->State() == ConnectionState::Connected; }, 5));
        ASSERT_TRUE(a_first.client->JoinRandomOrCreateRoom(MapRoom()));
        // The first device must be inside before the second asks. Otherwise the player numbers,
        // which the expected lines spell out, would depend on how the server orders two requests.
        ASSERT_TRUE(hub->PumpUntil([&] { return a_first.client->InRoom(); }, 5));
        ASSERT_TRUE(a_second.client->JoinRandomOrCreateRoom(MapRoom()));
        // Waiting for the first device to count two players means its news of the second has
        // arrived before the records are cleared.
        ASSERT_TRUE(hub->PumpUntil([&] { return a_first.client->PlayersInRoom().size() == 2; }, 5));
        // Clearing drops the lines from connecting and joining, so tests can compare the whole
        // record instead of searching in it.
        a_first.seen.clear();
        a_second.seen.clear();
    }

    std::shared_ptr<LoopbackHub> hub = LoopbackHub::Create();
};

// The third device asks with the same options as the others, so the full room alone sends it
// elsewhere. Its number is 1 again because players are numbered per room.
TEST_F(LoopbackHubTest, TwoDevicesMeetInOneRoomAndAThirdGetsAnother) {
    Device a(*hub), b(*hub), c(*hub);
    Meet(a, b);
    EXPECT_EQ(a.client->RoomName(), b.client->RoomName());
    EXPECT_EQ(a.client->LocalPlayer()->number, 1);
    EXPECT_EQ(b.client->LocalPlayer()->number, 2);
    ASSERT_EQ(b.client->PlayersInRoom().size(), 2u);
    // Entry 0 is the first device as the second one sees it, hence not local.
    EXPECT_FALSE(b.client->PlayersInRoom()[0].isLocal);
    EXPECT_EQ(*FindProperty(b.client->RoomProperties(), "map"), Value::Text(kMap));

    ASSERT_TRUE(c.client->Connect("1"));
    ASSERT_TRUE(hub->PumpUntil([&] { return c.client->State() == ConnectionState::Connected; }, 5));
    ASSERT_TRUE(c.client->JoinRandomOrCreateRoom(MapRoom()));
    ASSERT_TRUE(hub->PumpUntil([&] { return c.client->InRoom(); }, 5));
    EXPECT_NE(c.client->RoomName(), a.client->RoomName());
    EXPECT_EQ(c.client->LocalPlayer()->number, 1);
    EXPECT_EQ(hub->Server().RoomCount(), 2u);
}

TEST_F(LoopbackHubTest, JoinOrCreateIsAtomicWhenBothAskAtOnce) {
    Device a(*hub), b(*hub);
    ASSERT_TRUE(a.client->Connect("1"));
    ASSERT_TRUE(b.client->Connect("1"));
    hub->Pump();
    // Both ask in the same pump, before either knows of a room: they still meet.
    ASSERT_TRUE(a.client->JoinRandomOrCreateRoom(MapRoom()));
    ASSERT_TRUE(b.client->JoinRandomOrCreateRoom(MapRoom()));
    EXPECT_FALSE(b.client->JoinRandomOrCreateRoom(MapRoom()));  // already joining
    hub->Pump();
    ASSERT_TRUE(a.client->InRoom() && b.client->InRoom());
    EXPECT_EQ(a.client->RoomName(), b.client->RoomName());
    // The room count is the real proof: if looking for a room and creating one were separate
    // steps, both requests could miss each other and leave two rooms.
    EXPECT_EQ(hub->Server().RoomCount(), 1u);
}

// The second device differs from the first only in its map and the third only in its version, so
// either difference on its own must be enough to keep players apart.
TEST_F(LoopbackHubTest, RoomsOnlyMixEqualMapsAndVersions) {
    Device a(*hub), otherMap(*hub), otherVersion(*hub);
    ASSERT_TRUE(a.client->Connect("1"));
    ASSERT_TRUE(otherMap.client->Connect("1"));
    ASSERT_TRUE(otherVersion.client->Connect("2"));
    hub->Pump();
    ASSERT_TRUE(a.client->JoinRandomOrCreateRoom(MapRoom()));
    ASSERT_TRUE(otherMap.client->JoinRandomOrCreateRoom(MapRoom("Other")));
    ASSERT_TRUE(otherVersion.client->JoinRandomOrCreateRoom(MapRoom()));
    hub->Pump();
    EXPECT_EQ(hub->Server().RoomCount(), 3u);
    EXPECT_EQ(a.client->PlayersInRoom().size(), 1u);
}

TEST_F(LoopbackHubTest, EventsReachEveryoneStampedAndInEachSendersOrder) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    // The deck property is set, then its signal fired: the other device sees them in order.
    ASSERT_TRUE(a.client->SetLocalPlayerProperties(
        {Property{"SerializedDeckConfiguration", Value::Bytes({1, 2, 3})}}));
    // Both events are raised before the pump, one from each device, and a raised event also comes
    // back to its own sender.
    ASSERT_TRUE(a.client->RaiseEvent(51, Value::Int(7)));
    ASSERT_TRUE(b.client->RaiseEvent(16, Value::Int(0)));
    hub->Pump();
    EXPECT_EQ(b.seen, (std::vector<std::string>{"properties of 1", "event 51 7 from 1",
                                                "event 16 0 from 2"}));
    // There is no "properties of 1" line here because the recorder skips changes to the local
    // player.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"event 51 7 from 1", "event 16 0 from 2"}));
    EXPECT_EQ(*FindProperty(b.client->PlayersInRoom()[0].properties, "SerializedDeckConfiguration"),
              Value::Bytes({1, 2, 3}));

    // A forged sender number is stamped over by the server.
    Message forged;
    forged.kind = MessageKind::Event;
    // The frame claims player 1 but travels over the connection of player 2, so the expected line
    // ends in "from 2".
    forged.player = 1;
    forged.code = 17;
    forged.values.push_back(Value::Int(0));
    hub->SendRaw(*b.client, *EncodeMessage(forged));
    hub->Pump();
    EXPECT_TRUE(a.Saw("event 17 0 from 2"));
}

TEST_F(LoopbackHubTest, RemoteCallsApplyAtOnceOnTheSenderAndInOrderOnTheOther) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    std::shared_ptr<NetworkedObject> object = a.client->Instantiate("Network/NetworkInputSystem");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Owner(), 1);
    // No pump has run yet, so this line shows that the creator gets its own callback during
    // Instantiate.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"instantiated Network/NetworkInputSystem"}));
    ASSERT_TRUE(CallRemote(*a.client, *object, "moveRPC", 0, std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(a.Saw("move 0/3 by 1"));  // inside the call
    ASSERT_TRUE(CallRemote(*a.client, *object, "moveRPC", 1, std::vector<std::int32_t>{4}));
    hub->Pump();
    // One pump brings the object and both calls, in the order they were made.
    EXPECT_EQ(b.seen, (std::vector<std::string>{"instantiated Network/NetworkInputSystem",
                                                "move 0/3 by 1", "move 1/1 by 1"}));
    // Both devices know the object by the same id, and the copy on the second device still names
    // player 1 as owner.
    ASSERT_TRUE(b.client->Objects().Find(object->Id()));
    EXPECT_EQ(b.client->Objects().Find(object->Id())->Owner(), 1);

    // A call made on the sender while another is applied there (a listener's reaction) comes
    // after it everywhere: the other device applies them in the sender's order.
    const std::shared_ptr<NetworkedObject> there = b.client->Objects().Find(object->Id());
    for (const auto& entry : {std::pair{&a, object}, std::pair{&b, there}}) {
        const auto& copy = entry.second;
        // The object is captured as a raw pointer because the handler is stored in that same
        // object. A shared pointer would make it own itself and never be freed.
        copy->On<std::int32_t>("stepRPC", [device = entry.first, self = copy.get(),
                                           sender = a.client.get()](
                                              const RemoteCallContext&, std::int32_t a_lane) {
            device->seen.push_back("step " + std::to_string(a_lane));
            // Only the sender's device reacts. The other one does not own the object, and its call
            // would be refused.
            if (device->client.get() == sender) {
                (void)CallRemote(*sender, *self, "moveRPC", a_lane + 1, std::vector<std::int32_t>{});
            }
        });
    }
    a.seen.clear();
    b.seen.clear();
    ASSERT_TRUE(CallRemote(*a.client, *object, "stepRPC", 5));
    hub->Pump();
    // Step 5 triggers a move on lane 6 with no slots, giving "move 6/0 by 1". The step has to go
    // out before its local handler runs, or the other device would receive the nested move first.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"step 5", "move 6/0 by 1"}));
    EXPECT_EQ(b.seen, a.seen);
}

TEST_F(LoopbackHubTest, CallsFromANonOwnerOrOfWrongTypesAreRefused) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    std::shared_ptr<NetworkedObject> object = a.client->Instantiate("Network/NetworkInputSystem");
    hub->Pump();
    std::shared_ptr<NetworkedObject> onB = b.client->Objects().Find(object->Id());
    ASSERT_TRUE(onB);
    a.seen.clear();
    b.seen.clear();
    // Refused on B itself, before anything is applied.
    EXPECT_FALSE(CallRemote(*b.client, *onB, "moveRPC", 0, std::vector<std::int32_t>{}));
    // An empty record means that neither the handler ran nor a refusal callback was raised; the
    // false result is the only sign.
    EXPECT_TRUE(b.seen.empty());
    // Forged past the client: the server drops it and tells B; A applies nothing.
    Message forged;
    forged.kind = MessageKind::RemoteCall;
    // Naming the owner in the frame does not help, since the server judges by the connection it
    // came from.
    forged.player = 1;
    forged.objectId = object->Id();
    forged.text = "moveRPC";
    forged.values = {Value::Int(0), Value::IntArray({})};
    hub->SendRaw(*b.client, *EncodeMessage(forged));
    // Arguments of the wrong types reach B's copy and are refused by the decoders.
    ASSERT_TRUE(
        CallRemote(*a.client, *object, "moveRPC", std::string("0"), std::vector<std::int32_t>{}));
    // One argument is sent to a handler that takes two; the call before it has the right count but
    // text in place of a number. CallRemote still returns true for both, so its result does not
    // say that a handler accepted the arguments.
    ASSERT_TRUE(CallRemote(*a.client, *object, "moveRPC", 0));
    hub->Pump();
    // The sender's own copy refuses the two bad calls as well, so no move line appears on either
    // device.
    EXPECT_EQ(a.seen, (std::vector<std::string>{}));
    // The single line comes from the forged frame. Bad arguments are refused by the object and do
    // not reach the client's refusal callback.
    EXPECT_EQ(b.seen, (std::vector<std::string>{
                          "refused: remote call from a player who does not own the object"}));
    // A refused remote call does not cost the peer its connection, unlike a malformed frame.
    EXPECT_EQ(b.client->State(), ConnectionState::Connected);
}

TEST_F(LoopbackHubTest, HeldInboxesKeepOrderAndLatencyDelaysDelivery) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    // Events 0 to 2 pile up while the inbox is held, even though the hub is pumped.
    hub->Hold(*b.client);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(a.client->RaiseEvent(1, Value::Int(i)));
    }
    hub->Pump();
    EXPECT_TRUE(b.seen.empty());
    hub->Release(*b.client);
    // The latency is set after the release and touches only what is sent later: the first pump
    // delivers events 0 to 2, the second nothing, and the third event 3.
    hub->SetLatency(*b.client, 2);
    ASSERT_TRUE(a.client->RaiseEvent(1, Value::Int(3)));
    hub->Pump();
    EXPECT_EQ(b.seen, (std::vector<std::string>{"event 1 0 from 1", "event 1 1 from 1",
                                                "event 1 2 from 1"}));
    hub->Pump();
    EXPECT_EQ(b.seen.size(), 3u);
    hub->Pump();
    EXPECT_EQ(b.seen.back(), "event 1 3 from 1");
}

TEST_F(LoopbackHubTest, ADuplicatedEventArrivesTwice) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    // The request is used up by one event: 16 arrives twice in a row, and 17, sent right after it,
    // once.
    hub->DuplicateNextEvent(*b.client);
    ASSERT_TRUE(a.client->RaiseEvent(16, Value::Int(0)));
    ASSERT_TRUE(a.client->RaiseEvent(17, Value::Int(0)));
    hub->Pump();
    EXPECT_EQ(b.seen, (std::vector<std::string>{"event 16 0 from 1", "event 16 0 from 1",
                                                "event 17 0 from 1"}));
}

TEST_F(LoopbackHubTest, ADroppedOrLeavingPlayerIsSeenLeftAndTheRoomForgotten) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    // The object gives the dropped device something to lose; its object count must fall to zero
    // with the connection.
    std::shared_ptr<NetworkedObject> object = b.client->Instantiate("X");
    hub->Pump();
    hub->DropClient(*b.client);
    // The dropped client knows at once, without a pump, while the other device hears of it in the
    // next one.
    EXPECT_EQ(b.seen.back(), "disconnected: connection lost");
    EXPECT_FALSE(b.client->InRoom());
    EXPECT_EQ(b.client->Objects().Count(), 0u);
    hub->Pump();
    EXPECT_TRUE(a.Saw("left 2"));
    EXPECT_EQ(a.client->PlayersInRoom().size(), 1u);

    // A second match in the same run: leave, then meet again.
    ASSERT_TRUE(a.client->LeaveRoom());
    // The client counts itself out of the room immediately, but the server forgets the room only
    // once the message has been pumped.
    EXPECT_FALSE(a.client->InRoom());
    hub->Pump();
    EXPECT_EQ(hub->Server().RoomCount(), 0u);
    Meet(a, b);
    // Numbering starts at 1 again because the old room was gone and this is a new one.
    EXPECT_EQ(a.client->LocalPlayer()->number, 1);
    EXPECT_EQ(b.client->LocalPlayer()->number, 2);
}

TEST_F(LoopbackHubTest, AMalformedOrFloodingPeerIsToldWhyAndDisconnected) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    // The frame is sent raw because the client's own methods would encode a complete one. The
    // reason must be delivered ahead of the close, or the peer would only learn that it was
    // disconnected.
    hub->SendRaw(*b.client, {kProtocolVersion, 0x0E, 1, 2});
    hub->Pump();
    EXPECT_EQ(b.seen, (std::vector<std::string>{"refused: malformed frame: truncated frame",
                                                "disconnected: connection closed by the server"}));
    EXPECT_TRUE(a.Saw("left 2"));

    auto limited =
        LoopbackHub::Create(RoomServerLimits{.messagesPerSecond = 100, .messageBurst = 5});
    Device flooder(*limited);
    ASSERT_TRUE(flooder.client->Connect("1"));
    limited->Pump();
    // Ten pings without a pump in between are twice the burst of 5. Each call succeeds locally,
    // since this client has no send limit and it is the server that refuses.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(flooder.client->Ping(i));
    }
    limited->Pump();
    EXPECT_TRUE(flooder.Saw("refused: message rate exceeded"));
    EXPECT_EQ(flooder.client->State(), ConnectionState::Disconnected);
    EXPECT_EQ(limited->Server().ClientCount(), 0u);
}

TEST_F(LoopbackHubTest, AFullServerTellsTheNextClientWhyBeforeClosing) {
    auto small = LoopbackHub::Create(RoomServerLimits{.maxClients = 2});
    Device a(*small), b(*small), c(*small);
    for (Device* device : {&a, &b, &c}) {
        ASSERT_TRUE(device->client->Connect("1"));
        // Pumping after each connect lets the first two devices take both places in a known order,
        // so the third is the one turned away.
        small->Pump();
    }
    small->Pump();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"refused: server full",
                                                "disconnected: connection closed by the server"}));
    EXPECT_TRUE(a.Saw("connected") && b.Saw("connected"));
}

TEST_F(LoopbackHubTest, AClientOverItsSendRateSendsLaterInOrderAndIsNotRefused) {
    // The server allows 10 a second in bursts of 5 (the pump count is its clock); the client
    // keeps to the same on the same clock.
    auto limited =
        LoopbackHub::Create(RoomServerLimits{.messagesPerSecond = 10, .messageBurst = 5});
    Device a(*limited), b(*limited);
    for (Device* device : {&a, &b}) {
        // The limit is set before connecting so that the hello and the join are counted too.
        // Client and server must read the same clock and use the same numbers, or their allowances
        // would drift apart.
        device->client->LimitSendRate(10, 5, [&] { return limited->PumpCount(); });
        ASSERT_TRUE(device->client->Connect("1"));
        ASSERT_TRUE(limited->PumpUntil(
            [&] { return device->client->State() == ConnectionState::Connected; }, 5));
        ASSERT_TRUE(device->client->JoinRandomOrCreateRoom(MapRoom()));
        ASSERT_TRUE(limited->PumpUntil([&] { return device->client->InRoom(); }, 5));
    }
    // Room for the bucket to fill up again after the hello and the join.
    for (int i = 0; i < 1000; ++i) {
        limited->Pump();
    }
    b.seen.clear();
    for (int event = 0; event < 20; ++event) {
        ASSERT_TRUE(a.client->RaiseEvent(9, Value::Int(event)));
    }
    // Of 20 events, 5 use up the burst and 15 wait in the client.
    EXPECT_EQ(a.client->WaitingFrames(), 15u);
    limited->Pump();
    EXPECT_EQ(b.seen.size(), 5u) << "the burst went out at once";
    // The 15 waiting events need about 1.5 seconds of the shared clock at 10 a second, so this
    // takes many pumps.
    ASSERT_TRUE(limited->PumpUntil([&] { return b.seen.size() == 20; }, 2000));
    std::vector<std::string> expected;
    for (int event = 0; event < 20; ++event) {
        expected.push_back("event 9 " + std::to_string(event) + " from 1");
    }
    EXPECT_EQ(b.seen, expected);
    EXPECT_FALSE(a.Saw("refused: message rate exceeded"));
    EXPECT_EQ(a.client->State(), ConnectionState::Connected);
}

TEST_F(LoopbackHubTest, PropertiesTooLargeForTheNextJoinerAreRefusedByTheClientItself) {
    Device a(*hub), b(*hub);
    Meet(a, b);
    const auto deck = [](std::size_t a_bytes) {
        return Properties{Property{"deck", Value::Bytes(std::vector<std::uint8_t>(a_bytes, 1))}};
    };
    ASSERT_TRUE(a.client->SetLocalPlayerProperties(deck(20000)));
    // A payload as long as the limit is already refused, while 20000 bytes pass.
    EXPECT_FALSE(a.client->SetLocalPlayerProperties(deck(WireLimits::kMaxPlayerPropertiesBytes)));
    EXPECT_EQ(a.client->LocalPlayer()->properties, deck(20000))
        << "the refused set changed nothing";
    hub->Pump();
    // The other device still holds the earlier deck, so the refused one was not sent either.
    EXPECT_EQ(b.client->PlayersInRoom().front().properties, deck(20000));

    Device c(*hub);
    ASSERT_TRUE(c.client->Connect("1"));
    hub->Pump();
    RoomOptions large = MapRoom("Large");
    SetProperty(large.customRoomProperties, "banner",
                Value::Bytes(std::vector<std::uint8_t>(WireLimits::kMaxRoomPropertiesBytes, 2)));
    EXPECT_FALSE(c.client->JoinRandomOrCreateRoom(large));
    // Succeeding right after the refusal shows that the client was not left in its joining state,
    // in which a further request returns false.
    EXPECT_TRUE(c.client->JoinRandomOrCreateRoom(MapRoom("Large")));
}

TEST_F(LoopbackHubTest, AServerOnlyMessageIsRefused) {
    // The order of connecting matters: the impostor comes second, which is why the log calls it
    // client 2.
    Device early(*hub), impostor(*hub);
    ASSERT_TRUE(early.client->Connect("1"));
    ASSERT_TRUE(impostor.client->Connect("1"));
    hub->Pump();
    Message welcome;
    welcome.kind = MessageKind::Welcome;
    hub->SendRaw(*impostor.client, *EncodeMessage(welcome));
    hub->Pump();
    EXPECT_TRUE(impostor.Saw("refused: unexpected message"));
    EXPECT_EQ(impostor.client->State(), ConnectionState::Disconnected);
    // Only the offending connection is closed; the other client stays connected.
    EXPECT_EQ(early.client->State(), ConnectionState::Connected);
    EXPECT_TRUE(std::find(hub->LogLines().begin(), hub->LogLines().end(),
                          "refused client 2: unexpected message") != hub->LogLines().end());
}

TEST(NetworkedObject, HandlersAreReplacedAndArgumentsCheckedAndRefusalsHeard) {
    NetworkedObject object(1000001, 1, "N");
    std::vector<std::string> calls;
    std::vector<std::string> refusals;
    object.OnRefused([&](const RemoteCallContext& a_context, const std::string& a_method,
                         const std::string& a_reason) {
        refusals.push_back(std::to_string(a_context.sender) + " " + a_method + ": " + a_reason);
    });
    object.On<WireKey>("prepareRPC", [&](const RemoteCallContext&, const WireKey& a_key) {
        calls.push_back("first " + a_key.name);
    });
    // Registering the same method name again replaces the first handler, so a dispatch yields
    // "second 1" alone and not both lines.
    object.On<WireKey>("prepareRPC", [&](const RemoteCallContext&, const WireKey& a_key) {
        calls.push_back("second " + a_key.name);
    });
    std::string error;
    EXPECT_TRUE(object.Dispatch({1, 1000001}, "prepareRPC",
                                {Value::Key(WireKey{"1", 7, "1", nullptr})}, &error));
    EXPECT_EQ(calls, (std::vector<std::string>{"second 1"}));
    // The cases cover a wrong count, a wrong type and an unknown method, each with the exact
    // reason text expected.
    struct Case {
        const char* method;
        std::vector<Value> arguments;
        const char* reason;
    } cases[] = {
        {"prepareRPC", {}, "expected 1 arguments, got 0"},
        {"prepareRPC", {Value::Int(1)}, "argument 0 has the wrong type"},
        {"activateRPC", {}, "no handler for the method"},
    };
    for (const Case& c : cases) {
        // Each case dispatches twice and expects one refusal, then two, so the list has to start
        // empty. For the unknown method the first entry is "1 activateRPC: no handler for the
        // method", where 1 is the sender.
        refusals.clear();
        EXPECT_FALSE(object.Dispatch({1, 1000001}, c.method, c.arguments, &error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(refusals,
                  (std::vector<std::string>{std::string("1 ") + c.method + ": " + c.reason}));
        // Without a place for the reason, the refusal is still heard.
        EXPECT_FALSE(object.Dispatch({1, 1000001}, c.method, c.arguments));
        EXPECT_EQ(refusals.size(), 2U);
    }
    // Still the one call from the valid dispatch: none of the six refused ones reached a handler.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace platform::multiplayer
