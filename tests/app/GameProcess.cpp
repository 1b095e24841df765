/*
 * Starts child programs with fork and exec, collects their output through pipes and reaps them
 * within a deadline. Spawn does the forking for StartGame, which discards the output and hands the
 * pid to its caller, and for RunGame, which drains two pipes and then gives WaitForGame the time
 * that is left. A pid from StartGame has to go to WaitForGame, or the ended child stays a zombie.
 * Relay forks by itself and holds its child and pipe from constructor to destructor.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <regex>
#include <thread>
#include <vector>

extern char** environ;

namespace apptest {
namespace {

using Clock = std::chrono::steady_clock;

// The environment of the child: ours, with the two folders set and no display.
std::vector<std::string> Environment(const GameOptions& a_options) {
    // The "=" is part of each prefix, so only the exact name is dropped. Inherited values have to
    // go first: with two entries of one name, getenv would usually find the earlier one.
    constexpr const char* kLeftOut[] = {"VANDREL_DATA_DIR=", "VANDREL_RESOURCES_DIR=", "DISPLAY=",
                                        "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (std::none_of(std::begin(kLeftOut), std::end(kLeftOut),
                         [&](const char* a_name) { return text.rfind(a_name, 0) == 0; })) {
            environment.push_back(text);
        }
    }
    environment.push_back("VANDREL_DATA_DIR=" + a_options.data.string());
    environment.push_back("VANDREL_RESOURCES_DIR=" + a_options.resources.string());
    environment.insert(environment.end(), a_options.environment.begin(),
                       a_options.environment.end());
    return environment;
}

// Forks and runs the game with its output on the two descriptors.
pid_t Spawn(const GameOptions& a_options, int a_out, int a_err) {
    // The strings and pointer arrays are built before fork because tests call this from several
    // threads, and allocating in the forked child could deadlock on a lock another thread held.
    std::vector<std::string> environment = Environment(a_options);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = a_options.program.string();
    std::vector<std::string> arguments = a_options.arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // dup2 clears close-on-exec on the copy, so the program keeps these two streams while the
        // original pipe ends vanish at exec.
        dup2(a_out, STDOUT_FILENO);
        dup2(a_err, STDERR_FILENO);
        if (a_options.refuseWrites) {
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
            // An ignored signal stays ignored across exec, as does the limit. The limit covers
            // regular files, so output through the pipes still arrives.
            signal(SIGXFSZ, SIG_IGN);  // a write that would grow a file fails instead
        }
        execve(argv[0], argv.data(), envp.data());
        // _exit skips the exit handlers and stdio buffers copied from the parent; a failed exec
        // shows up as exit code 127.
        _exit(127);
    }
    return child;
}

}  // namespace

pid_t StartGame(const GameOptions& a_options) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = Spawn(a_options, null, null);
    close(null);
    return child;
}

GameRun WaitForGame(pid_t a_child, std::chrono::milliseconds a_limit) {
    GameRun run;
    // A failed fork gives -1, which waitpid would take as any child and kill as every process it
    // may signal.
    if (a_child <= 0) {
        return run;
    }
    const auto deadline = Clock::now() + a_limit;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(a_child, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ended == 0) {  // out of time
        kill(a_child, SIGKILL);
        waitpid(a_child, &status, 0);
        // The defaults stay, so a timeout reads as exited false and signal 0, unlike a SIGKILL
        // sent by the caller, which is reported as the signal.
        return run;
    }
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

GameRun RunGame(const GameOptions& a_options, std::chrono::milliseconds a_limit,
                const OutputWatch& a_watch) {
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t child = Spawn(a_options, out[1], err[1]);
    // While the parent held a write end, read would never report end of file and the loop below
    // would run to its deadline.
    close(out[1]);
    close(err[1]);
    // Both pipes are read while the child runs, so it never blocks on a full one.
    std::string texts[2];
    std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    const auto deadline = Clock::now() + a_limit;
    int openPipes = 2;
    while (openPipes > 0 && Clock::now() < deadline) {
        if (poll(fds.data(), fds.size(), 10) <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll skips negative descriptors, so a closed pipe stays in its slot. A hang-up also
            // sets revents, which leads to the read that returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i].append(buffer, static_cast<std::size_t>(got));
                if (i == 0 && a_watch) {
                    // The watcher gets all the text so far, so a phrase split over two reads is
                    // still found. It runs inside this loop, and its time counts against the
                    // limit.
                    a_watch(child, texts[0]);
                }
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --openPipes;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Reading and waiting share one deadline: pipes closed after 2 s of 30 leave 28 s. Past the
    // deadline the difference is zero or negative, and 1 ms is used.
    GameRun run = WaitForGame(child, std::max(left, std::chrono::milliseconds(1)));
    run.out = std::move(texts[0]);
    run.err = std::move(texts[1]);
    return run;
}

Relay::Relay(const std::filesystem::path& a_program) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    const std::string program = a_program.string();
    m_child = fork();
    if (m_child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // Port 0 lets the system choose a free port, which readPort then takes from the output.
        execl(program.c_str(), program.c_str(), "--host", "127.0.0.1", "--port", "0", nullptr);
        _exit(127);
    }
    close(out[1]);
    m_out = out[0];
    readPort();
}

Relay::~Relay() {
    if (m_child > 0) {
        kill(m_child, SIGTERM);
        int status = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (waitpid(m_child, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(m_child, SIGKILL);
                waitpid(m_child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Closed only after the child has ended, so that writing during its shutdown does not hit a
    // broken pipe.
    if (m_out >= 0) {
        close(m_out);
    }
}

void Relay::readPort() {
    // The newline is required so that a number cut by a read is not taken early: "54" followed by
    // "321\n" gives 54321.
    static const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+)\n)");
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    pollfd fd{m_out, POLLIN, 0};
    while (Clock::now() < deadline) {
        if (poll(&fd, 1, 10) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = read(m_out, buffer, sizeof buffer);
        // End of file, as after a failed fork or exec, ends the wait at once and leaves the port
        // empty.
        if (got <= 0) {
            return;
        }
        m_said.append(buffer, static_cast<std::size_t>(got));
        std::smatch found;
        if (std::regex_search(m_said, found, listening)) {
            m_port = std::stoi(found[1].str());
            return;
        }
    }
}

}  // namespace apptest
