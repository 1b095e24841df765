// The pacing of a host's frames on a clock the test moves: the rate holds whatever the
// frames cost and however the sleeps round, and a stall is not made up by a burst.

#include "platform/engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Paced {
    double seconds = 0.0;         // from the first frame's start to the last one's
    std::vector<double> elapsed;  // what each frame was stepped by
};

// Runs frames at the rate: each one costs `a_cost(i)` seconds, and a sleep of w seconds
// lasts `a_sleep(w)`.
template <class Cost, class Sleep>
Paced Frames(int a_count, int a_rate, Cost a_cost, Sleep a_sleep) {
    platform::FramePacer pacer;
    double now = 100.0;
    double first = 0.0;
    Paced run;
    for (int i = 0; i < a_count; ++i) {
        const double wait = pacer.Wait(now);
        if (wait > 0.0) {
            now += a_sleep(wait);
        }
        run.elapsed.push_back(pacer.Begin(now, 1.0 / a_rate));
        if (i == 0) {
            first = now;
        }
        run.seconds = now - first;
        now += a_cost(i);
    }
    return run;
}

// A millisecond sleep as SDL_Delay gives it: the wait cut down to whole milliseconds.
double WholeMilliseconds(double a_wait) {
    return std::floor(a_wait * 1000.0) / 1000.0;
}

}  // namespace

TEST(FramePacer, FramesComeAtTheRateWhateverTheyCostAndHowTheSleepsRound) {
    const struct {
        const char* name;
        int rate;
        double (*cost)(int);
        double (*sleep)(double);
    } cases[] = {
        {"cheap frames, exact sleeps", 60, [](int) { return 0.001; },
         [](double a_w) { return a_w; }},
        {"cheap frames, sleeps cut to whole ms", 60, [](int) { return 0.001; }, WholeMilliseconds},
        {"uneven frames, sleeps 2 ms late", 30,
         [](int a_i) { return a_i % 3 == 0 ? 0.020 : 0.002; },
         [](double a_w) { return a_w + 0.002; }},
        {"frames dearer than the interval", 60, [](int) { return 0.020; },
         [](double a_w) { return a_w; }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Paced run = Frames(601, testCase.rate, testCase.cost, testCase.sleep);
        const double interval = 1.0 / testCase.rate;
        const double slowest = std::max(interval, testCase.cost(0));
        // 600 intervals, within one frame's slack.
        EXPECT_GE(run.seconds, 600 * interval - interval);
        EXPECT_LE(run.seconds, 600 * slowest + slowest);
        EXPECT_DOUBLE_EQ(run.elapsed.front(), interval);
    }
}

TEST(FramePacer, AStallStartsANewScheduleInsteadOfABurst) {
    const Paced run = Frames(
        20, 60, [](int a_i) { return a_i == 5 ? 1.0 : 0.001; }, [](double a_w) { return a_w; });
    EXPECT_NEAR(run.elapsed[6], 1.0, 0.01) << "the frame after the stall is stepped by it";
    for (std::size_t i = 7; i < run.elapsed.size(); ++i) {
        EXPECT_NEAR(run.elapsed[i], 1.0 / 60, 1e-9) << "frame " << i << " came early";
    }
}
