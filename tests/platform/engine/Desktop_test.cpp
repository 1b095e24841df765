// The simulated desktop: a cursor that stays on the display and feeds the pointer position.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

using Point = platform::SimulatedDesktop::Point;

class Desktop : public testsupport::EngineTest {
protected:
    platform::SimulatedDesktop& Cursor() { return Engine().Desktop(); }
};

struct CursorCase {
    const char* name;
    // Coordinates are 64 bits wide, so the table can hold positions far beyond the display.
    std::int64_t x;
    std::int64_t y;
    Point expected;
};

class DesktopCursorClamp : public Desktop, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(DesktopCursorClamp, CursorStaysOnTheDisplay) {
    const CursorCase& c = GetParam();
    // A position off the display still counts as a success: the cursor is moved to the nearest
    // pixel. With 1920 by 1080 pixels the last one is (1919, 1079).
    EXPECT_TRUE(Cursor().SetCursorPosition(c.x, c.y));
    EXPECT_EQ(Cursor().CursorPosition(), c.expected);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(Positions, DesktopCursorClamp,
                         ::testing::Values(CursorCase{"Inside", 10, 20, {10, 20}},
                                           CursorCase{"PastTheEnd", 1920, 1080, {1919, 1079}},
                                           CursorCase{"Negative", -5, -1, {0, 0}},
                                           CursorCase{"Extremes", kMax, kMin, {1919, 0}}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(Desktop, RelativeMovesClampWithoutOverflow) {
    Cursor().SetCursorPosition(100, 100);
    // Adding the largest 64-bit value to 100 would overflow, so the move has to be limited before
    // or while it is added.
    Cursor().MoveCursorBy(kMax, kMax);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{1919, 1079}));
    Cursor().MoveCursorBy(kMin, -50);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{0, 1029}));
}

TEST_F(Desktop, NormalisedMovesRoundToTheNearestPixel) {
    // If 65535 stands for the last pixel, these come to 959.51 and 538.504. Both lie just over a
    // half, so rounding gives 960 and 539 where cutting would give 959 and 538.
    Cursor().MoveCursorNormalised(32768, 32707);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{960, 539}));
    Cursor().MoveCursorNormalised(65536, 65536);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{1919, 1079}));
    Cursor().MoveCursorNormalised(kMin, kMax);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{0, 1079}));
}

TEST_F(Desktop, PointerPositionFollowsTheCursorFromTheNextFrameInWindowCoordinates) {
    Engine().Screen().SetSize(1280, 720);
    Cursor().SetWindowOrigin({100, 200});
    Cursor().SetCursorPosition(0, 0);
    // Moving the cursor does not touch the input at once; the pointer keeps its old position until
    // a frame is stepped.
    EXPECT_EQ(Engine().Input().MousePosition(), platform::Vector3::Zero());
    // Desktop rows count downwards, pointer rows upwards from the window's bottom row, which is
    // 200 + 720 - 1 = 919. Desktop (0, 0) therefore gives x = 0 - 100 and y = 919 - 0.
    StepFrames(1);
    // The top-left desktop corner lies left of and above the window.
    EXPECT_EQ(Engine().Input().MousePosition(), (platform::Vector3{-100.0F, 919.0F, 0.0F}));
    Cursor().SetCursorPosition(100, 919);
    StepFrames(1);
    EXPECT_EQ(Engine().Input().MousePosition(), (platform::Vector3{0.0F, 0.0F, 0.0F}));
}

TEST_F(Desktop, UnreadableCursorReadsNoneUntilReadableAgain) {
    Cursor().SetCursorPosition(5, 6);
    // Only reading is cut off; the stored position survives and is returned again afterwards.
    Cursor().SetCursorReadable(false);
    EXPECT_FALSE(Cursor().CursorPosition().has_value());
    Cursor().SetCursorReadable(true);
    EXPECT_EQ(Cursor().CursorPosition(), (Point{5, 6}));
}

}  // namespace
