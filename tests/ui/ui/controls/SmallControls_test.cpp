// The icon label, the countdown label, the drag button and the close button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "support/EngineTest.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Frame.h"
#include "ui/ui/controls/CloseButton.h"
#include "ui/ui/controls/CountdownLabel.h"
#include "ui/ui/controls/DragButtonControl.h"
#include "ui/ui/controls/IconLabel.h"

using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::controls::CountdownLabel;
using uitest::MakeState;
using uitest::Write;

// Both children take ids beneath the label's own, so Outcome yields Outcome.Label and
// Outcome.Icon. Load and Unload treat text and sprite as a pair, and SetColor hands one key to
// both children.
TEST(IconLabel, LoadsTextAndIconAndColoursBothByOneName) {
    auto outcome = KObject::Make<kel::ui::controls::IconLabel>(Key("Outcome"));
    EXPECT_EQ(outcome->Label()->Id().FullPath(), "Outcome.Label");
    EXPECT_EQ(outcome->Icon()->Id().FullPath(), "Outcome.Icon");
    EXPECT_EQ(outcome->Color(), Key::Null());

    // The sprite is compared by pointer alone, so it needs no image behind it and its second
    // argument can be null.
    const auto sprite = std::make_shared<kel::resource::ImageResource>(
        kel::resource::MakeResourceId(Key("Icon"), Key("Rad")), nullptr);
    outcome->Load("+100", sprite);
    EXPECT_EQ(outcome->Label()->Text(), "+100");
    EXPECT_EQ(outcome->Icon()->Resource(), sprite);
    outcome->Unload();
    EXPECT_EQ(outcome->Label()->Text(), "");
    EXPECT_EQ(outcome->Icon()->Resource(), nullptr);

    outcome->SetColor(Key("Gain"));
    EXPECT_EQ(outcome->Color(), Key("Gain"));
    EXPECT_EQ(outcome->Label()->ColorKey(), Key("Gain"));
    EXPECT_EQ(outcome->Icon()->Color(), Key("Gain"));
}

// The states are written straight into the button, with no view or pointer involved. Comparing the
// whole key list checks the order as well as the presence of each signal, and the last check ties
// Confirmed to the state object that was written.
TEST(DragButtonControl, AConfirmedStateEmitsConfirmedAfterTheDragSignals) {
    auto button = KObject::Make<kel::ui::controls::DragButtonControl>(Key("Swipe"));
    auto listener = uitest::MakeListener();
    listener->Listen(*button, {Key("Drag"), Key("Confirmed"), Key("Released")});
    Write(*button, MakeState(Key("Drag"), {10, 0}));
    const auto confirming = MakeState(Key("Confirmed"));
    Write(*button, confirming);
    Write(*button, MakeState(Key("Released")));
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"Drag", "Confirmed", "Released"}));
    EXPECT_EQ(listener->Last("Confirmed"), confirming);
}

// The return value tells whether something was closed. A frame is disabled and gives true; a plain
// component stays enabled and gives false, and so does null.
TEST(CloseButton, ClosesWhatIsCloseableAndLeavesTheRest) {
    auto frame = KObject::Make<kel::ui::Frame>(Key("Panel"));
    EXPECT_TRUE(kel::ui::controls::CloseButton::CloseIfCloseable(frame));
    EXPECT_FALSE(frame->ObjectEnabled());
    auto plain = KObject::Make<kel::mvc::KComponent>(Key("Plain"));
    EXPECT_FALSE(kel::ui::controls::CloseButton::CloseIfCloseable(plain));
    EXPECT_TRUE(plain->ObjectEnabled());
    EXPECT_FALSE(kel::ui::controls::CloseButton::CloseIfCloseable(nullptr));
}

namespace {

// A countdown label whose shown texts are recorded, on the fixture's engine.
class CountdownTest : public testsupport::EngineTest {
protected:
    // Listens before the caller can start the label, so the text that Start sets is recorded too.
    // Interval and total are in seconds.
    std::shared_ptr<CountdownLabel> Make(float a_interval, float a_total) {
        auto label = KObject::Make<CountdownLabel>(Key("Turn"), a_interval, a_total);
        m_listener->Listen(*label, Key("Text"));
        return label;
    }
    [[nodiscard]] std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < m_listener->heard.size(); ++i) {
            texts.push_back(textAt(i));
        }
        return texts;
    }
    // Steps frames of 1/60 s until the texts stop changing for two seconds (capped at the
    // seconds given).
    void RunOut(int a_capSeconds = 120) {
        // Two quiet seconds are 120 frames, twice the one-second interval used in these tests, so
        // a running countdown is not taken for a finished one. An interval of two seconds or more
        // would end the loop early.
        std::size_t heard = m_listener->heard.size();
        int quiet = 0;
        for (int frame = 0; frame < 60 * a_capSeconds && quiet < 120; ++frame) {
            StepFrames();
            quiet = m_listener->heard.size() == heard ? quiet + 1 : 0;
            heard = m_listener->heard.size();
        }
    }

    // One listener serves every label made in a test, so the texts of successive labels run
    // together until Clear is called.
    std::shared_ptr<uitest::Listener> m_listener = uitest::MakeListener();

private:
    // A signal whose parameter is not a string change gives "?", which makes the comparison of
    // texts fail instead of dereferencing null.
    [[nodiscard]] std::string textAt(std::size_t a_index) const {
        const auto* change =
            dynamic_cast<const kel::basic::PropertyChangedSignalParam<std::string>*>(
                m_listener->heard[a_index].second.get());
        return change != nullptr ? change->Value() : "?";
    }
};

// Both ends are included: Countdown(4) gives 4, 3, 2, 1, 0, which is five texts.
std::vector<std::string> Countdown(int a_from) {
    std::vector<std::string> texts;
    for (int second = a_from; second >= 0; --second) {
        texts.push_back(std::to_string(second));
    }
    return texts;
}

}  // namespace

TEST_F(CountdownTest, ShowsEverySecondRoundedUpDownToZeroAndStops) {
    auto label = Make(1.0F, 30.0F);
    EXPECT_EQ(label->Text(), "");
    label->Start();
    // Start shows the total at once, before any frame has been stepped.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"30"}));
    RunOut();
    EXPECT_EQ(Texts(), Countdown(30));
    EXPECT_EQ(label->Text(), "0");
}

TEST_F(CountdownTest, LongCountdownsShowEverySecondBecauseTheLatenessOfTicksDoesNotAddUp) {
    // Each tick fires a frame after its second is due; counted tick by tick, that lateness
    // would add up to a skipped second after about a minute.
    for (const int total : {90, 120}) {
        SCOPED_TRACE(total);
        m_listener->Clear();
        auto label = Make(1.0F, static_cast<float>(total));
        label->Start();
        // The default cap of 120 seconds would cut off the longer countdown, which needs its 120
        // seconds and then two quiet ones. Ten extra seconds leave room for both.
        RunOut(total + 10);
        EXPECT_EQ(Texts(), Countdown(total));
    }
}

TEST_F(CountdownTest, ALabelThatGoesAwayReleasesItsTimer) {
    auto* factory = kel::extension::timer::KTimerFactory::Instance();
    // The count is taken first because the check is for no growth, not for zero timers.
    const std::size_t before = factory->TimerCount();
    for (int i = 0; i < 100; ++i) {
        auto label = Make(1.0F, 30.0F);
        // The label is dropped at the end of each pass while its countdown still runs, so its
        // timer has to be released by the label's destruction.
        label->Start();
    }
    EXPECT_EQ(factory->TimerCount(), before);
    StepFrames(70);  // nothing fires for the labels gone
    // Each of the 100 starts showed 30 once. The 70 frames exceed one interval, so a surviving
    // timer would have added a 29.
    EXPECT_EQ(Texts(), std::vector<std::string>(100, "30"));
}

// The time left is rounded up: 3.5 shows 4, then 2.5 shows 3, 1.5 shows 2 and 0.5 shows 1, before
// the count ends on 0.
TEST_F(CountdownTest, AFractionalTotalStartsAtTheNextWholeSecond) {
    auto label = Make(1.0F, 3.5F);
    label->Start();
    RunOut();
    EXPECT_EQ(Texts(), Countdown(4));
}

TEST_F(CountdownTest, HidingKeepsCountingAndStartCountsFromTheTotalAgain) {
    auto label = Make(1.0F, 5.0F);
    label->Start();
    EXPECT_TRUE(label->ObjectEnabled());
    StepFrames(90);  // one tick at 61 frames
    label->Hide();
    EXPECT_FALSE(label->ObjectEnabled());
    // That makes 152 frames since Start, enough for a second tick at about frame 122, so the text
    // has gone from 5 to 3 although the label was hidden for the second one.
    StepFrames(62);
    EXPECT_EQ(label->Text(), "3");

    label->Start();  // during the count: the part of the interval run so far is added
    EXPECT_TRUE(label->ObjectEnabled());
    EXPECT_EQ(label->Text(), "5");
    RunOut();
    EXPECT_EQ(label->Text(), "0");
    label->Start();  // after the end: the total again
    EXPECT_EQ(label->Text(), "5");
}
