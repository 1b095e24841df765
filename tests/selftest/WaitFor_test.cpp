// WaitFor: a condition polled at once and then once per fixed step, within a budget.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "selftest/TestResult.h"
#include "support/EngineTest.h"

namespace {

using kel::testing::TestFunction;
using kel::testing::TestResult;

class Host : public platform::Behavior {};

struct WaitCase {
    const char* name;
    int trueFrom;  // the evaluation from which the condition holds; 0: never
    float budget;
    bool passes;
    int evaluations;
};

void PrintTo(const WaitCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class WaitFor : public testsupport::EngineTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // Runs WaitFor on the result to its end; the number of evaluations it made.
    int Run(TestResult& a_result, int a_trueFrom, float a_budget, bool* a_endedAtOnce = nullptr) {
        auto evaluations = std::make_shared<int>(0);
        Host* host = Engine().CreateObject("Host")->AddBehavior<Host>();
        const platform::RoutineHandle handle = host->StartRoutine(a_result.WaitFor(
            [evaluations, a_trueFrom] { return ++*evaluations >= a_trueFrom && a_trueFrom > 0; },
            "timed out", a_budget));
        if (a_endedAtOnce != nullptr) {
            *a_endedAtOnce = !host->IsRoutineRunning(handle);
        }
        EXPECT_TRUE(StepUntil([&] { return !host->IsRoutineRunning(handle); }, 20000));
        return *evaluations;
    }
};

TEST_P(WaitFor, PollsWithinItsBudget) {
    const WaitCase& c = GetParam();
    TestResult result{TestFunction()};
    EXPECT_EQ(Run(result, c.trueFrom, c.budget), c.evaluations);
    EXPECT_EQ(result.Success(), c.passes);
    EXPECT_EQ(result.ErrorMesssages(),
              c.passes ? std::vector<std::string>{} : std::vector<std::string>{"timed out"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitFor,
    ::testing::Values(WaitCase{"TrueAtOnce", 1, 1.0F, true, 1},
                      WaitCase{"TrueAtTheFifthPoll", 5, 1.0F, true, 5},
                      // 1 s in steps of 0.02 s: the first poll, then one per step while the
                      // remaining time before the step is not negative.
                      WaitCase{"NeverHolds", 0, 1.0F, false, 52},
                      WaitCase{"BudgetZeroTrueAtOnce", 1, 0.0F, true, 1},
                      WaitCase{"BudgetZeroTrueAtTheSecondPoll", 2, 0.0F, false, 2},
                      WaitCase{"HoldsInThePollThatSpendsTheBudget", 3, 0.02F, false, 3},
                      WaitCase{"NegativeBudgetFailsEvenAtOnce", 1, -1.0F, false, 1},
                      WaitCase{"BudgetBelowTheUnsetMarkNeverRunsOut", 300, -200000.0F, true, 300}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

class WaitForResult : public WaitFor {};

TEST_F(WaitForResult, ConditionTrueAtOnceEndsInTheStepItStarts) {
    TestResult result{TestFunction()};
    bool endedAtOnce = false;
    Run(result, 1, 1.0F, &endedAtOnce);
    EXPECT_TRUE(endedAtOnce);
}

TEST_F(WaitForResult, TimeoutOnAFailedResultAddsNothing) {
    TestResult result{TestFunction()};
    result.Verify(false, "earlier");
    Run(result, 0, 0.1F);
    EXPECT_FALSE(result.Success());
    EXPECT_EQ(result.ErrorMesssages(), std::vector<std::string>{"earlier"});
}

TEST_F(WaitForResult, PollsFollowTheFixedStepLength) {
    Engine().Time().SetFixedDeltaTime(0.25F);
    TestResult result{TestFunction()};
    // 1 s in exact steps of 0.25 s: the first poll, then polls at 1, 0.75, 0.5, 0.25 and 0 left.
    EXPECT_EQ(Run(result, 0, 1.0F), 6);
}

}  // namespace
