// Two `vandrel` processes started together on one data folder, with large images: both
// start, and every database is a whole copy of its image; with the second one killed at
// points during its start, the first still starts and no database is torn.

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabases[] = {
    "DB/Translations.db",    "DB/UnitsParts.db",   "DB/Missions.db",
    "DB/CouncilResearch.db", "DB/VuzuResearch.db", "DB/UserConfiguration.db",
    "DB/CouncilUserBase.db", "DB/VuzuUserBase.db",
};
// 4 MiB, or 4194304 bytes, so that copying takes long enough for two starts to overlap.
constexpr std::size_t kImageBytes = 4u << 20;

class SharedDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        unsigned seed = 1;
        for (const char* database : kDatabases) {
            // Each image gets its own length, from 4194305 bytes for seed 1 to 4194312 for seed 8,
            // so no image can pass for another.
            std::string bytes(kImageBytes + seed, '\0');
            // Unsigned arithmetic wraps at 32 bits, so the same bytes come out on each run; seed 2
            // starts at 5308871522 - 4294967296 = 1013904226.
            std::uint32_t state = seed++ * 2654435761u;
            for (char& byte : bytes) {
                state = state * 1664525u + 1013904223u;
                // The top byte is used because the low bits of such a generator repeat after short
                // periods.
                byte = static_cast<char>(state >> 24);
            }
            const fs::path path = m_resources / database;
            fs::create_directories(path.parent_path());
            // The temporary stream is flushed and closed at the end of this statement, before a
            // game can read the file.
            std::ofstream(path, std::ios::binary) << bytes;
            m_images[database] = std::move(bytes);
        }
    }

    // Every database is its image, whole.
    void expectWhole(const std::string& a_when) const {
        for (const auto& [database, image] : m_images) {
            const fs::path path = m_data / database;
            // Existence is tested first, so a missing database fails the expectation without being
            // read, and the loop goes on to the others.
            EXPECT_TRUE(fs::exists(path) && testsupport::ReadFile(path) == image)
                << database << " " << a_when;
        }
    }

    const fs::path m_data = testsupport::DataFolder() / "shared";
    const fs::path m_resources = testsupport::DataFolder() / "resources";
    std::map<std::string, std::string> m_images;
};

}  // namespace

TEST_F(SharedDataFolder, TwoStartsAtOnceBothSucceedAndLeaveWholeDatabases) {
    for (int round = 0; round < 6 && !HasFailure(); ++round) {
        // Without the folder, both starts have every database to put in place again.
        fs::remove_all(m_data);
        const apptest::GameOptions options{m_data, m_resources};
        apptest::GameRun runs[2];
        // RunGame blocks until its child ends, so the overlapping start needs a thread. Each
        // thread writes its own element, and both are read only after the join.
        std::thread second([&] { runs[1] = apptest::RunGame(options); });
        runs[0] = apptest::RunGame(options);
        second.join();
        for (const apptest::GameRun& run : runs) {
            EXPECT_TRUE(run.exited && run.exitCode == 0) << "round " << round << ": " << run.err;
        }
        expectWhole("after round " + std::to_string(round));
    }
}

TEST_F(SharedDataFolder, KillingOneOfTwoStartsLeavesTheOtherStartedAndNoDatabaseTorn) {
    const apptest::GameOptions options{m_data, m_resources};
    for (int point = 0; point < 8 && !HasFailure(); ++point) {
        fs::remove_all(m_data);
        apptest::GameRun survivor;
        const pid_t victim = apptest::StartGame(options);
        // Checked before the thread exists: returning with an unjoined thread would terminate the
        // test program, and kill with -1 would signal far more than one process.
        ASSERT_GT(victim, 0);
        std::thread first([&] { survivor = apptest::RunGame(options); });
        // The kill moves through the start in steps of 40 ms, from 20 ms at point 0 to 300 ms at
        // point 7.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 40 * point));
        // A victim that has already ended remains a zombie until WaitForGame reaps it, so its pid
        // cannot belong to another process yet.
        kill(victim, SIGKILL);
        (void)apptest::WaitForGame(victim, std::chrono::seconds(20));
        first.join();
        EXPECT_TRUE(survivor.exited && survivor.exitCode == 0)
            << "kill at point " << point << ": " << survivor.err;
        expectWhole("after the kill at point " + std::to_string(point));
    }
}
