// Hierarchy and placement: re-parenting keeping world or local placement, sibling order.

#include <gtest/gtest.h>

#include "Near.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

using enginetest::ExpectNear;

// Checks how scene objects combine their local placement with that of their parents, what
// re-parenting keeps or changes, and the vector and rotation helpers this rests on. Most placement
// tests hang an object under the parent from MakeParent, whose offset, turn and scale all differ
// from the defaults, so leaving one out or applying them in the wrong order shows in the result.
// Values that must stay untouched are compared exactly, while computed world values get a
// tolerance.
class Placement : public testsupport::EngineTest {
protected:
    // A parent at (10, 0, 0), turned 90 degrees about y and scaled by 2.
    SceneObject* MakeParent() {
        SceneObject* parent = Engine().CreateObject("Parent");
        parent->SetLocalPosition({10.0F, 0.0F, 0.0F});
        parent->SetLocalRotation(Quaternion::AngleAxis(90.0F, {0.0F, 1.0F, 0.0F}));
        parent->SetLocalScale({2.0F, 2.0F, 2.0F});
        return parent;
    }
};

TEST_F(Placement, WorldPlacementFollowsTheParentChain) {
    SceneObject* child = Engine().CreateObject("Child", MakeParent());
    child->SetLocalPosition({1.0F, 0.0F, 0.0F});
    // Scale, then turn, then offset: (1, 0, 0) becomes (2, 0, 0), the quarter turn about y takes
    // it to (0, 0, -2), and the parent's position adds 10 to x.
    ExpectNear(child->Position(), {10.0F, 0.0F, -2.0F});
    ExpectNear(child->LossyScale(), {2.0F, 2.0F, 2.0F});
    // Setting the world position has to solve for the local one through the parent, here (0, 0,
    // -5): doubled and turned it is (-10, 0, 0), which cancels the parent's offset.
    child->SetPosition({0.0F, 0.0F, 0.0F});
    ExpectNear(child->Position(), {0.0F, 0.0F, 0.0F});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({3.0F, 4.0F, 5.0F})),
               {3.0F, 4.0F, 5.0F});
}

TEST_F(Placement, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    for (const bool keepWorld : {true, false}) {
        SceneObject* object = Engine().CreateObject(keepWorld ? "World" : "Local");
        object->SetLocalPosition({1.0F, 2.0F, 3.0F});
        SceneObject* parent = MakeParent();
        ASSERT_TRUE(object->SetParent(parent, keepWorld));
        // To keep the world scale of 1 under a parent scaled by 2, the local scale has to become
        // 0.5.
        if (keepWorld) {
            ExpectNear(object->Position(), {1.0F, 2.0F, 3.0F});
            ExpectNear(object->LossyScale(), {1.0F, 1.0F, 1.0F});
        } else {
            EXPECT_EQ(object->LocalPosition(), (Vector3{1.0F, 2.0F, 3.0F}));
            // The unchanged local (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and
            // moved by 10 along x.
            ExpectNear(object->Position(), {16.0F, 4.0F, -2.0F});
        }
    }
}

TEST_F(Placement, ReparentingKeepingLocalPlacementKeepsRotationAndScaleAndWorksBackAndForth) {
    SceneObject* oldParent = Engine().CreateObject("OldParent");
    oldParent->SetLocalPosition({-4.0F, 0.0F, 0.0F});
    SceneObject* mounted = Engine().CreateObject("Mounted", oldParent);
    const Quaternion turn = Quaternion::AngleAxis(30.0F, {1.0F, 0.0F, 0.0F});
    mounted->SetLocalPosition({0.0F, 1.0F, 0.0F});
    mounted->SetLocalRotation(turn);
    mounted->SetLocalScale({0.5F, 0.5F, 0.5F});
    // Goes to the turned and scaled parent and back again. The local values must come through both
    // moves bit for bit, while the world position follows the parent: (10, 2, 0) first, then (-4,
    // 1, 0).
    for (SceneObject* parent : {MakeParent(), oldParent}) {
        ASSERT_TRUE(mounted->SetParent(parent, false));
        EXPECT_EQ(mounted->Parent(), parent);
        EXPECT_EQ(mounted->LocalPosition(), (Vector3{0.0F, 1.0F, 0.0F}));
        EXPECT_EQ(mounted->LocalRotation(), turn);
        EXPECT_EQ(mounted->LocalScale(), (Vector3{0.5F, 0.5F, 0.5F}));
        ExpectNear(mounted->Position(), parent->TransformPoint({0.0F, 1.0F, 0.0F}));
    }
}

TEST_F(Placement, AnglesAreSignedLerpClampsAndMoveTowardsEndsExactlyOnTheTarget) {
    struct AngleCase {
        platform::Vector2 from;
        float degrees;  // from `from` to up
    };
    // Counter-clockwise is positive and the length of the vector does not matter. Straight down
    // gives +180 and not -180, and a zero vector, which has no direction, gives 0.
    for (const AngleCase& c : {AngleCase{{0.0F, 1.0F}, 0.0F}, AngleCase{{1.0F, 0.0F}, 90.0F},
                               AngleCase{{-1.0F, 0.0F}, -90.0F}, AngleCase{{1.0F, -1.0F}, 135.0F},
                               AngleCase{{0.0F, -3.0F}, 180.0F}, AngleCase{{0.0F, 0.0F}, 0.0F}}) {
        EXPECT_NEAR(platform::SignedAngle(c.from, {0.0F, 1.0F}), c.degrees, 1e-4F);
    }
    const Vector3 a{0.0F, 0.0F, 0.0F};
    const Vector3 b{0.0F, 0.0F, 10.0F};
    EXPECT_EQ(platform::Lerp(a, b, 0.25F), (Vector3{0.0F, 0.0F, 2.5F}));
    // Factors outside 0 to 1 end on the nearer end point instead of running past it.
    EXPECT_EQ(platform::Lerp(a, b, 2.0F), b);
    EXPECT_EQ(platform::Lerp(a, b, -1.0F), a);
    EXPECT_EQ(platform::MoveTowards(a, b, 4.0F), (Vector3{0.0F, 0.0F, 4.0F}));
    // The target is 10 away, so a step of 12 lands on it exactly. A negative step stays put and
    // does not back away from the target.
    EXPECT_EQ(platform::MoveTowards(a, b, 12.0F), b);
    EXPECT_EQ(platform::MoveTowards(a, b, -1.0F), a);
    EXPECT_EQ(platform::Normalized(b), (Vector3{0.0F, 0.0F, 1.0F}));
    // A zero vector stays zero, with no division by its length.
    EXPECT_EQ(platform::Normalized(a), a);
    EXPECT_FLOAT_EQ(platform::Distance(b, a), 10.0F);
}

TEST_F(Placement, ReparentingIntoTheOwnSubtreeIsRefused) {
    SceneObject* a = Engine().CreateObject("A");
    SceneObject* b = Engine().CreateObject("B", a);
    // A parent taken from the object's own subtree would close a loop in the chain. The object
    // itself counts as part of that subtree, and a refused call leaves both parents as they were.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("inside its own subtree"));
}

TEST_F(Placement, ChildrenKeepTheirSiblingOrder) {
    SceneObject* parent = Engine().CreateObject("Parent");
    SceneObject* first = Engine().CreateObject("First", parent);
    SceneObject* second = Engine().CreateObject("Second", parent);
    SceneObject* third = Engine().CreateObject("Third", parent);
    third->SetSiblingIndex(0);
    EXPECT_EQ(parent->Children(), (std::vector<SceneObject*>{third, first, second}));
    EXPECT_EQ(second->SiblingIndex(), 2U);
    // An index past the end is clamped, so 99 puts the object last.
    first->SetSiblingIndex(99);
    EXPECT_EQ(parent->Children(), (std::vector<SceneObject*>{third, second, first}));
    ASSERT_TRUE(first->SetParent(nullptr));
    EXPECT_EQ(parent->ChildCount(), 2U);
    // Without a parent the object becomes a root of the active scene, added after "Parent" at
    // index 0.
    EXPECT_EQ(Engine().Scenes().ActiveScene().Root(1), first);
}

TEST_F(Placement, ReparentingUnderAnInactiveParentDeactivatesTheObjectInTheHierarchy) {
    SceneObject* hidden = Engine().CreateObject("Hidden");
    hidden->SetActive(false);
    SceneObject* object = Engine().CreateObject("Object");
    ASSERT_TRUE(object->SetParent(hidden));
    // The object's own flag survives the move; being active in the hierarchy also needs active
    // parents.
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(object->ActiveInHierarchy());
}

TEST_F(Placement, EulerAnglesTurnZThenXThenY) {
    const Quaternion turn = Quaternion::Euler(90.0F, 90.0F, 0.0F);
    // The order shows here: x first turns forward to down, which the turn about y leaves alone.
    // With y first the result would be (1, 0, 0).
    ExpectNear(turn * Vector3{0.0F, 0.0F, 1.0F}, {0.0F, -1.0F, 0.0F});
    ExpectNear(Quaternion::Euler(0.0F, 0.0F, 90.0F) * Vector3{1.0F, 0.0F, 0.0F},
               {0.0F, 1.0F, 0.0F});
    ExpectNear(Inverse(turn) * (turn * Vector3{1.0F, 2.0F, 3.0F}), {1.0F, 2.0F, 3.0F});
}

}  // namespace
