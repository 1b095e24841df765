// The orbit camera's body: where it stands for an angle, and how its horizontal axis turns.

#include <gtest/gtest.h>

#include <cmath>

#include "Near.h"
#include "platform/engine/Engine.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/Quaternion.h"
#include "support/EngineTest.h"

namespace {

using platform::OrbitalBody;
using platform::OrbitAxis;
using platform::SceneObject;
using platform::Vector3;

// Places an orbit camera body around a target and checks its position, its facing and the turning
// of its horizontal axis. The fixture sets up a target at (2, 0, 3) and a body with offset (0, 1,
// -4). One test sets the angle and calls Place directly; the other injects axis input and steps
// frames, so the axis turns first and the body follows. AngleOf converts a position back into
// degrees for comparison.
class OrbitalBodies : public testsupport::EngineTest {
protected:
    OrbitalBodies() {
        target = Engine().CreateObject("Unit");
        target->SetPosition({2.0F, 0.0F, 3.0F});
        orbit = Engine().CreateObject("Orbit")->AddBehavior<OrbitalBody>();
        orbit->SetTarget(target);
        orbit->SetOffset({0.0F, 1.0F, -4.0F});
    }

    SceneObject* target = nullptr;
    OrbitalBody* orbit = nullptr;
};

TEST(OrbitalBody, TheAngleOfADirectionIsMeasuredFromBehindAboutTheUpAxis) {
    // Height and length do not matter: (-1, 5, 0) still gives 90 and (0, 0, 2) gives 180. Straight
    // up has no horizontal part and gives 0.
    const struct {
        Vector3 direction;
        float degrees;
    } cases[] = {
        {{0.0F, 0.0F, -1.0F}, 0.0F},  {{-1.0F, 5.0F, 0.0F}, 90.0F}, {{1.0F, 0.0F, 0.0F}, -90.0F},
        {{0.0F, 0.0F, 2.0F}, 180.0F}, {{0.0F, 3.0F, 0.0F}, 0.0F},
    };
    for (const auto& entry : cases) {
        EXPECT_NEAR(OrbitalBody::AngleOf(entry.direction), entry.degrees, 1e-4F) << entry.degrees;
    }
}

TEST_F(OrbitalBodies, ItStandsAtItsAngleAroundTheTargetLookingAtIt) {
    for (const float degrees : {0.0F, 45.0F, 90.0F, -135.0F, 180.0F}) {
        orbit->HorizontalAxis().value = degrees;
        orbit->Place();
        const Vector3 away = orbit->Object().Position() - target->Position();
        // Half a turn may read as either end of the range.
        EXPECT_NEAR(std::remainder(OrbitalBody::AngleOf(away) - degrees, 360.0F), 0.0F, 1e-3F);
        // Turning keeps the distance, here the square root of 17 or about 4.12, and the height of
        // 1 above the target.
        EXPECT_NEAR(platform::Magnitude(away), platform::Magnitude(orbit->Offset()), 1e-4F);
        EXPECT_NEAR(away.y, 1.0F, 1e-4F);
        enginetest::ExpectNear(orbit->Object().Rotation() * Vector3{0.0F, 0.0F, 1.0F},
                               platform::Normalized(-away));
    }
}

TEST_F(OrbitalBodies, TheAxisTurnsByItsInputAsItsSpeedModeSays) {
    OrbitAxis& axis = orbit->HorizontalAxis();
    axis.speed = 90.0F;
    axis.speedMode = OrbitAxis::SpeedMode::InputValueGain;
    Engine().Input().SetAxis("Horizontal", 0.5F);
    Engine().Step(0.1F);
    // InputValueGain adds speed times input each frame: 90 * 0.5 = 45, whatever the frame's
    // length.
    EXPECT_NEAR(axis.value, 45.0F, 1e-4F);
    Engine().Step(0.5F);  // the frame's length does not count
    EXPECT_NEAR(axis.value, 90.0F, 1e-4F);
    EXPECT_NEAR(OrbitalBody::AngleOf(orbit->Object().Position() - target->Position()), 90.0F,
                1e-3F);

    axis.speedMode = OrbitAxis::SpeedMode::MaxSpeed;
    Engine().Step(0.5F);
    // MaxSpeed also multiplies by the frame time: 90 * 0.5 * 0.5 = 22.5, added to 90.
    EXPECT_NEAR(axis.value, 112.5F, 1e-3F);

    // Without an input axis name the input value stays as set: frozen at 0.
    axis.inputAxisName.clear();
    // The value last read from the input axis would otherwise stay in force and keep the axis
    // turning.
    axis.inputAxisValue = 0.0F;
    Engine().Step(0.5F);
    EXPECT_NEAR(axis.value, 112.5F, 1e-3F);

    // Past half a turn the angle wraps.
    axis.inputAxisValue = 1.0F;
    Engine().Step(1.0F);
    // 112.5 + 90 = 202.5, which wraps to 202.5 - 360 = -157.5.
    EXPECT_NEAR(axis.value, -157.5F, 1e-3F);
}

}  // namespace
