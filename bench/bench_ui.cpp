// The UI views' binding cost over the headless engine: a list control bound to a list view
// (a vertical stack layout below a canvas) loads a model of 1,000 labels, each shown by a
// label view made from a template by the list's item template factory.
// - BindFreshList: the factory keeps no pool, so every load instantiates and binds 1,000
//   new views (the unload that follows, and the frame that destroys its views, are not
//   timed);
// - RebindFromPool: the factory pools its views; after a first load and unload every load
//   takes its 1,000 views from the pool and binds them to the labels of another model;
// - MemoryOverCycles: 100 load/unload cycles of the pooled list after a warm-up of 10,
//   reporting how much the heap in use and the list's object count grew (flat: zero).
// Each load must stay well under one frame (16 ms).
//
// The UI's drawing cost. A screen of 300 labels of ten words each (a grid of 10 columns by
// 30 rows on a 1920x1080 canvas) is drawn once, so its text is laid out and its glyphs are
// rendered, and then drawn again and again: through the window's renderer (SDL's software
// renderer into a surface of the screen's size, so no display is needed) and through the
// recording null backend (layout and the frame's walk alone). Each reports the mean cost
// of one frame against the 2 ms budget of a cached screen, and how many text segments were
// rendered anew while it ran (0: everything came from the cache).

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace {

namespace views = kel::ui::engine;
using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::controls::AbstractListControl;

constexpr int kItems = 1'000;

class LabelFactory final : public views::UIItemTemplateFactory {
protected:
    void initTypes() override { addType<kel::ui::Label, views::LabelKBehavior>(); }
};

platform::Engine& TheEngine() {
    static platform::Engine* s_engine = [] {
        (void)bench::Folder();
        auto* engine = new platform::Engine();
        engine->Screen().SetSize(1280, 720);
        return engine;
    }();
    return *s_engine;
}

// The object and all its descendants.
std::size_t SubtreeSize(const platform::SceneObject& a_object) {
    std::size_t size = 1;
    for (std::size_t i = 0; i < a_object.ChildCount(); ++i) {
        size += SubtreeSize(*a_object.Child(i));
    }
    return size;
}

kel::ui::UIItemListModelPtr Labels(const std::string& a_prefix) {
    auto model = std::make_shared<kel::ui::UIItemListModel>();
    for (int i = 0; i < kItems; ++i) {
        auto label = KObject::Make<kel::ui::Label>(Key(a_prefix + std::to_string(i)));
        label->SetText("Label number " + std::to_string(i));
        model->Append(label);
    }
    return model;
}

// A list view on a canvas over a vertical layout, bound to a new list control.
struct List {
    platform::SceneObject* root = nullptr;
    std::shared_ptr<AbstractListControl> control = KObject::Make<AbstractListControl>(Key("List"));

    explicit List(bool a_pooled) {
        platform::Engine& engine = TheEngine();
        root = engine.CreateObject("Canvas");
        root->AddBehavior<platform::Canvas>();
        platform::SceneObject* list = engine.CreateObject("List", root);
        list->AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 600.0F});
        list->AddBehavior<platform::WidgetRenderer>();
        platform::SceneObject* layout = engine.CreateObject("Layout", list);
        layout->AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 0.0F});
        layout->AddBehavior<platform::VerticalStackLayout>();
        auto* factory = list->AddBehavior<LabelFactory>();
        factory->SetPooled(a_pooled);
        factory->SetParent(layout);
        auto* manager =
            engine.CreateObject("Templates", list)
                ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
        auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
        record->ResourceId.Id = Key("Row");
        record->Object =
            std::make_shared<platform::Template>("Row", [](platform::SceneObject& a_row) {
                a_row.AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 24.0F});
                a_row.AddBehavior<platform::WidgetRenderer>();
                a_row.AddBehavior<platform::TextWidget>();
                a_row.AddBehavior<views::LabelKBehavior>();
            });
        manager->Add(record);
        list->AddBehavior<views::AbstractListControlKBehavior>()->SetComponent(control);
    }
    ~List() {
        control->Unload();
        TheEngine().Destroy(root);
        TheEngine().Step();
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;
};

void BindFreshList(benchmark::State& a_state) {
    const auto model = Labels("Fresh");
    List list(false);
    for (auto _ : a_state) {
        list.control->Load(model);
        a_state.PauseTiming();
        list.control->Unload();
        TheEngine().Step();
        a_state.ResumeTiming();
    }
    a_state.counters["views"] = kItems;
}

void RebindFromPool(benchmark::State& a_state) {
    const auto first = Labels("First");
    const auto second = Labels("Second");
    List list(true);
    list.control->Load(first);
    list.control->Unload();
    bool useSecond = true;
    for (auto _ : a_state) {
        list.control->Load(useSecond ? second : first);
        a_state.PauseTiming();
        list.control->Unload();
        useSecond = !useSecond;
        a_state.ResumeTiming();
    }
    a_state.counters["views"] = kItems;
}

void MemoryOverCycles(benchmark::State& a_state) {
    const int cycles = static_cast<int>(a_state.range(0));
    const auto first = Labels("First");
    const auto second = Labels("Second");
    double heapGrowth = 0.0;
    double objectGrowth = 0.0;
    for (auto _ : a_state) {
        List list(true);
        const auto cycle = [&list, &first, &second](int a_index) {
            list.control->Load(a_index % 2 == 0 ? first : second);
            list.control->Unload();
            TheEngine().Step();
        };
        for (int i = 0; i < 10; ++i) {
            cycle(i);
        }
        const auto heapBefore = static_cast<double>(mallinfo2().uordblks);
        const auto objectsBefore = static_cast<double>(SubtreeSize(*list.root));
        for (int i = 0; i < cycles; ++i) {
            cycle(i);
        }
        heapGrowth = static_cast<double>(mallinfo2().uordblks) - heapBefore;
        objectGrowth = static_cast<double>(SubtreeSize(*list.root)) - objectsBefore;
    }
    a_state.counters["heap_growth_bytes"] = heapGrowth;
    a_state.counters["object_growth"] = objectGrowth;
    a_state.counters["cycles"] = cycles;
}

// --- Drawing ---------------------------------------------------------------------------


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

BENCHMARK(BindFreshList)->Unit(benchmark::kMillisecond);
BENCHMARK(RebindFromPool)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverCycles)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLabelsInTheWindowRenderer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLabelsRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
