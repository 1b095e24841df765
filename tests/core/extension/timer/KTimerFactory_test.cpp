/*
 * Steps the engine by chosen frame durations and checks when the factory's timers fire. A timer
 * gets an interval, is started and then gathers scaled frame time until the sum exceeds the
 * interval; its slots run inside the factory's frame step. The later tests therefore change
 * timers, or destroy the factory itself, from within a slot. The factory advances timers in the
 * order they were created, which decides whether such a change still takes effect in the same
 * frame.
 */
#include "core/extension/timer/KTimerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "support/EngineTest.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::Keys;
using kel::basic::SlotDelegate;
using kel::extension::timer::KTimerFactory;
using Timer = KTimerFactory::Timer;

namespace {

class TimerTest : public testsupport::EngineTest {
protected:
    TimerTest() : m_factory(KTimerFactory::Instance()) {}

    // Connects a slot that records the frame of each firing (and runs an extra action).
    void Listen(const std::shared_ptr<Timer>& a_timer, std::vector<std::int64_t>& a_frames,
                std::function<void()> a_then = {}) {
        const Timer* sender = a_timer.get();  // not the shared reference: no cycle
        // The vector is captured by reference and must outlive the last firing. A timer that can
        // still run has to be stopped before its vector goes out of scope, as the Reset at the end
        // of the table loop does.
        a_timer->Connect(nullptr, Keys::Signal().Completed,
                         SlotDelegate([this, &a_frames, sender,
                                       a_then](const BasicSignalParameterPtr& a_parameter) {
                             EXPECT_EQ(a_parameter->Sender(), sender);
                             a_frames.push_back(Engine().Time().FrameCount());
                             // Runs after the frame is recorded, so the firing is on the list even
                             // if the action destroys the factory.
                             if (a_then) {
                                 a_then();
                             }
                         }));
    }
    // Each duration is one engine frame in seconds, before time scaling.
    void Frames(const std::vector<double>& a_durations) {
        for (const double duration : a_durations) {
            Engine().Step(duration);
        }
    }

    KTimerFactory* m_factory;
};

}  // namespace

TEST_F(TimerTest, FiresOnlyWhenTheElapsedTimeExceedsTheInterval) {
    struct Case {
        std::string name;
        float interval;  // 0: WaitForSeconds is not called
        bool repeat;
        std::vector<double> frames;
        std::vector<std::int64_t> firings;
        bool completed;
        bool running;
        float elapsed;
    };
    // One-shot: after two frames the sum is 1.0, which does not exceed the interval; the third
    // makes it 1.5 and fires, and the fourth adds nothing. Repeating starts again from 0 after a
    // firing, hence frames 3 and 6. A long frame of 3.5 fires once and drops the rest. Without an
    // interval the time just adds up to 5.5.
    const std::vector<Case> cases = {
        {"one-shot", 1.0F, false, {0.5, 0.5, 0.5, 0.5}, {3}, true, false, 1.5F},
        {"repeating", 1.0F, true, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {3, 6}, false, true, 0.0F},
        {"long frame", 1.0F, true, {3.5}, {1}, false, true, 0.0F},
        {"no interval", 0.0F, false, {0.5, 5.0}, {}, false, true, 5.5F},
    };
    // The engine's frame count runs on across the cases, while the table counts from 1 in each.
    // The first case takes 4 frames, so the second one's raw firings 7 and 10 become 3 and 6.
    std::int64_t frameBase = 0;
    for (const Case& c : cases) {
        auto timer = m_factory->Create();
        std::vector<std::int64_t> firings;
        Listen(timer, firings);
        if (c.interval > 0.0F) {
            timer->WaitForSeconds(c.interval);
        }
        timer->Start(c.repeat);
        Frames(c.frames);
        for (std::int64_t& frame : firings) {
            frame -= frameBase;
        }
        // Moved on only after the subtraction above, which needs the count from before this case.
        frameBase = Engine().Time().FrameCount();
        EXPECT_EQ(firings, c.firings) << c.name;
        EXPECT_EQ(timer->Completed(), c.completed) << c.name;
        EXPECT_EQ(timer->Running(), c.running) << c.name;
        EXPECT_FLOAT_EQ(timer->ElapsedTime(), c.elapsed) << c.name;
        // Reset stops the timer for the next case and keeps interval and repeat switch.
        timer->Reset();
        EXPECT_FALSE(timer->Running() || timer->Completed()) << c.name;
        EXPECT_EQ(timer->Repeat(), c.repeat) << c.name;
        EXPECT_FLOAT_EQ(timer->ElapsedTime(), 0.0F) << c.name;
    }
}

TEST_F(TimerTest, AOneShotTimerKeepsItsElapsedTimeAndFiresAgainWhenStartedWithoutReset) {
    auto timer = m_factory->Create();
    std::vector<std::int64_t> firings;
    Listen(timer, firings);
    timer->WaitForSeconds(1.0F);
    timer->Start(false);
    Frames({0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(firings, (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(timer->Completed());
    EXPECT_FALSE(timer->Running());
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 1.5F);

    // Starting again keeps the 1.5 already gathered, so 0.1 more gives 1.6 and fires in the very
    // next frame, the fifth.
    timer->Start(false);
    Frames({0.1});
    EXPECT_EQ(firings, (std::vector<std::int64_t>{3, 5}));
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 1.6F);
}

TEST_F(TimerTest, FramesAreScaledByTheTimeScale) {
    auto timer = m_factory->Create();
    std::vector<std::int64_t> firings;
    Listen(timer, firings);
    timer->WaitForSeconds(1.0F);
    timer->Start(false);
    Engine().Time().SetTimeScale(2.0F);
    // Each frame counts double: the first reaches exactly 1.0 and does not fire, the second
    // reaches 2.0 and does.
    Frames({0.5, 0.5});
    EXPECT_EQ(firings, (std::vector<std::int64_t>{2}));
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), 2.0F);
}

TEST_F(TimerTest, SlotsChangeOnlyTheTimersWhoseTurnIsStillToCome) {
    // The order of creation is the order of the turns: first fires, then comes stopped, then
    // started.
    auto first = m_factory->Create();
    auto stopped = m_factory->Create();
    auto started = m_factory->Create();
    std::shared_ptr<Timer> made;
    std::vector<std::int64_t> firstFirings, stoppedFirings, startedFirings;
    Listen(stopped, stoppedFirings);
    Listen(started, startedFirings);
    // Runs during the turn of the first timer, when the other two have not been advanced yet. The
    // reset therefore prevents a firing, and the started timer still gets the whole frame.
    Listen(first, firstFirings, [&] {
        stopped->Reset();
        started->Start(false);
        made = m_factory->Create();
        made->WaitForSeconds(0.1F);
        made->Start(false);
    });
    for (const auto& timer : {first, stopped}) {
        timer->WaitForSeconds(0.5F);
        timer->Start(false);
    }
    // Given an interval but not started here; that is left to the slot.
    started->WaitForSeconds(0.5F);
    // One second exceeds the 0.5 of each timer, so whatever is running when its turn comes fires
    // in this frame.
    Frames({1.0});
    EXPECT_EQ(firstFirings.size(), 1u);
    EXPECT_TRUE(stoppedFirings.empty());
    EXPECT_EQ(startedFirings.size(), 1u) << "started before its turn came";
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->ElapsedTime(), 0.0F) << "not advanced in the frame it was made";
    // The new timer now gets its first frame, and 0.2 exceeds its interval of 0.1.
    Frames({0.2});
    EXPECT_TRUE(made->Completed());
    EXPECT_EQ(m_factory->TimerCount(), 4u) << "nothing removes a timer its user keeps";
}

TEST_F(TimerTest, AReleasedTimerIsNoLongerAdvancedAlsoWhenReleasedDuringTheFrameStep) {
    auto releaser = m_factory->Create();
    auto released = m_factory->Create();
    std::vector<std::int64_t> releaserFirings;
    std::vector<std::int64_t> releasedFirings;
    Listen(releaser, releaserFirings, [&] { m_factory->Release(released.get()); });
    Listen(released, releasedFirings);
    for (const auto& timer : {releaser, released}) {
        timer->WaitForSeconds(0.5F);
        timer->Start(false);
    }
    // Both timers would fire in this frame, but the first one's slot releases the second before
    // its turn.
    Frames({1.0});
    EXPECT_EQ(releaserFirings.size(), 1u);
    EXPECT_TRUE(releasedFirings.empty()) << "released by an earlier slot of the same step";
    // Still readable, because the test's own shared pointer keeps the timer alive after the
    // release.
    EXPECT_FLOAT_EQ(released->ElapsedTime(), 0.0F);
    EXPECT_EQ(m_factory->TimerCount(), 1u);
    m_factory->Release(released.get());  // no longer kept: nothing
    m_factory->Release(nullptr);
    EXPECT_EQ(m_factory->TimerCount(), 1u);
}

TEST_F(TimerTest, TimersStopWithTheFactorysScene) {
    AddScene("Next", [](platform::Scene&) {});
    auto timer = m_factory->Create();
    std::vector<std::int64_t> firings;
    Listen(timer, firings);
    timer->WaitForSeconds(0.5F);
    timer->Start(true);
    // Turns false when the factory is destroyed, whereas the raw m_factory would not show it and
    // must not be used after the load.
    const platform::Ref<KTimerFactory> factory = m_factory;
    auto load = Engine().Scenes().LoadSceneAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    EXPECT_FALSE(factory);
    // Taken after the load, because the frames stepped while waiting may have advanced the timer.
    // From here on it must stand still.
    const float elapsed = timer->ElapsedTime();
    Frames({1.0, 1.0});
    EXPECT_FLOAT_EQ(timer->ElapsedTime(), elapsed);
    // Asking again after the scene change gives a usable factory that starts without the old
    // timers.
    KTimerFactory* next = KTimerFactory::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->TimerCount(), 0u);
}

TEST_F(TimerTest, ASlotThatDestroysTheFactoryEndsTheFrameStep) {
    auto first = m_factory->Create();
    auto second = m_factory->Create();
    std::vector<std::int64_t> firings;
    // Destroys the object whose frame step is calling this slot, so the step must not touch its
    // own state afterwards. From then on m_factory is dangling, and the test uses only its own
    // timers and list.
    Listen(first, firings, [this] { Engine().DestroyImmediate(&m_factory->Object()); });
    for (const auto& timer : {first, second}) {
        timer->WaitForSeconds(0.5F);
        timer->Start(false);
    }
    Frames({1.0});
    EXPECT_EQ(firings.size(), 1u);
    // The second timer was running and next in turn; a sum of 0 shows that the step ended at once.
    EXPECT_FLOAT_EQ(second->ElapsedTime(), 0.0F);
}
