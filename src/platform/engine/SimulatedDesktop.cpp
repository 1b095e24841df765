/*
 * Relative and normalised moves are first turned into a desktop position and then go through
 * SetCursorPosition, which clamps it, stores it and publishes it to the input state. Reads clamp
 * the stored position again and publish nothing.
 */
#include "platform/engine/SimulatedDesktop.h"

#include <algorithm>

#include "platform/engine/InputState.h"
#include "platform/engine/ScreenInfo.h"

namespace platform {
namespace {

// The sum of two values, held within the range that no later step can overflow.
std::int64_t SafeSum(std::int64_t a_left, std::int64_t a_right) noexcept {
    // Each operand is held to 2^40 either way, so the sum stays within 2^41 even for the extreme
    // 64-bit inputs.
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    return std::clamp(a_left, -kLimit, kLimit) + std::clamp(a_right, -kLimit, kLimit);
}

}  // namespace

SimulatedDesktop::Point SimulatedDesktop::clamped(std::int64_t a_x,
                                                  std::int64_t a_y) const noexcept {
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs; a width of 1920 gives
    // 1919.
    const std::int64_t lastColumn = std::max(m_screen.DisplayWidth(), 1) - 1;
    const std::int64_t lastRow = std::max(m_screen.DisplayHeight(), 1) - 1;
    return {static_cast<std::int32_t>(std::clamp<std::int64_t>(a_x, 0, lastColumn)),
            static_cast<std::int32_t>(std::clamp<std::int64_t>(a_y, 0, lastRow))};
}

bool SimulatedDesktop::SetCursorPosition(std::int64_t a_x, std::int64_t a_y) {
    m_cursor = clamped(a_x, a_y);
    publish();
    return true;
}

void SimulatedDesktop::MoveCursorBy(std::int64_t a_dx, std::int64_t a_dy) {
    SetCursorPosition(SafeSum(m_cursor.x, a_dx), SafeSum(m_cursor.y, a_dy));
}

void SimulatedDesktop::MoveCursorNormalised(std::int64_t a_x, std::int64_t a_y) {
    const auto toPixel = [](std::int64_t a_value, std::int64_t a_size) {
        const std::int64_t value = std::clamp<std::int64_t>(a_value, 0, kNormalisedSpan);
        // Adding half the span rounds to nearest: at width 1920, 32768 gives 960, and 65536 gives
        // 1920, which SetCursorPosition brings back to 1919.
        return (value * a_size + kNormalisedSpan / 2) / kNormalisedSpan;
    };
    SetCursorPosition(toPixel(a_x, m_screen.DisplayWidth()),
                      toPixel(a_y, m_screen.DisplayHeight()));
}

std::optional<SimulatedDesktop::Point> SimulatedDesktop::CursorPosition() const {
    if (!m_readable) {
        return std::nullopt;
    }
    // The display may have shrunk since the cursor was stored; m_cursor itself stays as it was.
    return clamped(m_cursor.x, m_cursor.y);
}

void SimulatedDesktop::publish() const {
    // Window coordinates: x from the window's left edge, y upward from its bottom row.
    const std::int64_t x = std::int64_t{m_cursor.x} - m_windowOrigin.x;
    // With a window 1080 high at origin 0, desktop row 0 becomes 1079 and row 1079 becomes 0. A
    // cursor outside the window gives values outside its size.
    const std::int64_t y =
        std::int64_t{m_screen.Height()} - 1 - (std::int64_t{m_cursor.y} - m_windowOrigin.y);
    m_input.SetMousePosition({static_cast<float>(x), static_cast<float>(y), 0.0F});
}

}  // namespace platform
