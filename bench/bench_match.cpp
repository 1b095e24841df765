// The headless match on the content's match scene with instant actions: one computer turn,
// one whole computer-against-computer match (the simulator's workload), and the peak memory
// of a run of 1,000 matches on one scene (getrusage's maximum resident set, after the first
// 100 matches and after all of them: flat when pooled units and connections do not pile up).
// Then 1,000 scripted matches of a person against the computer through the game's match
// controller (gameflow/level/ScriptedMatch.h): the resident memory and the heap in use after
// 10, 100 and 1,000 of them.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "gameflow/level/ScriptedMatch.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/ComputerMatch.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ProblemLogHandler.h"
#include "platform/engine/Engine.h"

namespace {

using kel::basic::KObject;

// One engine and one match scene for the whole program, as the simulator has.
struct Stage {
    // Declared before the scene, which is built on it, so that the scene is destroyed first.
    platform::Engine engine;
    std::unique_ptr<kel::match::MatchScene> scene;

    Stage() {
        // A static, because the log keeps using its address after this constructor returns. It is
        // complete before the Stage is, so it is also destroyed after it.
        static platform::ProblemLogHandler problems(platform::ConsoleLogHandler());
        platform::SetLogHandler(&problems);
        (void)bench::Folder();
        // A resources path that is already set wins; the folder compiled into the program is the
        // fallback.
        if (platform::ResourcesPath().empty()) {
            platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
        }
        kel::game::crafting::Constants::Init(3, 4);
        kel::StartLibrary();
        std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
        if (!content.has_value()) {
            throw std::runtime_error("the match content cannot be read");
        }
        scene = std::make_unique<kel::match::MatchScene>(engine, std::move(*content));
        if (!scene->Ready()) {
            throw std::runtime_error("the match scene cannot be built");
        }
    }
};

// Built on the first call, so whichever benchmark runs first pays for loading the content, before
// its timed loop. Later benchmarks get the same scene, in the state the earlier ones left it.
Stage& TheStage() {
    static Stage s_stage;
    return s_stage;
}

// A high-water mark for the whole process, in KiB on Linux: it never falls when memory is
// released, so two readings can show growth but not a decrease.
long MaxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The resident set now (/proc/self/statm), in KiB; 0 when it cannot be read.
double ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    // statm counts in pages: 25,000 resident pages of 4096 bytes give 100,000 KiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Bytes in allocated blocks of glibc's heap, so freed memory that the allocator holds on to is
// left out, unlike in the resident set. Large blocks mapped on their own are counted in another
// field and are missing here.
double HeapKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

// A side of the computer (Player0) against a human who only ends its turns (Player1), both
// heroes built; the computer's turns are timed one by one.
struct TurnMatch {
    std::vector<kel::game::input::IInputSystemPtr> inputs;
    std::vector<kel::game::unit::FactionPtr> sides;
    kel::game::input::RoundSystemPtr rounds;
    std::shared_ptr<kel::game::input::AIInputSystemController> computer;
    // Counted by the benchmark loop, one per computer turn; the human's empty turns are not
    // included.
    int turns = 0;

    // Builds both sides in player order, so index 0 is the computer and index 1 the human in
    // inputs and sides alike; BM_ComputerTurn relies on this. The first player is activated last,
    // once the round system and the computer's controller both exist.
    explicit TurnMatch(kel::match::MatchScene& a_scene) {
        const auto& types = kel::game::unit::Keys::Player();
        for (int player = 0; player < 2; ++player) {
            auto input = kel::game::input::ActionInputSystemFactory::Create(
                a_scene.SideConfiguration(
                    player, player == 0 ? types.AIPlayerType : types.HumanPlayerType,
                    kel::match::MatchSide{
                        kel::structure::Key(player == 0 ? "Council" : "Vuzu"), 0, {}}),
                &a_scene.Map().Level(), a_scene.Loader(), 30);
            input->BuildHero();
            // The faction has to be taken before the next line moves the input away.
            sides.push_back(input->Player());
            inputs.push_back(std::move(input));
        }
        rounds = KObject::Make<kel::game::input::RoundSystem>(inputs, 30.0F);
        computer = KObject::Make<kel::game::input::AIInputSystemController>(inputs[0], rounds,
                                                                            &a_scene.Map().Level());
        rounds->ActivateFirstPlayer();
    }
    // A side is beaten when it has no hero or no longer owns the one it has. The limit of 40
    // computer turns ends a match in which neither hero falls.
    [[nodiscard]] bool Over() const {
        for (const auto& side : sides) {
            if (side->Hero() == nullptr || !side->OwnsUnit(side->Hero().get())) {
                return true;
            }
        }
        return turns >= 40;
    }
};

void BM_ComputerTurn(benchmark::State& a_state) {
    Stage& stage = TheStage();
    auto match = std::make_unique<TurnMatch>(*stage.scene);
    std::int64_t turns = 0;
    for (auto _ : a_state) {
        // The only timed step: ending the human's turn, counting and replacing a finished match
        // all happen while the clock is paused.
        match->computer->PerformTurn();
        a_state.PauseTiming();
        ++match->turns;
        ++turns;
        // Passes play back to the computer for the next iteration. The check leaves the human's
        // input alone when the turn has not come to it.
        if (match->rounds->ActivePlayerInput() == match->inputs[1]) {
            match->inputs[1]->Deactivate();  // the human's turn: nothing
        }
        if (match->Over()) {
            // The units go back to the scene while the match still holds its sides. The reset then
            // destroys the old match before its successor is built; a plain assignment would build
            // the new one first, with both alive on one scene.
            stage.scene->ReturnUnits(match->sides);
            match.reset();
            match = std::make_unique<TurnMatch>(*stage.scene);
        }
        a_state.ResumeTiming();
    }
    // The last match is usually unfinished, so its units are returned here, before another
    // benchmark uses the shared scene.
    stage.scene->ReturnUnits(match->sides);
    a_state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMicrosecond);

void BM_ComputerMatch(benchmark::State& a_state) {
    Stage& stage = TheStage();
    // Seeds restart at 1 on each call, so a run of n iterations plays seeds 1 to n. The mean
    // therefore covers different matches when the iteration count changes.
    std::uint32_t seed = 1;
    std::int64_t commands = 0;
    std::int64_t matches = 0;
    for (auto _ : a_state) {
        kel::match::MatchPlan setup;
        setup.seed = seed++;
        const kel::match::MatchResult result = kel::match::PlayComputerMatch(*stage.scene, setup);
        commands += static_cast<std::int64_t>(result.commands);
        ++matches;
        benchmark::DoNotOptimize(result.hash);
    }
    // The lower bound of 1 avoids dividing by zero when no iteration ran.
    a_state.counters["commands/match"] =
        static_cast<double>(commands) / static_cast<double>(std::max<std::int64_t>(matches, 1));
}
BENCHMARK(BM_ComputerMatch)->Unit(benchmark::kMillisecond);

void BM_ThousandMatchesPeakMemory(benchmark::State& a_state) {
    Stage& stage = TheStage();
    for (auto _ : a_state) {
        double after100 = 0;
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            kel::match::MatchPlan setup;
            setup.seed = seed;
            benchmark::DoNotOptimize(kel::match::PlayComputerMatch(*stage.scene, setup).hash);
            if (seed == 100) {
                after100 = static_cast<double>(MaxRssKiB());
            }
        }
        a_state.counters["maxRSS_KiB_after_100"] = after100;
        a_state.counters["maxRSS_KiB_after_1000"] = static_cast<double>(MaxRssKiB());
    }
}
// One iteration is already 1,000 matches. The peak belongs to the process, so benchmarks run
// earlier in the same program are included in both readings.
BENCHMARK(BM_ThousandMatchesPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ThousandScriptedMatchesMemory(benchmark::State& a_state) {
    Stage& stage = TheStage();
    for (auto _ : a_state) {
        int played = 0;
        int heroesFell = 0;
        int personLost = 0;
        double personTurns = 0;
        for (std::uint32_t match = 1; match <= 1000; ++match) {
            // The engine is passed along with the scene that was built on it, so all 1,000 matches
            // run on the same pair.
            const auto result = vandrel::level::PlayScriptedMatch(stage.engine, *stage.scene, match);
            played += result.played ? 1 : 0;
            heroesFell += result.heroFell ? 1 : 0;
            personLost += result.personLost ? 1 : 0;
            personTurns += result.personTurns;
            // Readings at tenfold steps separate warm-up from steady growth: a leak per match
            // would show about ten times the increase between 100 and 1,000 as between 10 and 100.
            if (match == 10 || match == 100 || match == 1000) {
                const std::string after = "_after_" + std::to_string(match);
                a_state.counters["RSS_KiB" + after] = ResidentKiB();
                a_state.counters["heap_KiB" + after] = HeapKiB();
            }
        }
        a_state.counters["played"] = played;
        a_state.counters["heroesFell"] = heroesFell;
        a_state.counters["personLost"] = personLost;
        // The divisor is the loop's match count and has to change with it.
        a_state.counters["personTurns/match"] = personTurns / 1000.0;
    }
}
BENCHMARK(BM_ThousandScriptedMatchesMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
