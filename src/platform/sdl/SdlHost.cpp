/*
 * Runs the engine inside one SDL window. Open starts SDL, makes the window and renderer and hands
 * them to the host, whose destructor takes everything down again. Each RunFrame passes the waiting
 * events through takeEvent into the engine's input, waits for the frame's time, steps the engine
 * and, if the window shows, records its drawing. The recording reaches the window only when it
 * differs from the one on show, when m_redraw asks for it or when a screenshot is due. SDL is
 * started and ended for the whole process, so s_open lets one host exist at a time.
 */
#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

// GCC says the address sanitizer is on with __SANITIZE_ADDRESS__, Clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VANDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANDREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VANDREL_ADDRESS_SANITIZER)
#include <dlfcn.h>
#include <link.h>

// LeakSanitizer's suppressions for whatever links the host (the game and the host's test
// program), for system libraries only: SDL talks to the session bus (screensaver and
// input-method services) through libdbus, which keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// A clean exit prints nothing of them.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/VirtualKeyCode.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {
namespace {

// Set once Open has succeeded and cleared by the destructor, so a failed Open can be tried again.
bool s_open = false;

constexpr int kDefaultFrameRate = 60;

bool IsSet(const char* a_variable) {
    const char* value = std::getenv(a_variable);
    return value != nullptr && *value != '\0';
}

// SDL's video drivers that show no window on any screen.
bool ShowsNoWindow(const char* a_driver) {
    return a_driver == nullptr || std::strcmp(a_driver, "offscreen") == 0 ||
           std::strcmp(a_driver, "dummy") == 0;
}

// Why SDL's video is no use for a window: the display named, and the driver it fell back to.
std::string NoWindowReason(const char* a_driver) {
    const char* display = std::getenv("DISPLAY");
    std::string reason = "no display server answers";
    if (display != nullptr && *display != '\0') {
        reason += std::string(" at DISPLAY=") + display;
    }
    return reason + "; SDL could start only its \"" + (a_driver ? a_driver : "none") +
           "\" video driver, which shows no window";
}

#if defined(VANDREL_ADDRESS_SANITIZER)
// Keeps the GL drivers (Mesa's ".../dri/*_dri.so" or "libgallium") loaded for the rest of
// the process. The GL library unloads its driver when the window goes, and LeakSanitizer
// then reports what the driver keeps in its globals as leaked, from a module it can no
// longer name.
void KeepGraphicsDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* a_info, std::size_t, void*) {
            // The main program is listed under an empty name, which matches neither pattern.
            // RTLD_NOLOAD makes dlopen find only what is loaded already, and RTLD_NODELETE keeps
            // it through later dlclose calls.
            const char* name = a_info->dlpi_name;
            if (name != nullptr && (std::strstr(name, "/dri/") != nullptr ||
                                    std::strstr(name, "libgallium") != nullptr)) {
                (void)dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
#else
void KeepGraphicsDriversLoaded() {}
#endif

// The virtual key of an SDL key; none for keys the engine has no code for.
std::optional<platform::VirtualKeyCode> VirtualKey(SDL_Keycode a_key) {
    using platform::VirtualKeyCode;
    // Needs the letters, digits and function keys to be consecutive in VirtualKeyCode as they are
    // in SDL: SDLK_c is SDLK_a + 2 and becomes VK_A + 2.
    const auto offset = [](VirtualKeyCode a_first, SDL_Keycode a_steps) {
        return static_cast<VirtualKeyCode>(static_cast<int>(a_first) + a_steps);
    };
    if (a_key >= SDLK_a && a_key <= SDLK_z) {
        return offset(VirtualKeyCode::VK_A, a_key - SDLK_a);
    }
    if (a_key >= SDLK_0 && a_key <= SDLK_9) {
        return offset(VirtualKeyCode::VK_0, a_key - SDLK_0);
    }
    if (a_key >= SDLK_F1 && a_key <= SDLK_F12) {
        return offset(VirtualKeyCode::F1, a_key - SDLK_F1);
    }
    // The keypad's Enter counts as Return, and left and right modifiers share one code. Keypad
    // digits have no case here and give none.
    switch (a_key) {
        case SDLK_BACKSPACE:
            return VirtualKeyCode::BACK;
        case SDLK_TAB:
            return VirtualKeyCode::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VirtualKeyCode::RETURN;
        case SDLK_ESCAPE:
            return VirtualKeyCode::ESCAPE;
        case SDLK_SPACE:
            return VirtualKeyCode::SPACE;
        case SDLK_LEFT:
            return VirtualKeyCode::LEFT;
        case SDLK_UP:
            return VirtualKeyCode::UP;
        case SDLK_RIGHT:
            return VirtualKeyCode::RIGHT;
        case SDLK_DOWN:
            return VirtualKeyCode::DOWN;
        case SDLK_DELETE:
            return VirtualKeyCode::DELETE;
        case SDLK_HOME:
            return VirtualKeyCode::HOME;
        case SDLK_END:
            return VirtualKeyCode::END;
        case SDLK_PAGEUP:
            return VirtualKeyCode::PRIOR;
        case SDLK_PAGEDOWN:
            return VirtualKeyCode::NEXT;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VirtualKeyCode::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VirtualKeyCode::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VirtualKeyCode::MENU;
        default:
            return std::nullopt;
    }
}

// The pad button of an SDL game controller button, by position; none for the others.
std::optional<GamepadInput::Button> PadButton(Uint8 a_button) {
    using Button = GamepadInput::Button;
    switch (a_button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Button::South;
        case SDL_CONTROLLER_BUTTON_B:
            return Button::East;
        case SDL_CONTROLLER_BUTTON_X:
            return Button::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return Button::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Button::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Button::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Button::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Button::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return Button::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return Button::RightStick;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return Button::Guide;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Button::ArrowUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Button::ArrowDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Button::ArrowLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Button::ArrowRight;
        default:
            return std::nullopt;
    }
}

// An SDL stick value (-32768 to 32767) as -1 to 1.
float StickValue(Sint16 a_value) {
    // -32768 / 32767 is a little below -1, so it is cut to -1; 32767 gives exactly 1.
    return std::max(-1.0F, static_cast<float>(a_value) / 32767.0F);
}

// The engine's mouse button of an SDL button, or -1.
int MouseButton(Uint8 a_button) {
    // SDL counts left, middle, right as 1, 2, 3 while the engine has right before middle, so
    // subtracting 1 would swap them.
    switch (a_button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

// Looks at the environment only and starts nothing, so Open can still fail after a true answer.
bool SdlHost::DisplayAvailable() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

// Returns null with the reason in a_error when the machine offers no usable window, and throws
// when a host is open already, which is the caller's mistake. The paths that return null quit SDL
// first, after reading SDL's message, which quitting could change.
std::unique_ptr<SdlHost> SdlHost::Open(Engine& a_engine, const HostOptions& a_options,
                                       std::string& a_error) {
    if (s_open) {
        throw std::logic_error("Another SDL host is open");
    }
    if (a_options.softwareRendering) {
        // The window's own surface is drawn by software too, so no GL driver is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        a_error = std::string("SDL cannot start its video: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    // With no display server at hand SDL falls back to a driver that draws into memory; a
    // window nobody sees is no window.
    if (ShowsNoWindow(SDL_GetCurrentVideoDriver())) {
        a_error = NoWindowReason(SDL_GetCurrentVideoDriver());
        SDL_Quit();
        return nullptr;
    }
    // Gamepads are welcome, not needed: without them the window works as before.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning(std::string("SDL cannot read gamepads: ") + SDL_GetError());
    }
    SDL_Window* window = SDL_CreateWindow(
        a_options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, a_options.width,
        a_options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The accelerated renderer is tried first; software serves when that fails or was asked for.
    // The fallback requests no vsync, so the pacer in RunFrame is what holds its rate.
    SDL_Renderer* renderer = nullptr;
    if (window != nullptr && !a_options.softwareRendering) {
        // Presenting waits for the display's refresh, so frames come at most at its rate.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (window != nullptr && renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // By now the renderer, if there is one, has loaded its GL driver, and the window still stands.
    KeepGraphicsDriversLoaded();
    if (renderer == nullptr) {
        a_error = std::string("SDL cannot make a window to draw in: ") + SDL_GetError();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
        return nullptr;
    }
    s_open = true;
    return std::unique_ptr<SdlHost>(new SdlHost(a_engine, window, renderer));
}

// Takes over the window and renderer, which the destructor destroys. The size is passed on here so
// that the engine has it before its first frame.
SdlHost::SdlHost(Engine& a_engine, SDL_Window* a_window, SDL_Renderer* a_renderer)
    : m_engine(a_engine),
      m_window(a_window),
      m_renderer(a_renderer),
      m_drawer(std::make_unique<SdlRenderer>(a_renderer)) {
    updateScreenSize();
    SDL_StartTextInput();
}

// The order matters: m_drawer draws through m_renderer and, as a member, would outlive it if not
// reset here. SDL_Quit follows once all that SDL made is gone, and s_open is cleared last, when a
// new host may start SDL again.
SdlHost::~SdlHost() {
    SDL_StopTextInput();
    for (const auto& [id, pad] : m_gamepads) {
        SDL_GameControllerClose(pad);
    }
    m_drawer.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    IMG_Quit();
    SDL_Quit();
    s_open = false;
}

// Keeps the engine's screen in renderer pixels, while SDL reports the mouse in window points. On a
// high-density display the two differ: 1280 by 720 points drawn at 2560 by 1440 pixels give scales
// of 2. takeEvent needs these scales, so this runs in the constructor and again after each size
// change.
void SdlHost::updateScreenSize() {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetRendererOutputSize(m_renderer, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(m_window, &pointsWide, &pointsHigh);
    if (pixelsWide > 0 && pixelsHigh > 0) {
        m_engine.Screen().SetSize(pixelsWide, pixelsHigh);
    }
    m_pointScaleX = pointsWide > 0 ? static_cast<float>(pixelsWide) / pointsWide : 1.0F;
    m_pointScaleY = pointsHigh > 0 ? static_cast<float>(pixelsHigh) / pointsHigh : 1.0F;
    SDL_DisplayMode mode;
    // The display index is negative on failure; the first display serves then.
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &mode) == 0 &&
        mode.w > 0 && mode.h > 0) {
        m_engine.Screen().SetDisplayResolution(mode.w, mode.h);
    }
}

void SdlHost::takeEvent(const SDL_Event& a_event) {
    InputState& input = m_engine.Input();
    const auto height = static_cast<float>(m_engine.Screen().Height());
    const auto width = static_cast<float>(m_engine.Screen().Width());
    // Window points (origin top-left) to engine pixels (origin bottom-left).
    const auto point = [&](float a_x, float a_y) {
        // With 720 pixels of height and a scale of 2, y = 0 becomes 719 and y = 100 becomes 519.
        // The max stops positions below the window's lower edge at 0.
        return Vector3{a_x * m_pointScaleX, std::max(0.0F, height - 1.0F - a_y * m_pointScaleY),
                       0.0F};
    };
    const auto touch = [&](const SDL_TouchFingerEvent& a_finger) {
        // SDL gives fingers as fractions of the window, 0 to 1, so no point scale applies. At y =
        // 1 the result would be -1, which the max lifts to 0.
        return Vector3{a_finger.x * width, std::max(0.0F, height - 1.0F - a_finger.y * height),
                       0.0F};
    };
    switch (a_event.type) {
        case SDL_QUIT:
            Quit();
            break;
        case SDL_WINDOWEVENT:
            if (a_event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateScreenSize();
                m_redraw = true;
            } else if (a_event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Quit();
            } else if (a_event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       a_event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       a_event.window.event == SDL_WINDOWEVENT_RESTORED) {
                m_redraw = true;  // what the window showed may be gone
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. The finger cases below
            // handle them, so a touch would count twice without this test.
            if (a_event.motion.which != SDL_TOUCH_MOUSEID) {
                input.SetMousePosition(point(static_cast<float>(a_event.motion.x),
                                             static_cast<float>(a_event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (a_event.button.which != SDL_TOUCH_MOUSEID) {
                // The position goes first, so a press lands where it was made even if no motion
                // event came before it.
                input.SetMousePosition(point(static_cast<float>(a_event.button.x),
                                             static_cast<float>(a_event.button.y)));
                input.SetMouseButton(MouseButton(a_event.button.button),
                                     a_event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Up and right are positive, whatever way the system turns the wheel.
            const float turn = a_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            // The precise values keep the part-steps of smooth wheels, which the whole-number x
            // and y lose.
            input.AddMouseScroll({a_event.wheel.preciseX * turn, a_event.wheel.preciseY * turn});
            break;
        }
        case SDL_FINGERDOWN:
            // One finger acts as the left mouse button: the first to touch, until it lifts.
            // m_finger holds its id, or a value below 0 for none; other fingers are ignored
            // meanwhile.
            if (m_finger < 0) {
                m_finger = a_event.tfinger.fingerId;
                input.SetMousePosition(touch(a_event.tfinger));
                input.SetMouseButton(0, true);
            }
            break;
        case SDL_FINGERMOTION:
            if (a_event.tfinger.fingerId == m_finger) {
                input.SetMousePosition(touch(a_event.tfinger));
            }
            break;
        case SDL_FINGERUP:
            if (a_event.tfinger.fingerId == m_finger) {
                input.SetMousePosition(touch(a_event.tfinger));
                input.SetMouseButton(0, false);
                m_finger = -1;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = VirtualKey(a_event.key.keysym.sym)) {
                // SDL's repeats are kept apart from real presses, so a held key is not pressed
                // anew.
                if (a_event.key.repeat == 0) {
                    input.SetKey(*key, a_event.type == SDL_KEYDOWN);
                } else if (a_event.type == SDL_KEYDOWN) {
                    input.RepeatKey(*key);  // a held key repeats, as in a text field
                }
            }
            break;
        case SDL_TEXTINPUT:
            input.AddInputString(a_event.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index; in the other controller events it is the instance id
            // that m_gamepads is keyed by.
            openGamepad(a_event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeGamepad(a_event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButton(a_event.cbutton.button);
                button && m_gamepads.contains(a_event.cbutton.which)) {
                m_pads.SetButton(a_event.cbutton.which, *button,
                                 a_event.type == SDL_CONTROLLERBUTTONDOWN, input);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is read; the right stick and the triggers match neither test
            // below.
            if (!m_gamepads.contains(a_event.caxis.which)) {
                break;
            }
            // SDL's stick is down positive, the engine's axis up positive.
            if (a_event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                m_pads.SetStick(a_event.caxis.which, GamepadInput::StickAxis::X,
                                StickValue(a_event.caxis.value), input);
            } else if (a_event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                m_pads.SetStick(a_event.caxis.which, GamepadInput::StickAxis::Y,
                                -StickValue(a_event.caxis.value), input);
            }
            break;
        default:
            break;
    }
}

// Files the pad under its instance id, which stays the same while the pad is connected, whereas
// device indexes shift as pads come and go.
void SdlHost::openGamepad(int a_deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(a_deviceIndex);
    if (pad == nullptr) {
        LogWarning(std::string("SDL cannot open a gamepad: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!m_gamepads.emplace(id, pad).second) {
        SDL_GameControllerClose(pad);  // open already: SDL counted this opening
        return;
    }
    m_pads.Add(id);
}

void SdlHost::closeGamepad(SDL_JoystickID a_id) {
    // The removal of a pad that could not be opened finds no entry and is ignored.
    const auto found = m_gamepads.find(a_id);
    if (found == m_gamepads.end()) {
        return;
    }
    SDL_GameControllerClose(found->second);
    m_gamepads.erase(found);
    m_pads.Remove(a_id, m_engine.Input());
}

// Runs one frame and returns false once the host is quitting. The engine is stepped each time, but
// m_recorded keeps two recordings, the one on the window (m_shown) and the one being made, and
// they change places only when the new one is presented.
bool SdlHost::RunFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        takeEvent(event);
    }
    const int rate = m_engine.Time().TargetFrameRate() > 0 ? m_engine.Time().TargetFrameRate()
                                                           : kDefaultFrameRate;
    const auto seconds = [] {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    const double wait = m_pacer.Wait(seconds());
    // The cast cuts to whole milliseconds, so the sleep asked for is at most the wait: 16.67
    // becomes 16.
    if (wait > 0.0) {
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    const double elapsed = m_pacer.Begin(seconds(), 1.0 / rate);
    // After a stall the step is capped at kLongestFrame, so the engine does not take the whole gap
    // at once.
    m_engine.Step(std::min(elapsed, kLongestFrame));
    ++m_frames;
    // A hidden or minimized window shows nothing: its frames are stepped, not drawn.
    const bool shown =
        (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    const bool screenshot = m_frames == m_screenshotFrame;
    if (!shown && !screenshot) {
        // The window's picture falls behind while it is hidden, so the first visible frame is
        // drawn even if it matches the last recording shown.
        m_redraw = true;
        return !IsQuitting();
    }
    // The frame is drawn for real only when it shows something new: an idle window costs
    // the stepping and the recording, not the drawing.
    const int next = m_shown == 0 ? 1 : 0;
    NullRenderer& frame = m_recorded[next];
    DrawFrame(m_engine, frame);
    // The test for m_shown below 0, when nothing has been presented yet, has to come before
    // m_shown serves as an index.
    if (m_redraw || screenshot || m_shown < 0 || !frame.SameFrameAs(m_recorded[m_shown])) {
        frame.ReplayInto(*m_drawer);
        // Read before presenting, since SDL does not promise to keep the drawn pixels after
        // SDL_RenderPresent.
        if (screenshot) {
            writeScreenshot();
        }
        SDL_RenderPresent(m_renderer);
        m_shown = next;
        m_redraw = false;
        ++m_framesDrawn;
    }
    return !IsQuitting();
}

// The limit counts the frames of this call, hidden ones included: with 3 it returns after the
// third, and with 0 or less it runs until quitting. One frame runs in any case, as the check comes
// after it.
void SdlHost::Run(std::int64_t a_frameLimit) {
    const std::int64_t start = m_frames;
    while (RunFrame() && (a_frameLimit <= 0 || m_frames - start < a_frameLimit)) {
    }
}

// Picks the frame to capture, counted from now: after 100 frames, a request for 5 captures frame
// 105. 0 or less is raised to 1, the next frame, since the current count has already passed. A new
// request replaces one still waiting.
void SdlHost::RequestScreenshot(std::filesystem::path a_path, int a_frames) {
    m_screenshotPath = std::move(a_path);
    m_screenshotFrame = m_frames + std::max(1, a_frames);
    m_screenshotWritten = false;
    m_screenshotError.clear();
}

// Each step runs only if the one before it worked, and the first failure sets the error.
// RequestScreenshot emptied m_screenshotError, so text in it at the end means that this attempt
// failed.
void SdlHost::writeScreenshot() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        m_screenshotError = std::string("no surface for the screenshot: ") + SDL_GetError();
    } else if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                    surface->pitch) != 0) {
        m_screenshotError = std::string("the window's pixels cannot be read: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, m_screenshotPath.c_str()) != 0) {
        m_screenshotError = "the screenshot cannot be written to " + m_screenshotPath.string() +
                            ": " + IMG_GetError();
    } else {
        m_screenshotWritten = true;
    }
    // SDL_FreeSurface accepts null, so a surface that could not be made needs no case of its own.
    SDL_FreeSurface(surface);
    if (!m_screenshotError.empty()) {
        LogError(m_screenshotError);
    }
}

}  // namespace platform::sdl
