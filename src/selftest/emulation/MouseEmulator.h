#pragma once
// MouseEmulator: drives the pointer for system tests the way a player would, on the
// engine's simulated desktop (never the operating system's). It works in the engine's
// screen coordinates (pixels of the window, origin at the bottom-left corner, y upward)
// and translates them into desktop cursor coordinates (origin at the top-left corner,
// y downward) with a calibration that the test runner performs before any suite runs.
//
// All arithmetic is in 64 bits and clamped. Until a calibration has read the cursor
// successfully the emulator is uncalibrated: its routines then fail (they throw a
// TestAbort, which the executor records on the running test function).

#include <chrono>
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SimulatedDesktop.h"
#include "platform/engine/Vector.h"
#include "selftest/emulation/InputSimulator.h"

namespace kel::testing {

class MouseEmulator {
public:
    MouseEmulator() = delete;

    // The desktop cursor functions, on the simulated desktop.
    class MouseNativeFunctions {
    public:
        MouseNativeFunctions() = delete;

        // A desktop cursor position.
        struct MousePoint {
            std::int32_t x = 0;
            std::int32_t y = 0;
            MousePoint() = default;
            MousePoint(std::int32_t a_x, std::int32_t a_y) : x(a_x), y(a_y) {}
            friend bool operator==(const MousePoint&, const MousePoint&) = default;
        };
        // The mouse event flags, with the operating system's values.
        enum class MouseEventFlags : int {
            Move = 1,
            LeftDown = 2,
            LeftUp = 4,
            RightDown = 8,
            RightUp = 16,
            MiddleDown = 32,
            MiddleUp = 64,
            Absolute = 32768,
        };

        // Moves the cursor (clamped onto the display); false without a running engine.
        static bool SetCursorPos(int a_x, int a_y);
        // The same, the result dropped.
        static void SetCursorPosition(int a_x, int a_y);
        static void SetCursorPosition(MousePoint a_point);
        // The cursor position; (0, 0) when it cannot be read.
        [[nodiscard]] static MousePoint GetCursorPosition();
        // A mouse event at the current cursor position ((0, 0) when it cannot be read), as the
        // desktop's mouse_event takes it: the position is the event's dx and dy.
        static void Event(MouseEventFlags a_value);

    private:
        friend class MouseEmulator;
        // Reads the cursor; false (point untouched) when it cannot be read.
        static bool GetCursorPos(MousePoint& a_point);
        // Moves the cursor by (dx, dy), or to normalised (dx, dy) with Absolute, then presses
        // and releases the flagged buttons.
        static void mouse_event(int a_dwFlags, int a_dx, int a_dy, int a_dwData, int a_dwExtraInfo);
    };

    // Display pixels per desktop cursor unit along x and y; (0, 0) until calibrated.
    [[nodiscard]] static platform::Vector2 Scale();
    // True after a calibration that could read the cursor both times.
    [[nodiscard]] static bool IsCalibrated();
    // The shared mouse simulator.
    [[nodiscard]] static MouseSimulator& Instance();

    // The engine's current pointer position in screen coordinates.
    [[nodiscard]] static platform::Vector3 PositionEngine();
    // The desktop cursor position as (x, y, 0); (0, 0, 0) when it cannot be read.
    [[nodiscard]] static platform::Vector3 PositionReal();
    // 10: the tolerance in pixels system tests allow when comparing screen positions.
    [[nodiscard]] static float PixelError() { return 10.0F; }
    // The desktop row, in display pixels, of engine screen row y.
    [[nodiscard]] static double RealY(double a_engineYPos);
    // The normalised display coordinates (0 to 65536) MoveTo asks for to reach the engine
    // screen position.
    [[nodiscard]] static platform::SimulatedDesktop::Point NormalisedPosition(double a_absoluteX,
                                                                              double a_absoluteY);

    // Moves the cursor to an engine screen position.
    static MouseSimulator& MoveTo(double a_absoluteX, double a_absoluteY);
    static MouseSimulator& MoveTo(platform::Vector3 a_absolute);
    // Moves relative to the position the engine last reported.
    static MouseSimulator& MoveBy(int a_pixelDeltaX, int a_pixelDeltaY);
    static MouseSimulator& MoveBy(platform::Vector3 a_pixelDelta);
    // Moves to the object's world position (a widget's screen position on a screen-space
    // canvas); a missing object logs an error and moves nothing.
    static MouseSimulator& MoveToObject(const platform::SceneObject* a_object);
    // Hands (Scale.x * x, RealY(y)) to the move on the virtual desktop, as pixels.
    static MouseSimulator& MoveToPositionOnVirtualDesktop(double a_absoluteX, double a_absoluteY);

    static MouseSimulator& LeftButtonDown();
    static MouseSimulator& LeftButtonUp();
    static MouseSimulator& LeftButtonClick();
    static MouseSimulator& LeftButtonDoubleClick();
    static MouseSimulator& RightButtonDown();
    static MouseSimulator& RightButtonUp();
    static MouseSimulator& RightButtonClick();
    static MouseSimulator& RightButtonDoubleClick();
    static MouseSimulator& XButtonDown(int a_buttonId);
    static MouseSimulator& XButtonUp(int a_buttonId);
    static MouseSimulator& XButtonClick(int a_buttonId);
    static MouseSimulator& XButtonDoubleClick(int a_buttonId);
    static MouseSimulator& VerticalScroll(int a_scrollAmountInClicks);
    static MouseSimulator& HorizontalScroll(int a_scrollAmountInClicks);
    static MouseSimulator& Sleep(int a_millsecondsTimeout);
    static MouseSimulator& Sleep(std::chrono::milliseconds a_timeout);

    // Routines for system tests: each acts when first stepped, waits for the next fixed step and
    // ends; each fails at once when the emulator is not calibrated.
    [[nodiscard]] static platform::Routine WaitForLeftButtonDown();
    [[nodiscard]] static platform::Routine WaitForLeftButtonUp();
    [[nodiscard]] static platform::Routine WaitForLeftButtonClick();
    [[nodiscard]] static platform::Routine WaitForMoveTo(platform::Vector3 a_absolute);
    [[nodiscard]] static platform::Routine WaitForMoveBy(int a_pixelDeltaX, int a_pixelDeltaY);
    // Fails also when the object is missing or destroyed before the routine runs.
    [[nodiscard]] static platform::Routine WaitForMoveToObject(
        platform::Ref<platform::SceneObject> a_object);

    // Measures Scale and the window's desktop row in three steps, each followed by the end of
    // the frame. A cursor that cannot be read leaves the emulator uncalibrated (an error line).
    [[nodiscard]] static platform::Routine Calibrate();
};

// Lets flags be combined for MouseNativeFunctions::Event.
constexpr MouseEmulator::MouseNativeFunctions::MouseEventFlags operator|(
    MouseEmulator::MouseNativeFunctions::MouseEventFlags a_left,
    MouseEmulator::MouseNativeFunctions::MouseEventFlags a_right) {
    return static_cast<MouseEmulator::MouseNativeFunctions::MouseEventFlags>(
        static_cast<int>(a_left) | static_cast<int>(a_right));
}

}  // namespace kel::testing
