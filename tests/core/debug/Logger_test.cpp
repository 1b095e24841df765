/*
 * Drives the logger through its static calls and the platform's log functions, then compares two
 * outputs: the log file, read back from disk, and the engine's own log. The tests share no fixture
 * and count on a logger that has not opened its file when they begin, since the first message
 * opens it. Plain lines are held in memory until a warning, error, assert, engine exception, full
 * batch, flush or process end writes them, so whether a test has to flush before it reads depends
 * on the last thing it logged.
 */
#include "core/debug/Logger.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/TestEnvironment.h"

using kel::debug::Logger;
using kel::structure::Key;

namespace {

// Opens the file anew on each call, so the result holds what has reached the file by then and none
// of the lines still held in memory. If the file cannot be opened, the first read fails and the
// result is empty.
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
    // Removed first, so that its existence afterwards proves that the message created it.
    std::filesystem::remove(Logger::LogFilePath());
    // An error is written at once; a plain message would still be held when the file is read
    // below.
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
    // A directory cannot be opened for writing even by a privileged user, so this failure does not
    // depend on file permissions.
    std::filesystem::create_directories(Logger::LogFilePath());  // a folder in its place
    Logger::Error("Tag", "first");
    EXPECT_FALSE(Logger::IsWritingLogFile());
    EXPECT_FALSE(testsupport::EngineLogContains("Loggs are located in"));
    EXPECT_TRUE(
        testsupport::EngineLogContains("Loggs cannot be written to: " + Logger::LogFilePath()));
    EXPECT_TRUE(testsupport::EngineLogContains("first"));  // the engine's log still has it
}

TEST(Logger, LinesHaveLevelUtcTimeTagAndMessage) {
    // The braces must come out unchanged, which shows that the message is not used as a format
    // string. The line itself is held until the warning below writes it, so the test needs no
    // flush.
    Logger::Log("Plain", "a message {0} stays");
    Logger::Warning(Key("PropertyCollection", Key("Noname")), "cant add property");
    Logger::Error("E", "e");
    Logger::Assert("A", "a");

    const auto lines = FileLines();
    // Has to stop the test on a mismatch: the loop below runs over the lines but also indexes the
    // table of four expected rows.
    ASSERT_EQ(lines.size(), 4u);
    // The tag group is greedy, so a line is split at its last " : ". That works here because none
    // of the messages contains that separator.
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
        // The first message also makes the logger announce its file in the engine's log. That
        // entry is dropped so that the four messages can be compared in order.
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
    // Only the text of the exception reaches the line, not its type. Being urgent, it also leaves
    // nothing held when the file is read.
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
        // The old content is far longer than the new line, so opening without truncation would
        // leave a visible tail. The enclosing block closes the stream, which puts the text on disk
        // before the logger opens the file.
        std::ofstream previous(Logger::LogFilePath(), std::ios::trunc);
        previous << std::string(4096, 'x') << "\nold tail line\n";
    }
    Logger::Log("T", "short");
    // A plain message is held, so without the flush the file would still be empty.
    Logger::Flush();
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("short"), std::string::npos);
}

TEST(Logger, PlainLinesAreHeldUntilALineThatMattersWritesThemWithIt) {
    const struct {
        const char* name;
        std::function<void()> log;
        std::string line;  // the start of its line in the file
    } urgent[] = {
        {"a warning", [] { Logger::Warning("T", "w"); }, "[Warning] "},
        {"an error", [] { Logger::Error("T", "e"); }, "[Error] "},
        {"an assert", [] { Logger::Assert("T", "a"); }, "[Assert] "},
        {"an engine warning", [] { platform::LogWarning("ew"); }, "[Engine] ew"},
        {"an engine error", [] { platform::LogError("ee"); }, "[Engine] ee"},
        {"an engine exception",
         [] { platform::LogException(std::make_exception_ptr(std::runtime_error("ex"))); },
         "[Engine] ex"},
    };
    // Creates the file and leaves one line in it, so the first case starts from a count of 1 and
    // must end with 4.
    Logger::Error("T", "opens the file");
    for (const auto& testCase : urgent) {
        SCOPED_TRACE(testCase.name);
        // Counted again for each case, because the file keeps growing by three lines per case.
        const std::size_t before = FileLines().size();
        Logger::Log("T", "plain");
        platform::Log("engine plain");
        EXPECT_EQ(FileLines().size(), before) << "plain lines are held";
        testCase.log();
        const auto lines = FileLines();
        // Guards the three indexed reads below, which expect the two held lines first and the
        // urgent one last, in the order they were logged.
        ASSERT_EQ(lines.size(), before + 3);
        EXPECT_TRUE(lines[before].ends_with("T : plain")) << lines[before];
        EXPECT_EQ(lines[before + 1], "[Engine] engine plain");
        EXPECT_TRUE(lines[before + 2].starts_with(testCase.line)) << lines[before + 2];
    }
}

TEST(Logger, AFullBatchIsWrittenWithoutWaitingAndFlushWritesTheRest) {
    const std::string message(90, 'm');
    constexpr int kLines = 400;  // about 40 KiB: two full batches and a part of one
    for (int i = 0; i < kLines; ++i) {
        Logger::Log("T", message + std::to_string(i));
    }
    const std::size_t written = FileLines().size();
    // Only bounds are checked before the flush: something was written without being asked for, and
    // something is still held. The exact number depends on the batch size and the length of the
    // line prefix.
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, static_cast<std::size_t>(kLines));
    Logger::Flush();
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    // The number at the end of each message makes the lines distinct, so a line lost, doubled or
    // reordered where two batches meet would show up here.
    for (int i = 0; i < kLines; ++i) {
        ASSERT_TRUE(lines[static_cast<std::size_t>(i)].ends_with(message + std::to_string(i)));
    }
}

TEST(Logger, ALineLongerThanABatchIsWrittenWholeAfterTheHeldOnes) {
    Logger::Log("T", "held");
    const std::string longMessage(40 * 1024, 'x');
    // Longer than a batch by itself, so it goes out without a flush. The held line has to go first
    // or the file would lose the order of logging.
    Logger::Log("T", longMessage);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("T : held"));
    EXPECT_TRUE(lines[1].ends_with(" : " + longMessage));
}

// The held lines of a process reach the file however it ends, and it ends as it would have.
TEST(Logger, HeldLinesAreWrittenWhenTheProcessExitsTerminatesOrDiesOfASignal) {
    // A signal that someone else (a sanitizer) handles before the log starts stays theirs.
    const auto unhandled = [](int a_signal) {
        // With a null new action, sigaction only queries the current one. The handler field is
        // meaningful only without SA_SIGINFO, hence the check of the flag as well.
        struct sigaction current = {};
        return sigaction(a_signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
               (current.sa_flags & SA_SIGINFO) == 0;
    };
    // The signal states are queried while this table is built, before the first message below
    // starts the log. Queried later, the logger's own handlers would look like someone else's and
    // the signal cases would be skipped.
    const struct {
        const char* name;
        void (*end)();
        int signal;  // 0: a normal exit with 0
        bool logs;   // the log takes the signal
    } endings[] = {
        {"exit", [] { std::exit(0); }, 0, true},
        {"std::terminate", [] { std::terminate(); }, SIGABRT, true},
        {"abort", [] { std::abort(); }, SIGABRT, unhandled(SIGABRT)},
        {"an illegal instruction", [] { raise(SIGILL); }, SIGILL, unhandled(SIGILL)},
        {"a segmentation fault", [] { raise(SIGSEGV); }, SIGSEGV, unhandled(SIGSEGV)},
    };
    Logger::Error("T", "opens the file");
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        if (!ending.logs) {
            continue;
        }
        Logger::Flush();  // the child must not write the parent's held lines again
        const std::string marker = std::string("before ") + ending.name;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Keeps the deliberate crashes from leaving core files behind.
            const rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // A plain line, so it stays held in the child and can reach the file only through the
            // ending under test.
            Logger::Log("T", marker);
            ending.end();
            // Reached only if the ending returns. The status 99 then fails both kinds of check
            // below, and _exit keeps the child from running on into the remaining tests.
            _exit(99);
        }
        int status = 0;
        // The file may be read only after the child is gone, since its last line is written while
        // it ends.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (ending.signal == 0) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
        } else {
            // The child must still die of the signal itself: a handler that wrote the lines and
            // then exited normally would fail here.
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), ending.signal);
        }
        const auto lines = FileLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.back().ends_with("T : " + marker)) << lines.back();
    }
}
