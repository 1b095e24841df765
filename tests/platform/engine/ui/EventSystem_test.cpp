// The event system: hit-testing the canvases and delivering pointer, submit and
// keyboard events to the nearest receivers, from the frame's input and from direct calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "WidgetFixture.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"

using platform::PointerButton;
using platform::Vector2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A canvas with a background panel over the whole screen and a button panel with a label
// over it; the background and the button record their events.
class EventSystemTest : public widgettest::WidgetTest {
protected:
    // The button is made after the background and so lies over it. The label fills the button and
    // has no recorder, so a hit on the label has to climb to its parent to be recorded.
    EventSystemTest() {
        canvas = MakeCanvas();
        back = MakePanel("Back", canvas, {0, 0, 800, 600});
        button = MakePanel("Button", canvas, {100, 100, 200, 100});
        label = MakeRect("Label", button, {0, 0, 200, 100});
        label->AddBehavior<platform::TextWidget>()->SetText("OK");
        Record(back);
        buttonRecorder = Record(button);
    }

    // Raw input either through the frame's input (seen in the next frame) or at once.
    enum class Mode { Frame, Instant };
    void Move(Mode a_mode, Vector2 a_to) {
        if (a_mode == Mode::Frame) {
            Engine().Input().SetMousePosition({a_to.x, a_to.y, 0.0F});
            StepFrames(1);
        } else {
            Engine().Events().Move(a_to);
        }
    }
    void Button(Mode a_mode, bool a_pressed) {
        if (a_mode == Mode::Frame) {
            Engine().Input().SetMouseButton(0, a_pressed);
            // Each change gets a frame of its own, so its events are delivered before the next
            // change is made.
            StepFrames(1);
        } else if (a_pressed) {
            Engine().Events().Press(PointerButton::Left);
        } else {
            Engine().Events().Release(PointerButton::Left);
        }
    }

    platform::SceneObject* canvas;
    platform::SceneObject* back;
    platform::SceneObject* button;
    platform::SceneObject* label;
    // Keeps the data of the button's latest event, for checks that the list of event names cannot
    // make.
    widgettest::EventRecorder* buttonRecorder;
};

TEST_F(EventSystemTest, PressAndReleaseOnOneWidgetGiveDownUpAndClickToTheNearestReceiver) {
    // Both modes share one fixture, so each pass has to end with the button released and the
    // pointer off every canvas; otherwise the second would miss its first "enter".
    for (const Mode mode : {Mode::Frame, Mode::Instant}) {
        SCOPED_TRACE(mode == Mode::Frame ? "frame input" : "direct calls");
        Move(mode, {150, 150});  // the label, whose nearest receiver is the button
        Button(mode, true);
        EXPECT_TRUE(Engine().Events().IsPrimaryPointerHeld());
        Button(mode, false);
        EXPECT_FALSE(Engine().Events().IsPrimaryPointerHeld());
        EXPECT_THAT(TakeEvents(),
                    ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click"));
        EXPECT_EQ(buttonRecorder->last.position, (Vector2{150, 150}));
        // The pressed object is the one that was hit, the label, and not the button that received
        // the event.
        EXPECT_EQ(buttonRecorder->last.pressed, label);
        // The top left corner belongs to the background, as left and top edges count as inside.
        Move(mode, {0, 0});
        EXPECT_THAT(TakeEvents(), ElementsAre("Button:exit", "Back:enter"));
        Move(mode, {700, 500});
        // The pointer moved but stayed over the same receiver, so neither enter nor exit is due.
        EXPECT_THAT(TakeEvents(), ElementsAre());
        Move(mode, {-10, -10});  // off every canvas
        EXPECT_THAT(TakeEvents(), ElementsAre("Back:exit"));
    }
}

TEST_F(EventSystemTest, PressAndReleaseBetweenTwoFramesAreDeliveredInTheirOrder) {
    platform::InputState& input = Engine().Input();
    input.SetMousePosition({150, 150, 0});
    input.SetMouseButton(0, true);
    input.SetMouseButton(0, false);
    input.SetMousePosition({10, 10, 0});
    input.SetMouseButton(0, true);
    // One frame has to replay all five changes. Looking only at the final state, a held button at
    // (10, 10), would lose the whole click on the button.
    StepFrames(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click",
                            "Button:exit", "Back:enter", "Back:down"));
}

TEST_F(EventSystemTest, PressDragReleaseGivesExitEnterAndTheDragButNoClick) {
    Move(Mode::Frame, {150, 150});
    Button(Mode::Frame, true);
    Move(Mode::Frame, {500, 400});
    Move(Mode::Frame, {510, 400});
    Button(Mode::Frame, false);
    // The button keeps getting the drag it started even though the pointer is over the background.
    // The first move both begins the drag and delivers a step of it, and the second adds another
    // step.
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Button:down", "Button:exit",
                                          "Back:enter", "Button:begin-drag", "Button:drag",
                                          "Button:drag", "Button:up(dragging)", "Button:end-drag"));
    // The last move went from 500 to 510, and the release moved nothing, so that step is still the
    // one reported.
    EXPECT_EQ(buttonRecorder->last.delta, (Vector2{10, 0}));
    // The place of the press stays fixed for the whole drag, while the position follows the
    // pointer.
    EXPECT_EQ(buttonRecorder->last.pressPosition, (Vector2{150, 150}));
}

// Reaching the threshold is enough: with 10, a move of 9 is still a click and a move of 10 is a
// drag.
TEST_F(EventSystemTest, ThePointerDragsOnceItMovesTheThreshold) {
    const struct {
        float threshold;
        float move;
        bool drags;
    } cases[] = {{10, 9, false}, {10, 10, true}, {0, 1, true}, {30, 29.5F, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.threshold << " px, moved " << testCase.move);
        Engine().Events().SetDragThreshold(testCase.threshold);
        Move(Mode::Instant, {120, 120});
        Button(Mode::Instant, true);
        // Even the longest move ends at 149.5, inside the button's 100 to 300, so a missing click
        // can only come from the drag.
        Move(Mode::Instant, {120 + testCase.move, 120});
        Button(Mode::Instant, false);
        const widgettest::Events events = TakeEvents();
        const bool dragged =
            std::find(events.begin(), events.end(), "Button:begin-drag") != events.end();
        const bool clicked =
            std::find(events.begin(), events.end(), "Button:click") != events.end();
        EXPECT_EQ(dragged, testCase.drags);
        // Press and release on the same widget are a click or a drag, never both.
        EXPECT_EQ(clicked, !testCase.drags);
    }
    Engine().Events().SetDragThreshold(-1.0F);
    // The negative value is refused with a log line, and the 30 set by the last case stays in
    // force.
    EXPECT_EQ(Engine().Events().DragThreshold(), 30.0F);
    EXPECT_THAT(LogLines().back(), HasSubstr("drag threshold"));
}

TEST_F(EventSystemTest, AReleaseOverAnotherReceiverIsNoClick) {
    // The move covers about 141 pixels. The high threshold keeps it from becoming a drag, so only
    // the change of receiver can prevent the click.
    Engine().Events().SetDragThreshold(1000.0F);
    Move(Mode::Instant, {150, 150});
    Button(Mode::Instant, true);
    Move(Mode::Instant, {50, 50});
    Button(Mode::Instant, false);
    // The release goes to the button, where the press was, and the background under the pointer
    // gets no "up".
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Button:down", "Button:exit",
                                          "Back:enter", "Button:up"));
}

TEST_F(EventSystemTest, WidgetsThatAreNoTargetAreSeenThrough) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the objects to
        // hide are passed in.
        void (*hide)(platform::SceneObject& button, platform::SceneObject& label);
    } cases[] = {
        {"an alpha group that does not block the pointer",
         [](platform::SceneObject& a_button, platform::SceneObject&) {
             // Set on the parent alone, yet the label has to be seen through as well: the group
             // covers everything below it.
             a_button.AddBehavior<platform::AlphaGroup>()->SetBlocksPointer(false);
         }},
        {"widget renderers that are no pointer targets",
         [](platform::SceneObject& a_button, platform::SceneObject& a_label) {
             // This switch counts for its own object only, so the panel and the label each need
             // it.
             a_button.AddBehavior<platform::WidgetRenderer>()->SetPointerTarget(false);
             a_label.AddBehavior<platform::WidgetRenderer>()->SetPointerTarget(false);
         }},
        {"an inactive object", [](platform::SceneObject& a_button,
                                  platform::SceneObject&) { a_button.SetActive(false); }},
        {"disabled graphics",
         [](platform::SceneObject& a_button, platform::SceneObject& a_label) {
             a_button.GetBehavior<platform::Graphic>()->SetEnabled(false);
             a_label.GetBehavior<platform::Graphic>()->SetEnabled(false);
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Made later than the button and in the same place, so it hides the button until it is
        // seen through.
        platform::SceneObject* other = MakePanel("Other", canvas, {100, 100, 200, 100});
        platform::SceneObject* otherLabel = MakeRect("OtherLabel", other, {0, 0, 200, 100});
        otherLabel->AddBehavior<platform::TextWidget>();
        Record(other);
        // Checked before hiding, so that the next hit test proves the change and not just the
        // order of the panels.
        EXPECT_EQ(Engine().Events().HitTest({150, 150}), otherLabel);
        testCase.hide(*other, *otherLabel);
        EXPECT_EQ(Engine().Events().HitTest({150, 150}), label);
        Move(Mode::Instant, {150, 150});
        Button(Mode::Instant, true);
        Button(Mode::Instant, false);
        // Leaving every canvas clears the hover, and so the next case starts with an "enter"
        // again.
        Move(Mode::Instant, {-10, -10});
        EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Button:down", "Button:up",
                                              "Button:click", "Button:exit"));
        // Removed at once, so the cases do not pile up covers over the button.
        Engine().DestroyImmediate(other);
    }
}

TEST_F(EventSystemTest, HitTestingTakesTheTopmostWidgetOfTheTopmostCanvas) {
    // Over the button's label: the later sibling is on top.
    EXPECT_EQ(Engine().Events().HitTest({150, 150}), label);
    EXPECT_EQ(Engine().Events().HitTest({50, 50}), back);
    EXPECT_EQ(Engine().Events().HitTest({300, 150}), back);  // the right edge is outside
    // The button spans 100 to 300 across and 100 to 200 down, so half a pixel short of both far
    // edges is still inside.
    EXPECT_EQ(Engine().Events().HitTest({299.5F, 199.5F}), label);

    // The canvas's order outranks the order of creation: this one is newer but has order -1, so it
    // stays below.
    platform::SceneObject* lower = MakeCanvas("Lower", -1);
    MakePanel("Under", lower, {0, 0, 800, 600});
    EXPECT_EQ(Engine().Events().HitTest({150, 150}), label);
    platform::SceneObject* upper = MakeCanvas("Upper", 1);
    platform::SceneObject* over = MakePanel("Over", upper, {140, 140, 20, 20});
    EXPECT_EQ(Engine().Events().HitTest({150, 150}), over);
    // The upper canvas takes hits only where it has a widget. Its panel ends at 160, so 170 falls
    // through to the canvas below.
    EXPECT_EQ(Engine().Events().HitTest({170, 150}), label);
    // A disabled canvas takes no hits, although its panel is still there.
    upper->GetBehavior<platform::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Engine().Events().HitTest({150, 150}), label);
}

TEST_F(EventSystemTest, EventsGoToTheNearestActiveReceiverOnly) {
    widgettest::EventRecorder* labelRecorder = Record(label);
    Move(Mode::Instant, {150, 150});
    Button(Mode::Instant, true);
    Button(Mode::Instant, false);
    // Enter and exit follow the hover path, so both get "enter"; the rest goes to the label.
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Label:enter", "Label:down", "Label:up",
                                          "Label:click"));
    // With its recorder disabled the label is still what gets hit, but no longer a receiver, so
    // the press climbs to the button. No new "enter" comes, since the pointer has not moved.
    labelRecorder->SetEnabled(false);
    Button(Mode::Instant, true);
    Button(Mode::Instant, false);
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:down", "Button:up", "Button:click"));
}

class Thrower final : public platform::Behavior, public platform::IPointerDownHandler {
public:
    void OnPointerDown(const platform::PointerEventData&) override {
        throw std::runtime_error("down failed");
    }
};

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheNextOneIsCalled) {
    // Behaviors on one object are called in the order they were added. The first recorder is
    // switched off and a new one put behind the thrower, so its "down" shows that delivery went on
    // after the exception.
    button->GetBehavior<widgettest::EventRecorder>()->SetEnabled(false);
    button->AddBehavior<Thrower>();
    Record(button);
    Move(Mode::Frame, {150, 150});
    Button(Mode::Frame, true);
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Button:down"));
    EXPECT_THAT(LogLines().back(), HasSubstr("down failed"));
}

class SelfDestroyer final : public platform::Behavior, public platform::IPointerDownHandler {
public:
    void OnPointerDown(const platform::PointerEventData&) override {
        // Destroys the object, and this behavior with it, while the press is still being
        // delivered, so nothing here may touch a member after this call.
        GetEngine().DestroyImmediate(&Object());
    }
};

TEST_F(EventSystemTest, AWidgetDestroyedByItsOwnPressGetsNothingMore) {
    // Added after the recorder, which therefore still notes the "down" before the button is gone.
    button->AddBehavior<SelfDestroyer>();
    Move(Mode::Instant, {150, 150});
    Button(Mode::Instant, true);
    Button(Mode::Instant, false);
    Move(Mode::Instant, {160, 150});
    // No "up", "click" or "exit" follows: the pressed and hovered object no longer exists, and the
    // pointer now finds the background in its place.
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:enter", "Button:down", "Back:enter"));
    EXPECT_EQ(Engine().Events().Hovered(), back);
}

TEST_F(EventSystemTest, SubmitAndReturnGoToTheSelectedObject) {
    Engine().Events().Select(button);
    Engine().Events().Submit();
    Engine().Input().SetKey(platform::EventSystem::kReturnKey, true);
    StepFrames(1);
    // One event comes from the direct call and one from the return key in the frame's input; both
    // take the same way to the selected object.
    EXPECT_THAT(TakeEvents(), ElementsAre("Button:submit", "Button:submit"));
    Engine().Events().Select(nullptr);
    // With nothing selected a submit has no receiver and is dropped quietly.
    Engine().Events().Submit();
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

}  // namespace
