// The SDL host in a real window: shows a fixture canvas (coloured panels, a text label,
// rich text in colour and in italics, an image with pixels, an image read from a packaged
// PNG named by a picture manifest, an image whose sprite has none, a button, an input field
// showing its caret) over a fixture world, writes a screenshot and checks pixels at known
// places in it, then pushes a click into SDL's event queue and checks that the button got
// it, takes keys and a virtual gamepad, resizes the window to portrait (the canvas scales to show
// whole) and closes it. Exits 0 when every check holds, 1 when one fails, 77 (skipped) when there
// is no display to open a window on.
//
// Usage: test_platform_sdl SCREENSHOT.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputState.h"
#include "platform/engine/PictureManifest.h"
#include "platform/engine/VirtualKeyCode.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr int kSkipped = 77;
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr platform::Color kRed{0.9F, 0.1F, 0.1F, 1.0F};
constexpr platform::Color kBlue{0.1F, 0.2F, 0.9F, 1.0F};
constexpr platform::Color kGreen{0.0F, 1.0F, 0.0F, 1.0F};
constexpr platform::Color kYellow{1.0F, 1.0F, 0.0F, 1.0F};
constexpr platform::Color kGrey{0.4F, 0.4F, 0.4F, 1.0F};
constexpr platform::Color kCyan{0.0F, 0.8F, 1.0F, 1.0F};

int g_failures = 0;
int g_checks = 0;

void Check(bool a_holds, const std::string& a_what) {
    ++g_checks;
    std::printf("%s: %s\n", a_holds ? "ok" : "FAILED", a_what.c_str());
    if (!a_holds) {
        ++g_failures;
    }
}

platform::SceneObject* Widget(platform::Engine& a_engine, const char* a_name,
                              platform::SceneObject* a_parent, platform::Rect a_rect) {
    platform::SceneObject* object = a_engine.CreateObject(a_name, a_parent);
    auto* rect = object->AddBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({a_rect.width, a_rect.height});
    rect->SetAnchoredPosition({a_rect.x, a_rect.y});
    return object;
}

platform::ImageWidget* Panel(platform::Engine& a_engine, const char* a_name,
                             platform::SceneObject* a_parent, platform::Rect a_rect,
                             platform::Color a_color) {
    auto* image = Widget(a_engine, a_name, a_parent, a_rect)->AddBehavior<platform::ImageWidget>();
    image->SetColor(a_color);
    return image;
}

platform::TextWidget* Label(platform::Engine& a_engine, const char* a_name,
                            platform::SceneObject* a_parent, platform::Rect a_rect,
                            const char* a_text, int a_size) {
    auto* text = Widget(a_engine, a_name, a_parent, a_rect)->AddBehavior<platform::TextWidget>();
    text->SetText(a_text);
    text->SetFontSize(a_size);
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    return text;
}

platform::RichTextWidget* RichLabel(platform::Engine& a_engine, const char* a_name,
                                    platform::SceneObject* a_parent, platform::Rect a_rect,
                                    const char* a_markup) {
    auto* text =
        Widget(a_engine, a_name, a_parent, a_rect)->AddBehavior<platform::RichTextWidget>();
    text->SetText(a_markup);
    text->SetFontSize(40);
    return text;
}

// A packaged resources folder beside the screenshot holding a cyan PNG and a manifest that
// names it "Pictures.Cyan"; true when it is written and read into the catalogue.
bool PackagePicture(platform::Engine& a_engine, const std::string& a_screenshotPath) {
    const std::filesystem::path folder =
        std::filesystem::path(a_screenshotPath).parent_path() / "sdl_host_resources";
    std::error_code error;
    std::filesystem::create_directories(folder / "Pictures", error);
    SDL_Surface* cyan = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (cyan == nullptr) {
        return false;
    }
    SDL_FillRect(cyan, nullptr, SDL_MapRGBA(cyan->format, 0, 204, 255, 255));
    const bool saved = IMG_SavePNG(cyan, (folder / "Pictures" / "Cyan.png").c_str()) == 0;
    SDL_FreeSurface(cyan);
    FILE* manifest = std::fopen((folder / "Pictures" / "Manifest.txt").c_str(), "w");
    if (!saved || manifest == nullptr) {
        return false;
    }
    std::fputs("Pictures.Cyan Pictures/Cyan.png\n", manifest);
    std::fclose(manifest);
    platform::SetResourcesPath(folder);
    return platform::AddPicturesFromManifest(a_engine.Assets(), "Pictures/Manifest") == 1;
}

// The fixture: a world of one unit seen by an orthographic camera (100 pixels a unit),
// and a canvas over it. Gives the button.
platform::ButtonWidget* BuildFixture(platform::Engine& a_engine) {
    platform::SceneObject* cameraObject = a_engine.CreateObject("Camera");
    cameraObject->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddBehavior<platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);
    camera->SetMain(true);
    platform::SceneObject* unit = a_engine.CreateObject("Unit");
    unit->SetPosition({2.5F, 1.5F, 0});  // the screen point (650, 450)
    auto* shape = unit->AddBehavior<platform::WorldShape>();
    shape->SetColor(kYellow);
    shape->SetLabel("Tank");

    platform::SceneObject* canvas = a_engine.CreateObject("Canvas");
    // Laid out for the window's first size: a unit is a pixel until the window changes.
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution({kWidth, kHeight});
    Panel(a_engine, "Red", canvas, {50, 50, 200, 150}, kRed);
    Panel(a_engine, "Blue", canvas, {300, 50, 200, 150}, kBlue);
    Label(a_engine, "Title", canvas, {50, 250, 300, 60}, "Vandrel", 40)->SetColor({1, 1, 1, 1});
    const std::vector<std::uint8_t> green(2 * 2 * 4, 0);
    std::vector<std::uint8_t> pixels = green;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 1] = 255;
        pixels[i + 3] = 255;
    }
    Panel(a_engine, "Picture", canvas, {550, 50, 100, 100}, {1, 1, 1, 1})
        ->SetSprite(std::make_shared<platform::Picture>("Green", 2, 2, pixels));
    Panel(a_engine, "Missing", canvas, {550, 200, 200, 100}, {1, 1, 1, 1})
        ->SetSprite(std::make_shared<platform::Picture>("Units/Missing", 64, 64));
    Panel(a_engine, "Packaged", canvas, {680, 50, 100, 100}, {1, 1, 1, 1});
    RichLabel(a_engine, "Rich", canvas, {300, 520, 240, 60}, "<b><color=#FF2020>RED</color></b>");
    RichLabel(a_engine, "Slanted", canvas, {300, 410, 240, 60}, "<i>Slant</i>");
    platform::SceneObject* field = Widget(a_engine, "Field", canvas, {560, 320, 220, 40});
    auto* input = field->AddBehavior<platform::InputFieldWidget>();
    input->SetCaretWidth(3);
    input->SetCaretBlinkRate(0);
    auto* fieldText =
        Widget(a_engine, "FieldText", field, {0, 0, 220, 40})->AddBehavior<platform::TextWidget>();
    fieldText->SetFontSize(24);
    platform::ImageWidget* buttonImage =
        Panel(a_engine, "Button", canvas, {50, 400, 200, 80}, kGrey);
    Label(a_engine, "Caption", &buttonImage->Object(), {0, 0, 200, 80}, "Press", 24);
    return buttonImage->Object().AddBehavior<platform::ButtonWidget>();
}

// The screenshot's pixels, read back from the file.
class Screenshot {
public:
    explicit Screenshot(const std::string& a_path) {
        SDL_Surface* loaded = IMG_Load(a_path.c_str());
        if (loaded != nullptr) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(m_surface); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    [[nodiscard]] bool Loaded() const { return m_surface != nullptr; }
    [[nodiscard]] int Width() const { return m_surface->w; }
    [[nodiscard]] int Height() const { return m_surface->h; }
    // The colour at engine coordinates (origin bottom-left).
    [[nodiscard]] SDL_Color At(int a_x, int a_y) const {
        const int row = m_surface->h - 1 - a_y;
        const auto* pixel = static_cast<const Uint8*>(m_surface->pixels) +
                            static_cast<std::ptrdiff_t>(row) * m_surface->pitch + a_x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    [[nodiscard]] bool Is(int a_x, int a_y, platform::Color a_color) const {
        const SDL_Color seen = At(a_x, a_y);
        const auto near = [](Uint8 a_seen, float a_wanted) {
            return std::abs(static_cast<int>(a_seen) - static_cast<int>(a_wanted * 255.0F)) <= 3;
        };
        return near(seen.r, a_color.r) && near(seen.g, a_color.g) && near(seen.b, a_color.b);
    }
    // How many pixels of the rectangle are brighter than the background by far.
    [[nodiscard]] int BrightPixels(platform::Rect a_rect) const {
        return Count(a_rect, [](SDL_Color a_seen) {
            return a_seen.r > 200 && a_seen.g > 200 && a_seen.b > 200;
        });
    }
    // How many pixels of the rectangle are near the colour (text edges blend, so the glyphs'
    // inner pixels count).
    [[nodiscard]] int ColouredPixels(platform::Rect a_rect, platform::Color a_color) const {
        return Count(a_rect, [a_color](SDL_Color a_seen) {
            const auto near = [](Uint8 a_value, float a_wanted) {
                return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <=
                       40;
            };
            return near(a_seen.r, a_color.r) && near(a_seen.g, a_color.g) &&
                   near(a_seen.b, a_color.b);
        });
    }
    template <class Test>
    [[nodiscard]] int Count(platform::Rect a_rect, Test a_test) const {
        int count = 0;
        for (int y = static_cast<int>(a_rect.y); y < static_cast<int>(a_rect.Top()); ++y) {
            for (int x = static_cast<int>(a_rect.x); x < static_cast<int>(a_rect.Right()); ++x) {
                count += a_test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

void Push(Uint32 a_type, int a_x, int a_y) {
    SDL_Event event{};
    event.type = a_type;
    if (a_type == SDL_MOUSEMOTION) {
        event.motion.x = a_x;
        event.motion.y = a_y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = a_type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = a_x;
        event.button.y = a_y;
    }
    SDL_PushEvent(&event);
}

}  // namespace

int main(int a_argc, char** a_argv) {
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", a_argv[0]);
        return 2;
    }
    const std::string screenshotPath = a_argv[1];
    if (!platform::sdl::SdlHost::DisplayAvailable()) {
        std::printf("SKIP: no display to open a window on (DISPLAY is not set)\n");
        return kSkipped;
    }
    platform::ResetQuit();
    platform::Engine engine;
    platform::ButtonWidget* button = BuildFixture(engine);
    int clicks = 0;
    button->OnClick().AddListener([&clicks] { ++clicks; });
    const bool packaged = PackagePicture(engine, screenshotPath);
    Check(packaged, "the packaged PNG is named by the picture manifest");
    if (packaged) {
        const auto load = engine.Assets().LoadAsync<platform::Picture>("Pictures.Cyan");
        engine.Step();
        for (platform::ImageWidget* image : engine.FindObjectsOfType<platform::ImageWidget>()) {
            if (image->Object().Name() == "Packaged") {
                image->SetSprite(load->Result());
            }
        }
    }
    for (platform::InputFieldWidget* field :
         engine.FindObjectsOfType<platform::InputFieldWidget>()) {
        engine.Events().Select(&field->Object());  // editing: the caret shows
    }

    platform::sdl::HostOptions options;
    options.title = "Vandrel host test";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    // The window of a display without a window manager may never get the focus, and SDL
    // holds back gamepad events from a program without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return kSkipped;
    }
    Check(engine.Screen().Width() == kWidth && engine.Screen().Height() == kHeight,
          "the window's size is the engine's screen size");

    host->RequestScreenshot(screenshotPath, 3);
    host->Run(3);
    Check(host->ScreenshotWritten(), "the screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(screenshotPath);
        Check(shot.Loaded() && shot.Width() == kWidth && shot.Height() == kHeight,
              "the screenshot has the window's size");
        if (shot.Loaded()) {
            Check(shot.Is(150, 125, kRed) && shot.Is(55, 55, kRed) && shot.Is(245, 195, kRed),
                  "the red panel is red over its whole rectangle");
            Check(shot.Is(400, 125, kBlue), "the blue panel is blue");
            Check(shot.Is(40, 125, platform::sdl::SdlRenderer::kClearColor),
                  "left of the red panel is the background");
            Check(shot.BrightPixels({50, 250, 300, 60}) > 100,
                  "the label's text is drawn inside its rectangle");
            Check(shot.BrightPixels({50, 320, 300, 40}) == 0, "no text above the label");
            Check(shot.Is(600, 100, kGreen), "the image shows its green pixels");
            Check(shot.Is(560, 290, platform::ImageWidget::kPlaceholderColor),
                  "the image whose sprite has no pixels is a placeholder");
            Check(shot.Is(605, 405, kYellow), "the world's unit shows from the camera");
            Check(shot.Is(60, 410, kGrey), "the button is drawn");
            Check(shot.Is(730, 100, kCyan), "the image shows the pixels of its PNG file");
            Check(shot.ColouredPixels({300, 520, 240, 60}, kRed) > 100,
                  "the rich text is drawn in its colour");
            Check(shot.BrightPixels({300, 520, 240, 60}) == 0,
                  "the coloured rich text is not drawn in the widget's colour");
            Check(shot.BrightPixels({300, 410, 240, 60}) > 100, "italic text is drawn");
            Check(shot.BrightPixels({560, 320, 10, 40}) > 20,
                  "the empty field shows its caret at its left edge");
            Check(shot.BrightPixels({570, 320, 210, 40}) == 0, "and nothing else");
        }
    }

    // An idle window: frames that show nothing new are stepped, not drawn again; a change,
    // and a frame the window needs again (exposed), are drawn.
    for (int frame = 0; frame < 30; ++frame) {  // the window's first exposures pass
        const std::int64_t before = host->FramesDrawn();
        host->Run(3);
        if (host->FramesDrawn() == before) {
            break;
        }
    }
    const std::int64_t drawn = host->FramesDrawn();
    const std::int64_t run = host->FramesRun();
    host->Run(10);
    Check(host->FramesRun() == run + 10 && host->FramesDrawn() == drawn,
          "frames that show nothing new are stepped, not drawn again");
    platform::ImageWidget* blue = nullptr;
    for (platform::ImageWidget* image : engine.FindObjectsOfType<platform::ImageWidget>()) {
        blue = image->Object().Name() == "Blue" ? image : blue;
    }
    Check(blue != nullptr, "the blue panel is found");
    if (blue != nullptr) {
        blue->SetColor(kGreen);
    }
    host->Run(3);
    Check(host->FramesDrawn() == drawn + 1, "a frame that shows a change is drawn, once");
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(host->Window());
    SDL_PushEvent(&exposed);
    host->Run(1);
    Check(host->FramesDrawn() == drawn + 2, "a frame the window needs again is drawn");
    if (blue != nullptr) {
        blue->SetColor(kBlue);
    }

    // A click through SDL's event queue: SDL's y runs downward from the top.
    const int buttonX = 150;
    const int buttonY = kHeight - 1 - 440;
    Push(SDL_MOUSEMOTION, buttonX, buttonY);
    Push(SDL_MOUSEBUTTONDOWN, buttonX, buttonY);
    Push(SDL_MOUSEBUTTONUP, buttonX, buttonY);
    host->Run(2);
    Check(clicks == 1, "the button got the click from SDL's event queue");

    // A tap: the first finger is the pointer (positions are fractions of the window).
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event finger{};
        finger.type = type;
        finger.tfinger.touchId = 1;
        finger.tfinger.fingerId = 7;
        finger.tfinger.x = static_cast<float>(buttonX) / kWidth;
        finger.tfinger.y = static_cast<float>(buttonY) / kHeight;
        SDL_PushEvent(&finger);
    }
    host->Run(2);
    Check(clicks == 2, "the button got the tap from SDL's event queue");

    // Keys: SDL's keys arrive as the engine's virtual keys; keys without one are dropped.
    const auto pushKey = [](Uint32 a_type, SDL_Keycode a_key) {
        SDL_Event key{};
        key.type = a_type;
        key.key.state = a_type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.sym = a_key;
        SDL_PushEvent(&key);
    };
    using platform::VirtualKeyCode;
    for (const SDL_Keycode key : {SDLK_a, SDLK_F3, SDLK_RSHIFT, SDLK_KP_ENTER, SDLK_CAPSLOCK}) {
        pushKey(SDL_KEYDOWN, key);
    }
    host->RunFrame();
    const platform::InputState& keys = engine.Input();
    Check(keys.GetKeyDown(VirtualKeyCode::VK_A) && keys.GetKeyDown(VirtualKeyCode::F3) &&
              keys.GetKeyDown(VirtualKeyCode::SHIFT) && keys.GetKeyDown(VirtualKeyCode::RETURN),
          "SDL's keys are pressed as the engine's virtual keys");
    Check(!keys.GetKey(VirtualKeyCode::VK_B) && !keys.GetKey(VirtualKeyCode::F4),
          "no other key is pressed");
    pushKey(SDL_KEYUP, SDLK_a);
    host->RunFrame();
    Check(keys.GetKeyUp(VirtualKeyCode::VK_A) && !keys.GetKey(VirtualKeyCode::VK_A) &&
              keys.GetKey(VirtualKeyCode::F3),
          "a key's release reaches the engine");

    // Gamepads: a virtual pad that SDL sees as a game controller reaches the engine as its
    // joystick buttons and axes, and lets go of everything when it goes.
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Vandrel test pad";
    const int padIndex = SDL_JoystickAttachVirtualEx(&pad);
    SDL_Joystick* joystick = padIndex >= 0 ? SDL_JoystickOpen(padIndex) : nullptr;
    Check(joystick != nullptr,
          joystick != nullptr ? std::string("a virtual gamepad is attached")
                              : std::string("a virtual gamepad is attached: ") + SDL_GetError());
    if (joystick != nullptr) {
        host->RunFrame();  // the host opens the pad
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 2000);  // resting
        host->RunFrame();
        const platform::InputState& pads = engine.Input();
        Check(pads.GetJoystickButtonDown(1) && pads.GetJoystickButtonDown(5) &&
                  !pads.GetJoystickButton(2),
              "the pad's south button and right shoulder are joystick buttons 1 and 5");
        Check(pads.GetAxis("Horizontal") == 1.0F && pads.GetAxis("Vertical") == 0.0F,
              "the stick pushed right is the horizontal axis; a resting stick is the middle");
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
        host->RunFrame();
        Check(pads.GetAxis("Horizontal") == 0.0F && pads.GetAxis("Vertical") == 1.0F,
              "the arrow up is the vertical axis, up positive");
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(padIndex);
        host->RunFrame();
        Check(pads.GetJoystickButtonUp(1) && !pads.GetJoystickButton(5) &&
                  pads.GetAxis("Vertical") == 0.0F,
              "a pad that goes lets go of its buttons and axes");
    }

    // Portrait: the engine follows the window's new size.
    SDL_SetWindowSize(host->Window(), kHeight, kWidth);
    for (int frame = 0; frame < 60 && engine.Screen().Width() != kHeight; ++frame) {
        host->RunFrame();
        SDL_Delay(5);
    }
    Check(engine.Screen().Width() == kHeight && engine.Screen().Height() == kWidth,
          "the engine's screen follows the window into portrait");
    // The canvas laid out for 800x600 now shows whole at 600/800 of its size.
    host->RequestScreenshot(screenshotPath, 2);
    host->Run(2);
    {
        const Screenshot shot(screenshotPath);
        Check(shot.Loaded() && shot.Width() == kHeight, "the portrait screenshot is written");
        if (shot.Loaded()) {
            Check(shot.Is(112, 94, kRed) && shot.Is(180, 140, kRed),
                  "the red panel is scaled with the canvas");
            Check(shot.Is(200, 94, platform::sdl::SdlRenderer::kClearColor),
                  "right of the scaled red panel is the background");
            Check(shot.Is(560, 75, kCyan), "the packaged picture is still on the screen");
        }
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Check(!host->RunFrame() && platform::IsQuitting(), "closing the window sets the quit flag");
    host.reset();

    std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
    return g_failures == 0 ? 0 : 1;
}
