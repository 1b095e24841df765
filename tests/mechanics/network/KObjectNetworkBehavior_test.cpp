/*
 * Checks that a remote call of a networked behavior runs at once on the client that owns the
 * network object and later, in order, on the other client. The fixture joins two loopback clients
 * to one room of an in-process hub; a test then attaches one counter per client to that client's
 * copy of the same network object. A call raises the counter's total and emits a signal, so both
 * effects can be compared. Calls cross between the clients while the hub is pumped, so the tests
 * pump until a condition holds, up to a fixed limit.
 */
#include "mechanics/network/KObjectNetworkBehavior.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "platform/multiplayer/LoopbackHub.h"
#include "support/EngineTest.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::network::KObjectNetworkBehavior;
using kel::structure::Key;
using platform::multiplayer::ConnectionState;
using platform::multiplayer::LoopbackClient;
using platform::multiplayer::LoopbackHub;
using platform::multiplayer::RemoteCallContext;
using platform::multiplayer::RoomOptions;

namespace {

constexpr int kMaxPumps = 20;

// A networked counter: "addRPC" adds to its total and emits "Changed" on its object.
class NetworkCounter final : public KObjectNetworkBehavior {
public:
    // Members are initialised before the constructor body runs, so m_changed already holds a
    // signal when it is registered here, although it is declared last.
    NetworkCounter() : m_object(kel::basic::KObject::Make<DefaultKObject>()) {
        m_object->AddSignal(Key("Changed"), m_changed);
    }

    [[nodiscard]] std::shared_ptr<kel::basic::IKELObject> KObject() const override {
        return m_object;
    }
    bool Add(std::int32_t a_amount) const { return remoteCall("addRPC", a_amount); }

    std::int32_t total = 0;
    std::vector<std::int32_t> senders;

protected:
    void registerRemoteCalls() override {
        // The handler serves both sides: on the owner it runs inside Add, on the other client when
        // the call is delivered. The total is raised before the emit, so a slot of "Changed" reads
        // the new value.
        onRemoteCall<std::int32_t>(
            "addRPC", [this](const RemoteCallContext& a_context, std::int32_t a_amount) {
                total += a_amount;
                senders.push_back(a_context.sender);
                m_changed->Emit();
            });
    }

private:
    std::shared_ptr<DefaultKObject> m_object;
    std::shared_ptr<kel::basic::Signal> m_changed = std::make_shared<kel::basic::Signal>();
};

class KObjectNetworkBehaviorTest : public testsupport::EngineTest {
protected:
    KObjectNetworkBehaviorTest() : hub(LoopbackHub::Create()) {
        RoomOptions options;
        options.maxPlayers = 2;
        // The first client is in its room before the second one starts, which makes it player 1;
        // the test on call order relies on that sender number.
        for (auto* client : {&a, &b}) {
            *client = hub->CreateClient();
            EXPECT_TRUE((*client)->Connect("1"));
            EXPECT_TRUE(hub->PumpUntil(
                [&] { return (*client)->State() == ConnectionState::Connected; }, kMaxPumps));
            EXPECT_TRUE((*client)->JoinRandomOrCreateRoom(options));
            EXPECT_TRUE(hub->PumpUntil([&] { return (*client)->InRoom(); }, kMaxPumps));
        }
        // The second client being in the room does not mean that the first has heard of it, so
        // this is waited for too.
        EXPECT_TRUE(hub->PumpUntil([&] { return a->PlayersInRoom().size() == 2; }, kMaxPumps));
    }

    NetworkCounter* MakeCounter(const std::string& a_name) {
        return Engine().CreateObject(a_name)->AddBehavior<NetworkCounter>();
    }

    std::shared_ptr<LoopbackHub> hub;
    std::shared_ptr<LoopbackClient> a;
    std::shared_ptr<LoopbackClient> b;
};

TEST_F(KObjectNetworkBehaviorTest, CallsRunAtOnceOnTheOwnerAndInOrderOnTheOther) {
    NetworkCounter* onA = MakeCounter("Counter A");
    NetworkCounter* onB = MakeCounter("Counter B");
    const auto object = a->Instantiate("Network/Counter");
    ASSERT_NE(object, nullptr);
    onA->Attach(a, object);
    ASSERT_TRUE(
        hub->PumpUntil([&] { return b->Objects().Find(object->Id()) != nullptr; }, kMaxPumps));
    onB->Attach(b, b->Objects().Find(object->Id()));
    EXPECT_TRUE(onA->IsMine());
    EXPECT_FALSE(onB->IsMine());

    int changes = 0;
    auto listener = kel::basic::KObject::Make<NetworkCounter::DefaultKObject>();
    ASSERT_TRUE(
        onB->Connect(listener.get(), Key("Changed"),
                     SlotDelegate([&changes](const BasicSignalParameterPtr&) { ++changes; })));

    ASSERT_TRUE(onA->Add(2));
    // No pump comes between the call and this check: the owner has applied it already. The other
    // counter gets 2 and then 5, so it reaches 7 after two changes.
    EXPECT_EQ(onA->total, 2);
    ASSERT_TRUE(onA->Add(5));
    EXPECT_FALSE(onB->Add(100));  // not the owner
    ASSERT_TRUE(hub->PumpUntil([&] { return onB->total == 7; }, kMaxPumps));
    EXPECT_EQ(onB->senders, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(changes, 2);
}

TEST_F(KObjectNetworkBehaviorTest, ADestroyedBehaviourNoLongerHandlesCalls) {
    NetworkCounter* onA = MakeCounter("Counter A");
    NetworkCounter* onB = MakeCounter("Counter B");
    const auto object = a->Instantiate("Network/Counter");
    onA->Attach(a, object);
    ASSERT_TRUE(
        hub->PumpUntil([&] { return b->Objects().Find(object->Id()) != nullptr; }, kMaxPumps));
    onB->Attach(b, b->Objects().Find(object->Id()));
    // onB must not be used after this, so the rest reads only onA. The pumps give the call time to
    // arrive where its handler is gone.
    Engine().DestroyImmediate(&onB->Object());
    ASSERT_TRUE(onA->Add(1));
    for (int i = 0; i < 3; ++i) {
        hub->Pump();
    }
    EXPECT_EQ(onA->total, 1);
}

TEST_F(KObjectNetworkBehaviorTest, AnUnboundBehaviourSendsNothingAndForwardsToItsObject) {
    NetworkCounter* counter = MakeCounter("Counter");
    EXPECT_FALSE(counter->Add(1));
    EXPECT_FALSE(counter->IsMine());
    EXPECT_EQ(counter->NetworkObject(), nullptr);
    EXPECT_TRUE(counter->HasSignal(Key("Changed")));
    EXPECT_EQ(counter->Type().Type(), KObjectNetworkBehavior::k_type());
}

}  // namespace
