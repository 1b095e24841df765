// `vandrel` and a display: a DISPLAY that names no server gives a headless run that says
// why, and under a virtual X display of its own the game shows its window (another start
// on its data folder meanwhile goes through), and a clean close (SIGTERM, which SDL turns
// into a quit) exits 0, leak checker and all.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "support/TestEnvironment.h"

extern char** environ;

using apptest::GameOptions;
using apptest::GameRun;
using apptest::kBuildResources;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kShowing = "Showing the game's window";

// An X display number no server listens on.
int UnusedDisplay() {
    int number = 4242;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return number;
}

// A virtual X server (Xvfb) of this test, on a display number it picks itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const char* program = "/usr/bin/Xvfb";
        int pipeFds[2];
        if (access(program, X_OK) != 0 || pipe(pipeFds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string arguments[] = {program, "-displayfd",   "3",         "-screen",
                                   "0",     "1280x1024x24", "-nolisten", "tcp"};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                        arguments[3].data(), arguments[4].data(), arguments[5].data(),
                        arguments[6].data(), arguments[7].data(), nullptr};
        const int spawned = posix_spawn(&m_pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            m_pid = 0;
            close(pipeFds[0]);
            return;
        }
        // Xvfb writes the display's number once it takes connections.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline &&
               number.find('\n') == std::string::npos) {
            pollfd fd{pipeFds[0], POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) {
                continue;
            }
            char buffer[32];
            const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(got));
        }
        close(pipeFds[0]);
        if (number.find('\n') != std::string::npos) {
            m_display = ":" + number.substr(0, number.find('\n'));
        }
    }
    ~VirtualDisplay() {
        if (m_pid == 0) {
            return;
        }
        kill(m_pid, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!ended) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (!ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display (":N"), empty when the server did not start.
    [[nodiscard]] const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

}  // namespace

TEST(GameWindow, ADisplayThatNamesNoServerGivesAHeadlessRunThatSaysWhy) {
    const std::string display = ":" + std::to_string(UnusedDisplay());
    GameOptions options{testsupport::DataFolder() / "game", kBuildResources};
    options.arguments = {};
    options.environment = {"DISPLAY=" + display};
    const GameRun run = apptest::RunGame(options, std::chrono::seconds(60));
    ASSERT_TRUE(run.exited) << "it ran on without a window until it was killed";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("Running headless: no display server answers at DISPLAY=" + display +
                          "; SDL could start only its \"offscreen\" video "
                          "driver, which shows no window."));
    EXPECT_THAT(run.out, Not(HasSubstr(kShowing)));
}

TEST(GameWindow, UnderAVirtualDisplayTheWindowShowsAndACleanCloseExitsZero) {
    const VirtualDisplay server;
    if (server.Display().empty()) {
        GTEST_SKIP() << "no virtual X server (Xvfb) could be started";
    }
    GameOptions options{testsupport::DataFolder() / "game", kBuildResources};
    options.arguments = {};
    options.environment = {"DISPLAY=" + server.Display()};
    bool closed = false;
    GameRun second;
    const GameRun run = apptest::RunGame(
        options, std::chrono::seconds(60), [&](pid_t a_child, const std::string& a_out) {
            if (!closed && a_out.find(kShowing) != std::string::npos) {
                // The data folder's lock went with the start: another start on the same
                // folder goes through while the window is open.
                second = apptest::RunGame({options.data, kBuildResources});
                closed = true;
                kill(a_child, SIGTERM);  // as closing the window does
            }
        });
    ASSERT_TRUE(closed) << run.out << run.err;
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("LeakSanitizer")));
    EXPECT_TRUE(second.exited && second.exitCode == 0) << second.err;
}
