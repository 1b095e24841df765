// vandrel: the game. Sets up the writable data folder, puts the packaged databases
// in place and opens the log. With a display and without --headless it then starts the game
// (StartGame: the scene "Main", which opens the campaign selection) and shows the engine's
// frames in a window (SDL2) until the window is closed, with the packaged clips in the
// engine's assets and its sound on the machine's sound device (or none, saying why);
// otherwise it runs headless and says so.
//
// Exits with 1, saying why on the standard error, when no packaged resources are found
// beside the program (or named by VANDREL_RESOURCES_DIR), the data folder cannot be made,
// the log cannot be written, an image this build packages is missing, or a database
// cannot be put in place (also when another process on the same data folder keeps its
// lock past the wait); with 2 on an argument it does not know, a malformed relay address, or
// a malformed autoplay option. Only a log it has written is named.
//
//   vandrel [--headless] [--relay HOST[:PORT]]
//           [--autoplay network|story|headquarters [--faction Council|Vuzu]
//            [--step-timeout SECONDS] [--seed N] [--operations N]]
//
// --autoplay plays the game headless with nobody at the device (gameflow/autoplay/Autoplay.h):
// it chooses the faction (Council unless --faction says otherwise), opens a Multiplayer
// mission's network lobby ("network") or the lobby of a Story mission of the faction, chosen
// by the seed (--seed, default 0) when there are several ("story"), chooses the first deck,
// starts, plays the player's turns with the computer player and prints one line,
// "autoplay: winner W, turns T, state H, mission M"; it exits 0 then, and 3 with
// "autoplay: unfinished: REASON" when a step waited longer than SECONDS (default 60) or the
// match broke off. "headquarters" opens the deck overview in the headquarters and runs N
// operations (--operations, default 100) chosen by the seed: income collected, Rad bought,
// deck and research builds started, finished at once and cancelled, deck copies bought, the
// clock moved on so builds complete. It journals each one before and after in the data
// folder's "AutoplayHeadquarters.journal" (gameflow/autoplay/HeadquartersVisit.h), whose clock
// it goes on with when started again, and prints "autoplay: headquarters, operations N, Rad R".
//
// The network lobby meets the other player over the room relay at HOST:PORT: the one given
// with --relay, else the one the data folder's "relay.conf" names (gameflow/startup/
// RelayAddress.h), else 127.0.0.1 and the relay's default port.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "gameflow/StartGame.h"
#include "gameflow/autoplay/Autoplay.h"
#include "gameflow/startup/RelayAddress.h"
#include "gameflow/Version.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DataFolderLock.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PackagedAudio.h"
#include "platform/multiplayer/enet/EnetClient.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlHost.h"

namespace {

using kel::basic::filemanagement::FileHelper;
using vandrel::startup::RelayAddress;

constexpr const char* kUsage =
    "usage: vandrel [--headless] [--relay HOST[:PORT]] "
    "[--autoplay network|story|headquarters [--faction Council|Vuzu] [--step-timeout SECONDS] "
    "[--seed N] [--operations N]]";
constexpr int kFrameRate = 60;
constexpr int kVisitFrameRate = 4;
constexpr long kMaxStepSeconds = 3600;
constexpr long long kMaxOperations = 1'000'000'000;
constexpr const char* kHeadquartersJournal = "AutoplayHeadquarters.journal";

struct DatabaseImage {
    const char* relativePath;
    bool replacedOnStart;  // content is refreshed; player data is copied only when missing
};

constexpr DatabaseImage kDatabases[] = {
    {"DB/Translations.db", true},     {"DB/UnitsParts.db", true},
    {"DB/Missions.db", true},         {"DB/CouncilResearch.db", true},
    {"DB/VuzuResearch.db", true},     {"DB/UserConfiguration.db", false},
    {"DB/CouncilUserBase.db", false}, {"DB/VuzuUserBase.db", false},
};

// True when this build packages the image of the database (it has a source in content/);
// the others are not authored yet, and their images are put in place when present.
bool IsPackaged(std::string_view a_relativePath) {
    std::string_view list = VANDREL_PACKAGED_IMAGES;  // relative paths, separated by commas
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(','), list.size());
        if (list.substr(0, end) == a_relativePath) {
            return true;
        }
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return false;
}

void Report(const std::string& a_problem) {
    std::fprintf(stderr, "vandrel: %s\n", a_problem.c_str());
}

// Puts the databases in place, holding the data folder's lock meanwhile (another process
// on the same data folder places its databases first; this one waits); adds what failed.
void PlaceDatabases(const std::filesystem::path& a_dataFolder,
                    std::vector<std::string>& a_problems) {
    const platform::DataFolderLock lock;
    if (!lock.Held()) {
        a_problems.push_back("the data folder " + a_dataFolder.string() +
                             " cannot be locked: " + lock.Problem());
        return;
    }
    for (const DatabaseImage& database : kDatabases) {
        const std::string image = FileHelper::ResourceName(database.relativePath);
        const bool packaged = IsPackaged(database.relativePath);
        if (!platform::HasResource(image)) {
            if (packaged) {
                a_problems.push_back("the packaged image " + image + " is missing from " +
                                     platform::ResourcesPath().string());
            }
            continue;
        }
        std::string path;
        if (!FileHelper::TryFileWritablePath(database.relativePath, database.replacedOnStart,
                                             path)) {
            a_problems.push_back(std::string(database.relativePath) +
                                 " cannot be put in place in " + a_dataFolder.string());
        }
    }
}

// Shows the engine's frames in a window until it is closed; false, saying why, when no
// window can be opened.
bool RunInWindow(const RelayAddress& a_relay) {
    if (!platform::sdl::SdlHost::DisplayAvailable()) {
        std::printf("Running headless: there is no display (DISPLAY is not set).\n");
        return false;
    }
    platform::Engine engine;
    std::string error;
    const std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, platform::sdl::HostOptions{}, error);
    if (host == nullptr) {
        std::printf("Running headless: %s.\n", error.c_str());
        return false;
    }
    platform::RegisterPackagedAudio(engine.Assets());
    (void)vandrel::StartGame(engine, std::make_shared<platform::multiplayer::EnetClient>(
                                         a_relay.host, a_relay.port));
    std::string soundError;
    if (auto sound = platform::sdl::SdlAudioOutput::Open(engine.Audio().Format(), soundError)) {
        engine.Audio().SetOutput(std::move(sound));
    } else {
        std::printf("Playing no sound: %s.\n", soundError.c_str());
    }
    std::printf("Showing the game's window; close it to quit.\n");
    std::fflush(stdout);
    host->Run();
    engine.Audio().SetOutput(nullptr);  // the device closes before the host lets SDL go
    return true;
}

// Plays the game with nobody at the device in an engine of its own until the run is over.
vandrel::autoplay::AutoplayResult PlayInEngine(const RelayAddress& a_relay,
                                               vandrel::autoplay::AutoplayOptions a_options) {
    platform::Engine engine;
    if (a_options.road != vandrel::autoplay::Road::Headquarters) {
        // A match loads its music and effects as in the window; with no sound device the
        // engine mixes them for nobody.
        platform::RegisterPackagedAudio(engine.Assets());
    }
    (void)vandrel::StartGame(engine, std::make_shared<platform::multiplayer::EnetClient>(
                                         a_relay.host, a_relay.port));
    const bool network = a_options.road == vandrel::autoplay::Road::Network;
    // Nobody watches a headquarters visit: its frames are longer, so the clock steps (each
    // waiting for a tick of the progress controller, every second of frame time) go quicker.
    const int frameRate = a_options.road == vandrel::autoplay::Road::Headquarters
                              ? kVisitFrameRate
                              : kFrameRate;
    a_options.tickFrames = frameRate + 1;
    return vandrel::autoplay::RunAutoplay(
        engine, std::move(a_options), [&engine, network, frameRate] {
            engine.Step(1.0 / frameRate);
            if (network) {
                // The other device and the relay get time to answer between frames.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
}

// Plays the game with nobody at the device until the run is over; gives the exit code.
int PlayByItself(const RelayAddress& a_relay, vandrel::autoplay::AutoplayOptions a_options) {
    // A headquarters visit's clock stays in place until the engine has gone.
    platform::ManualClock visitClock;
    a_options.visitClock = &visitClock;
    const vandrel::autoplay::AutoplayResult result = PlayInEngine(a_relay, std::move(a_options));
    (void)platform::SetClock(nullptr);
    std::printf("%s\n", result.Line().c_str());
    std::fflush(stdout);
    return result.finished ? 0 : 3;
}

// Reads a whole number from a_least to a_most, all of the text.
std::optional<long long> ParseWhole(std::string_view a_text, long long a_least, long long a_most) {
    long long value = 0;
    const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), value);
    if (error != std::errc() || end != a_text.data() + a_text.size() || value < a_least ||
        value > a_most) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    bool headless = false;
    std::optional<RelayAddress> relayArgument;
    std::optional<vandrel::autoplay::Road> autoplay;
    vandrel::autoplay::AutoplayOptions autoplayOptions;
    bool autoplayDetail = false;  // --faction, --step-timeout, --seed or --operations given
    for (int i = 1; i < a_argc; ++i) {
        const std::string_view argument(a_argv[i]);
        const bool valued = argument == "--autoplay" || argument == "--faction" ||
                            argument == "--step-timeout" || argument == "--seed" ||
                            argument == "--operations";
        if (valued && i + 1 == a_argc) {
            Report(std::string(argument) + " needs a value; " + kUsage);
            return 2;
        }
        if (argument == "--headless") {
            headless = true;
        } else if (argument == "--autoplay") {
            const std::string_view road(a_argv[++i]);
            if (road == "network") {
                autoplay = vandrel::autoplay::Road::Network;
            } else if (road == "story") {
                autoplay = vandrel::autoplay::Road::Story;
            } else if (road == "headquarters") {
                autoplay = vandrel::autoplay::Road::Headquarters;
            } else {
                Report("--autoplay " + std::string(road) + ": network, story or headquarters; " +
                       kUsage);
                return 2;
            }
        } else if (argument == "--faction") {
            const std::string_view faction(a_argv[++i]);
            if (faction != "Council" && faction != "Vuzu") {
                Report("--faction " + std::string(faction) + ": Council or Vuzu; " + kUsage);
                return 2;
            }
            autoplayOptions.faction = kel::structure::Key(std::string(faction));
            autoplayDetail = true;
        } else if (argument == "--step-timeout") {
            const std::optional<long long> seconds = ParseWhole(a_argv[++i], 1, kMaxStepSeconds);
            if (!seconds.has_value()) {
                Report("--step-timeout " + std::string(a_argv[i]) + ": whole seconds from 1 to " +
                       std::to_string(kMaxStepSeconds) + "; " + kUsage);
                return 2;
            }
            autoplayOptions.stepLimit = std::chrono::seconds(*seconds);
            autoplayDetail = true;
        } else if (argument == "--seed") {
            const std::optional<long long> seed = ParseWhole(a_argv[++i], 0, 0xFFFFFFFFLL);
            if (!seed.has_value()) {
                Report("--seed " + std::string(a_argv[i]) + ": a whole number from 0 to " +
                       std::to_string(0xFFFFFFFFLL) + "; " + kUsage);
                return 2;
            }
            autoplayOptions.seed = static_cast<std::uint32_t>(*seed);
            autoplayDetail = true;
        } else if (argument == "--operations") {
            const std::optional<long long> operations = ParseWhole(a_argv[++i], 0, kMaxOperations);
            if (!operations.has_value()) {
                Report("--operations " + std::string(a_argv[i]) + ": a whole number from 0 to " +
                       std::to_string(kMaxOperations) + "; " + kUsage);
                return 2;
            }
            autoplayOptions.operations = *operations;
            autoplayDetail = true;
        } else if (argument == "--relay") {
            if (i + 1 == a_argc) {
                Report(std::string("--relay needs HOST[:PORT]; ") + kUsage);
                return 2;
            }
            std::string problem;
            relayArgument = vandrel::startup::ParseRelayArgument(a_argv[++i], problem);
            if (!relayArgument.has_value()) {
                Report("--relay " + std::string(a_argv[i]) + ": " + problem + "; " + kUsage);
                return 2;
            }
        } else {
            Report(std::string("unknown argument ") + a_argv[i] + "; " + kUsage);
            return 2;
        }
    }
    if (autoplayDetail && !autoplay.has_value()) {
        Report(std::string("--faction, --step-timeout, --seed and --operations go with --autoplay; ") +
               kUsage);
        return 2;
    }
    std::string resourcesProblem;
    if (!platform::UseResourcesBesideProgram({VANDREL_INSTALLED_RESOURCES, VANDREL_BUILT_RESOURCES},
                                             resourcesProblem)) {
        Report(resourcesProblem);
        return 1;
    }
    kel::StartLibrary();
    const std::filesystem::path dataFolder = platform::PersistentDataPath();
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error || !std::filesystem::is_directory(dataFolder)) {
        Report("the data folder " + dataFolder.string() + " cannot be created" +
               (error ? ": " + error.message() : ""));
        return 1;
    }
    const std::string version(vandrel::Version::Game);
    kel::debug::Logger::Log("Vandrel",
                            "Vandrel " + version + " starting; data folder " + dataFolder.string());

    std::vector<std::string> problems;
    PlaceDatabases(dataFolder, problems);
    if (!kel::debug::Logger::IsWritingLogFile()) {
        problems.push_back("the log " + kel::debug::Logger::LogFilePath() + " cannot be written");
    }

    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            Report(problem);
        }
        if (kel::debug::Logger::IsWritingLogFile()) {
            Report("the log " + kel::debug::Logger::LogFilePath() + " tells more");
        }
        return 1;
    }
    std::printf("Vandrel %s\n", version.c_str());
    std::printf("Data folder: %s\n", dataFolder.string().c_str());
    std::printf("Log: %s\n", kel::debug::Logger::LogFilePath().c_str());
    const RelayAddress relay = relayArgument.has_value()
                                   ? *relayArgument
                                   : vandrel::startup::ReadRelaySettings(dataFolder);
    std::printf("Relay: %s:%u\n", relay.host.c_str(), static_cast<unsigned>(relay.port));
    if (autoplay.has_value()) {
        std::printf("Playing by itself (--autoplay).\n");
        std::fflush(stdout);
        autoplayOptions.road = *autoplay;
        autoplayOptions.journal = dataFolder / kHeadquartersJournal;
        return PlayByItself(relay, std::move(autoplayOptions));
    }
    if (headless) {
        std::printf("Running headless (--headless).\n");
    } else {
        RunInWindow(relay);
    }
    return 0;
}
