// Putting a 64 MiB packaged database image in place, against `cp` of the same file:
//   FileWritablePath  the whole placement: block copy, flush of the file, removal of the
//                     journal files, flush of the folder, rename, flush of the folder;
//   CopyResourceTo    the copy alone, file to file, without the flushes;
//   cp                /bin/cp of the image file (no flush);
//   cp + sync         /bin/cp followed by `sync` of the copy, the fair match of the first.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

// The four benchmarks share one set of folders, which TheFolders builds on first use: a resources
// tree holding the image and a data tree that takes the copies. Two of them call the game's own
// code in this process, and two start child processes through Run, which hands on this
// environment. Each asks for the folders before its timed loop, so writing the image is not
// measured, and each ends in SetBytes, which makes the results comparable as throughput.
extern char** environ;

namespace {

// 67,108,864 bytes. The product is computed in 32-bit unsigned arithmetic, so a size of 4096 MiB
// or more would wrap before it is widened.
constexpr std::size_t kImageBytes = 64u * 1024u * 1024u;

struct Folders {
    std::filesystem::path resources;
    std::filesystem::path data;
    std::filesystem::path image;
};

const Folders& TheFolders() {
    static const Folders s_folders = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so from here on the pattern holds the
        // folder's real name.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        Folders folders{std::filesystem::path(pattern) / "resources",
                        std::filesystem::path(pattern) / "data",
                        {}};
        std::filesystem::create_directories(folders.resources / "DB");
        std::filesystem::create_directories(folders.data / "DB");
        platform::SetResourcesPath(folders.resources);
        platform::SetPersistentDataPath(folders.data);
        folders.image = folders.resources / "DB" / "Missions.db";
        std::vector<char> bytes(kImageBytes);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Fills the image with varied bytes instead of one repeated value: the cast keeps the
            // low 8 bits, so i = 0, 1, 2 give 0x00, 0xBB, 0x77.
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        std::ofstream(folders.image, std::ios::binary).write(bytes.data(), bytes.size());
        return folders;
    }();
    return s_folders;
}

// Takes the arguments by value because argv points into these strings, which must stay alive and
// writable until the child has started.
void Run(std::vector<std::string> a_arguments) {
    std::vector<char*> argv;
    for (std::string& argument : a_arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + a_arguments[0]);
    }
    int status = 0;
    // Waiting here puts the child's whole run inside the timed iteration.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(a_arguments[0] + " failed");
    }
}

void SetBytes(benchmark::State& a_state) {
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations() * kImageBytes));
}

void BM_FileWritablePath(benchmark::State& a_state) {
    (void)TheFolders();
    for (auto _ : a_state) {
        std::string path;
        if (!kel::basic::filemanagement::FileHelper::TryFileWritablePath("DB/Missions.db", true,
                                                                         path)) {
            a_state.SkipWithError("the copy failed");
            break;
        }
    }
    SetBytes(a_state);
}
BENCHMARK(BM_FileWritablePath)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyResourceTo(benchmark::State& a_state) {
    const auto target = TheFolders().data / "DB" / "Copy.db";
    for (auto _ : a_state) {
        // O_TRUNC empties the previous iteration's copy, so each pass writes the full image again.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::string error;
        const auto copied = platform::CopyResourceTo("DB/Missions", fd, error);
        ::close(fd);
        if (copied != platform::ResourceCopy::Copied) {
            a_state.SkipWithError(error.c_str());
            break;
        }
    }
    SetBytes(a_state);
}
BENCHMARK(BM_CopyResourceTo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cp(benchmark::State& a_state) {
    const auto target = (TheFolders().data / "DB" / "Cp.db").string();
    for (auto _ : a_state) {
        Run({"cp", TheFolders().image.string(), target});
    }
    SetBytes(a_state);
}
// Wall time is needed here: the copying happens in a child process, whose CPU time is not counted
// as this one's.
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CpAndSync(benchmark::State& a_state) {
    const auto target = (TheFolders().data / "DB" / "Cp.db").string();
    for (auto _ : a_state) {
        Run({"cp", TheFolders().image.string(), target});
        Run({"sync", target});
    }
    SetBytes(a_state);
}
BENCHMARK(BM_CpAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
