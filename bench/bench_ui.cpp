// The UI's drawing cost. A screen of 300 labels of ten words each (a grid of 10 columns by
// 30 rows on a 1920x1080 canvas) is drawn once, so its text is laid out and its glyphs are
// rendered, and then drawn again and again: through the window's renderer (SDL's software
// renderer into a surface of the screen's size, so no display is needed) and through the
// recording null backend (layout and the frame's walk alone). Each reports the mean cost
// of one frame against the 2 ms budget of a cached screen, and how many text segments were
// rendered anew while it ran (0: everything came from the cache).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 30;
constexpr double kCachedBudgetMs = 2.0;

void BuildLabels(platform::Engine& a_engine) {
    platform::SceneObject* canvas = a_engine.CreateObject("Canvas");
    canvas->AddBehavior<platform::Canvas>();
    const platform::Vector2 cell{1920.0F / kColumns, 1080.0F / kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            platform::SceneObject* object = a_engine.CreateObject("Label", canvas);
            auto* rect = object->AddBehavior<platform::RectTransform>();
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta(cell);
            rect->SetAnchoredPosition({column * cell.x, row * cell.y});
            auto* label = object->AddBehavior<platform::TextWidget>();
            label->SetFontSize(9);
            std::string text;
            for (int word = 0; word < 10; ++word) {
                text += (word == 0 ? "" : " ") + std::string("word") +
                        std::to_string(row * kColumns * 10 + column * 10 + word);
            }
            label->SetText(std::move(text));
        }
    }
}

double SecondsSince(std::chrono::steady_clock::time_point a_begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a_begin).count();
}

template <class Draw>
void DrawCachedFrames(benchmark::State& a_state, Draw a_draw) {
    a_draw();  // lays the text out and renders its glyphs
    double totalSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : a_state) {
        const auto begin = std::chrono::steady_clock::now();
        a_draw();
        const double elapsed = SecondsSince(begin);
        a_state.SetIterationTime(elapsed);
        totalSeconds += elapsed;
        ++frames;
    }
    const double meanMs = totalSeconds * 1000.0 / static_cast<double>(frames);
    a_state.counters["mean_draw_ms"] = meanMs;
    a_state.counters["budget_used_pct"] = meanMs / kCachedBudgetMs * 100.0;
    a_state.counters["labels"] = kColumns * kRows;
}

void DrawLabelsInTheWindowRenderer(benchmark::State& a_state) {
    platform::Engine engine;
    BuildLabels(engine);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, engine.Screen().Width(),
                                                          engine.Screen().Height(), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (sdl == nullptr) {
        a_state.SkipWithError(("SDL's software renderer cannot start: " +
                               std::string(SDL_GetError()))
                                  .c_str());
        SDL_FreeSurface(surface);
        return;
    }
    {
        platform::sdl::SdlRenderer renderer(sdl);
        std::int64_t renderedBefore = 0;
        DrawCachedFrames(a_state, [&] {
            platform::DrawFrame(engine, renderer);
            if (renderedBefore == 0) {
                renderedBefore = renderer.TextRendered();
            }
        });
        a_state.counters["segments_rendered_while_cached"] =
            static_cast<double>(renderer.TextRendered() - renderedBefore);
        a_state.counters["text_textures"] = static_cast<double>(renderer.TextTextures());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

void DrawLabelsRecorded(benchmark::State& a_state) {
    platform::Engine engine;
    BuildLabels(engine);
    platform::NullRenderer renderer;
    DrawCachedFrames(a_state, [&] { platform::DrawFrame(engine, renderer); });
    a_state.counters["draw_calls"] = static_cast<double>(renderer.Calls().size());
}

}  // namespace

BENCHMARK(DrawLabelsInTheWindowRenderer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLabelsRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
