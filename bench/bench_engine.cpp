// The headless engine's frame cost and tear-down cost: scenes of 1,000, 10,000 and
// 100,000 objects (roots of 10 objects each) with 3 behaviours per object (per-frame,
// fixed-step and late work). The frame benchmark steps frames of 1/60 s (600 of them for
// the smallest scene, 60 for the larger ones) and reports the mean cost of one frame
// against the 16.7 ms budget of 60 frames per second; the tear-down benchmark reports
// the cost of destroying the engine with everything on it. The canvas benchmark draws a
// canvas of 500 widgets (50 rows in a vertical stack, each a horizontal stack of panels,
// labels, rich-text labels and buttons under an alpha group) through the recording null
// backend, and reports the mean cost of drawing one frame against its 1 ms budget. The
// lookup benchmarks ask a unit-like object (a root of six behaviours over a tree of 16
// objects with two to three behaviours each, all of a class tree with a virtual interface
// as the model's behaviours have) for one behaviour by type: one it has, one it lacks, one
// by an interface, and all of one type in its subtree.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchTiming.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"

namespace {

constexpr int kObjectsPerRoot = 10;
constexpr double kBudgetMs = 1000.0 / 60.0;

class Mover final : public platform::Behavior {
protected:
    void Update() override {
        platform::SceneObject& object = Object();
        const float step = GetEngine().Time().DeltaTime();
        object.SetLocalPosition(object.LocalPosition() + platform::Vector3{step, 0.0F, step});
    }
};

class Spinner final : public platform::Behavior {
protected:
    void LateUpdate() override {
        platform::SceneObject& object = Object();
        object.SetLocalRotation(object.LocalRotation() *
                                platform::Quaternion::AngleAxis(1.0F, {0.0F, 1.0F, 0.0F}));
    }
};

class Ticker final : public platform::Behavior {
public:
    int ticks = 0;

protected:
    void FixedUpdate() override { ++ticks; }
};

// Waits for the next frame, for ever, from its first Start on.
class Waiter final : public platform::Behavior {
protected:
    void Start() override { StartRoutine(Wait()); }

private:
    static platform::Routine Wait() {
        for (;;) {
            co_yield platform::NextFrame{};
        }
    }
};

void BuildScene(platform::Engine& a_engine, int a_objects) {
    for (int root = 0; root < a_objects / kObjectsPerRoot; ++root) {
        platform::SceneObject* parent = a_engine.CreateObject("Root");
        for (int i = 0; i < kObjectsPerRoot; ++i) {
            platform::SceneObject* object = i == 0 ? parent : a_engine.CreateObject("Unit", parent);
            object->AddBehavior<Mover>();
            object->AddBehavior<Spinner>();
            object->AddBehavior<Ticker>();
        }
    }
}

using bench::SecondsSince;

void EngineFrames(benchmark::State& a_state) {
    const int objects = static_cast<int>(a_state.range(0));
    const int framesPerRun = std::max(60, 600'000 / objects);
    double totalSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : a_state) {
        auto engine = std::make_unique<platform::Engine>();
        BuildScene(*engine, objects);
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < framesPerRun; ++frame) {
            engine->Step();
        }
        const double elapsed = SecondsSince(begin);
        a_state.SetIterationTime(elapsed);
        totalSeconds += elapsed;
        frames += framesPerRun;
        a_state.PauseTiming();
        engine.reset();
        a_state.ResumeTiming();
    }
    const double meanMs = totalSeconds * 1000.0 / static_cast<double>(frames);
    a_state.counters["mean_frame_ms"] = meanMs;
    a_state.counters["budget_used_pct"] = meanMs / kBudgetMs * 100.0;
    a_state.counters["objects"] = objects;
    a_state.counters["behaviours"] = objects * 3;
}

// Destroying the engine after one frame: every behaviour woke and started, so each one
// gets OnDisable and OnDestroy.
// With a_state.range(1) set, every object also runs a routine, which the tear-down stops.
void EngineTearDown(benchmark::State& a_state) {
    const int objects = static_cast<int>(a_state.range(0));
    const bool routines = a_state.range(1) != 0;
    for (auto _ : a_state) {
        auto engine = std::make_unique<platform::Engine>();
        BuildScene(*engine, objects);
        if (routines) {
            for (Ticker* ticker : engine->FindObjectsOfType<Ticker>()) {
                ticker->Object().AddBehavior<Waiter>();
            }
        }
        engine->Step();
        const auto begin = std::chrono::steady_clock::now();
        engine.reset();
        a_state.SetIterationTime(SecondsSince(begin));
    }
    a_state.counters["objects"] = objects;
    a_state.counters["routines"] = routines ? objects : 0;
}

// A class tree like the model's behaviours: a behaviour standing for a model object through
// a virtual interface, a few levels of views below it, and plain behaviours beside them.
class IModelProxy {
public:
    virtual ~IModelProxy() = default;
    [[nodiscard]] virtual int ProxyValue() const = 0;
};
class IHighlightable {
public:
    virtual ~IHighlightable() = default;
    virtual void Highlight() = 0;
};
class ModelBehavior : public platform::Behavior, public virtual IModelProxy {
public:
    [[nodiscard]] int ProxyValue() const override { return 1; }
};
class IdModelBehavior : public ModelBehavior {};
class ComponentView : public IdModelBehavior {};
class LinkHolderView : public ComponentView {};
class ActorView final : public LinkHolderView, public IHighlightable {
public:
    void Highlight() override {}
};
class SquadView final : public LinkHolderView {};
class ControllerView final : public ModelBehavior {};
class WeaponView final : public ComponentView, public IHighlightable {
public:
    void Highlight() override {}
};
class SlotHolderView final : public ModelBehavior {};
class Marker final : public platform::Behavior {};
class AbsentView final : public ComponentView {};

// A unit: a root with six behaviours, the actor view fifth; below it 15 objects (slot
// holders, two of them carrying a weapon, and markers).
platform::SceneObject* BuildUnit(platform::Engine& a_engine) {
    platform::SceneObject* unit = a_engine.CreateObject("Unit");
    unit->AddBehavior<Marker>();
    unit->AddBehavior<ControllerView>();
    unit->AddBehavior<SquadView>();
    unit->AddBehavior<Mover>();
    unit->AddBehavior<ActorView>();
    unit->AddBehavior<Spinner>();
    platform::SceneObject* body = a_engine.CreateObject("Body", unit);
    body->AddBehavior<Marker>();
    for (int i = 0; i < 14; ++i) {
        platform::SceneObject* part =
            a_engine.CreateObject("Part", i % 2 == 0 ? body : unit);
        part->AddBehavior<SlotHolderView>();
        part->AddBehavior<Marker>();
        if (i == 3 || i == 10) {
            part->AddBehavior<WeaponView>();
        }
    }
    return unit;
}

template <class T>
void GetBehaviorOnUnit(benchmark::State& a_state) {
    platform::Engine engine;
    const platform::SceneObject* unit = BuildUnit(engine);
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(unit->GetBehavior<T>());
    }
}

void LookupHit(benchmark::State& a_state) {
    GetBehaviorOnUnit<ActorView>(a_state);
}
void LookupMiss(benchmark::State& a_state) {
    GetBehaviorOnUnit<AbsentView>(a_state);
}
void LookupInterface(benchmark::State& a_state) {
    GetBehaviorOnUnit<IHighlightable>(a_state);
}

void LookupInChildren(benchmark::State& a_state) {
    platform::Engine engine;
    const platform::SceneObject* unit = BuildUnit(engine);
    std::size_t found = 0;
    for (auto _ : a_state) {
        const std::vector<WeaponView*> weapons = unit->GetBehaviorsInChildren<WeaponView>(true);
        found = weapons.size();
        benchmark::DoNotOptimize(weapons.data());
    }
    a_state.counters["found"] = static_cast<double>(found);
}

constexpr int kCanvasRows = 50;
constexpr int kWidgetsPerRow = 10;
constexpr double kDrawBudgetMs = 1.0;

platform::RectTransform* AddRect(platform::SceneObject& a_object, float a_width, float a_height) {
    auto* rect = a_object.AddBehavior<platform::RectTransform>();
    rect->SetSizeDelta({a_width, a_height});
    return rect;
}

// 500 widgets: per row a panel, then labels, rich-text labels and buttons (a panel with a
// caption) in turn.
void BuildCanvas(platform::Engine& a_engine) {
    platform::SceneObject* canvas = a_engine.CreateObject("Canvas");
    canvas->AddBehavior<platform::Canvas>();
    platform::SceneObject* column = a_engine.CreateObject("Column", canvas);
    AddRect(*column, 1900, 1000)->SetAnchors({0, 0}, {1, 1});
    column->AddBehavior<platform::VerticalStackLayout>()->SetSpacing(1);
    for (int row = 0; row < kCanvasRows; ++row) {
        platform::SceneObject* line = a_engine.CreateObject("Row", column);
        AddRect(*line, 1900, 20);
        line->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(2);
        line->AddBehavior<platform::AlphaGroup>()->SetAlpha(0.9F);
        line->AddBehavior<platform::ImageWidget>()->SetColor({0.2F, 0.2F, 0.3F, 1.0F});
        for (int i = 1; i < kWidgetsPerRow; ++i) {
            platform::SceneObject* widget = a_engine.CreateObject("Widget", line);
            AddRect(*widget, 180, 20);
            switch (i % 3) {
                case 0:
                    widget->AddBehavior<platform::TextWidget>()->SetText("Label");
                    break;
                case 1:
                    widget->AddBehavior<platform::RichTextWidget>()->SetText(
                        "<b>Rad</b> <color=#FFD700>100</color>");
                    break;
                default:
                    widget->AddBehavior<platform::ImageWidget>();
                    widget->AddBehavior<platform::ButtonWidget>();
                    break;
            }
        }
    }
}

void CanvasDrawing(benchmark::State& a_state) {
    platform::Engine engine;
    BuildCanvas(engine);
    engine.Step();  // the layouts place their children
    platform::NullRenderer renderer;
    const double meanMs =
        bench::TimedIterationsMeanMs(a_state, [&] { platform::DrawFrame(engine, renderer); });
    a_state.counters["mean_draw_ms"] = meanMs;
    a_state.counters["budget_used_pct"] = meanMs / kDrawBudgetMs * 100.0;
    a_state.counters["widgets"] = kCanvasRows * kWidgetsPerRow;
    a_state.counters["draw_calls"] = static_cast<double>(renderer.Calls().size());
}

}  // namespace

BENCHMARK(LookupHit);
BENCHMARK(LookupMiss);
BENCHMARK(LookupInterface);
BENCHMARK(LookupInChildren);
BENCHMARK(CanvasDrawing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrames)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EngineTearDown)
    ->Args({1'000, 0})
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->Args({10'000, 1})
    ->Args({100'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
