// The scene stack's cost: one push/pop cycle of a three-scene stack over the headless
// engine's asynchronous loads (one frame of load latency, the default): the scenes A, B and C
// pushed additively above Main, frames stepped until all three are on the stack, then A
// popped with Unload, which unloads all three, and frames stepped until their scenes are gone.
// The cycle benchmark reports the mean time of one cycle (frames included) and the frames it
// takes; the memory benchmark runs 1,000 cycles after a warm-up of 50 and reports how much
// the heap in use and the engine's scene count grew over them (flat: zero growth).
//
// One engine serves the whole program: the stack, the show system and the indicator are
// process-wide singletons that are not made again once destroyed. The tracker's log lines are
// switched off, so the figures are the stack's and the engine's, not the log file's.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "core/structure/Key.h"
#include "data/analytics/Tracker.h"
#include "platform/engine/Engine.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::scene::SceneStack;
using kel::structure::Key;

class Entry final : public kel::scene::AbstractSceneEntry {
public:
    explicit Entry(std::string a_id) : m_id(std::move(a_id)) {}
    [[nodiscard]] Key Id() const override { return m_id; }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

private:
    Key m_id;
};

platform::Engine& TheEngine() {
    static platform::Engine* s_engine = [] {
        (void)bench::Folder();
        kel::analytics::Tracker::SetVerboseLogging(false);
        auto* engine = new platform::Engine();
        for (const char* id : {"Main", "A", "B", "C"}) {
            engine->Scenes().Register(id, [id](platform::Scene& a_scene) {
                a_scene.CreateObject(std::string(id) + "Entry")->AddBehavior<Entry>(id);
            });
        }
        SceneStack::Instance()->Push(Key("Main"), false, SceneStack::PushMode::Single);
        for (int frame = 0; frame < 4; ++frame) {
            engine->Step();
        }
        return engine;
    }();
    return *s_engine;
}

// One cycle; the frames it stepped.
int Cycle(platform::Engine& a_engine) {
    SceneStack& stack = *SceneStack::Instance();
    static const Key kA("A");
    static const Key kB("B");
    static const Key kC("C");
    stack.Push(kA, false, SceneStack::PushMode::Additive);
    stack.Push(kB, false, SceneStack::PushMode::Additive);
    stack.Push(kC, false, SceneStack::PushMode::Additive);
    int frames = 0;
    while (stack.PendingCount() > 0 && frames < 100) {
        a_engine.Step();
        ++frames;
    }
    stack.Pop(kA, SceneStack::PopMode::Unload);
    while (a_engine.Scenes().LoadedScenes().size() > 1 && frames < 200) {
        a_engine.Step();
        ++frames;
    }
    return frames;
}

void PushPopCycle(benchmark::State& a_state) {
    platform::Engine& engine = TheEngine();
    std::int64_t frames = 0;
    for (auto _ : a_state) {
        frames += Cycle(engine);
    }
    a_state.counters["frames_per_cycle"] =
        static_cast<double>(frames) / static_cast<double>(a_state.iterations());
}

void MemoryOverCycles(benchmark::State& a_state) {
    platform::Engine& engine = TheEngine();
    const int cycles = static_cast<int>(a_state.range(0));
    double heapGrowth = 0.0;
    double sceneGrowth = 0.0;
    for (auto _ : a_state) {
        for (int i = 0; i < 50; ++i) {
            Cycle(engine);
        }
        engine.Step();  // lets the last cycle's objects go
        const auto heapBefore = static_cast<double>(mallinfo2().uordblks);
        const auto scenesBefore = static_cast<double>(engine.Scenes().LoadedScenes().size());
        for (int i = 0; i < cycles; ++i) {
            Cycle(engine);
        }
        engine.Step();
        heapGrowth = static_cast<double>(mallinfo2().uordblks) - heapBefore;
        sceneGrowth = static_cast<double>(engine.Scenes().LoadedScenes().size()) - scenesBefore;
    }
    a_state.counters["heap_growth_bytes"] = heapGrowth;
    a_state.counters["loaded_scene_growth"] = sceneGrowth;
    a_state.counters["cycles"] = cycles;
}

}  // namespace

BENCHMARK(PushPopCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemoryOverCycles)->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
