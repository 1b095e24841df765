/*
 * Checks how a packaged database image gets into the data folder: when it is copied, when an
 * existing file is kept, which leftovers are cleared and which paths are refused. A test typically
 * writes a resource, prepares the data folder, asks FileHelper for the path and inspects the
 * files. The flag passed with the path decides about a file that already has content: true
 * replaces it, false keeps it. The tests share relative names such as DB, so they count on
 * starting with an empty data folder.
 */
#include "core/basic/filemanagement/FileHelper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/DataFolderLock.h"
#include "support/TestEnvironment.h"

using kel::basic::filemanagement::FileHelper;
using testsupport::DataFolder;
using testsupport::ReadFile;

namespace {

// Replaces an existing file, and empty content gives a file of length zero. The stream is a
// temporary that closes at the end of its statement, so the content is written out before
// FileHelper looks at it.
void WriteData(const std::string& a_relative, const std::string& a_content) {
    const auto path = DataFolder() / a_relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << a_content;
}

}  // namespace

TEST(FileHelper, CopiesTheImageWhenMissingAndKeepsPlayerData) {
    testsupport::WriteResource("DB/UserConfiguration.db", "packaged");
    const std::string path = FileHelper::FileWritablePath("DB/UserConfiguration.db", false);
    EXPECT_EQ(path, (DataFolder() / "DB/UserConfiguration.db").string());
    EXPECT_EQ(ReadFile(path), "packaged");

    // Differs from the image, so a second copy would show as "packaged".
    WriteData("DB/UserConfiguration.db", "player progress");
    EXPECT_EQ(FileHelper::FileWritablePath("DB/UserConfiguration.db", false), path);
    EXPECT_EQ(ReadFile(path), "player progress");
}

TEST(FileHelper, ReplacesContentWholeAndDropsLeftoverJournals) {
    testsupport::WriteResource("DB/Missions.db", "new");
    // The old content has 25 characters and the new one 3. Writing over the file without cutting
    // it would leave "newuch longer old content".
    WriteData("DB/Missions.db", "a much longer old content");
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        WriteData(std::string("DB/Missions.db") + suffix, "stale");
    }
    const std::string path = FileHelper::FileWritablePath("DB/Missions.db", true);
    EXPECT_EQ(ReadFile(path), "new");
    for (const char* suffix : {"-journal", "-wal", "-shm", ".tmp"}) {
        EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
    }
}

TEST(FileHelper, LeftoversOfADeletedDatabaseAreRemovedBeforeItsNewCopy) {
    // A player database deleted with its journal files left behind: SQLite would roll them
    // into the fresh copy on its first open.
    testsupport::WriteResource("DB/UserConfiguration.db", "packaged");
    // Only the companion files are written; the database itself is absent, so a copy is made
    // although the flag is false.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        WriteData(std::string("DB/UserConfiguration.db") + suffix, "of the deleted one");
    }
    std::string path;
    ASSERT_TRUE(FileHelper::TryFileWritablePath("DB/UserConfiguration.db", false, path));
    EXPECT_EQ(ReadFile(path), "packaged");
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
    }
}

TEST(FileHelper, AnEmptyPlayerDatabaseAndAnInterruptedCopyAreReplacedByTheImage) {
    // An earlier start opened a player database whose image was missing, and a copy was
    // stopped half-way: neither holds data.
    testsupport::WriteResource("DB/CouncilUserBase.db", "packaged base");
    // A file without content counts as missing, so the image is copied even though the flag asks
    // to keep an existing one.
    WriteData("DB/CouncilUserBase.db", "");
    WriteData("DB/CouncilUserBase.db.tmp", "half a copy");
    const std::string path = FileHelper::FileWritablePath("DB/CouncilUserBase.db", false);
    EXPECT_EQ(ReadFile(path), "packaged base");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Temporary files go also when the database itself is kept: the one of an older build
    // and those of processes that died copying; files that only look alike stay.
    for (const char* leftover : {".tmp", ".tmp.4242", ".tmp.1"}) {
        WriteData(std::string("DB/CouncilUserBase.db") + leftover, "half a copy");
    }
    // What follows .tmp. is not a number here, unlike in 4242 and 1, so this file must survive the
    // cleanup.
    WriteData("DB/CouncilUserBase.db.tmp.notes", "a file of the player's");
    EXPECT_EQ(FileHelper::FileWritablePath("DB/CouncilUserBase.db", false), path);
    EXPECT_EQ(ReadFile(path), "packaged base");
    for (const char* leftover : {".tmp", ".tmp.4242", ".tmp.1"}) {
        EXPECT_FALSE(std::filesystem::exists(path + leftover)) << leftover;
    }
    EXPECT_TRUE(std::filesystem::exists(path + ".tmp.notes"));
}

TEST(FileHelper, AnotherProcessPlacingDatabasesIsWaitedFor) {
    testsupport::WriteResource("DB/Missions.db", "new missions");
    WriteData("DB/Missions.db", "old missions");
    // Another process holds the data folder's lock (a lock of its own open file), and lets
    // it go a little later.
    const auto lockFile = DataFolder() / platform::DataFolderLock::kFileName;
    // An flock lock belongs to the open file and not to the process, so this separate open blocks
    // FileHelper just as another process would.
    const int other = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the test fail at once, instead of hanging, if someone already holds the lock.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // Atomic because the main thread writes it while the releasing thread may read it.
    std::atomic<bool> placed = false;
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Checked before the lock is let go: a copy that had not waited would normally be finished
        // after 300 ms and have set the flag. A slow main thread cannot make this fail, only pass.
        EXPECT_FALSE(placed.load()) << "the copy did not wait for the lock";
        // Closing the only descriptor of this open file releases the lock, and the waiting call
        // can go on.
        close(other);
    });
    std::string path;
    const bool inPlace = FileHelper::TryFileWritablePath("DB/Missions.db", true, path);
    placed = true;
    // Comes before the checks, since the thread uses locals of this test and must be joined before
    // its object is destroyed.
    release.join();
    EXPECT_TRUE(inPlace);
    EXPECT_EQ(ReadFile(path), "new missions");
}

TEST(FileHelper, ALargeImageIsCopiedWhole) {
    // 5 MiB and 17 bytes, or 5242897: a copy that works in blocks needs several of them and ends
    // with a partial one.
    std::string image(5u * 1024u * 1024u + 17u, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Gives varied bytes, for example 0 at index 0 and 187 at index 1, so a lost, repeated or
        // misplaced block changes the content and not just the length.
        image[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    testsupport::WriteResource("DB/UnitsParts.db", image);
    WriteData("DB/UnitsParts.db", "older");
    std::string path;
    ASSERT_TRUE(FileHelper::TryFileWritablePath("DB/UnitsParts.db", true, path));
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(ReadFile(path) == image);
}

TEST(FileHelper, MissingImageLogsAndCreatesNothing) {
    // The path is returned even though no file could be placed there, so a caller of this form
    // cannot tell from the result that the image was missing; the Try form reports it.
    const std::string path = FileHelper::FileWritablePath("DB/Nothing.db", true);
    EXPECT_EQ(path, (DataFolder() / "DB/Nothing.db").string());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(testsupport::EngineLogContains("Packaged database image missing: DB/Nothing"));

    std::string tried;
    EXPECT_FALSE(FileHelper::TryFileWritablePath("DB/Nothing.db", false, tried));
    EXPECT_EQ(tried, path);
    // Not even the DB folder may be created when there is nothing to copy into it.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "DB"));
}

TEST(FileHelper, RejectsPathsOutsideTheDataFolder) {
    // The image exists, so a refusal below is due to the path and not to a missing resource.
    testsupport::WriteResource("evil.db", "x");
    // An absolute path, a direct climb, a climb hidden behind a folder, and an empty path. The
    // third enters DB and goes up twice, which ends one level above the data folder.
    for (const char* bad : {"/etc/evil.db", "../evil.db", "DB/../../evil.db", ""}) {
        // Cleared for each path, so a message from an earlier one cannot satisfy the check.
        testsupport::ClearEngineLog();
        EXPECT_EQ(FileHelper::FileWritablePath(bad, true), "") << bad;
        EXPECT_TRUE(testsupport::EngineLogContains("Rejected database path")) << bad;
    }
    // Both climbing paths would have placed their file here.
    EXPECT_FALSE(std::filesystem::exists(DataFolder().parent_path() / "evil.db"));
}

// Only the extension is dropped; the folder part stays in the name.
TEST(FileHelper, ResourceNameDropsTheExtension) {
    EXPECT_EQ(FileHelper::ResourceName("DB/Missions.db"), "DB/Missions");
    EXPECT_EQ(FileHelper::ResourceName("DB/CouncilUserBase.db"), "DB/CouncilUserBase");
}
