// Key construction (hash + registry) and key lookup, against a plain
// std::unordered_map<std::string, int> over the same full paths.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/structure/Key.h"

using kel::structure::Key;

namespace {

// 256 paths that share their first 31 characters and differ in the number at the end, so comparing
// two different ones has to read past that prefix.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (int i = 0; i < 256; ++i) {
        paths.push_back("Game.Crafting.Keys.Damage.Level" + std::to_string(i));
    }
    return paths;
}

void BM_KeyConstruction(benchmark::State& a_state) {
    const auto paths = Paths();
    std::size_t i = 0;
    for (auto _ : a_state) {
        // The mask wraps the index (256 gives 0, 257 gives 1) and fits exactly 256 paths; change
        // both together. From iteration 256 on, the paths are repeats.
        Key key(paths[i++ & 255]);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_KeyConstruction);

void BM_KeyJoinInterned(benchmark::State& a_state) {
    const Key left("Game.Crafting");
    const Key right("Damage.Level1");
    for (auto _ : a_state) {
        // The operands never change, so after the first pass each join forms a key that has been
        // formed before.
        Key joined = left + right;
        benchmark::DoNotOptimize(joined);
    }
}
BENCHMARK(BM_KeyJoinInterned);

void BM_KeyLookup(benchmark::State& a_state) {
    const auto paths = Paths();
    std::unordered_map<Key, int> table;
    std::vector<Key> probes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        table.emplace(Key(paths[i]), static_cast<int>(i));
        // Probes are built separately from the table's keys, and each has an entry, so only
        // successful lookups are timed.
        probes.emplace_back(paths[i]);
    }
    std::size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(table.find(probes[i++ & 255]));
    }
}
BENCHMARK(BM_KeyLookup);

void BM_KeyEquality(benchmark::State& a_state) {
    // One key is built from a name and a parent, the other from the full path.
    const Key a("Gladius", Key("Council"));
    const Key b("Council.Gladius");
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_KeyEquality);

void BM_StringMapLookup(benchmark::State& a_state) {
    const auto paths = Paths();
    std::unordered_map<std::string, int> table;
    std::vector<std::string> probes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        table.emplace(paths[i], static_cast<int>(i));
        probes.push_back(paths[i]);
    }
    std::size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(table.find(probes[i++ & 255]));
    }
}
BENCHMARK(BM_StringMapLookup);

void BM_StringEquality(benchmark::State& a_state) {
    const std::string a = "Council.Gladius";
    // Equal text in a separate string, so the comparison has to go through all 15 characters.
    const std::string b = std::string("Council.") + "Gladius";
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_StringEquality);

}  // namespace

BENCHMARK_MAIN();
