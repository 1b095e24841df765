#pragma once
// ScreenInfo: the size of the game's screen (the window) and of the display it is on,
// in pixels. Headless, both are 1920 x 1080 until set.

namespace platform {

class ScreenInfo {
public:
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    // Sets the screen size; sizes of 0 or less are refused with an engine error.
    void SetSize(int a_width, int a_height);

    // The display's current resolution.
    [[nodiscard]] int DisplayWidth() const noexcept { return m_displayWidth; }
    [[nodiscard]] int DisplayHeight() const noexcept { return m_displayHeight; }
    // Sets the display resolution; sizes of 0 or less are refused with an engine error.
    void SetDisplayResolution(int a_width, int a_height);

private:
    int m_width = 1920;
    int m_height = 1080;
    int m_displayWidth = 1920;
    int m_displayHeight = 1080;
};

}  // namespace platform
