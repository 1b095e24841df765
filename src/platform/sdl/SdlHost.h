#pragma once
// SdlHost: the engine in a real window on SDL2. Each frame it takes SDL's events into
// the engine's input (mouse and the first touch as the pointer, with the origin turned
// to the bottom-left corner; the wheel, up and right positive; keys as virtual-key codes,
// a held key's repeats as repeats; typed text; gamepads as the engine's joystick buttons and
// its "Horizontal" and "Vertical" axes, see GamepadInput), steps the
// engine by the real time since the last frame (waiting first, so that frames come at most
// at the target frame rate, on FramePacer's schedule; a stall counts as at most
// kLongestFrame), and records the frame (DrawFrame); only a frame that shows something
// new (another size or other draw calls than the frame on screen), or that the window
// needs again (exposed, shown, restored, resized), is drawn and shown, so an idle window
// costs the stepping and the recording; an accelerated renderer also waits for the
// display's refresh. A hidden or minimized window's frames are stepped but not drawn. The window's
// size is the engine's screen size, and follows resizing; closing the window sets the quit flag. It
// can write the window's pixels to a PNG file after a given number of frames.
//
// SDL's "offscreen" and "dummy" video drivers show no window: Open refuses them (SDL falls
// back to "offscreen" when DISPLAY names no server), so the caller runs headless instead.
//
// One host at a time; it owns SDL's video, image and gamepad parts while it lives. Tests and
// tools never link this library: they stay headless.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/FramePacer.h"
#include "platform/engine/GamepadInput.h"
#include "platform/engine/render/NullRenderer.h"

struct SDL_Renderer;
struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace platform {
class Engine;
}

namespace platform::sdl {

class SdlRenderer;

struct HostOptions {
    std::string title = "Vandrel";
    int width = 1280;
    int height = 720;
    // SDL's software renderer instead of the accelerated one (exact pixels, for tests).
    bool softwareRendering = false;
};

class SdlHost {
public:
    // The longest frame time the engine is stepped by, in seconds.
    static constexpr double kLongestFrame = 1.0 / 3.0;

    // True when there is a display to open a window on: DISPLAY or WAYLAND_DISPLAY is set,
    // or SDL is told its video driver.
    [[nodiscard]] static bool DisplayAvailable();
    // Opens the window for the engine; null, with the reason in a_error, when SDL cannot
    // start, finds no driver that shows a window, or cannot make the window. Throws
    // std::logic_error while another host is open.
    [[nodiscard]] static std::unique_ptr<SdlHost> Open(Engine& a_engine,
                                                       const HostOptions& a_options,
                                                       std::string& a_error);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Runs one frame (see above); false once the application is quitting.
    bool RunFrame();
    // Runs frames until the application quits or, when a_frameLimit > 0, that many ran.
    void Run(std::int64_t a_frameLimit = 0);
    // Writes the next frame that is the a_frames-th from now (1: the next one) to a PNG file
    // when it is drawn; ScreenshotWritten and ScreenshotError tell how it went.
    void RequestScreenshot(std::filesystem::path a_path, int a_frames = 1);
    [[nodiscard]] bool ScreenshotWritten() const noexcept { return m_screenshotWritten; }
    [[nodiscard]] const std::string& ScreenshotError() const noexcept { return m_screenshotError; }

    [[nodiscard]] SDL_Window* Window() const noexcept { return m_window; }
    [[nodiscard]] std::int64_t FramesRun() const noexcept { return m_frames; }
    // The frames drawn and shown (the others showed nothing new).
    [[nodiscard]] std::int64_t FramesDrawn() const noexcept { return m_framesDrawn; }

private:
    SdlHost(Engine& a_engine, SDL_Window* a_window, SDL_Renderer* a_renderer);
    void takeEvent(const SDL_Event& a_event);
    // A gamepad came (SDL's device index) or went (its instance id).
    void openGamepad(int a_deviceIndex);
    void closeGamepad(std::int32_t a_id);
    void updateScreenSize();
    void writeScreenshot();

    Engine& m_engine;
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    std::unique_ptr<SdlRenderer> m_drawer;
    FramePacer m_pacer;
    NullRenderer m_recorded[2];  // the frame on screen (m_shown) and the one after it
    int m_shown = -1;
    bool m_redraw = true;
    std::int64_t m_framesDrawn = 0;
    std::int64_t m_frames = 0;
    float m_pointScaleX = 1.0F;  // window points to pixels
    float m_pointScaleY = 1.0F;
    std::int64_t m_finger = -1;                               // the touch that acts as the pointer
    std::map<std::int32_t, _SDL_GameController*> m_gamepads;  // open, by instance id
    GamepadInput m_pads;
    std::filesystem::path m_screenshotPath;
    std::int64_t m_screenshotFrame = -1;
    bool m_screenshotWritten = false;
    std::string m_screenshotError;
};

}  // namespace platform::sdl
