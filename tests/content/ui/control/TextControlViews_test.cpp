// The call-out's and the ticker's views: the call-out draws its line and types its label once
// per new start position; the ticker shows each new text and runs it leftwards.

#include <gtest/gtest.h>

#include "content/ui/control/Spec.h"
#include "content/ui/control/Ticker.h"
#include "content/ui/control/engine/TextControlKBehaviors.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/LineWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::Spec;
using vandrel::ui::control::Ticker;
using vandrel::ui::control::engine::SpecKBehavior;
using vandrel::ui::control::engine::TickerKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Binds each view to its control, changes the control and reads the widgets. The call-out's view
// needs its line and label before its component, and then draws over many frames whenever the
// start position changes. The ticker's view shows a new text at once, and frames only move it.
// Both tests also cover the case where a change must not reach the widget.
class TextControlViewsTest : public viewtest::ViewTest {};

TEST_F(TextControlViewsTest, TheCallOutDrawsItsLineThenTypesItsLabelOncePerStartPosition) {
    auto* view = AddView<SpecKBehavior>("Spec");
    auto* line = view->Object().AddBehavior<platform::LineWidget>();
    auto* text = AddWidget("Spec.Label", &view->Object())->AddBehavior<platform::TextWidget>();
    view->SetLine(line);
    view->SetLabel(text);
    auto callOut = KObject::Make<Spec>(Key("Spec"));
    view->SetComponent(callOut);
    ASSERT_EQ(view->KComponent(), callOut);

    callOut->DrawSpec({1.0F, 2.0F, 0.0F}, "Armor");
    StepFrames(240);
    // The points run from the far end to the start: 2 is the origin, 1 the bend at (-50, 70), and
    // 0 lies 50 further left. The start position (1, 2) is in none of them.
    ASSERT_EQ(line->PositionCount(), 3U);
    EXPECT_EQ(line->GetPosition(1), (platform::Vector3{-50.0F, 70.0F, -1.0F}));
    EXPECT_EQ(line->GetPosition(0), (platform::Vector3{-100.0F, 70.0F, -1.0F}));
    EXPECT_EQ(line->GetPosition(2), (platform::Vector3{0.0F, 0.0F, -1.0F}));
    EXPECT_EQ(text->Text(), "Armor");

    // The same start position with a new label draws nothing new.
    callOut->DrawSpec({1.0F, 2.0F, 0.0F}, "Speed");
    // Waits as long as the first drawing took, so that a late retyping would be noticed.
    StepFrames(240);
    EXPECT_EQ(text->Text(), "Armor");
    // A change of x alone makes it a new start position, and the label is typed again.
    callOut->DrawSpec({3.0F, 2.0F, 0.0F}, "Speed");
    StepFrames(240);
    EXPECT_EQ(text->Text(), "Speed");
}

TEST_F(TextControlViewsTest, TheTickerShowsEachNewTextAndRunsItLeftwards) {
    auto* view = AddView<TickerKBehavior>("Ticker");
    platform::SceneObject* label = AddWidget("Ticker.Text", &view->Object(), {400.0F, 30.0F});
    auto* text = label->AddBehavior<platform::TextWidget>();
    view->SetTickerLabel(text);
    auto ticker = KObject::Make<Ticker>(Key("Ticker"));
    view->SetComponent(ticker);
    ASSERT_EQ(view->KComponent(), ticker);

    ticker->AddText("Rad up");
    // The text is there before any frame has run, with the separator in front even of the first
    // entry.
    EXPECT_EQ(text->Text(), " +++ Rad up");
    const float before = label->GetBehavior<platform::RectTransform>()->AnchoredPosition().x;
    StepFrames(1);
    const float after = label->GetBehavior<platform::RectTransform>()->AnchoredPosition().x;
    EXPECT_LT(after, before);
    // With speed 3, one frame of a sixtieth of a second moves the text by at most 3 x 100 / 60 = 5
    // units; the 0.01 allows for rounding.
    EXPECT_GE(after, before - 3.0F * 100.0F / 60.0F - 0.01F) << "at most speed x 100 a second";

    view->RemoveComponent();
    // The ticker still takes the text, but the view no longer listens, so the widget keeps the old
    // line.
    ticker->AddText("Gone");
    EXPECT_EQ(text->Text(), " +++ Rad up") << "a view let go shows nothing new";
}

}  // namespace
