/*
 * Writes a small resource file and reads it back by a name without extension, as bytes, as a path
 * and as a copy into an open descriptor, then swaps the log handler for a counting one. Absent
 * names and names that lead out of the resource folder must be answered alike, as not there.
 */
#include "platform/Resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "support/TestEnvironment.h"

TEST(PlatformResources, ReadsByNameWithoutExtension) {
    testsupport::WriteResource("DB/Missions.db", "bytes");
    const auto bytes = platform::LoadResourceBytes("DB/Missions");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bytes");
    EXPECT_TRUE(platform::HasResource("DB/Missions"));
    EXPECT_FALSE(platform::HasResource("DB/Missing"));
    EXPECT_FALSE(platform::HasResource("../data"));
    EXPECT_FALSE(platform::HasResource("/etc/passwd"));
    const auto file = platform::ResourceFile("DB/Missions");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "Missions.db");
    EXPECT_FALSE(platform::ResourceFile("DB/Missing").has_value());
    EXPECT_FALSE(platform::ResourceFile("../data").has_value());
}

TEST(PlatformResources, CopyWritesTheBytesAtTheFilesPositionOrSaysTheResourceIsMissing) {
    testsupport::WriteResource("DB/Missions.db", "bytes");
    const auto target = testsupport::DataFolder() / "copy";
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The five bytes written next leave the file position at 5, so the copy has to land behind
    // them. The final content also shows that the two copies reported as missing wrote nothing.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "head:", 5), 5);
    std::string error;
    EXPECT_EQ(platform::CopyResourceTo("DB/Missions", fd, error), platform::ResourceCopy::Copied);
    EXPECT_EQ(platform::CopyResourceTo("DB/Missing", fd, error), platform::ResourceCopy::Missing);
    EXPECT_EQ(platform::CopyResourceTo("../data", fd, error), platform::ResourceCopy::Missing);
    ::close(fd);
    EXPECT_EQ(testsupport::ReadFile(target), "head:bytes");
}

TEST(PlatformLog, SetHandlerReturnsThePreviousOne) {
    struct Counter final : platform::ILogHandler {
        void LogFormat(platform::LogType, const void*, std::string_view) override { ++count; }
        void LogException(const std::exception_ptr&, const void*) override { ++count; }
        int count = 0;
    } counter;
    // The counter is a local object, so the previous handler is kept and put back before the test
    // ends.
    platform::ILogHandler* previous = platform::SetLogHandler(&counter);
    platform::Log("x");
    platform::LogException(std::make_exception_ptr(std::runtime_error("y")));
    EXPECT_EQ(platform::SetLogHandler(previous), &counter);
    // One call from the plain message and one from the exception.
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(testsupport::EngineLogContains("x"));
}
