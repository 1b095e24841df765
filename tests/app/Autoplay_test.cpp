// `vandrel --autoplay`: the game played with nobody at the device. Malformed options end the
// start with a reason; a story match of the chosen faction (the seed choosing among its
// missions) is played from the campaign selection to its end, logging no error of its content;
// a headquarters visit runs its operations and a later run goes on with its journal; a relay
// that never answers ends the run with the step it waited for; two
// games meet over `vandrel-relay` on loopback, each with its own data folder, play their
// network match to the end and report the same final state. Every wait is bounded in time and
// every process is killed when the test leaves early.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <numeric>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "support/TestEnvironment.h"

using apptest::GameOptions;
using apptest::GameRun;
using apptest::Relay;
using apptest::kBuildResources;
using ::testing::HasSubstr;

namespace {

// The line an autoplay run ends with; empty when it printed none.
std::string ResultLine(const std::string& a_out) {
    static const std::regex line(R"((^|\n)(autoplay: [^\n]*))");
    std::smatch found;
    return std::regex_search(a_out, found, line) ? found[2].str() : std::string();
}

GameOptions Autoplay(const std::filesystem::path& a_data, std::vector<std::string> a_arguments) {
    GameOptions options{a_data, kBuildResources};
    options.arguments = {"--autoplay"};
    options.arguments.insert(options.arguments.end(), a_arguments.begin(), a_arguments.end());
    return options;
}

}  // namespace

TEST(Autoplay, MalformedOptionsEndTheStartWithAReason) {
    const auto data = testsupport::DataFolder() / "game";
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--autoplay", "hotseat"}, "--autoplay hotseat: network, story or headquarters"},
        {{"--autoplay", "story", "--faction", "Pirates"}, "--faction Pirates: Council or Vuzu"},
        {{"--autoplay", "story", "--step-timeout", "0"}, "--step-timeout 0: whole seconds"},
        {{"--autoplay", "story", "--step-timeout", "5s"}, "--step-timeout 5s: whole seconds"},
        {{"--autoplay", "story", "--seed", "-1"}, "--seed -1: a whole number from 0"},
        {{"--autoplay", "headquarters", "--operations", "many"}, "--operations many: a whole number"},
        {{"--faction", "Vuzu"}, "--faction, --step-timeout, --seed and --operations go with --autoplay"},
        {{"--seed", "7"}, "--faction, --step-timeout, --seed and --operations go with --autoplay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        GameOptions options{data, kBuildResources};
        options.arguments = c.arguments;
        const GameRun run = apptest::RunGame(options);
        ASSERT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.reason));
        EXPECT_THAT(run.err, HasSubstr("usage: vandrel"));
    }
}

TEST(Autoplay, AStoryMatchOfTheChosenFactionIsPlayedFromTheCampaignSelectionToItsEnd) {
    // The seed chooses among the faction's Story missions, in the mission map's order.
    const struct {
        const char* faction;
        const char* seed;
        const char* mission;
    } cases[] = {
        {"Council", "0", "Mission.Story.SaltHarbour"},
        {"Council", "1", "Mission.Story.SunkenSpire"},
        {"Vuzu", "0", "Mission.Story.GlassFoundry"},
    };
    // The start and the match over the shipped content log no error or warning but those the
    // content carries by design: a research gain has no outcome text, and the hero window's
    // unit type list sets its spacing on the list and on its item both.
    const char* const open[] = {
        "OutcomeStatText: cant generate text for Gain.Research",
        "space value set in behavior and item; using behavior value of UnitTypeList",
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.faction) + " " + c.seed);
        const auto data = testsupport::DataFolder() / (std::string(c.faction) + c.seed);
        const GameRun run = apptest::RunGame(
            Autoplay(data, {"story", "--faction", c.faction, "--seed", c.seed, "--step-timeout",
                            "60"}),
            std::chrono::seconds(240));
        ASSERT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_THAT(ResultLine(run.out),
                    ::testing::MatchesRegex("autoplay: winner [A-Za-z0-9]+, turns [0-9]+, "
                                            "state [0-9a-f]{16}, mission " +
                                            std::string(c.mission)));
        std::istringstream lines(run.err);  // the log's errors and warnings
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Error:", 0) != 0 && line.rfind("Warning:", 0) != 0) {
                continue;
            }
            const bool known =
                std::any_of(std::begin(open), std::end(open), [&](const char* a_gap) {
                    return line.find(a_gap) != std::string::npos;
                });
            EXPECT_TRUE(known) << line;
        }
    }
}

// The journal's operations in order: each "B n" followed by its "E n"; the numbers, or none
// when the journal is malformed.
std::optional<std::vector<long>> JournaledOperations(const std::filesystem::path& a_journal) {
    std::istringstream lines(testsupport::ReadFile(a_journal));
    std::vector<long> numbers;
    long open = -1;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        long number = -1;
        fields >> kind;
        if (kind == "B" && open < 0 && (fields >> number)) {
            open = number;
        } else if (kind == "E" && (fields >> number) && number == open) {
            numbers.push_back(number);
            open = -1;
        } else if (kind != "T" && kind != "C") {
            return std::nullopt;
        }
    }
    return open < 0 ? std::optional(numbers) : std::nullopt;
}

TEST(Autoplay, AHeadquartersVisitIsSeededJournaledAndGoesOnWhereTheLastRunStopped) {
    const auto root = testsupport::DataFolder();
    const auto visit = [](const std::filesystem::path& a_data, const char* a_operations) {
        return apptest::RunGame(Autoplay(a_data, {"headquarters", "--seed", "5", "--operations",
                                                  a_operations, "--step-timeout", "60"}),
                                std::chrono::seconds(120));
    };
    const GameRun first = visit(root / "first", "40");
    const GameRun again = visit(root / "again", "40");
    for (const GameRun* run : {&first, &again}) {
        ASSERT_TRUE(run->exited) << run->err;
        EXPECT_EQ(run->exitCode, 0) << run->out << run->err;
        EXPECT_THAT(ResultLine(run->out),
                    ::testing::MatchesRegex("autoplay: headquarters, operations 40, Rad [0-9]+"));
    }
    const auto journal = [&](const char* a_folder) {
        return root / a_folder / "AutoplayHeadquarters.journal";
    };
    // The same seed on a new data folder does the same.
    EXPECT_EQ(ResultLine(first.out), ResultLine(again.out));
    EXPECT_EQ(testsupport::ReadFile(journal("first")), testsupport::ReadFile(journal("again")));

    // A later run numbers its operations on from the journal's.
    const GameRun later = visit(root / "first", "10");
    ASSERT_TRUE(later.exited) << later.err;
    EXPECT_EQ(later.exitCode, 0) << later.out << later.err;
    const auto numbers = JournaledOperations(journal("first"));
    ASSERT_TRUE(numbers.has_value()) << testsupport::ReadFile(journal("first"));
    std::vector<long> expected(50);
    std::iota(expected.begin(), expected.end(), 0L);
    EXPECT_EQ(*numbers, expected);

    // A journal that cannot be opened ends the run before its first operation.
    std::filesystem::create_directories(journal("blocked"));
    const GameRun blocked = visit(root / "blocked", "10");
    ASSERT_TRUE(blocked.exited) << blocked.err;
    EXPECT_EQ(blocked.exitCode, 3) << blocked.out;
    EXPECT_THAT(ResultLine(blocked.out),
                ::testing::MatchesRegex("autoplay: unfinished: the journal .* cannot be opened"));
}

TEST(Autoplay, ARelayThatNeverAnswersEndsTheRunWithTheStepItWaitedFor) {
    // A UDP port of ours that reads nothing: the game's connection is never answered.
    const int silent = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string relay = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const GameRun run = apptest::RunGame(
        Autoplay(testsupport::DataFolder() / "game",
                 {"network", "--relay", relay, "--step-timeout", "2"}),
        std::chrono::seconds(120));
    close(silent);
    ASSERT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_THAT(ResultLine(run.out),
                ::testing::MatchesRegex("autoplay: unfinished: timed out after [0-9]+ frames "
                                        "waiting for the lobby's start .*"));
}

TEST(Autoplay, TwoGamesOverTheRelayPlayTheirNetworkMatchToTheSameEnd) {
    const Relay relay;
    ASSERT_TRUE(relay.Port().has_value()) << relay.Said();
    const std::string address = "127.0.0.1:" + std::to_string(*relay.Port());
    const auto root = testsupport::DataFolder();
    const GameOptions sides[2] = {
        Autoplay(root / "council", {"network", "--relay", address, "--step-timeout", "60"}),
        Autoplay(root / "vuzu",
                 {"network", "--faction", "Vuzu", "--relay", address, "--step-timeout", "60"}),
    };
    // Each game is run (and, past its time, killed) by a thread of its own.
    GameRun runs[2];
    std::thread games[2];
    for (int i = 0; i < 2; ++i) {
        games[i] = std::thread(
            [&, i] { runs[i] = apptest::RunGame(sides[i], std::chrono::seconds(300)); });
    }
    for (std::thread& game : games) {
        game.join();
    }
    for (const GameRun& run : runs) {
        ASSERT_TRUE(run.exited) << run.out << run.err;
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_THAT(ResultLine(run.out), ::testing::StartsWith("autoplay: winner ")) << run.out;
    }
    EXPECT_EQ(ResultLine(runs[0].out), ResultLine(runs[1].out));
}
