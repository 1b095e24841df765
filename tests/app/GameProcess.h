#pragma once
// Runs the game program `vandrel` (or another program of the game's, such as the scripted
// headquarters run) as a child process on given data and resources folders, without a
// display, with every wait bounded in time.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

// The resources of this build (the packaged images).
inline const std::filesystem::path kBuildResources = VANDREL_RESOURCES_DIR;

struct GameOptions {
    std::filesystem::path data;       // VANDREL_DATA_DIR
    std::filesystem::path resources;  // VANDREL_RESOURCES_DIR
    bool refuseWrites = false;        // no file may grow (as on a full disk)
    // The program's arguments. The game runs without a display (DISPLAY,
    // WAYLAND_DISPLAY and SDL_VIDEODRIVER are left out of its environment) unless one is
    // given below.
    std::vector<std::string> arguments{"--headless"};
    // Variables ("NAME=value") added to its environment.
    std::vector<std::string> environment{};
    std::filesystem::path program = VANDREL_GAME;
};

struct GameRun {
    bool exited = false;  // else it was killed, or did not end in time
    int exitCode = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

// Starts the game with its output thrown away; gives its process id.
pid_t StartGame(const GameOptions& a_options);
// Waits for the child to end, killing it when it has not ended within the time.
GameRun WaitForGame(pid_t a_child, std::chrono::milliseconds a_limit);
// Sees the game's process and its standard output so far, whenever more of it came.
using OutputWatch = std::function<void(pid_t a_child, const std::string& a_out)>;

// Runs the game to its end, capturing what it prints.
GameRun RunGame(const GameOptions& a_options,
                std::chrono::milliseconds a_limit = std::chrono::seconds(30),
                const OutputWatch& a_watch = {});

// `vandrel-relay --host 127.0.0.1 --port 0` while it lives: started, its port read from its
// first line ("listening on 127.0.0.1:P") within a bound, ended (SIGTERM, then SIGKILL) when
// it goes.
class Relay {
public:
    explicit Relay(const std::filesystem::path& a_program = VANDREL_RELAY);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // The port it listens on; none when it did not say within the bound.
    [[nodiscard]] std::optional<int> Port() const { return m_port; }
    [[nodiscard]] const std::string& Said() const { return m_said; }

private:
    void readPort();

    pid_t m_child = -1;
    int m_out = -1;
    std::string m_said;
    std::optional<int> m_port;
};

}  // namespace apptest
