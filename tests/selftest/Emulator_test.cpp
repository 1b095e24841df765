// The emulators: calibration, the arithmetic from engine screen positions to the
// desktop, and input that reaches the engine's input queue only.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "selftest/CatchingRoutine.h"
#include "selftest/emulation/KeyboardEmulator.h"
#include "selftest/emulation/MouseEmulator.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::testing::KeyboardEmulator;
using kel::testing::MouseEmulator;
using kel::testing::VirtualKeyCode;
using Point = platform::SimulatedDesktop::Point;

// Has no behaviour of its own; it is there because a routine has to be started on some behaviour.
class Host : public platform::Behavior {};

class Emulator : public testsupport::EngineTest {
protected:
    // Creates the host on first use and returns the same one afterwards, so a test's routines all
    // run on one object.
    Host& TheHost() {
        if (m_host == nullptr) {
            m_host = Engine().CreateObject("Host")->AddBehavior<Host>();
        }
        return *m_host;
    }
    // Runs the routine to its end; the message it failed with, or empty.
    std::string RunToEnd(platform::Routine a_routine) {
        // Shared between this function and the callback. If the routine is still running when the
        // step limit is reached, the callback outlives this call, and a reference to a local
        // string would dangle.
        auto failure = std::make_shared<std::string>();
        const platform::RoutineHandle handle = TheHost().StartRoutine(kel::testing::CatchingRoutine(
            std::move(a_routine), [failure](std::exception_ptr a_thrown) {
                *failure = platform::ExceptionMessage(a_thrown);
            }));
        // A routine that does not end within the limit of 100 fails here, yet the returned text is
        // still empty. An empty result therefore means no exception was caught, not that the
        // routine finished.
        EXPECT_TRUE(StepUntil([&] { return !TheHost().IsRoutineRunning(handle); }, 100));
        return *failure;
    }
    // Checks only that the calibration routine did not throw. With an unreadable cursor it also
    // ends without an exception, so tests that care ask IsCalibrated.
    void Calibrate() { EXPECT_EQ(RunToEnd(MouseEmulator::Calibrate()), ""); }

private:
    Host* m_host = nullptr;
};

struct CalibrationCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    Point windowOrigin;
    double rowOfTheWindowTop;  // RealY of the window's top row
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const CalibrationCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class Calibration : public Emulator, public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(Calibration, MeasuresScaleAndTheWindowsDesktopRow) {
    const CalibrationCase& c = GetParam();
    // Size and origin are set before calibrating, because the calibration measures them.
    Engine().Screen().SetSize(c.windowWidth, c.windowHeight);
    Engine().Desktop().SetWindowOrigin(c.windowOrigin);
    Calibrate();
    EXPECT_TRUE(MouseEmulator::IsCalibrated());
    EXPECT_EQ(MouseEmulator::Scale(), (platform::Vector2{1.0F, 1.0F}));
    // Engine rows count up from the bottom and desktop rows down from the top, so the window's top
    // row is engine row height - 1. For the 720 high window that is 719, which lands on desktop
    // row 100, the window's origin.
    EXPECT_DOUBLE_EQ(MouseEmulator::RealY(c.windowHeight - 1), c.rowOfTheWindowTop);
}

INSTANTIATE_TEST_SUITE_P(Windows, Calibration,
                         ::testing::Values(CalibrationCase{"FullScreen", 1920, 1080, {0, 0}, 0.0},
                                           CalibrationCase{
                                               "WindowBelowTheTop", 1280, 720, {0, 100}, 100.0}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(Emulator, UnreadableCursorLeavesTheEmulatorUncalibratedAndItsRoutinesFail) {
    Engine().Desktop().SetCursorReadable(false);
    Calibrate();
    EXPECT_FALSE(MouseEmulator::IsCalibrated());
    EXPECT_EQ(MouseEmulator::Scale(), (platform::Vector2{1920.0F, 1080.0F}));
    EXPECT_TRUE(testsupport::EngineLogContains("the mouse emulator is not calibrated"));
    // The direct calibration only logs its trouble, while a routine that needs it throws, with the
    // routine's own name in the message.
    const std::string failure = RunToEnd(MouseEmulator::WaitForMoveTo({10.0F, 10.0F, 0.0F}));
    EXPECT_NE(failure.find("not calibrated"), std::string::npos) << failure;
    EXPECT_NE(failure.find("WaitForMoveTo"), std::string::npos) << failure;
    EXPECT_NE(RunToEnd(MouseEmulator::WaitForLeftButtonClick()), "");
}

// One engine position with its two expected results: the normalised coordinates, from 0 to 65536
// across the screen, and the pixel where the desktop cursor ends up.
struct MoveCase {
    const char* name;
    double x;
    double y;
    Point normalised;
    Point cursor;
};

void PrintTo(const MoveCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class MoveTo : public Emulator, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTo, NormalisesInSixtyFourBitsAndClamps) {
    const MoveCase& c = GetParam();
    Calibrate();
    EXPECT_EQ(MouseEmulator::NormalisedPosition(c.x, c.y), c.normalised);
    MouseEmulator::MoveTo(c.x, c.y);
    // The way back to pixels must not truncate: 32707 * 1080 / 65536 is about 538.99 and has to
    // give 539. At the far edge 65536 maps to 1920, one past the last column, and the cursor is
    // held at 1919.
    EXPECT_EQ(Engine().Desktop().CursorPosition(), c.cursor);
}

// Far beyond the range of a 64-bit integer, so the value has to be clamped while still a double;
// multiplied by 65536 it stays finite.
constexpr double kHuge = 1e300;

// The two far cases pair opposite signs because y is flipped: a hugely negative engine y lies
// below the screen and clamps to 65536. Not-a-number passes no ordinary range comparison and must
// still end at 0.
INSTANTIATE_TEST_SUITE_P(
    Positions, MoveTo,
    ::testing::Values(
        // 960 * 65536 / 1920 = 32768; RealY(540) = 539 and 539 * 65536 / 1080 = 32707.
        MoveCase{"Centre", 960.0, 540.0, {32768, 32707}, {960, 539}},
        MoveCase{"BottomLeftPixel", 0.0, 0.0, {0, 65475}, {0, 1079}},
        MoveCase{"FarOutside", kHuge, -kHuge, {65536, 65536}, {1919, 1079}},
        MoveCase{"FarOutsideTheOtherWay", -kHuge, kHuge, {0, 0}, {0, 0}},
        MoveCase{"NotANumber",
                 std::numeric_limits<double>::quiet_NaN(),
                 std::numeric_limits<double>::quiet_NaN(),
                 {0, 0},
                 {0, 0}}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(Emulator, PointerFollowsAMoveFromTheNextFrame) {
    Calibrate();
    MouseEmulator::MoveTo(960.0, 540.0);
    // The engine reports the new pointer position only once a frame has run.
    StepFrames(1);
    EXPECT_EQ(MouseEmulator::PositionEngine(), (platform::Vector3{960.0F, 540.0F, 0.0F}));
    // The same point in desktop rows: 1079 - 540 = 539.
    EXPECT_EQ(MouseEmulator::PositionReal(), (platform::Vector3{960.0F, 539.0F, 0.0F}));
}

TEST_F(Emulator, MoveByIsRelativeToWhatTheEngineLastReported) {
    Calibrate();
    // Desktop and engine are made to disagree on purpose. Starting from the desktop's 0, 0 the
    // move would end at x 10 on the top row; starting from the engine's 100, 200 it ends at 110,
    // 200.
    Engine().Desktop().SetCursorPosition(0, 0);
    Engine().Input().SetMousePosition({100.0F, 200.0F, 0.0F});
    StepFrames(1);
    MouseEmulator::MoveBy(10, 0);
    StepFrames(1);
    EXPECT_EQ(MouseEmulator::PositionEngine(), (platform::Vector3{110.0F, 200.0F, 0.0F}));
}

TEST_F(Emulator, MoveToObjectAimsAtItsWorldPosition) {
    Calibrate();
    platform::SceneObject* widget = Engine().CreateObject("Widget");
    widget->SetPosition({300.0F, 400.0F, 0.0F});
    EXPECT_EQ(RunToEnd(MouseEmulator::WaitForMoveToObject(widget)), "");
    StepFrames(1);
    EXPECT_EQ(MouseEmulator::PositionEngine(), (platform::Vector3{300.0F, 400.0F, 0.0F}));
    // The direct call reports a null object in the log and returns, whereas the routine below
    // fails with an exception.
    MouseEmulator::MoveToObject(nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("MoveToObject has no scene object to move to"));
    // Taken while the widget still exists, since the raw pointer must not be used after
    // DestroyImmediate. The routine has to notice that the object behind the Ref is gone.
    const platform::Ref<platform::SceneObject> gone(widget);
    Engine().DestroyImmediate(widget);
    EXPECT_NE(RunToEnd(MouseEmulator::WaitForMoveToObject(gone)), "");
}

TEST_F(Emulator, ClickIsSeenAsPressAndReleaseInTheNextFrame) {
    Calibrate();
    EXPECT_EQ(RunToEnd(MouseEmulator::WaitForLeftButtonClick()), "");
    // The routine waited for a fixed step, so the frame that took the click has begun.
    EXPECT_TRUE(Engine().Input().GetMouseButtonDown(0));
    EXPECT_TRUE(Engine().Input().GetMouseButtonUp(0));
    // These calls only queue input, so one frame has to run before the state shows it.
    MouseEmulator::RightButtonDown().XButtonDown(2).VerticalScroll(3).HorizontalScroll(-1);
    StepFrames(1);
    EXPECT_TRUE(Engine().Input().GetMouseButton(1));
    // Engine buttons count from 0 with left 0 and right 1; the second extra button arrives as 4.
    EXPECT_TRUE(Engine().Input().GetMouseButton(4));
    // Horizontal scroll is the x component and vertical scroll the y component.
    EXPECT_EQ(Engine().Input().MouseScrollDelta(), (platform::Vector2{-1.0F, 3.0F}));
    MouseEmulator::XButtonDown(3);
    EXPECT_TRUE(testsupport::EngineLogContains("Unknown extra mouse button 3"));
}

TEST_F(Emulator, KeyboardReachesTheEngineAsKeysAndText) {
    const VirtualKeyCode keys[] = {VirtualKeyCode::VK_A, VirtualKeyCode::VK_B};
    KeyboardEmulator::ModifiedKeyStroke(VirtualKeyCode::SHIFT, keys).TextEntry("AB").TextEntry('!');
    // Pressed and not released, so it still counts as held after the frame, unlike the strokes
    // above.
    KeyboardEmulator::KeyDown(VirtualKeyCode::RETURN);
    StepFrames(1);
    const platform::InputState& input = Engine().Input();
    for (const VirtualKeyCode key :
         {VirtualKeyCode::SHIFT, VirtualKeyCode::VK_A, VirtualKeyCode::VK_B}) {
        // A whole stroke fits into one frame, so the press and the release are both visible in it.
        EXPECT_TRUE(input.GetKeyDown(static_cast<int>(key)));
        EXPECT_TRUE(input.GetKeyUp(static_cast<int>(key)));
    }
    EXPECT_TRUE(input.GetKey(static_cast<int>(VirtualKeyCode::RETURN)));
    // Only the two TextEntry calls contribute: the strokes of A and B and the RETURN press add no
    // characters.
    EXPECT_EQ(input.InputString(), "AB!");
}

TEST_F(Emulator, NativeEventMovesByTheCursorPositionAsTheDesktopWouldAndPressesButtons) {
    using Native = MouseEmulator::MouseNativeFunctions;
    Native::SetCursorPosition(100, 50);
    Native::Event(Native::MouseEventFlags::Move | Native::MouseEventFlags::LeftDown);
    // The event carries the current position as a relative movement, so 100, 50 is added to
    // itself. The desktop cursor has moved already, while the button press needs the frame below
    // to reach the engine.
    EXPECT_EQ(Native::GetCursorPosition(), (Native::MousePoint(200, 100)));
    StepFrames(1);
    EXPECT_TRUE(Engine().Input().GetMouseButtonDown(0));
    Engine().Desktop().SetCursorReadable(false);
    // An unreadable cursor yields the default point, and PositionReal likewise falls back to zero
    // without throwing.
    EXPECT_EQ(Native::GetCursorPosition(), Native::MousePoint());
    EXPECT_EQ(MouseEmulator::PositionReal(), platform::Vector3::Zero());
}

}  // namespace
