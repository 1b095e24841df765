#pragma once
// Expectations that vectors are equal up to float rounding (1e-3 pixels, 1e-4 world units).

#include <gtest/gtest.h>

#include "platform/engine/Vector.h"

namespace enginetest {

inline void ExpectNear(platform::Vector3 a_actual, platform::Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-4F);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-4F);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-4F);
}

inline void ExpectNear(platform::Vector2 a_actual, platform::Vector2 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-3F);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-3F);
}

}  // namespace enginetest
