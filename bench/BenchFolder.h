#pragma once
// A temporary folder for the files of one benchmark program, which also takes the log (so
// nothing reaches the player's data folder); BenchMain runs the benchmarks and removes it.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/Paths.h"

namespace bench {

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path s_folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        platform::SetPersistentDataPath(pattern);
        return std::filesystem::path(pattern);
    }();
    return s_folder;
}

inline int BenchMain(int a_argc, char** a_argv) {
    benchmark::Initialize(&a_argc, a_argv);
    if (benchmark::ReportUnrecognizedArguments(a_argc, a_argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}

}  // namespace bench
