// The order in which FileHelper makes a copy durable, seen through the system calls it
// makes. This program defines fsync, rename and unlink itself (they go on to the kernel),
// so the calls of the library linked into it are recorded while a test asks for it.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic/filemanagement/FileHelper.h"
#include "support/TestEnvironment.h"

namespace {

bool g_recording = false;
std::vector<std::string> g_calls;

std::string PathOf(int a_fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(a_fd), error).string();
}

void Record(std::string a_call) {
    if (g_recording) {
        g_calls.push_back(std::move(a_call));
    }
}

}  // namespace

extern "C" int fsync(int a_fd) {
    Record("fsync " + PathOf(a_fd));
    return static_cast<int>(syscall(SYS_fsync, a_fd));
}

extern "C" int rename(const char* a_from, const char* a_to) noexcept {
    Record(std::string("rename ") + a_from + " " + a_to);
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, a_from, AT_FDCWD, a_to, 0));
}

extern "C" int unlink(const char* a_path) noexcept {
    const int result = static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, a_path, 0));
    if (result == 0) {
        Record(std::string("unlink ") + a_path);
    }
    return result;
}

namespace {

// The place of the first recorded call that is exactly the text; the end when none is.
std::size_t Find(const std::string& a_call) {
    return static_cast<std::size_t>(std::find(g_calls.begin(), g_calls.end(), a_call) -
                                    g_calls.begin());
}

std::string Calls() {
    std::string all;
    for (const std::string& call : g_calls) {
        all += call + "\n";
    }
    return all;
}

}  // namespace

TEST(FileHelperDurability, TheCopyIsFlushedAndTheJournalRemovedBeforeTheRenameIsFlushedToo) {
    testsupport::WriteResource("DB/Missions.db", "new missions");
    const auto folder = std::filesystem::canonical(testsupport::DataFolder()) / "DB";
    std::filesystem::create_directories(folder);
    const std::string target = (folder / "Missions.db").string();
    std::ofstream(target) << "old missions";
    std::ofstream(target + "-journal") << "a hot journal of the old file";

    g_recording = true;
    const std::string path =
        kel::basic::filemanagement::FileHelper::FileWritablePath("DB/Missions.db", true);
    g_recording = false;
    ASSERT_EQ(testsupport::ReadFile(path), "new missions");

    const std::size_t end = g_calls.size();
    const std::string temporary = target + ".tmp." + std::to_string(getpid());
    const std::size_t fileFlushed = Find("fsync " + temporary);
    const std::size_t journalRemoved = Find("unlink " + target + "-journal");
    const std::size_t renamed = Find("rename " + temporary + " " + target);
    ASSERT_NE(renamed, end) << Calls();
    EXPECT_LT(fileFlushed, renamed) << Calls();
    EXPECT_LT(journalRemoved, renamed) << Calls();
    const auto folderFlush = [&](std::size_t a_from, std::size_t a_to) {
        for (std::size_t i = a_from; i < a_to; ++i) {
            if (g_calls[i] == "fsync " + folder.string()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(folderFlush(journalRemoved, renamed)) << Calls();
    EXPECT_TRUE(folderFlush(renamed, end)) << Calls();
}
