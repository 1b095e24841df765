// Progress and WritableProgress: ticking against the wall clock, succeeding, cancelling,
// restarting.

#include "data/progresssystem/Progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/progresssystem/ProgressFixture.h"
#include "data/progresssystem/WritableProgress.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::progresssystem::WritableProgress;
using progresstest::Seconds;
using progresstest::TimeSpan;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

// Tests a WritableProgress by itself, with no controller and no row, so the tests call Tick by
// hand. The clock stands still between calls, which makes the measured values exact. Tick compares
// the current time with start and end and may complete the progress, Succeed and Cancel complete
// it directly, and Restart opens it again. Completions are counted through the Completed signal.
class ProgressUnit : public progresstest::ProgressTest {
protected:
    // A progress of the deck type from start to end, counted in seconds from now.
    std::shared_ptr<WritableProgress> Make(double a_startSeconds, double a_endSeconds) {
        const auto toSpan = [](double a_seconds) {
            // A second has 10^7 ticks, so -5 becomes -50000000. Negative values put the time
            // before now.
            return TimeSpan(static_cast<std::int64_t>(a_seconds * 1e7));
        };
        return KObject::Make<WritableProgress>(Key("Deck.Alpha"), m_deck,
                                               Now() + toSpan(a_startSeconds),
                                               Now() + toSpan(a_endSeconds));
    }
    // Counts the progress's Completed emissions.
    void Count(const std::shared_ptr<WritableProgress>& a_progress, int& a_count) {
        // The counter is captured by reference and has to outlive the progress's last emission.
        On(*a_progress, kel::basic::Keys::Signal().Completed, [&a_count] { ++a_count; });
    }
};

}  // namespace

TEST_F(ProgressUnit, BeforeTheFirstTickNothingIsMeasured) {
    const auto progress = Make(0, 10);
    EXPECT_FALSE(progress->Completed());
    EXPECT_FALSE(progress->Success());
    EXPECT_EQ(progress->ValueNormalized(), 0.0F);
    EXPECT_EQ(progress->Percentage(), 0);
    // The time left is a value measured by Tick, so it is 0 here although 10 seconds remain.
    EXPECT_EQ(progress->TimeLeft(), TimeSpan(0));
    EXPECT_EQ(progress->Type().Type().FullPath(), "Progress");
}

TEST_F(ProgressUnit, TickMeasuresTheElapsedShareAndCompletesAtTheEnd) {
    struct Case {
        std::string name;
        double start;  // seconds from now
        double end;
        float value;
        int percentage;
        bool completed;
        double timeLeft;  // seconds
    };
    // The value is (now - start) / (end - start). From -5 to 5 that is 5 / 10 = 0.5, and from 10
    // to 20 it is -10 / 10 = -1. It is capped at 1 but not at 0, and the time left may go below
    // zero. The two rows without a duration would divide by zero.
    const std::vector<Case> cases = {
        {"now equals start", 0, 10, 0.0F, 0, false, 10},
        {"half way", -5, 5, 0.5F, 50, false, 5},
        {"just short of the end truncates", -999, 1, 0.999F, 99, false, 1},
        {"at the end", -10, 0, 1.0F, 100, true, 0},
        {"long past the end", -10, -5, 1.0F, 100, true, -5},
        {"clock before the start", 10, 20, -1.0F, -100, false, 20},
        {"no duration at its start", 0, 0, 0.0F, 0, false, 0},
        {"no duration after its start", -1, -1, 1.0F, 100, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto progress = Make(c.start, c.end);
        int emitted = 0;
        Count(progress, emitted);
        progress->Tick();
        EXPECT_FLOAT_EQ(progress->ValueNormalized(), c.value);
        EXPECT_FALSE(std::isnan(progress->ValueNormalized()));
        EXPECT_EQ(progress->Percentage(), c.percentage);
        // Completion goes with a share of 1, not just with the end being reached: the row without
        // duration at its start is at its end already, but has a share of 0 and stays open.
        EXPECT_EQ(progress->Completed(), c.completed);
        EXPECT_EQ(progress->Success(), c.completed);
        EXPECT_EQ(emitted, c.completed ? 1 : 0);
        EXPECT_EQ(progress->TimeLeft(), TimeSpan(static_cast<std::int64_t>(c.timeLeft * 1e7)));
    }
}

TEST_F(ProgressUnit, ACompletedProgressIsLeftAloneByLaterTicks) {
    const auto progress = Make(0, 10);
    int emitted = 0;
    Count(progress, emitted);
    progress->Cancel();
    // The clock is now past the end, so a tick that ignored the cancel would turn it into a
    // success with a value of 1.
    Clock().AdvanceSeconds(20);
    progress->Tick();
    EXPECT_TRUE(progress->Completed());
    EXPECT_FALSE(progress->Success());
    EXPECT_EQ(progress->ValueNormalized(), 0.0F);
    EXPECT_EQ(emitted, 1);
}

TEST_F(ProgressUnit, SucceedAndCancelCompleteAtOnceAndEmitEachTime) {
    const auto progress = Make(0, 10);
    int emitted = 0;
    Count(progress, emitted);
    progress->Succeed();
    EXPECT_TRUE(progress->Completed());
    EXPECT_TRUE(progress->Success());
    EXPECT_EQ(emitted, 1);
    progress->Cancel();  // neither looks at an earlier completion
    EXPECT_TRUE(progress->Completed());
    // The later call decides, so the success flag goes back to false.
    EXPECT_FALSE(progress->Success());
    EXPECT_EQ(emitted, 2);
}

TEST_F(ProgressUnit, PercentageStaysInRangeFarBeforeTheStart) {
    // A share of minus 10^11 times 100 does not fit the result.
    const auto progress = KObject::Make<WritableProgress>(
        Key("Deck.Alpha"), m_deck, Now() + Seconds(100000), Now() + Seconds(100000) + TimeSpan(10));
    // The start is 100000 seconds or 10^12 ticks ahead and the duration is 10 ticks, which gives
    // the share of -10^11.
    progress->Tick();
    EXPECT_LT(progress->ValueNormalized(), -1e10F);
    // The result is held at the lowest 32 bit number, because converting a float outside the range
    // of the integer type is undefined in C++.
    EXPECT_EQ(progress->Percentage(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ProgressUnit, RestartRunsAgainFromNowForTheSameDuration) {
    // A run of 20 seconds that ended 10 seconds ago.
    const auto progress = Make(-30, -10);
    progress->Tick();
    ASSERT_TRUE(progress->Success());
    progress->Restart();
    EXPECT_FALSE(progress->Completed());
    EXPECT_FALSE(progress->Success());
    EXPECT_EQ(progress->StartTime(), Now());
    // The end is counted from the new start with the old duration of 20 seconds, not from the old
    // end.
    EXPECT_EQ(progress->EndTime(), Now() + Seconds(20));
    EXPECT_EQ(progress->ValueNormalized(), 0.0F);
    // Restart sets the full time left at once, whereas a new progress shows 0 until its first
    // tick.
    EXPECT_EQ(progress->TimeLeft(), Seconds(20));
    // Exactly to the new end, which is enough for the next tick to complete it.
    Clock().AdvanceSeconds(20);
    progress->Tick();
    EXPECT_TRUE(progress->Success());
}
