// Building a database image with the content tool's builder from sources of 10,000 to
// 80,000 statements: key-table rows and stat rows, each an INSERT of its own, once in
// autocommit mode and once inside one transaction. The time per statement stays the same
// as the source grows (the reported complexity is linear).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchFolder.h"
#include "tools/DatabaseImageBuilder.h"

namespace {

// A source of `a_statements` statements: one stat key per 100 stat rows.
std::filesystem::path Source(std::int64_t a_statements, bool a_inTransaction) {
    const auto path = bench::Folder() / ("source-" + std::to_string(a_statements) +
                                         (a_inTransaction ? "-transaction" : "") + ".sql");
    std::ostringstream text;
    text << "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
            "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), "
            "Value, PRIMARY KEY ( IdKey, StatKey ) );\n";
    if (a_inTransaction) {
        text << "BEGIN;\n";
    }
    for (std::int64_t i = 0; i < a_statements; ++i) {
        const std::int64_t stat = i / 100;
        if (i % 100 == 0) {
            text << "INSERT INTO StatKey VALUES ( key('Stat" << stat << "'), 'Stat" << stat
                 << "' );\n";
        } else {
            text << "INSERT INTO Stat VALUES ( key('Owner" << i << "'), key('Stat" << stat << "'), "
                 << i << " );\n";
        }
    }
    if (a_inTransaction) {
        text << "COMMIT;\n";
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.str();
    return path;
}

void BM_BuildImage(benchmark::State& a_state) {
    const auto source = Source(a_state.range(0), a_state.range(1) != 0);
    const auto image = bench::Folder() / "Image.db";
    std::ostringstream errors;
    for (auto _ : a_state) {
        if (!vandrel::tools::DatabaseImageBuilder::Build(source, image, errors)) {
            a_state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    a_state.SetComplexityN(a_state.range(0));
    a_state.counters["statements"] = static_cast<double>(a_state.range(0));
}
BENCHMARK(BM_BuildImage)
    ->ArgNames({"statements", "transaction"})
    ->ArgsProduct({{10000, 20000, 40000, 80000}, {0}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BuildImage)
    ->ArgNames({"statements", "transaction"})
    ->ArgsProduct({{10000, 20000, 40000, 80000}, {1}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
