// `vandrel` killed (SIGKILL) at many points of its start-up, then started normally: every
// database is always either the file that was there before or a whole copy of its image,
// and after the complete start nothing but the databases and the log is left.

#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "platform/DataFolderLock.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Database {
    const char* path;
    bool content;        // replaced on every start
    bool presentBefore;  // a file is there before the start
};

// Every database the game puts in place; one player database is still missing.
constexpr Database kDatabases[] = {
    {"DB/Translations.db", true, true},      {"DB/UnitsParts.db", true, true},
    {"DB/Missions.db", true, true},          {"DB/CouncilResearch.db", true, true},
    {"DB/VuzuResearch.db", true, false},     {"DB/UserConfiguration.db", false, true},
    {"DB/CouncilUserBase.db", false, false}, {"DB/VuzuUserBase.db", false, true},
};
constexpr std::size_t kImageBytes = 1u << 20;
constexpr int kKillPoints = 60;

std::string Bytes(std::size_t a_size, unsigned a_seed) {
    std::string bytes(a_size, '\0');
    std::uint32_t state = a_seed * 2654435761u + 1u;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::optional<std::string> Read(const fs::path& a_path) {
    if (!fs::exists(a_path)) {
        return std::nullopt;
    }
    return testsupport::ReadFile(a_path);
}

class StartupKill : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kDatabases); ++i) {
            const Database& database = kDatabases[i];
            m_images[database.path] = Bytes(kImageBytes + i, static_cast<unsigned>(i));
            write(m_resources / database.path, m_images[database.path]);
            if (database.presentBefore) {
                // An older content, or the player's own data: shorter than the image, so a
                // torn copy could pass for neither.
                m_before[database.path] = Bytes(kImageBytes / 2, 100u + static_cast<unsigned>(i));
            }
        }
    }

    static void write(const fs::path& a_path, const std::string& a_bytes) {
        fs::create_directories(a_path.parent_path());
        std::ofstream(a_path, std::ios::binary | std::ios::trunc) << a_bytes;
    }

    // The data folder as it is before every start.
    void resetData() const {
        fs::remove_all(m_data);
        fs::create_directories(m_data);
        for (const auto& [path, bytes] : m_before) {
            write(m_data / path, bytes);
        }
    }

    // Each database is the file from before, a whole copy of its image, or (when nothing
    // was there) still missing.
    void expectPreviousOrWhole(int a_point) const {
        for (const Database& database : kDatabases) {
            const auto now = Read(m_data / database.path);
            const auto before = m_before.find(database.path);
            const bool previous = before != m_before.end() ? now == before->second : !now;
            EXPECT_TRUE(previous || now == m_images.at(database.path))
                << database.path << " after the kill at point " << a_point;
        }
    }

    // After a complete start: content from its image, player data kept or copied, and no
    // other file.
    void expectCompleteStart() const {
        std::set<std::string> expected = {"logger_output.txt", platform::DataFolderLock::kFileName,
                                          "DB"};
        for (const Database& database : kDatabases) {
            expected.insert(database.path);
            const auto now = Read(m_data / database.path);
            const auto before = m_before.find(database.path);
            if (database.content || before == m_before.end()) {
                EXPECT_TRUE(now == m_images.at(database.path)) << database.path;
            } else {
                EXPECT_TRUE(now == before->second) << database.path;
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) {
            const std::string relative = fs::relative(entry.path(), m_data).generic_string();
            EXPECT_TRUE(expected.contains(relative)) << "left behind: " << relative;
        }
    }

    const fs::path m_data = testsupport::DataFolder() / "game";
    const fs::path m_resources = testsupport::DataFolder() / "resources";
    std::map<std::string, std::string> m_images;
    std::map<std::string, std::string> m_before;
};

}  // namespace

TEST_F(StartupKill, AStartKilledAnywhereLeavesEachDatabaseOldOrWholeAndTheNextStartCleansUp) {
    const apptest::GameOptions options{m_data, m_resources};
    // How long a start takes here without databases to copy, and a whole one: the kill
    // points are spread over the time between, where the databases are put in place.
    // The shortest of three runs: the first may be slowed down by a cold cache.
    const auto timed = [this](const apptest::GameOptions& a_options) {
        auto shortest = Clock::duration::max();
        for (int run = 0; run < 3; ++run) {
            resetData();
            const auto started = Clock::now();
            const apptest::GameRun game = apptest::RunGame(a_options);
            shortest = std::min(shortest, Clock::now() - started);
            EXPECT_TRUE(game.exited) << game.err;
        }
        return shortest;
    };
    fs::create_directories(testsupport::DataFolder() / "none");
    const auto setUp =
        timed({testsupport::DataFolder() / "bare", testsupport::DataFolder() / "none"});
    const auto duration = timed(options);
    expectCompleteStart();
    const auto first = setUp * 3 / 4;
    const auto window = std::max(duration - first, Clock::duration(std::chrono::milliseconds(1)));

    int killed = 0;
    for (int point = 0; point < kKillPoints && !HasFailure(); ++point) {
        resetData();
        const pid_t child = apptest::StartGame(options);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(first + window * point / kKillPoints);
        kill(child, SIGKILL);
        const apptest::GameRun run = apptest::WaitForGame(child, std::chrono::seconds(20));
        killed += run.signal == SIGKILL ? 1 : 0;
        expectPreviousOrWhole(point);

        const apptest::GameRun next = apptest::RunGame(options);
        ASSERT_TRUE(next.exited && next.exitCode == 0) << next.err;
        expectCompleteStart();
    }
    EXPECT_GT(killed, kKillPoints / 4);  // most starts were stopped before their end
}
