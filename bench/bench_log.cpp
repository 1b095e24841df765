// The log's cost per line written to its file: plain lines (what a match logs on every
// activation and round), warnings and errors, each with a message of the length a match's
// lines have. The engine's handler behind the log is a quiet one, so only the log's own
// work (formatting, the file) is measured.

#include <benchmark/benchmark.h>

#include <exception>
#include <string_view>

#include "BenchFolder.h"
#include "core/debug/Logger.h"
#include "platform/Log.h"

namespace {

using kel::debug::Logger;

// Takes the messages the log passes on and drops them.
class QuietHandler final : public platform::ILogHandler {
public:
    void LogFormat(platform::LogType, const void*, std::string_view) override {}
    void LogException(const std::exception_ptr&, const void*) override {}
};

void UseQuietLog() {
    static QuietHandler s_quiet;
    static const bool s_installed = [] {
        (void)bench::Folder();  // the log file goes to the benchmark's own folder
        platform::SetLogHandler(&s_quiet);
        return true;
    }();
    (void)s_installed;
}

constexpr std::string_view kMessage = "Player Noname.Player0 Activate() with 17 Rad in round 12";

// One line of the level per iteration.
void LogLines(benchmark::State& a_state,
              void (*a_log)(const kel::debug::LogTag&, std::string_view)) {
    UseQuietLog();
    for (auto _ : a_state) {
        a_log("Noname.Player0", kMessage);
    }
    a_state.SetItemsProcessed(a_state.iterations());
}

void BM_LogLine(benchmark::State& a_state) {
    LogLines(a_state, &Logger::Log);
}
BENCHMARK(BM_LogLine);

void BM_LogWarning(benchmark::State& a_state) {
    LogLines(a_state, &Logger::Warning);
}
BENCHMARK(BM_LogWarning);

// Mostly plain lines with a warning every 64 lines, as a long match logs them.
void BM_LogMixed(benchmark::State& a_state) {
    UseQuietLog();
    int line = 0;
    for (auto _ : a_state) {
        if (++line % 64 == 0) {
            Logger::Warning("Noname.Player0", kMessage);
        } else {
            Logger::Log("Noname.Player0", kMessage);
        }
    }
    a_state.SetItemsProcessed(a_state.iterations());
}
BENCHMARK(BM_LogMixed);

}  // namespace

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
