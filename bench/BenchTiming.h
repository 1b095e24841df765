#pragma once
// Hand-timed iterations for benchmarks registered with UseManualTime: each iteration runs the
// work once and reports its wall time; the mean over the iterations, in milliseconds, is what
// the benchmark's counters are made from.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

inline double SecondsSince(std::chrono::steady_clock::time_point a_begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a_begin).count();
}

// Runs the work once per iteration, timing it; gives the mean in milliseconds (0 when no
// iteration ran).
template <class Work>
double TimedIterationsMeanMs(benchmark::State& a_state, Work&& a_work) {
    double totalSeconds = 0.0;
    std::int64_t iterations = 0;
    for (auto _ : a_state) {
        const auto begin = std::chrono::steady_clock::now();
        a_work();
        const double elapsed = SecondsSince(begin);
        a_state.SetIterationTime(elapsed);
        totalSeconds += elapsed;
        ++iterations;
    }
    return iterations == 0 ? 0.0 : totalSeconds * 1000.0 / static_cast<double>(iterations);
}

}  // namespace bench
