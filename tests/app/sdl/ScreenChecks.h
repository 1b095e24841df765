#pragma once
// What the screen tests under a virtual display share: checks that print "ok" or "FAILED"
// and are counted, a screenshot's pixels read back from its file, the mouse events a person
// makes (pushed into SDL's queue at engine coordinates) and a screenshot of the next frames.
// The window is 800 x 600, one canvas unit per pixel.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/render/Rect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdl/SdlHost.h"

namespace screenchecks {

using platform::Color;
using platform::Rect;

inline constexpr int kSkipped = 77;
inline constexpr int kWidth = 800;
inline constexpr int kHeight = 600;

inline int g_failures = 0;
inline int g_checks = 0;

inline void Check(bool a_holds, const std::string& a_what) {
    ++g_checks;
    std::printf("%s: %s\n", a_holds ? "ok" : "FAILED", a_what.c_str());
    if (!a_holds) {
        ++g_failures;
    }
}

// A screenshot's pixels, read back from the file.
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

    [[nodiscard]] bool Loaded() const {
        return m_surface != nullptr && m_surface->w == kWidth && m_surface->h == kHeight;
    }
    // The colour at engine coordinates (origin bottom-left).
    [[nodiscard]] SDL_Color At(int a_x, int a_y) const {
        const int row = m_surface->h - 1 - a_y;
        const auto* pixel = static_cast<const Uint8*>(m_surface->pixels) +
                            static_cast<std::ptrdiff_t>(row) * m_surface->pitch + a_x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    [[nodiscard]] bool Is(int a_x, int a_y, Color a_color) const {
        const SDL_Color seen = At(a_x, a_y);
        const auto near = [](Uint8 a_seen, float a_wanted) {
            return std::abs(static_cast<int>(a_seen) - static_cast<int>(a_wanted * 255.0F)) <= 3;
        };
        return near(seen.r, a_color.r) && near(seen.g, a_color.g) && near(seen.b, a_color.b);
    }
    // How many pixels of the rectangle pass the test; the part off the screen counts none.
    template <class Test>
    [[nodiscard]] int Count(Rect a_rect, Test a_test) const {
        int count = 0;
        const int top = std::min(static_cast<int>(a_rect.Top()), m_surface->h);
        const int right = std::min(static_cast<int>(a_rect.Right()), m_surface->w);
        for (int y = std::max(static_cast<int>(a_rect.y), 0); y < top; ++y) {
            for (int x = std::max(static_cast<int>(a_rect.x), 0); x < right; ++x) {
                count += a_test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

inline bool Bright(const SDL_Color& a_color) {
    return a_color.r > 200 && a_color.g > 200 && a_color.b > 200;
}
inline bool Red(const SDL_Color& a_color) {
    return a_color.r > 200 && a_color.g < 80 && a_color.b < 80;
}

// SDL's mouse events at engine coordinates (SDL's y runs downward from the top).
inline void PushMouse(Uint32 a_type, float a_x, float a_y) {
    SDL_Event event{};
    event.type = a_type;
    const int x = static_cast<int>(a_x);
    const int y = kHeight - 1 - static_cast<int>(a_y);
    if (a_type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = a_type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

inline void Click(platform::sdl::SdlHost& a_host, float a_x, float a_y) {
    PushMouse(SDL_MOUSEMOTION, a_x, a_y);
    a_host.Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, a_x, a_y);
    a_host.Run(1);
    PushMouse(SDL_MOUSEBUTTONUP, a_x, a_y);
    a_host.Run(2);
}

inline platform::Vector2 Middle(const platform::SceneObject& a_object) {
    const Rect rect = platform::RectTransform::ScreenRectOf(a_object);
    return {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
}

// The screen square the main camera shows a world shape of the size at the position in; empty
// without a main camera.
inline Rect SeenAt(const platform::Engine& a_engine, platform::Vector3 a_position, float a_size) {
    const platform::Camera* camera = a_engine.MainCamera();
    if (camera == nullptr) {
        return {};
    }
    const platform::Vector3 centre = camera->WorldToScreenPoint(a_position);
    const platform::Vector3 edge = camera->WorldToScreenPoint(
        a_position + camera->Object().Rotation() * platform::Vector3{a_size, 0.0F, 0.0F});
    const float pixels = std::hypot(edge.x - centre.x, edge.y - centre.y);
    return {centre.x - pixels / 2.0F, centre.y - pixels / 2.0F, pixels, pixels};
}

// The first object of the name below the root, the root included; none when there is none.
inline const platform::SceneObject* PartNamed(const platform::SceneObject& a_root,
                                              const std::string& a_name) {
    const platform::SceneObject* found = nullptr;
    a_root.VisitPreOrder([&](const platform::SceneObject& a_object) {
        if (found == nullptr && a_object.Name() == a_name) {
            found = &a_object;
        }
    });
    return found;
}

// A click in the middle of the first active widget object of the name; false when there is
// none.
inline bool ClickObjectNamed(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
                             const std::string& a_name) {
    for (auto* rect : a_engine.FindObjectsOfType<platform::RectTransform>()) {
        if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
            const platform::Vector2 middle = Middle(rect->Object());
            Click(a_host, middle.x, middle.y);
            return true;
        }
    }
    return false;
}

// How many pixels of the world shape's own colour lie within the reach of its screen point,
// as the main camera sees it.
inline int ShapePixels(const platform::Engine& a_engine, const Screenshot& a_shot,
                       const platform::WorldShape& a_shape, int a_reach = 10) {
    const platform::Camera* camera = a_engine.MainCamera();
    if (camera == nullptr || !a_shot.Loaded()) {
        return 0;
    }
    const platform::Vector3 at = camera->WorldToScreenPoint(a_shape.Object().Position());
    int count = 0;
    for (int dy = -a_reach; dy <= a_reach; ++dy) {
        for (int dx = -a_reach; dx <= a_reach; ++dx) {
            const int x = static_cast<int>(at.x) + dx;
            const int y = static_cast<int>(at.y) + dy;
            count +=
                x >= 0 && y >= 0 && x < kWidth && y < kHeight && a_shot.Is(x, y, a_shape.GetColor())
                    ? 1
                    : 0;
        }
    }
    return count;
}

// Where the main camera sees the world shapes whose objects' names start with the prefix: their
// screen points rounded to pixels, sorted.
inline std::vector<std::pair<int, int>> ShapePoints(const platform::Engine& a_engine,
                                                    const std::string& a_prefix) {
    std::vector<std::pair<int, int>> points;
    const platform::Camera* camera = a_engine.MainCamera();
    for (const platform::WorldShape* shape : a_engine.FindObjectsOfType<platform::WorldShape>()) {
        if (camera != nullptr && shape->Object().Name().rfind(a_prefix, 0) == 0) {
            const platform::Vector3 at = camera->WorldToScreenPoint(shape->Object().Position());
            points.emplace_back(static_cast<int>(std::lround(at.x)),
                                static_cast<int>(std::lround(at.y)));
        }
    }
    std::sort(points.begin(), points.end());
    return points;
}

// Runs frames with a screenshot at the last one; false when none was written.
inline bool Shoot(platform::sdl::SdlHost& a_host, const std::string& a_path) {
    a_host.RequestScreenshot(a_path, 3);
    a_host.Run(3);
    return a_host.ScreenshotWritten();
}

// Pushes a quit, runs the frame that takes it and closes the window.
inline void CloseWindow(std::unique_ptr<platform::sdl::SdlHost>& a_host) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    (void)a_host->RunFrame();
    a_host.reset();
}

// A screen test's main: the usage (one argument, the screenshots' prefix), the skip without a
// display, the run (which gives kSkipped when no window opens) and the closing count.
inline int Main(int a_argc, char** a_argv, int (*a_run)(const std::string&)) {
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT_PREFIX\n", a_argv[0]);
        return 2;
    }
    if (!platform::sdl::SdlHost::DisplayAvailable()) {
        std::printf("SKIP: no display to open a window on (DISPLAY is not set)\n");
        return kSkipped;
    }
    if (a_run(a_argv[1]) == kSkipped) {
        return kSkipped;
    }
    std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
    return g_failures == 0 ? 0 : 1;
}

}  // namespace screenchecks
