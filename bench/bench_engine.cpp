// The headless engine's frame cost: a scene of 1,000 objects (100 roots of 10 objects)
// with 3 behaviours each (per-frame, fixed-step and late work), stepped for 600
// frames of 1/60 s. Reports the mean cost of one frame against the 16.7 ms budget of
// 60 frames per second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/engine/Engine.h"

namespace {

constexpr int kRoots = 100;
constexpr int kObjectsPerRoot = 10;
constexpr int kFrames = 600;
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

void BuildScene(platform::Engine& a_engine) {
    for (int root = 0; root < kRoots; ++root) {
        platform::SceneObject* parent = a_engine.CreateObject("Root");
        for (int i = 0; i < kObjectsPerRoot; ++i) {
            platform::SceneObject* object = i == 0 ? parent : a_engine.CreateObject("Unit", parent);
            object->AddBehavior<Mover>();
            object->AddBehavior<Spinner>();
            object->AddBehavior<Ticker>();
        }
    }
}

void EngineFrames(benchmark::State& a_state) {
    double totalSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : a_state) {
        auto engine = std::make_unique<platform::Engine>();
        BuildScene(*engine);
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            engine->Step();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        a_state.SetIterationTime(elapsed.count());
        totalSeconds += elapsed.count();
        frames += kFrames;
        engine.reset();
    }
    const double meanMs = totalSeconds * 1000.0 / static_cast<double>(frames);
    a_state.counters["mean_frame_ms"] = meanMs;
    a_state.counters["budget_used_pct"] = meanMs / kBudgetMs * 100.0;
    a_state.counters["objects"] = kRoots * kObjectsPerRoot;
    a_state.counters["behaviours"] = kRoots * kObjectsPerRoot * 3;
}

}  // namespace

BENCHMARK(EngineFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
