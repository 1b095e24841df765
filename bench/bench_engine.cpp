// The headless engine's frame cost and tear-down cost: scenes of 1,000, 10,000 and
// 100,000 objects (roots of 10 objects each) with 3 behaviours per object (per-frame,
// fixed-step and late work). The frame benchmark steps frames of 1/60 s (600 of them for
// the smallest scene, 60 for the larger ones) and reports the mean cost of one frame
// against the 16.7 ms budget of 60 frames per second; the tear-down benchmark reports
// the cost of destroying the engine with everything on it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/engine/Engine.h"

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

double SecondsSince(std::chrono::steady_clock::time_point a_begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a_begin).count();
}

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

}  // namespace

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
