// The engine's rotation helpers (look rotation, angle, normalised lerp, yaw), the spherical
// interpolation of vectors and the rigid body's explosion impulse and integration.

#include <gtest/gtest.h>

#include "platform/engine/Quaternion.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "support/EngineTest.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

// Checks rotation and vector helpers on values that can be worked out by hand, then a rigid body
// that is pushed once and moved by fixed steps. The helper tests need no engine and call the
// functions directly; the body test uses the engine fixture because its motion comes from stepped
// frames. Computed vectors are compared component by component within a tolerance, and exact
// comparison is kept for the identity and clamped results.
void ExpectNear(Vector3 a_actual, Vector3 a_expected, float a_tolerance = 1e-5F) {
    EXPECT_NEAR(a_actual.x, a_expected.x, a_tolerance);
    EXPECT_NEAR(a_actual.y, a_expected.y, a_tolerance);
    EXPECT_NEAR(a_actual.z, a_expected.z, a_tolerance);
}

}  // namespace

TEST(Rotation, LookRotationTurnsTheForwardOntoTheDirectionWithTheUpKept) {
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 2, 3}, {0, 1, 0}};
    for (const Vector3 direction : directions) {
        const Quaternion look = Quaternion::LookRotation(direction);
        // A rotation keeps length, so the turned forward axis is compared with the direction
        // brought to length 1; (-1, 2, 3) is not a unit vector.
        ExpectNear(look * Vector3{0, 0, 1}, platform::Normalized(direction));
        if (direction.x != 0.0F || direction.z != 0.0F) {
            EXPECT_NEAR(platform::Cross(look * Vector3{1, 0, 0}, Vector3{0, 1, 0}).y, 0.0F, 1e-5F)
                << "the right axis stays level";
        }
    }
    // A zero direction gives nothing to look at and yields no rotation instead of invalid numbers.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Rotation, AngleLerpAndYaw) {
    const Quaternion quarter = Quaternion::AngleAxis(90.0F, {0, 1, 0});
    EXPECT_NEAR(platform::Angle(Quaternion::Identity(), quarter), 90.0F, 1e-3F);
    EXPECT_NEAR(platform::Angle(quarter, quarter), 0.0F, 1e-3F);
    EXPECT_NEAR(platform::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.5F, {0, 1, 0})),
                0.5F, 1e-2F);
    // Normalising the blend gives half the angle at factor 0.5 by symmetry; at other factors
    // between the ends the angle is not exactly proportional.
    EXPECT_NEAR(platform::Angle(Quaternion::Identity(),
                                platform::Lerp(Quaternion::Identity(), quarter, 0.5F)),
                45.0F, 1e-3F);
    // A factor of 2 is clamped to 1. The result has been normalised, so the expected value is too.
    EXPECT_EQ(platform::Lerp(Quaternion::Identity(), quarter, 2.0F), platform::Normalized(quarter));
    // The product applies the right side first: a tilt of 30 degrees about x, then the quarter
    // turn. Taking the yaw must drop the tilt and leave the quarter turn.
    const Quaternion tilted = quarter * Quaternion::AngleAxis(30.0F, {1, 0, 0});
    EXPECT_NEAR(platform::Angle(platform::YawOf(tilted), quarter), 0.0F, 1e-2F);
}

TEST(Rotation, SlerpTurnsTheDirectionAndScalesTheLength) {
    // Direction and length are blended separately: halfway between x and z is 45 degrees, and
    // halfway between lengths 1 and 2 is 1.5.
    ExpectNear(platform::Slerp({1, 0, 0}, {0, 0, 2}, 0.5F),
               Vector3{0.7071068F, 0, 0.7071068F} * 1.5F);
    ExpectNear(platform::Slerp({1, 0, 0}, {0, 0, 2}, 3.0F), {0, 0, 2});
    // A zero vector has no direction to turn from, so the result lies along the other vector with
    // length 0.25 x 2.
    ExpectNear(platform::Slerp({0, 0, 0}, {0, 0, 2}, 0.25F), {0, 0, 0.5F});
}

class RigidBodyTest : public testsupport::EngineTest {};

TEST_F(RigidBodyTest, AnExplosionPushesAwayWithAFalloffAndTheBodyFliesOnFixedSteps) {
    platform::SceneObject* part = Engine().CreateObject("Part");
    part->SetPosition({2.0F, 0.0F, 0.0F});
    auto* body = part->AddBehavior<platform::RigidBody>();
    body->SetMass(0.5F);
    // Without gravity the velocity stays constant, so the final position depends on the push
    // alone.
    body->SetUseGravity(false);
    body->AddExplosionForce(4.0F, Vector3::Zero(), 4.0F);
    ExpectNear(body->Velocity(), {4.0F, 0.0F, 0.0F});      // 4 x (1 - 2/4) / 0.5
    body->AddExplosionForce(4.0F, Vector3::Zero(), 2.0F);  // at the radius: nothing
    ExpectNear(body->Velocity(), {4.0F, 0.0F, 0.0F});
    Engine().Time().SetFixedDeltaTime(0.02F);
    // FixedStep comes before Start within a frame, so the body does not move in this step. The
    // next one moves it by 4 x 0.02 = 0.08.
    Engine().Step(0.02);  // starts
    Engine().Step(0.02);
    ExpectNear(part->Position(), {2.08F, 0.0F, 0.0F});
}
