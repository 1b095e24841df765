/*
 * Translates engine screen positions into desktop cursor positions and drives the shared mouse
 * simulator with them. Calibrate has to run first: it sends the cursor to two opposite corners,
 * reads where it stopped, and stores a scale and a row offset in one process-wide state. RealY and
 * NormalisedPosition apply that state, and MoveBy and MoveToObject work through MoveTo. The
 * WaitFor routines check the calibration, act, then wait for a fixed step; the plain operations do
 * not check it.
 */
#include "selftest/emulation/MouseEmulator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/debug/Logger.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "selftest/TestAbort.h"

namespace kel::testing {
namespace {

using Native = MouseEmulator::MouseNativeFunctions;
using Flags = Native::MouseEventFlags;

// Until Calibrate fills this in, the scale and delta are zero, so every translated position
// collapses to desktop (0, 0).
struct CalibrationState {
    platform::Vector2 scale;
    float delta = 0.0F;  // the desktop row, in display pixels, of the window's top row
    bool calibrated = false;
};

CalibrationState& State() {
    // Created on first use and never deleted, so it stays usable while other static objects are
    // being destroyed.
    static CalibrationState* s_state = new CalibrationState();
    return *s_state;
}

InputSimulator& SharedSimulator() {
    // One pair for the whole process, shared with KeyboardEmulator; it is never deleted, so
    // references handed out stay valid.
    static InputSimulator* s_simulator = new InputSimulator();
    return *s_simulator;
}

const char* Tag() {
    return "MouseEmulator";
}

// The value truncated toward zero, within a range no later arithmetic can overflow; NaN
// gives 0.
std::int64_t Truncate(double a_value) {
    // The bound leaves room for NormalisedPosition to multiply by the span: 2^40 times 65536 is
    // 2^56, which fits in 64 bits.
    constexpr double kLimit = 1099511627776.0;  // 2^40
    if (std::isnan(a_value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(a_value, -kLimit, kLimit));
}

// Fails the calling routine when the emulator cannot translate positions.
void RequireCalibrated(const char* a_routine) {
    // Called from inside the routine bodies, so the failure is raised when a routine is stepped,
    // not when it is created.
    if (!State().calibrated) {
        throw TestAbort(std::string("The mouse emulator is not calibrated (the desktop cursor "
                                    "could not be read); ") +
                        a_routine + " cannot run");
    }
}

bool Has(int a_flags, Flags a_flag) {
    return (a_flags & static_cast<int>(a_flag)) != 0;
}

}  // namespace

bool Native::SetCursorPos(int a_x, int a_y) {
    platform::Engine* engine = platform::Engine::TryCurrent();
    // Reports a missing engine only through the result; unlike the simulator's moves, it logs
    // nothing.
    return engine != nullptr && engine->Desktop().SetCursorPosition(a_x, a_y);
}

void Native::SetCursorPosition(int a_x, int a_y) {
    (void)SetCursorPos(a_x, a_y);
}

void Native::SetCursorPosition(MousePoint a_point) {
    (void)SetCursorPos(a_point.x, a_point.y);
}

bool Native::GetCursorPos(MousePoint& a_point) {
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine == nullptr) {
        return false;
    }
    const std::optional<platform::SimulatedDesktop::Point> cursor =
        engine->Desktop().CursorPosition();
    if (!cursor) {
        return false;
    }
    a_point = MousePoint(cursor->x, cursor->y);
    return true;
}

// A failed read looks the same as a cursor at (0, 0). Code that must tell them apart uses
// GetCursorPos, as Calibrate does.
Native::MousePoint Native::GetCursorPosition() {
    MousePoint point;
    if (!GetCursorPos(point)) {
        return MousePoint();
    }
    return point;
}

void Native::Event(MouseEventFlags a_value) {
    const MousePoint position = GetCursorPosition();
    // The position serves as the event's movement too: with Move alone and the cursor at (100,
    // 50), this asks for a further move by (100, 50). Button flags ignore it.
    mouse_event(static_cast<int>(a_value), position.x, position.y, 0, 0);
}

void Native::mouse_event(int a_dwFlags, int a_dx, int a_dy, int, int) {
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine == nullptr) {
        return;
    }
    // The move comes before the buttons, so a combined event presses at the destination. Absolute
    // only selects the kind of move and does nothing without Move.
    if (Has(a_dwFlags, Flags::Move)) {
        if (Has(a_dwFlags, Flags::Absolute)) {
            engine->Desktop().MoveCursorNormalised(a_dx, a_dy);
        } else {
            engine->Desktop().MoveCursorBy(a_dx, a_dy);
        }
    }
    platform::InputState& input = engine->Input();
    // Each button's press is listed before its release, so combined flags make a click: LeftDown |
    // LeftUp is 6 and gives button 0 down, then up.
    const struct {
        Flags flag;
        int button;
        bool pressed;
    } buttons[] = {{Flags::LeftDown, 0, true},   {Flags::LeftUp, 0, false},
                   {Flags::RightDown, 1, true},  {Flags::RightUp, 1, false},
                   {Flags::MiddleDown, 2, true}, {Flags::MiddleUp, 2, false}};
    for (const auto& entry : buttons) {
        if (Has(a_dwFlags, entry.flag)) {
            input.SetMouseButton(entry.button, entry.pressed);
        }
    }
}

platform::Vector2 MouseEmulator::Scale() {
    return State().scale;
}

bool MouseEmulator::IsCalibrated() {
    return State().calibrated;
}

MouseSimulator& MouseEmulator::Instance() {
    return SharedSimulator().Mouse();
}

platform::Vector3 MouseEmulator::PositionEngine() {
    const platform::Engine* engine = platform::Engine::TryCurrent();
    return engine != nullptr ? engine->Input().MousePosition() : platform::Vector3::Zero();
}

platform::Vector3 MouseEmulator::PositionReal() {
    Native::MousePoint point;
    if (!Native::GetCursorPos(point)) {
        return platform::Vector3::Zero();
    }
    return {static_cast<float>(point.x), static_cast<float>(point.y), 0.0F};
}

double MouseEmulator::RealY(double a_engineYPos) {
    const platform::Engine* engine = platform::Engine::TryCurrent();
    const double windowHeight = engine != nullptr ? engine->Screen().Height() : 0.0;
    // Flips the y axis, then scales and adds the window's offset. With a window 600 high, scale 1
    // and delta 100, the top row 599 gives 100 and the bottom row 0 gives 699.
    return (windowHeight - 1.0 - a_engineYPos) * static_cast<double>(State().scale.y) +
           static_cast<double>(State().delta);
}

platform::SimulatedDesktop::Point MouseEmulator::NormalisedPosition(double a_absoluteX,
                                                                    double a_absoluteY) {
    const platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine == nullptr) {
        return {};
    }
    // At least 1, because both sizes are divisors below.
    const std::int64_t width = std::max(engine->Screen().DisplayWidth(), 1);
    const std::int64_t height = std::max(engine->Screen().DisplayHeight(), 1);
    constexpr std::int64_t kSpan = platform::SimulatedDesktop::kNormalisedSpan;
    // Cut to a whole pixel first, then scaled to the span: on a display 1920 wide with scale 1, x
    // = 960.7 becomes 960, and 960 * 65536 / 1920 is 32768.
    const std::int64_t x =
        Truncate(static_cast<double>(State().scale.x) * a_absoluteX) * kSpan / width;
    const std::int64_t y = Truncate(RealY(a_absoluteY)) * kSpan / height;
    // Positions outside the display end on its edge, which also guarantees that the narrowing to
    // 32 bits fits.
    return {static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, kSpan)),
            static_cast<std::int32_t>(std::clamp<std::int64_t>(y, 0, kSpan))};
}

MouseSimulator& MouseEmulator::MoveTo(double a_absoluteX, double a_absoluteY) {
    const platform::SimulatedDesktop::Point target = NormalisedPosition(a_absoluteX, a_absoluteY);
    return Instance().MoveMouseTo(target.x, target.y);
}

MouseSimulator& MouseEmulator::MoveTo(platform::Vector3 a_absolute) {
    // z is ignored.
    return MoveTo(a_absolute.x, a_absolute.y);
}

MouseSimulator& MouseEmulator::MoveBy(int a_pixelDeltaX, int a_pixelDeltaY) {
    // This is the position the engine last saw, not the last one requested. Two calls of
    // MoveBy(10, 0) in one frame from x = 100 both aim at 110, so let a frame pass between
    // relative moves.
    const platform::Vector3 position = PositionEngine();
    // Added as doubles, so a large delta cannot overflow an int.
    return MoveTo(static_cast<double>(position.x) + a_pixelDeltaX,
                  static_cast<double>(position.y) + a_pixelDeltaY);
}

MouseSimulator& MouseEmulator::MoveBy(platform::Vector3 a_pixelDelta) {
    return MoveTo(PositionEngine() + a_pixelDelta);
}

MouseSimulator& MouseEmulator::MoveToObject(const platform::SceneObject* a_object) {
    if (a_object == nullptr) {
        debug::Logger::Error(Tag(), "MoveToObject has no scene object to move to");
        // Returns the simulator so that a chain goes on from the unmoved cursor;
        // WaitForMoveToObject throws instead.
        return Instance();
    }
    return MoveTo(a_object->Position());
}

MouseSimulator& MouseEmulator::MoveToPositionOnVirtualDesktop(double a_absoluteX,
                                                              double a_absoluteY) {
    // Passes pixels rather than normalised coordinates, so neither the display size nor the span
    // is involved. Only y has a window offset; x is just scaled.
    return Instance().MoveMouseToPositionOnVirtualDesktop(
        static_cast<double>(State().scale.x) * a_absoluteX, RealY(a_absoluteY));
}

MouseSimulator& MouseEmulator::LeftButtonDown() {
    return Instance().LeftButtonDown();
}
MouseSimulator& MouseEmulator::LeftButtonUp() {
    return Instance().LeftButtonUp();
}
MouseSimulator& MouseEmulator::LeftButtonClick() {
    return Instance().LeftButtonClick();
}
MouseSimulator& MouseEmulator::LeftButtonDoubleClick() {
    return Instance().LeftButtonDoubleClick();
}
MouseSimulator& MouseEmulator::RightButtonDown() {
    return Instance().RightButtonDown();
}
MouseSimulator& MouseEmulator::RightButtonUp() {
    return Instance().RightButtonUp();
}
MouseSimulator& MouseEmulator::RightButtonClick() {
    return Instance().RightButtonClick();
}
MouseSimulator& MouseEmulator::RightButtonDoubleClick() {
    return Instance().RightButtonDoubleClick();
}
MouseSimulator& MouseEmulator::XButtonDown(int a_buttonId) {
    return Instance().XButtonDown(a_buttonId);
}
MouseSimulator& MouseEmulator::XButtonUp(int a_buttonId) {
    return Instance().XButtonUp(a_buttonId);
}
MouseSimulator& MouseEmulator::XButtonClick(int a_buttonId) {
    return Instance().XButtonClick(a_buttonId);
}
MouseSimulator& MouseEmulator::XButtonDoubleClick(int a_buttonId) {
    return Instance().XButtonDoubleClick(a_buttonId);
}
MouseSimulator& MouseEmulator::VerticalScroll(int a_scrollAmountInClicks) {
    return Instance().VerticalScroll(a_scrollAmountInClicks);
}
MouseSimulator& MouseEmulator::HorizontalScroll(int a_scrollAmountInClicks) {
    return Instance().HorizontalScroll(a_scrollAmountInClicks);
}
MouseSimulator& MouseEmulator::Sleep(int a_millsecondsTimeout) {
    return Instance().Sleep(a_millsecondsTimeout);
}
MouseSimulator& MouseEmulator::Sleep(std::chrono::milliseconds a_timeout) {
    return Instance().Sleep(a_timeout);
}

platform::Routine MouseEmulator::WaitForLeftButtonDown() {
    RequireCalibrated("WaitForLeftButtonDown");
    // The button stays down after the routine ends, until something releases it.
    LeftButtonDown();
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::WaitForLeftButtonUp() {
    RequireCalibrated("WaitForLeftButtonUp");
    LeftButtonUp();
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::WaitForLeftButtonClick() {
    RequireCalibrated("WaitForLeftButtonClick");
    // Press and release are both issued before the wait, so no fixed step is awaited between them.
    LeftButtonClick();
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::WaitForMoveTo(platform::Vector3 a_absolute) {
    RequireCalibrated("WaitForMoveTo");
    MoveTo(a_absolute.x, a_absolute.y);
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::WaitForMoveBy(int a_pixelDeltaX, int a_pixelDeltaY) {
    RequireCalibrated("WaitForMoveBy");
    // The starting position is read when the routine runs, not when it is created.
    MoveBy(a_pixelDeltaX, a_pixelDeltaY);
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::WaitForMoveToObject(
    platform::Ref<platform::SceneObject> a_object) {
    RequireCalibrated("WaitForMoveToObject");
    // The reference is resolved only now, since the object may be destroyed between creating the
    // routine and stepping it. The raw pointer is not used after the yield.
    const platform::SceneObject* object = a_object.Get();
    if (object == nullptr) {
        throw TestAbort("WaitForMoveToObject has no scene object to move to");
    }
    MoveTo(object->Position());
    co_yield platform::WaitForFixedStep{};
}

platform::Routine MouseEmulator::Calibrate() {
    CalibrationState& state = State();
    const platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine == nullptr) {
        // Withdraws any earlier calibration but leaves its scale and delta in place.
        state.calibrated = false;
        co_return;
    }
    const int width = engine->Screen().DisplayWidth();
    const int height = engine->Screen().DisplayHeight();

    // 1. Push the cursor past the display's last column and row; it stops on them.
    Native::SetCursorPosition(width, height);
    co_yield platform::WaitForEndOfFrame{};

    // 2. The stop tells the display pixels per cursor unit.
    Native::MousePoint corner;
    const bool readCorner = Native::GetCursorPos(corner);
    if (!readCorner) {
        corner = Native::MousePoint();
    }
    // The stop is the last index, so adding 1 gives a count: a display 1920 wide with a stop at
    // 1919 gives 1920 / 1920 = 1, and a stop at 959 gives 2. The 1 also keeps the divisor above
    // zero when an unreadable corner counts as (0, 0).
    state.scale = {static_cast<float>(width) / (static_cast<float>(corner.x) + 1.0F),
                   static_cast<float>(height) / (static_cast<float>(corner.y) + 1.0F)};
    // The wait after this move lets the engine take in the new position before it is read in step
    // 3.
    Native::SetCursorPosition(0, 0);
    co_yield platform::WaitForEndOfFrame{};

    // 3. With the cursor at the desktop's top-left corner the engine reports the window's row.
    Native::MousePoint origin;
    const bool readOrigin = Native::GetCursorPos(origin);
    if (!readOrigin) {
        origin = Native::MousePoint();
    }
    // Looked up again because the routine has been suspended twice since the first lookup.
    engine = &platform::Engine::Current();
    const float engineY = engine->Input().MousePosition().y;
    const float windowHeight = static_cast<float>(engine->Screen().Height());
    // Compares the reported row with the window's top row. For a window 600 high, a report of 699
    // with the cursor at row 0 and scale 1 gives 699 - 599 = 100, so the window starts 100 rows
    // down; a report of 599 gives 0. RealY adds this offset back.
    state.delta =
        ((engineY - static_cast<float>(origin.y)) - (windowHeight - 1.0F)) * state.scale.y;
    // Both reads must succeed, since the scale depends on the first and the delta on both. The
    // values are stored even on failure, so this flag alone tells whether they are usable.
    state.calibrated = readCorner && readOrigin;
    if (!state.calibrated) {
        debug::Logger::Error(Tag(),
                             "The desktop cursor could not be read: the mouse emulator is not "
                             "calibrated and its routines will fail");
    }
    // The cursor is left in the top-left corner; its position before the calibration is not
    // restored.
    co_yield platform::WaitForEndOfFrame{};
}

}  // namespace kel::testing
