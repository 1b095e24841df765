#include "core/debug/Logger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/Log.h"
#include "support/TestEnvironment.h"

using kel::debug::Logger;
using kel::structure::Key;

namespace {

std::vector<std::string> FileLines() {
    std::ifstream in(Logger::LogFilePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(Logger, FirstMessageCreatesTheFileAndAnnouncesItOnlyToTheEngine) {
    std::filesystem::remove(Logger::LogFilePath());
    Logger::Error("Tag", "first");
    EXPECT_TRUE(std::filesystem::exists(Logger::LogFilePath()));
    EXPECT_TRUE(testsupport::EngineLogContains("Loggs are located in: " + Logger::LogFilePath()));
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("Loggs are located in"), std::string::npos);
    EXPECT_TRUE(Logger::IsWritingLogFile());
}

TEST(Logger, ALogFileThatCannotBeOpenedIsNeverAnnouncedAsTheLog) {
    EXPECT_FALSE(Logger::IsWritingLogFile());                    // nothing logged yet
    std::filesystem::create_directories(Logger::LogFilePath());  // a folder in its place
    Logger::Error("Tag", "first");
    EXPECT_FALSE(Logger::IsWritingLogFile());
    EXPECT_FALSE(testsupport::EngineLogContains("Loggs are located in"));
    EXPECT_TRUE(
        testsupport::EngineLogContains("Loggs cannot be written to: " + Logger::LogFilePath()));
    EXPECT_TRUE(testsupport::EngineLogContains("first"));  // the engine's log still has it
}

TEST(Logger, LinesHaveLevelUtcTimeTagAndMessage) {
    Logger::Log("Plain", "a message {0} stays");
    Logger::Warning(Key("PropertyCollection", Key("Noname")), "cant add property");
    Logger::Error("E", "e");
    Logger::Assert("A", "a");

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 4u);
    const std::regex shape(
        R"(^\[(Log|Warning|Error|Assert)\] \[\d\d\.\d\d \d\d:\d\d:\d\d\.\d\d\d\] (.*) : (.*)$)");
    const char* expected[][3] = {{"Log", "Plain", "a message {0} stays"},
                                 {"Warning", "Noname.PropertyCollection", "cant add property"},
                                 {"Error", "E", "e"},
                                 {"Assert", "A", "a"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, shape)) << lines[i];
        EXPECT_EQ(match[1], expected[i][0]);
        EXPECT_EQ(match[2], expected[i][1]);
        EXPECT_EQ(match[3], expected[i][2]);
    }
}

TEST(Logger, PassesTheBareMessageOnWithTheEngineType) {
    Logger::Log("T", "one");
    Logger::Warning("T", "two");
    Logger::Error("T", "three");
    Logger::Assert("T", "four");
    std::vector<std::pair<platform::LogType, std::string>> passed;
    for (const auto& entry : testsupport::EngineLog()) {
        if (entry.text.find("Loggs are located") == std::string::npos) {
            passed.emplace_back(entry.type, entry.text);
        }
    }
    const std::vector<std::pair<platform::LogType, std::string>> expected = {
        {platform::LogType::Log, "one"},
        {platform::LogType::Warning, "two"},
        {platform::LogType::Error, "three"},
        {platform::LogType::Assert, "four"}};
    EXPECT_EQ(passed, expected);
}

TEST(Logger, EngineMessagesAreWrittenAsEngineLines) {
    Logger::Log("T", "own");
    platform::LogWarning("from the engine");
    platform::LogException(std::make_exception_ptr(std::runtime_error("boom")));
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "[Engine] from the engine");
    EXPECT_EQ(lines[2], "[Engine] boom");
    EXPECT_TRUE(testsupport::EngineLogContains("from the engine"));
    EXPECT_TRUE(testsupport::EngineLogContains("boom"));
}

TEST(Logger, OpeningTruncatesThePreviousRunsLog) {
    {
        std::ofstream previous(Logger::LogFilePath(), std::ios::trunc);
        previous << std::string(4096, 'x') << "\nold tail line\n";
    }
    Logger::Log("T", "short");
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("short"), std::string::npos);
}
