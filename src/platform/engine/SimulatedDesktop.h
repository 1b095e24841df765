#pragma once
// SimulatedDesktop: the desktop the game window sits on, as the headless engine
// simulates it. One display of the screen's display resolution, a cursor in desktop
// coordinates (pixels, origin at the top-left corner, y downward) that always stays on
// that display, and the window's placement on it. Moving the cursor reaches the engine
// only through its input queue: the pointer position (window coordinates, origin at the
// bottom-left corner) is seen from the next frame. Nothing here touches the operating
// system. All arithmetic is in 64 bits and clamped, so no position can overflow.

#include <cstdint>
#include <optional>

namespace platform {

class InputState;
class ScreenInfo;

class SimulatedDesktop {
public:
    // A desktop cursor position.
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };
    // The span of the normalised absolute coordinates: 0 to 65536 spans the display.
    static constexpr std::int64_t kNormalisedSpan = 65536;

    SimulatedDesktop(const ScreenInfo& a_screen, InputState& a_input) noexcept
        : m_screen(a_screen), m_input(a_input) {}
    SimulatedDesktop(const SimulatedDesktop&) = delete;
    SimulatedDesktop& operator=(const SimulatedDesktop&) = delete;

    // Moves the cursor to the desktop position, clamped onto the display (the last column and
    // row at most); the engine sees the new pointer position from the next frame. Always true.
    bool SetCursorPosition(std::int64_t a_x, std::int64_t a_y);
    // Moves the cursor by the given pixels, clamped onto the display.
    void MoveCursorBy(std::int64_t a_dx, std::int64_t a_dy);
    // Moves the cursor to normalised absolute coordinates of the display (rounded to the
    // nearest pixel, clamped onto the display).
    void MoveCursorNormalised(std::int64_t a_x, std::int64_t a_y);
    // The cursor position (clamped onto the display's current resolution); none while reads
    // are made to fail.
    [[nodiscard]] std::optional<Point> CursorPosition() const;
    // Makes every cursor read fail (false) or succeed again (true), for tests of callers that
    // must cope with an unreadable cursor.
    void SetCursorReadable(bool a_readable) noexcept { m_readable = a_readable; }

    // The desktop position of the window's top-left pixel ((0, 0) until set).
    [[nodiscard]] Point WindowOrigin() const noexcept { return m_windowOrigin; }
    void SetWindowOrigin(Point a_origin) noexcept { m_windowOrigin = a_origin; }

private:
    [[nodiscard]] Point clamped(std::int64_t a_x, std::int64_t a_y) const noexcept;
    void publish() const;

    const ScreenInfo& m_screen;
    InputState& m_input;
    Point m_cursor;
    Point m_windowOrigin;
    bool m_readable = true;
};

}  // namespace platform
