/*
 * Checks float comparison against a tolerance, vector sums of equal and mixed dimensions, and the
 * projection to the screen. Only the projection needs an engine, so it alone uses the fixture.
 */
#include "core/extension/math/KMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/EngineTest.h"

using kel::extension::math::KMath;

TEST(KMath, AlmostEqualIsStrictlyBelowEpsilon) {
    struct Case {
        float left;
        float right;
        float epsilon;  // 0: the two-argument form
        bool expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last row fixes the boundary: 1 and 2 differ by exactly the epsilon of 1 and are not
    // equal. NaN is not even equal to itself.
    const Case cases[] = {
        {0.1F, 0.1F, 0.0F, true},  {0.1F, 0.1F + 1e-7F, 0.0F, false}, {nan, nan, 0.0F, false},
        {1.0F, 1.05F, 0.1F, true}, {1.0F, 2.0F, 1.0F, false},
    };
    for (const Case& c : cases) {
        const bool result = c.epsilon == 0.0F ? KMath::IsAlmostEqual(c.left, c.right)
                                              : KMath::IsAlmostEqual(c.left, c.right, c.epsilon);
        EXPECT_EQ(result, c.expected) << c.left << " " << c.right << " " << c.epsilon;
    }
    EXPECT_GT(KMath::EpsilonFloat, 0.0F);
    // Between 0 and 1e-44 there are only subnormal floats, so the default tolerance is practically
    // exact equality.
    EXPECT_LT(KMath::EpsilonFloat, 1e-44F);
}

TEST(KMath, AddVectorDropsTheThirdComponentForAMixedSum) {
    const platform::Vector2 mixed =
        KMath::AddVector(platform::Vector3{1, 2, 3}, platform::Vector2{10, 20});
    EXPECT_EQ(mixed, (platform::Vector2{11, 22}));
    EXPECT_EQ(KMath::AddVector(platform::Vector3{1, 2, 3}, platform::Vector3{1, 1, 1}),
              (platform::Vector3{2, 3, 4}));
}

namespace {
class KMathEngineTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(KMathEngineTest, WorldToScreenNeedsAMainCamera) {
    // No camera was created, so the result is empty instead of a made-up position.
    EXPECT_FALSE(KMath::WorldToScreenPosition({0, 0, 5}).has_value());
}
