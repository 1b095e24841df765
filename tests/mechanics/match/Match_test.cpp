// Whole matches on the map fixture through the referee: computer against computer and a
// scripted human against the computer, with instant and with delayed actions. Every command is
// judged by the rules oracle; the same seed plays the same match.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/ActionStubs.h"
#include "mechanics/support/MatchFixture.h"

namespace {

using battlefieldtest::StubTiming;
using matchtest::MatchResult;
using matchtest::MatchSetup;

// Every match ends with a winner or at the round cap, without a rule broken or a runaway.
void ExpectSoundEnd(const MatchResult& a_result, const MatchSetup& a_setup,
                    const std::string& a_what) {
    EXPECT_FALSE(a_result.limitBreached) << a_what;
    EXPECT_EQ(a_result.turnFaults, std::vector<std::string>{}) << a_what;
    EXPECT_TRUE(!a_result.winner.empty() || a_result.rounds > a_setup.roundCap)
        << a_what << ": rounds " << a_result.rounds;
    for (const std::string& violation : a_result.violations) {
        ADD_FAILURE() << a_what << ": " << violation;
    }
    if (!a_result.violations.empty() || getenv("MATCH_TRACE") != nullptr) {
        for (const std::string& line : a_result.trace) {
            std::cout << line << "\n";
        }
    }
}

// The first line where the traces part, with the lines before it; empty when they agree.
std::string FirstDifference(const std::vector<std::string>& a_one,
                            const std::vector<std::string>& a_other) {
    const std::size_t common = std::min(a_one.size(), a_other.size());
    std::size_t at = 0;
    while (at < common && a_one[at] == a_other[at]) {
        ++at;
    }
    if (at == common && a_one.size() == a_other.size()) {
        return "";
    }
    std::string text = "line " + std::to_string(at) + ":\n";
    for (std::size_t i = at >= 4 ? at - 4 : 0; i < at; ++i) {
        text += "    " + a_one[i] + "\n";
    }
    text += "  < " + (at < a_one.size() ? a_one[at] : std::string("(end)")) + "\n";
    text += "  > " + (at < a_other.size() ? a_other[at] : std::string("(end)")) + "\n";
    return text;
}

// One fixture per match: a fresh engine and map.
class MatchRun : public matchtest::MatchTest {
public:
    explicit MatchRun(StubTiming a_timing) : MatchTest(a_timing) {}
    MatchResult Play(const MatchSetup& a_setup) { return PlayMatch(a_setup); }
    void TestBody() override {}
};

MatchResult PlayOnce(const MatchSetup& a_setup, StubTiming a_timing) {
    MatchRun run(a_timing);
    return run.Play(a_setup);
}

class MatchTimingTest : public ::testing::TestWithParam<StubTiming> {};

}  // namespace

TEST_P(MatchTimingTest, ComputerAgainstComputerEndsSoundlyAndTheSameSeedPlaysTheSameMatch) {
    MatchSetup setup;
    setup.seed = 7;
    const MatchResult first = PlayOnce(setup, GetParam());
    ExpectSoundEnd(first, setup, "seed 7");
    EXPECT_GT(first.commands, 10U);
    std::cout << "seed 7: rounds " << first.rounds << ", winner " << first.winner << ", commands "
              << first.commands << "\n";
    const MatchResult again = PlayOnce(setup, GetParam());
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.hash, first.hash);
}

TEST_P(MatchTimingTest, AScriptedHumanAgainstTheComputer) {
    MatchSetup setup;
    setup.seed = 3;
    setup.computer[0] = false;
    // The human turns every point into Rad, then ends the turn.
    setup.scripts[0] = [](kel::game::input::IInputSystem& a_input, int) {
        for (int guard = 0; guard < 10 && a_input.CurrentAction() > 0; ++guard) {
            a_input.GenerateRad(1);
        }
    };
    setup.roundCap = 8;
    const MatchResult result = PlayOnce(setup, GetParam());
    ExpectSoundEnd(result, setup, "human against computer");
}

INSTANTIATE_TEST_SUITE_P(Timings, MatchTimingTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST(MatchTest, DelayedActionsPlayTheCommandsAndEndInTheStateOfInstantOnes) {
    for (const std::uint32_t seed : {2U, 5U, 11U}) {
        MatchSetup setup;
        setup.seed = seed;
        setup.keepStates = true;
        const MatchResult instant = PlayOnce(setup, StubTiming::Instant());
        const MatchResult delayed = PlayOnce(setup, StubTiming::Frames(2));
        EXPECT_EQ(FirstDifference(delayed.trace, instant.trace), "")
            << "seed " << seed << "\n"
            << FirstDifference(delayed.states, instant.states);
        EXPECT_EQ(delayed.hash, instant.hash) << "seed " << seed;
    }
}

// 200 seeded matches, in blocks of 20 so that they run side by side.
class SeededMatchesTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SeededMatchesTest, ComputerMatchesEndSoundly) {
    const std::uint32_t from = GetParam();
    for (std::uint32_t seed = from; seed < from + 20; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        setup.roundCap = 12;  // a blocked lane stays blocked; more rounds only cost time
        const auto start = std::chrono::steady_clock::now();
        const MatchResult result = PlayOnce(setup, StubTiming::Instant());
        if (getenv("MATCH_TIMES") != nullptr) {
            std::cout << "seed " << seed << ": rounds " << result.rounds << ", commands "
                      << result.commands << ", winner " << result.winner << ", "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count()
                      << " ms\n";
        }
        ExpectSoundEnd(result, setup, "seed " + std::to_string(seed));
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMatchesTest, ::testing::Range(1U, 201U, 20U));

TEST(MatchTest, TheGuardEndsAMatchPastItsCommandLimitInsteadOfHanging) {
    MatchSetup setup;
    setup.seed = 7;
    setup.commandLimit = 15;
    const MatchResult result = PlayOnce(setup, StubTiming::Instant());
    EXPECT_TRUE(result.limitBreached);
    EXPECT_EQ(result.commands, 15U);
}
