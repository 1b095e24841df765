// vandrel-sim: plays matches of the computer against the computer on the content's match
// scene and prints one line per match, then the total:
//
//   vandrel-sim [--matches N] [--seed S] [--relay H:P]
//   match I: rounds R, winner P, commands C, hash H
//   total: N matches, C commands; Council won W, Vuzu won W, K at the round cap; Council
//   moving first: Council W, Vuzu W; Vuzu moving first: Council W, Vuzu W
//
// (the total is one line). Every match is the Council against the Vuzu; the seed says which of
// them moves first.
//
// With --relay, one match is played over vandrel-relay at H:P against another vandrel-sim
// with the same seed: one computer player in each process (see "Over the relay" below).
//
// Match I (from 1) is set up from the seed S + I - 1; the winner is the player whose hero
// survived, "none" at the round cap; H is the final state hash in hex. Exit 0 when every match
// ended with a winner or at the round cap; 2 with a message on bad arguments; 1 when the content
// cannot be read or a match broke a rule the guards check; 3 when a match over the relay did
// not come to its end (the other player left, the connection dropped, it ran out of time).

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "core/debug/Logger.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/match/ComputerMatch.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/network/RelayMatch.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ProblemLogHandler.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/enet/EnetClient.h"

namespace {

constexpr int kRoundCap = 30;
constexpr std::uint64_t kMaxMatches = 1000000;

void Report(const std::string& a_problem) {
    std::fprintf(stderr, "vandrel-sim: %s\n", a_problem.c_str());
}

// The outcomes of the matches played: wins per faction, overall and by the faction that moved
// first, and the matches that reached the round cap.
class Tally {
public:
    void Add(const kel::match::MatchResult& a_result) {
        ++m_matches;
        m_commands += a_result.commands;
        if (a_result.winnerFaction.empty()) {
            ++m_capped;
            return;
        }
        ++m_wins[a_result.winnerFaction];
        ++m_winsByFirst[a_result.firstFaction][a_result.winnerFaction];
    }
    // The total line.
    void Print() {
        std::printf(
            "total: %llu matches, %llu commands; Council won %d, Vuzu won %d, %d at the round "
            "cap; Council moving first: Council %d, Vuzu %d; Vuzu moving first: Council %d, Vuzu "
            "%d\n",
            static_cast<unsigned long long>(m_matches), static_cast<unsigned long long>(m_commands),
            m_wins["Council"], m_wins["Vuzu"], m_capped, m_winsByFirst["Council"]["Council"],
            m_winsByFirst["Council"]["Vuzu"], m_winsByFirst["Vuzu"]["Council"],
            m_winsByFirst["Vuzu"]["Vuzu"]);
    }

private:
    std::uint64_t m_matches = 0;
    std::uint64_t m_commands = 0;
    int m_capped = 0;
    std::map<std::string, int> m_wins;
    std::map<std::string, std::map<std::string, int>> m_winsByFirst;
};

struct RelayAddress {
    std::string host;
    std::uint16_t port = 0;
};

struct Options {
    std::uint64_t matches = 1;
    std::uint32_t seed = 1;
    std::optional<RelayAddress> relay;
};

std::optional<RelayAddress> ParseRelay(std::string_view a_text);

// An unsigned number in [a_min, a_max] written in decimal digits only; none otherwise.
std::optional<std::uint64_t> Number(std::string_view a_text, std::uint64_t a_min,
                                    std::uint64_t a_max) {
    std::uint64_t value = 0;
    const char* end = a_text.data() + a_text.size();
    const auto [last, error] = std::from_chars(a_text.data(), end, value);
    if (a_text.empty() || error != std::errc() || last != end || value < a_min || value > a_max) {
        return std::nullopt;
    }
    return value;
}

// One option taking a value: its name, what the value must be, and where it goes (false: the
// value is refused).
struct Option {
    std::string_view name;
    std::string_view expects;
    std::function<bool(Options&, std::string_view)> take;
};

const std::vector<Option>& Table() {
    static const std::vector<Option> table = {
        {"--matches", "a number from 1 to 1000000",
         [](Options& a_options, std::string_view a_value) {
             const auto value = Number(a_value, 1, kMaxMatches);
             a_options.matches = value.value_or(0);
             return value.has_value();
         }},
        {"--seed", "a number from 0 to 4294967295",
         [](Options& a_options, std::string_view a_value) {
             const auto value = Number(a_value, 0, UINT32_MAX);
             a_options.seed = static_cast<std::uint32_t>(value.value_or(0));
             return value.has_value();
         }},
        {"--relay", "a host and port such as 127.0.0.1:7791 (an IPv4 address or localhost)",
         [](Options& a_options, std::string_view a_value) {
             a_options.relay = ParseRelay(a_value);
             return a_options.relay.has_value();
         }},
    };
    return table;
}

std::string Usage() {
    std::string usage = "usage: vandrel-sim";
    for (const Option& option : Table()) {
        usage += " [" + std::string(option.name) + " " + std::string(option.expects) + "]";
    }
    return usage;
}

// The options of the command line; none, with the message reported, on a bad argument.
std::optional<Options> Parse(int a_argc, char** a_argv) {
    Options options;
    std::vector<std::string_view> seen;
    for (int i = 1; i < a_argc; ++i) {
        const std::string_view argument(a_argv[i]);
        const Option* option = nullptr;
        for (const Option& candidate : Table()) {
            if (candidate.name == argument) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            Report("unknown argument \"" + std::string(argument) + "\"; " + Usage());
            return std::nullopt;
        }
        if (std::find(seen.begin(), seen.end(), option->name) != seen.end()) {
            Report(std::string(option->name) + " is given twice; " + Usage());
            return std::nullopt;
        }
        seen.push_back(option->name);
        if (i + 1 >= a_argc) {
            Report(std::string(option->name) + " needs " + std::string(option->expects) + "; " +
                   Usage());
            return std::nullopt;
        }
        const std::string_view value(a_argv[++i]);
        if (!option->take(options, value)) {
            Report(std::string(option->name) + " takes " + std::string(option->expects) +
                   ", not \"" + std::string(value) + "\"");
            return std::nullopt;
        }
    }
    return options;
}

// Over the relay: the address must name its host and port; a host is a dotted IPv4 address
// or "localhost", never a name to look up.
std::optional<RelayAddress> ParseRelay(std::string_view a_text) {
    const std::size_t colon = a_text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view host = a_text.substr(0, colon);
    const auto port = Number(a_text.substr(colon + 1), 1, UINT16_MAX);
    if (!port.has_value()) {
        return std::nullopt;
    }
    if (host != "localhost") {
        int parts = 0;
        for (std::size_t start = 0; start <= host.size(); ++parts) {
            const std::size_t end = std::min(host.find('.', start), host.size());
            if (!Number(host.substr(start, end - start), 0, 255).has_value()) {
                return std::nullopt;
            }
            start = end + 1;
        }
        if (parts != 4) {
            return std::nullopt;
        }
    }
    return RelayAddress{std::string(host), static_cast<std::uint16_t>(*port)};
}

// Plays the one match over the relay; the exit status (0, 1 as for local matches, 3 when the
// match did not come to its end: the other player left, the connection dropped, a cap).
int PlayOverRelay(kel::match::MatchScene& a_scene, const Options& a_options) {
    auto client = std::make_shared<platform::multiplayer::EnetClient>(a_options.relay->host,
                                                                      a_options.relay->port);
    kel::network::RelayMatchSetup setup;
    setup.seed = a_options.seed;
    setup.roundCap = kRoundCap;
    kel::network::RelayMatch match(a_scene, client, setup);
    const kel::network::RelayMatchResult& outcome = match.Play();
    if (!outcome.error.empty()) {
        Report("match 1: " + outcome.error);
        return 3;
    }
    const kel::match::MatchResult& result = outcome.match;
    std::printf("match 1: rounds %d, winner %s, commands %zu, hash %s\n", result.rounds,
                result.winner.empty() ? "none" : result.winner.c_str(), result.commands,
                kel::match::HexHash(result.hash).c_str());
    Tally tally;
    tally.Add(result);
    tally.Print();
    bool sound = true;
    for (const std::string& violation : result.violations) {
        Report("match 1: " + violation);
        sound = false;
    }
    if (outcome.refused != 0) {
        Report("match 1: " + std::to_string(outcome.refused) +
               " calls of the other player were refused (is its seed the same?)");
        sound = false;
    }
    return sound ? 0 : 1;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    const std::optional<Options> options = Parse(a_argc, a_argv);
    if (!options.has_value()) {
        return 2;
    }
    if (options->relay.has_value() && options->matches != 1) {
        Report("--relay plays one match; --matches must be 1");
        return 2;
    }
    // The standard output is the matches' lines; the log file keeps the turns' log lines.
    static platform::ProblemLogHandler problems(platform::ConsoleLogHandler());
    platform::SetLogHandler(&problems);
    std::string resourcesProblem;
    if (!platform::UseResourcesBesideProgram({VANDREL_INSTALLED_RESOURCES, VANDREL_BUILT_RESOURCES},
                                             resourcesProblem)) {
        Report(resourcesProblem);
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(platform::PersistentDataPath(), error);
    // The maximum unit level, as the game flow sets it before the players are made.
    kel::game::crafting::Constants::Init(3, 4);
    kel::StartLibrary();

    platform::Engine engine;
    std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
    if (!content.has_value()) {
        Report("the content database " + std::string(kel::match::MatchContent::kDatabase) +
               " cannot be read (see the log " + kel::debug::Logger::LogFilePath() + ")");
        return 1;
    }
    kel::match::MatchScene scene(engine, std::move(*content));
    if (!scene.Ready()) {
        Report("the match scene cannot be built");
        return 1;
    }
    if (options->relay.has_value()) {
        return PlayOverRelay(scene, *options);
    }
    Tally tally;
    bool sound = true;
    for (std::uint64_t match = 1; match <= options->matches; ++match) {
        kel::match::MatchPlan setup;
        setup.seed = static_cast<std::uint32_t>(options->seed + match - 1);
        setup.roundCap = kRoundCap;
        const kel::match::MatchResult result = kel::match::PlayComputerMatch(scene, setup);
        tally.Add(result);
        std::printf("match %llu: rounds %d, winner %s, commands %zu, hash %s\n",
                    static_cast<unsigned long long>(match), result.rounds,
                    result.winner.empty() ? "none" : result.winner.c_str(), result.commands,
                    kel::match::HexHash(result.hash).c_str());
        for (const std::string& violation : result.violations) {
            Report("match " + std::to_string(match) + ": " + violation);
            sound = false;
        }
        if (result.winner.empty() && result.rounds <= kRoundCap) {
            Report("match " + std::to_string(match) + " ended without a winner before round " +
                   std::to_string(kRoundCap));
            sound = false;
        }
    }
    tally.Print();
    return sound ? 0 : 1;
}
