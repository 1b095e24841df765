// Button states and their signals, selectable items and the swipe recogniser.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/TouchEventRecognizer.h"

using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::Keys;
using platform::Vector2;
using uitest::MakeState;
using uitest::Write;

namespace {

// The signals a plain button is checked for. "State" is left out on purpose: it tells of the
// property's change, so listening to it would add an entry to each expected list.
const std::vector<Key> kButtonSignals = {Key("Clicked"), Key("Pressed"), Key("Released"),
                                         Key("Entered"), Key("Exited")};
// Kept apart from the button signals because only draggables, and the recogniser that repeats
// their states, are listened to for these.
const std::vector<Key> kDragSignals = {Key("DragStarted"), Key("Drag"), Key("DragEnded")};

}  // namespace

// Covers both the choice of axis and the sign. The horizontal axis wins only if its size is
// strictly larger: (5, -1) is Right, while (-3, 3) is a tie and goes by y, giving Forward. On the
// vertical axis only y above 0 is Forward, so a zero delta counts as Backward.
TEST(ButtonState, TheDirectionIsTheLargerComponentOfTheDeltaTiesVertical) {
    const struct {
        Vector2 delta;
        const char* direction;
    } cases[] = {
        {{3.0F, 3.0F}, "Forward"},    {{-3.0F, 3.0F}, "Forward"}, {{0.0F, 0.0F}, "Backward"},
        {{5.0F, -1.0F}, "Right"},     {{-5.0F, 1.0F}, "Left"},    {{1.0F, -4.0F}, "Backward"},
        {{-3.0F, -3.0F}, "Backward"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeState(Key("Drag"), c.delta)->Direction().FullPath(), c.direction)
            << c.delta.x << ", " << c.delta.y;
    }
    EXPECT_EQ(kel::ui::ButtonState::k_Left(), Key("Left"));
}

TEST(Button, EachWrittenStateEmitsTheSignalItNamesOnce) {
    // An empty list means that none of the signals listened to is heard. "Idle" is such a state
    // for both kinds, although writing it still succeeds.
    const struct {
        const char* kind;
        std::vector<std::string> button;     // what a button emits
        std::vector<std::string> draggable;  // what a draggable emits
    } cases[] = {
        {"Clicked", {"Clicked"}, {"Clicked"}},    {"Pressed", {"Pressed"}, {"Pressed"}},
        {"Released", {"Released"}, {"Released"}}, {"Entered", {"Entered"}, {"Entered"}},
        {"Exited", {"Exited"}, {"Exited"}},       {"Idle", {}, {}},
        {"DragStarted", {}, {"DragStarted"}},     {"Drag", {}, {"Drag"}},
        {"DragEnded", {}, {"DragEnded"}},
    };
    for (const auto& c : cases) {
        // New objects for each row, so no earlier state or heard signal can affect the next.
        auto button = KObject::Make<kel::ui::Button>(Key("Button"));
        auto draggable = KObject::Make<kel::ui::Draggable>(Key("Draggable"));
        auto listener = uitest::MakeListener();
        listener->Listen(*button, kButtonSignals);
        auto dragListener = uitest::MakeListener();
        dragListener->Listen(*draggable, kButtonSignals);
        dragListener->Listen(*draggable, kDragSignals);

        const auto state = MakeState(Key(c.kind));
        EXPECT_TRUE(Write(*button, state)) << c.kind;
        EXPECT_TRUE(Write(*draggable, state)) << c.kind;
        EXPECT_EQ(listener->Keys(), c.button) << c.kind;
        EXPECT_EQ(dragListener->Keys(), c.draggable) << c.kind;
        if (!c.button.empty()) {
            // The signal must carry the very state that was written, not a copy. The check is
            // skipped where nothing was emitted, as there is no last signal to compare.
            EXPECT_EQ(listener->Last(c.kind), state) << c.kind;
        }
    }
}

// A state is an event, so clicking twice must be heard twice even though the second state equals
// the first. A property that stays silent on equal values would lose the second click.
TEST(Button, AnEqualStateIsStillANewEventAndNoneEmitsOnlyTheChange) {
    auto button = KObject::Make<kel::ui::Button>(Key("Button"));
    auto listener = uitest::MakeListener();
    listener->Listen(*button, kButtonSignals);
    listener->Listen(*button, Key("State"));
    Write(*button, MakeState(Key("Clicked")));
    Write(*button, MakeState(Key("Clicked")));
    EXPECT_EQ(listener->Count("Clicked"), 2u);

    listener->Clear();
    // Clearing the state is a change of the property but names no event, so "State" is heard
    // alone. The listener was cleared first, which leaves only this write in the list.
    EXPECT_TRUE(button->SetProperty<kel::ui::ButtonStatePtr>(Key("State"), nullptr));
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"State"}));
}

TEST(Button, InitButtonEmitsOnlyWhenItChangesActive) {
    auto button = KObject::Make<kel::ui::Button>(Key("Button"));
    auto listener = uitest::MakeListener();
    listener->Listen(*button, Key("Active"));
    // A new button is already active, so this changes nothing and must stay silent.
    button->InitButton(true);
    EXPECT_EQ(listener->Count("Active"), 0u);
    button->InitButton(false);
    // The count is not cleared in between: this 1 comes from the switch to false alone.
    EXPECT_EQ(listener->Count("Active"), 1u);
    EXPECT_FALSE(button->Active());
}

TEST(SelectableItem, SelectingEmitsOneChangeOnTheSelectKeyAndChangedSignal) {
    auto item = KObject::Make<kel::ui::SelectableItem>(Key("Tab"));
    EXPECT_FALSE(item->Selected());
    auto listener = uitest::MakeListener();
    listener->Listen(*item, {Key("Select"), Key("ChangedSignal")});
    item->SetSelected(true);
    // A repeated selection is no change; without that rule both counts below would be 2.
    item->SetSelected(true);
    EXPECT_EQ(listener->Count("Select"), 1u);
    EXPECT_EQ(listener->Count("ChangedSignal"), 1u);
}

// A drag gesture: DragStarted, then one drag state per delta, then DragEnded.
TEST(TouchEventRecognizer, ASwipeIsReportedAfter300UnitsInOneUnbrokenDirection) {
    // The event that reaches 300 is still reported as Drag; the next one is replaced by its own
    // direction, and later ones are silent until DragEnded. Steps of 100 give 100, 200, 300, so
    // the fourth says Right and the fifth nothing. The distance is tested before the new direction
    // is looked at, hence (0, 300) followed by (50, 0) says Right. On a turn the turning event
    // already counts: after 200 to the right, three steps up make 100, 200, 300, and (0, 1) says
    // Forward. A diagonal (200, 200) adds 200, not its length.
    const struct {
        const char* what;
        std::vector<Vector2> drags;
        std::vector<std::string> heard;  // after DragStarted, before DragEnded
    } cases[] = {
        {"right in steps of 100",
         {{100, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 0}},
         {"Drag", "Drag", "Drag", "Right"}},
        {"left in one long step", {{-400, 10}, {-1, 0}}, {"Drag", "Left"}},
        {"up, reported in the direction of the event after",
         {{0, 300}, {50, 0}},
         {"Drag", "Right"}},
        {"short of the threshold", {{0, -299}, {0, 0}}, {"Drag", "Drag"}},
        {"a turn restarts the distance",
         {{200, 0}, {0, 100}, {0, 100}, {0, 100}, {0, 1}},
         {"Drag", "Drag", "Drag", "Drag", "Forward"}},
        {"a diagonal counts as vertical",
         {{200, 200}, {200, 200}, {0, 1}},
         {"Drag", "Drag", "Forward"}},
    };
    for (const auto& c : cases) {
        // A new recogniser for each case, so no distance is carried from one to the next.
        auto recognizer = KObject::Make<kel::ui::TouchEventRecognizer>(Key("Swipe"));
        auto listener = uitest::MakeListener();
        listener->Listen(*recognizer, kDragSignals);
        // The same listener hears drags and directions, so its list shows the order between them
        // and that a direction takes the place of a Drag.
        listener->Listen(*recognizer, {Key("Forward"), Key("Right"), Key("Backward"), Key("Left")});
        // Touch input goes in through the recogniser's own draggable; the signals are heard on the
        // recogniser itself.
        kel::ui::Draggable& surface = *recognizer->Draggable();
        Write(surface, MakeState(Key("DragStarted")));
        for (const Vector2& delta : c.drags) {
            Write(surface, MakeState(Key("Drag"), delta));
        }
        Write(surface, MakeState(Key("DragEnded")));
        std::vector<std::string> expected = {"DragStarted"};
        expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        // Expected even after a swipe was reported: the silence that follows a direction does not
        // cover the end of the gesture.
        expected.push_back("DragEnded");
        EXPECT_EQ(listener->Keys(), expected) << c.what;
    }
}

TEST(TouchEventRecognizer, ANewGestureStartsAtDistanceZeroAndRepeatsTheStates) {
    auto recognizer = KObject::Make<kel::ui::TouchEventRecognizer>(Key("Swipe"));
    auto listener = uitest::MakeListener();
    // Only these two, so the starts and ends of the gestures do not appear in the lists below.
    listener->Listen(*recognizer, {Key("Drag"), Key("Right")});
    kel::ui::Draggable& surface = *recognizer->Draggable();
    Write(surface, MakeState(Key("Drag"), {500, 0}));  // no gesture running: ignored
    EXPECT_TRUE(listener->heard.empty());

    Write(surface, MakeState(Key("DragStarted")));
    Write(surface, MakeState(Key("Drag"), {250, 0}));
    Write(surface, MakeState(Key("DragEnded")));
    Write(surface, MakeState(Key("DragStarted")));
    // Kept in a variable so the check below can tell that the recogniser passes on this same state
    // and not a copy.
    const auto drag = MakeState(Key("Drag"), {250, 0});
    Write(surface, drag);
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"Drag", "Drag"}));
    EXPECT_EQ(listener->Last("Drag"), drag);
    // Brings the second gesture to 250 + 100 = 350, past 300, so the tiny event after it is the
    // one that reports Right.
    Write(surface, MakeState(Key("Drag"), {100, 0}));
    Write(surface, MakeState(Key("Drag"), {1, 0}));
    EXPECT_EQ(listener->Count("Right"), 1u);
    // Unlike a repeated Drag, the direction state is the recogniser's own and names it as sender.
    // The cast gives both sides the same pointer type to compare.
    EXPECT_EQ(listener->Last("Right")->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(recognizer.get()));
}
