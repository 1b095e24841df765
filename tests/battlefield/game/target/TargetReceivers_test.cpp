// The plain target receivers: which targets each takes, and the transform a target gives.

#include <gtest/gtest.h>

#include <memory>

#include "battlefield/game/target/ActorTargetReceiver.h"
#include "battlefield/game/target/NodeTargetReceiver.h"
#include "battlefield/game/target/TransformTarget.h"
#include "battlefield/game/target/TransformTargetReceiver.h"
#include "battlefield/support/TargetFixture.h"
#include "core/basic/KObject.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::target::ActorTargetReceiver;
using kel::game::target::ITarget;
using kel::game::target::NodeTargetReceiver;
using kel::game::target::TransformTarget;
using kel::game::target::TransformTargetReceiver;

// Offers units, nodes, a lane, a held transform and null to three receivers and compares the
// answer with what the receiver holds afterwards. SetTarget answers true for a target it takes; on
// a refusal the earlier target has to stay, so the tests accept one first and refuse later. The
// transform receiver also turns the target into a scene transform, which is compared by address.
class TargetReceiversTest : public battlefieldtest::TargetTest {};

TEST_F(TargetReceiversTest, TypedReceiversTakeOnlyTheirKindAndKeepItOnRefusal) {
    const auto unit = PlaceTyped("Unit", "TestUnit", player0, 1, 2);
    ITarget* node = At(1, 2);
    ITarget* lane = Map().LaneAt(1);

    ActorTargetReceiver actors;
    EXPECT_FALSE(actors.SetTarget(static_cast<ITarget*>(nullptr)));
    // The unit goes in as a plain ITarget, so the receiver has to find out its kind at run time.
    EXPECT_TRUE(actors.SetTarget(static_cast<ITarget*>(unit.get())));
    EXPECT_FALSE(actors.SetTarget(node));
    EXPECT_EQ(actors.TargetActor(), unit);

    NodeTargetReceiver nodes;
    EXPECT_FALSE(nodes.SetTarget(static_cast<ITarget*>(unit.get())));
    EXPECT_TRUE(nodes.SetTarget(node));
    EXPECT_FALSE(nodes.SetTarget(lane));
    EXPECT_EQ(nodes.TargetNode(), At(1, 2));
}

TEST_F(TargetReceiversTest, TransformReceiverGivesTheSlotTheNodeOrTheHeldTransform) {
    const auto unit = PlaceTyped("Unit", "TestUnit", player0, 1, 2, 1);
    platform::SceneObject* point = Engine().CreateObject("BarrelEnd");
    const auto aim = kel::basic::KObject::Make<TransformTarget>(point);
    EXPECT_EQ(aim->Id(), kel::structure::Key::Null());
    EXPECT_EQ(aim->Type().Type().FullPath(), "TransformTarget");

    TransformTargetReceiver receiver;
    ASSERT_TRUE(receiver.SetTarget(unit.get()));
    // A unit gives its slot's transform, not its own: it was placed in slot 1 of the node, so that
    // slot's object is expected.
    EXPECT_EQ(receiver.TargetTransform(), &Map().SlotAt(1, 2, 1)->Object());
    EXPECT_EQ(receiver.Target(), unit.get());
    ASSERT_TRUE(receiver.SetTarget(At(0, 3)));
    EXPECT_EQ(receiver.TargetTransform(), &At(0, 3)->Object());
    ASSERT_TRUE(receiver.SetTarget(aim.get()));
    EXPECT_EQ(receiver.TargetTransform(), point);
}

TEST_F(TargetReceiversTest, TransformReceiverRefusesALaneWithTheErrorAndKeepsItsTarget) {
    TransformTargetReceiver receiver;
    ASSERT_TRUE(receiver.SetTarget(At(1, 1)));
    // Emptied after the accepted target, so the count below covers the two refusals alone.
    testsupport::ClearEngineLog();

    EXPECT_FALSE(receiver.SetTarget(Map().LaneAt(1)));
    EXPECT_FALSE(receiver.SetTarget(nullptr));

    // One line for the lane (the target and its type by name), none for the missing target.
    EXPECT_EQ(testsupport::EngineLogCount("TransformTargetReceiver does not support target "), 1U);
    EXPECT_TRUE(testsupport::EngineLogContains("Lane or type "));
    EXPECT_EQ(receiver.Target(), At(1, 1));
    EXPECT_EQ(receiver.TargetTransform(), &At(1, 1)->Object());
}

}  // namespace
