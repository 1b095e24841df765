// The start of `vandrel`: what it says and how it exits when its folders are not usable.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "platform/DataFolderLock.h"
#include "support/TestEnvironment.h"

using apptest::GameOptions;
using apptest::GameRun;
using apptest::kBuildResources;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Runs the game as a process of its own through RunGame and judges it from outside: by its exit
// code, its output and the files it leaves in the data folder. The tests go from a normal start
// through unusable folders and the arguments and relay.conf settings to a data folder that is
// locked elsewhere. Exit code 0 stands for a start that worked, 1 for folders that cannot be used,
// 2 for wrong arguments. The Log values say how far the log got in a failed start, which decides
// what the error text may say about it.
enum class Log { NotOpened, NotWritten, Written };

}  // namespace

TEST(Startup, ANormalStartPutsTheImagesInPlaceAndNamesTheLogItWrote) {
    const auto data = testsupport::DataFolder() / "game";
    const GameRun run = apptest::RunGame({data, kBuildResources});
    // The exit code counts only for a run that ended by itself, so the test stops here otherwise.
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto log = data / "logger_output.txt";
    EXPECT_THAT(run.out, HasSubstr("Log: " + log.string()));
    EXPECT_THAT(testsupport::ReadFile(log), HasSubstr("Vandrel 0.94 alpha starting"));
    EXPECT_TRUE(std::filesystem::exists(data / "DB" / "Translations.db"));
}

TEST(Startup, UnusableFoldersAndMissingImagesEndTheStartWithAReason) {
    const auto root = testsupport::DataFolder();
    // A regular file as the parent: no folder can be created below it, not even by root, so this
    // case needs no skip. The temporary stream closes at the end of the statement, so the file is
    // complete before a game starts.
    std::ofstream(root / "a file") << "not a folder";
    const auto emptyResources = root / "no resources";
    std::filesystem::create_directories(emptyResources);
    const auto readOnly = root / "read-only";
    std::filesystem::create_directories(readOnly);
    // Replaces the whole mode with 0500: the folder can be listed and entered, but nothing can be
    // created in it.
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A process that may write anyway (root) cannot see a read-only folder this way.
    const bool readOnlyHolds = access(readOnly.c_str(), W_OK) != 0;

    const struct {
        const char* name;
        GameOptions options;
        const char* reason;
        Log log;
    } cases[] = {
        {"a data folder that cannot be created",
         {root / "a file" / "data", kBuildResources},
         "the data folder ",
         Log::NotOpened},
        {"a read-only data folder",
         {readOnly, kBuildResources},
         "cannot be written",
         Log::NotOpened},
        {"a data folder where no file can grow",
         {root / "full", kBuildResources, true},
         "DB/Translations.db cannot be put in place in ",
         Log::NotWritten},
        {"a missing packaged image",
         {root / "data", emptyResources},
         "the packaged image DB/Translations is missing from ",
         Log::Written},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Skips this one case only; the others do not depend on the user's rights.
        if (testCase.options.data == readOnly && !readOnlyHolds) {
            continue;
        }
        const GameRun run = apptest::RunGame(testCase.options);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("vandrel: "));
        EXPECT_THAT(run.err, HasSubstr(testCase.reason));
        EXPECT_THAT(run.out, Not(HasSubstr("Log:")));
        const std::string logFile = (testCase.options.data / "logger_output.txt").string();
        // The error text must point to the log only when the log holds something; for an unopened
        // or unwritten one, the hint would lead nowhere.
        if (testCase.log == Log::Written) {
            EXPECT_THAT(run.err, HasSubstr("the log " + logFile + " tells more"));
        } else {
            EXPECT_THAT(run.err, Not(HasSubstr(logFile + " tells more")));
        }
        if (testCase.log == Log::NotOpened) {
            EXPECT_THAT(run.err, Not(HasSubstr("Loggs are located in")));
        }
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST(Startup, WithoutADisplayOrWithHeadlessItRunsHeadlessAndSaysSo) {
    // The line end is part of the match, so a longer port such as 77910 would not pass.
    const std::string defaultRelay = "Relay: 127.0.0.1:7791\n";
    const struct {
        std::vector<std::string> arguments;
        const char* settings;  // the data folder's relay.conf (none: no file)
        int exitCode;
        std::string says;
        const char* logs = "";  // what the log holds as well
    } cases[] = {
        {{}, nullptr, 0, "Running headless: there is no display"},
        {{"--headless"}, nullptr, 0, "Running headless (--headless)."},
        {{"--window"}, nullptr, 2, "vandrel: unknown argument --window"},
        {{"--headless"}, nullptr, 0, defaultRelay},
        {{"--relay", "10.0.0.2:7000", "--headless"}, nullptr, 0, "Relay: 10.0.0.2:7000\n"},
        {{"--relay", "relay.lan"}, nullptr, 0, "Relay: relay.lan:7791\n"},
        {{"--headless"}, "host=10.0.0.3\nport=7002\n", 0, "Relay: 10.0.0.3:7002\n"},
        {{"--relay", "10.0.0.2"}, "host=10.0.0.3\n", 0, "Relay: 10.0.0.2:7791\n"},
        {{"--headless"}, "host=10.0.0.3\nport=0\n", 0, defaultRelay,
         "relay.conf is malformed, line 2: the relay's port \"0\""},
        {{"--relay"}, nullptr, 2, "vandrel: --relay needs HOST[:PORT]; usage: vandrel"},
        {{"--relay", "my host"}, nullptr, 2, "vandrel: --relay my host: the relay's host"},
        {{"--relay", "h:70000"}, nullptr, 2, "port \"70000\" is not a number in 1..65535; usage"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        GameOptions options{testsupport::DataFolder() / "game", kBuildResources};
        // The rows share one folder name, so a relay.conf or log of an earlier row must not reach
        // this one.
        std::filesystem::remove_all(options.data);
        // Without settings the folder stays absent, and the game has to create it itself.
        if (testCase.settings != nullptr) {
            std::filesystem::create_directories(options.data);
            std::ofstream(options.data / "relay.conf") << testCase.settings;
        }
        options.arguments = testCase.arguments;
        const GameRun run = apptest::RunGame(options);
        ASSERT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.exitCode, testCase.exitCode) << run.err;
        // Both streams are joined because the table does not say which one carries the text.
        EXPECT_THAT(run.out + run.err, HasSubstr(testCase.says));
        if (*testCase.logs != '\0') {
            EXPECT_THAT(testsupport::ReadFile(options.data / "logger_output.txt"),
                        HasSubstr(testCase.logs));
        }
    }
}

TEST(Startup, AnotherProcessKeepingTheDataFolderLockedEndsTheStartWithAReason) {
    const auto data = testsupport::DataFolder() / "game";
    // O_CREAT below makes the lock file but not its folder.
    std::filesystem::create_directories(data);
    // The other process: a lock of another open file on the lock file, never let go.
    const int other = open((data / platform::DataFolderLock::kFileName).c_str(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    // An flock belongs to the open file, so the game's own open of the same file conflicts with
    // it. LOCK_NB makes a lock already held fail here instead of blocking the test.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    const GameRun run = apptest::RunGame({data, kBuildResources});
    // Closing lets the lock go, so it must wait until the run is over; it comes before the checks
    // so that a failed ASSERT cannot leave the descriptor open.
    close(other);
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("vandrel: the data folder " + data.string() +
                                   " cannot be locked: another process held the lock file "));
    // The lock comes before the images are put in place: a start that cannot get it leaves no
    // database behind.
    EXPECT_FALSE(std::filesystem::exists(data / "DB" / "Translations.db"));
}
