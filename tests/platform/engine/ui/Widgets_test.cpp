// The widgets' own rules: rectangles, value widgets, the input field, layouts, the scroll
// view, widget events and rich-text markup.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include "WidgetFixture.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/ToggleWidget.h"

using platform::Rect;
using platform::Vector2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Tests that need no input field use the base fixture as it is: an 800 by 600 screen, with canvas
// units equal to pixels.
class Widgets : public widgettest::WidgetTest {};

TEST_F(Widgets, ARectangleIsPlacedByAnchorsPivotPositionSizeAndScale) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* parent = MakeRect("Parent", canvas, {100, 50, 400, 200});
    platform::SceneObject* child = Engine().CreateObject("Child", parent);
    auto* rect = child->AddBehavior<platform::RectTransform>();
    // The parent spans 100 to 500 across and 50 to 250 up, so its centre is (300, 150). Centred, a
    // 100 by 100 child starts at (250, 100). Stretched, the size is a difference from the anchored
    // area: 400 - 20 by 200 - 20, which gives 380 by 180 starting at (110, 60).
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, size, position, scale;
        Rect expected;
    } cases[] = {
        {"centred (the defaults)",
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {100, 100},
         {0, 0},
         {1, 1},
         {250, 100, 100, 100}},
        {"bottom-left, moved",
         {0, 0},
         {0, 0},
         {0, 0},
         {40, 20},
         {10, 5},
         {1, 1},
         {110, 55, 40, 20}},
        {"top-right corner by its pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {40, 20},
         {0, 0},
         {1, 1},
         {460, 230, 40, 20}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5F, 0.5F},
         {-20, -20},
         {0, 0},
         {1, 1},
         {110, 60, 380, 180}},
        {"scaled about its pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {40, 20},
         {0, 0},
         {2, 0.5F},
         {100, 50, 80, 10}},
    };
    // The same child serves for all cases, so every property is set each time and nothing carries
    // over.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        rect->SetAnchors(testCase.anchorMin, testCase.anchorMax);
        rect->SetPivot(testCase.pivot);
        rect->SetSizeDelta(testCase.size);
        rect->SetAnchoredPosition(testCase.position);
        // The scale belongs to the object, not to its rectangle. It acts about the pivot: with the
        // pivot at the bottom left the corner stays at (100, 50), and 40 by 20 becomes 80 by 10.
        child->SetLocalScale({testCase.scale.x, testCase.scale.y, 1});
        EXPECT_EQ(rect->ScreenRect(), testCase.expected);
        // The position must read back as it was set, whatever the anchors, pivot and scale are.
        EXPECT_EQ(rect->AnchoredPosition(), testCase.position);
    }
    // A canvas spans the screen whatever its own rectangle says; an object without a
    // rectangle spans its parent's.
    canvas->AddBehavior<platform::RectTransform>()->SetSizeDelta({1, 1});
    EXPECT_EQ(platform::RectTransform::ScreenRectOf(*canvas), (Rect{0, 0, 800, 600}));
    platform::SceneObject* plain = Engine().CreateObject("Plain", parent);
    EXPECT_EQ(platform::RectTransform::ScreenRectOf(*plain), (Rect{100, 50, 400, 200}));
    // The child still has the last case's rectangle, from x = 100 to 180. Its bottom-left corner
    // counts as inside and its right edge as outside.
    EXPECT_TRUE(rect->ContainsScreenPoint({100, 50}));
    EXPECT_FALSE(rect->ContainsScreenPoint({180, 50}));
}

TEST_F(Widgets, ASliderKeepsItsValueInTheRangeAndRoundsWholeNumbers) {
    auto* slider = Engine().CreateObject("Slider")->AddBehavior<platform::SliderWidget>();
    std::vector<float> changes;
    slider->OnValueChanged().AddListener([&](float a_value) { changes.push_back(a_value); });
    // The normalized value is (value - min) / (max - min). For the reversed range this is (4 - 10)
    // / (0 - 10) = 0.6. For the range from 5 to 5 it would divide by zero, and 0 is expected.
    const struct {
        float min, max;
        bool whole;
        float set;
        float value;
        float normalized;
    } cases[] = {
        {0, 10, false, 3.5F, 3.5F, 0.35F}, {0, 10, false, -2, 0, 0},     {0, 10, false, 12, 10, 1},
        {0, 10, true, 3.4F, 3, 0.3F},      {0, 10, true, 3.6F, 4, 0.4F}, {5, 5, false, 7, 5, 0},
        {10, 0, false, 4, 4, 0.6F},  // a reversed range still holds the value
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << testCase.min << ", " << testCase.max << "] " << testCase.set);
        // Every case starts from the same wide range without rounding, so the limits of the case
        // before cannot affect how the new ones are taken over.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(-100);
        slider->SetMaxValue(100);
        // The limits are set one after the other, so the slider also has to cope with the passing
        // state between the two calls.
        slider->SetMinValue(testCase.min);
        slider->SetMaxValue(testCase.max);
        slider->SetWholeNumbers(testCase.whole);
        slider->SetValue(testCase.set);
        EXPECT_FLOAT_EQ(slider->Value(), testCase.value);
        EXPECT_NEAR(slider->NormalizedValue(), testCase.normalized, 1e-6);
    }

    slider->SetWholeNumbers(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetValue(8);
    // Setting up the range and the 8 has sent events of its own, which must not count below.
    changes.clear();
    slider->SetMaxValue(5);  // the value follows a narrower range
    slider->SetValue(5);     // unchanged: no event
    // Half of the range from 0 to 5, so this sends 2.5.
    slider->SetNormalizedValue(0.5F);
    // NaN compares false with both limits, so clamping alone might let it through. It has to be
    // refused with a log line, leaving the value and the listeners alone.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    // Four calls, two events: 5 from the narrower range and 2.5 from the normalized value.
    EXPECT_THAT(changes, ElementsAre(5.0F, 2.5F));
    EXPECT_FLOAT_EQ(slider->Value(), 2.5F);
    EXPECT_THAT(LogLines().back(), HasSubstr("finite"));
}

TEST_F(Widgets, ASliderFollowsThePointerAlongItsRectangle) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* object = MakePanel("Slider", canvas, {100, 100, 200, 20});
    auto* slider = object->AddBehavior<platform::SliderWidget>();
    // The lower limit stays at its default of 0, so 200 pixels of width stand for values from 0 to
    // 10, 20 pixels for each step.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    platform::EventSystem& events = Engine().Events();
    events.Move({150, 110});
    // The press alone sets the value, before any drag: (150 - 100) / 200 * 10 is 2.5.
    events.Press(platform::PointerButton::Left);
    EXPECT_FLOAT_EQ(slider->Value(), 3);  // 2.5 rounds away from zero
    events.Move({260, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // The pointer has left both the slider and the screen, yet the drag goes on until the release;
    // the value is held at the maximum.
    events.Move({900, 110});  // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    events.Release(platform::PointerButton::Left);
}

TEST_F(Widgets, ToggleAndButtonAnswerClicksAndSubmits) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* toggleObject = MakePanel("Toggle", canvas, {0, 0, 50, 50});
    auto* toggle = toggleObject->AddBehavior<platform::ToggleWidget>();
    platform::SceneObject* buttonObject = MakePanel("Button", canvas, {100, 0, 50, 50});
    auto* button = buttonObject->AddBehavior<platform::ButtonWidget>();
    std::vector<std::string> seen;
    // Both widgets write into one list, so the final check covers the order of their events as
    // well as their number.
    toggle->OnValueChanged().AddListener([&](bool a_on) { seen.push_back(a_on ? "on" : "off"); });
    button->OnClick().AddListener([&] { seen.push_back("click"); });

    platform::EventSystem& events = Engine().Events();
    // Toggle, button, toggle: the toggle starts off, so this gives "on", "click" and "off".
    for (const Vector2 at : {Vector2{10, 10}, Vector2{110, 10}, Vector2{10, 10}}) {
        events.Move(at);
        events.Press(platform::PointerButton::Left);
        events.Release(platform::PointerButton::Left);
    }
    events.Move({110, 10});
    events.Press(platform::PointerButton::Right);  // only the left button clicks
    events.Release(platform::PointerButton::Right);
    // The pointer is still over the button, so the left click that follows would count if the
    // button were interactable.
    button->SetInteractable(false);
    events.Press(platform::PointerButton::Left);
    events.Release(platform::PointerButton::Left);
    events.Submit();         // the button is selected by nobody: nothing
    toggle->SetIsOn(false);  // unchanged: no event
    // A submit goes to the selected object and needs no pointer. It switches the toggle on again,
    // which is the last "on" in the list.
    events.Select(toggleObject);
    events.Submit();
    // Four entries for all of the above: the right click, the click on the inactive button, the
    // first submit and the unchanged value added nothing.
    EXPECT_THAT(seen, ElementsAre("on", "click", "off", "on"));
}

// A ready input field at the bottom left of a canvas, with a text child that shows its content and
// a record of its events. The helpers send input through the engine's frame, as real keys would
// arrive.
class InputFieldTest : public widgettest::WidgetTest {
protected:
    InputFieldTest() {
        platform::SceneObject* canvas = MakeCanvas();
        object = MakePanel("Field", canvas, {0, 0, 200, 30});
        field = object->AddBehavior<platform::InputFieldWidget>();
        // The field is not given this component by any call; it finds the text among its children.
        // A later test relies on that when it swaps the child for a rich one.
        text = MakeRect("Text", object, {0, 0, 200, 30})->AddBehavior<platform::TextWidget>();
        // Both events go into one list with a word in front, so the tests can check how changes
        // and ends of editing follow each other.
        field->OnValueChanged().AddListener(
            [this](const std::string& a_text) { seen.push_back("changed " + a_text); });
        field->OnEndEdit().AddListener(
            [this](const std::string& a_text) { seen.push_back("ended " + a_text); });
    }
    void Type(const std::string& a_text) {
        // The string waits in the input until the frame runs. It reaches the field only if that is
        // selected and editing at that time.
        Engine().Input().AddInputString(a_text);
        StepFrames(1);
    }
    void Key(int a_key) {
        // The key goes down and up again before the frame runs, so the press has to be remembered
        // until then, even though the key is no longer held.
        Engine().Input().SetKey(a_key, true);
        Engine().Input().SetKey(a_key, false);
        StepFrames(1);
    }

    platform::SceneObject* object;
    platform::InputFieldWidget* field;
    platform::TextWidget* text;
    std::vector<std::string> seen;
};

TEST_F(InputFieldTest, TypedTextReachesTheSelectedFieldWithinItsLimits) {
    // The bytes C3 A9 are one character, so a limit of 2 keeps four bytes and drops the x. In a
    // single line both kinds of line break are removed, but the characters after them stay.
    const struct {
        const char* name;
        int limit;
        bool multiLine;
        bool readOnly;
        const char* typed;
        const char* result;
    } cases[] = {
        {"plain", 0, false, false, "abc", "abc"},
        {"at the limit", 3, false, false, "abcdef", "abc"},
        {"a limit counts characters, not bytes", 2, false, false, "\xC3\xA9\xC3\xA9x",
         "\xC3\xA9\xC3\xA9"},
        {"no line breaks in a single line", 0, false, false, "a\nb\rc", "abc"},
        {"line breaks in a multi-line field", 0, true, false, "a\nb", "a\nb"},
        {"read-only", 0, false, true, "abc", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The limits of the case before are lifted first and the text is emptied without them.
        // Only then do this case's own limits apply, so that they act on typed text alone.
        field->SetReadOnly(false);
        field->SetCharacterLimit(0);
        field->SetText("");
        field->SetCharacterLimit(testCase.limit);
        field->SetMultiLine(testCase.multiLine);
        field->SetReadOnly(testCase.readOnly);
        Engine().Events().Select(object);
        Type(testCase.typed);
        EXPECT_EQ(field->Text(), testCase.result);
        // The child must show the same text as the field holds, also where part of the input was
        // refused.
        EXPECT_EQ(text->Text(), testCase.result);
        // Taking the selection away ends the editing, so the next case begins with a fresh
        // selection instead of an edit already under way.
        Engine().Events().Select(nullptr);
    }
}

TEST_F(InputFieldTest, AFieldThatSelectsOnEnableTakesTheKeyboardWhileItIsShown) {
    field->SetSelectOnEnable(true);
    // The object is hidden first, because the option acts at the moment when the field becomes
    // enabled, and it was already enabled when the option was set.
    object->SetActive(false);
    EXPECT_EQ(Engine().Events().Selected(), nullptr);
    object->SetActive(true);
    // No frame has run since the object was shown: the selection happens within the activation
    // itself.
    EXPECT_EQ(Engine().Events().Selected(), object);
    EXPECT_TRUE(field->IsFocused());
    Type("abc");
    EXPECT_EQ(field->Text(), "abc") << "no press needed before typing";

    object->SetActive(false);
    EXPECT_EQ(Engine().Events().Selected(), nullptr) << "a hidden field takes no keys";
    // The selection went with the hiding, so these keys reach no field and the text stays as it
    // was.
    Type("d");
    EXPECT_EQ(field->Text(), "abc");

    // Without the option a field waits for its press or selection.
    field->SetSelectOnEnable(false);
    object->SetActive(true);
    // The field was selected earlier in this test, but showing it again must not bring that
    // selection back.
    EXPECT_EQ(Engine().Events().Selected(), nullptr);
}

TEST_F(InputFieldTest, EditingEndsOnReturnOrDeselectionAndBackspaceRemovesACharacter) {
    Type("ignored");  // not selected
    EXPECT_EQ(field->Text(), "");
    // The click goes straight to the event system, so it takes effect without a frame.
    Engine().Events().Move({10, 10});
    Engine().Events().Press(platform::PointerButton::Left);  // a press selects the field
    Engine().Events().Release(platform::PointerButton::Left);
    EXPECT_TRUE(field->IsFocused());
    // Two characters in three bytes, typed in one frame, make one change event. The backspace then
    // removes both bytes of the last character and leaves "h", not half a character.
    Type("h\xC3\xA9");
    Key(platform::InputFieldWidget::kBackspaceKey);
    Type("y");
    Key(platform::InputFieldWidget::kReturnKey);
    // Return ends the editing but not the selection. That is why the next return can start it
    // again without a click.
    EXPECT_FALSE(field->IsFocused());
    Type("z");                                    // selected but no longer editing
    // On a selected field that is not editing, return starts the editing. It adds no text and
    // sends no event, and the "z" before it was lost.
    Key(platform::InputFieldWidget::kReturnKey);  // editing again
    Type("!");
    Engine().Events().Move({500, 500});
    Engine().Events().Press(platform::PointerButton::Left);  // a press on nothing deselects
    // The first end comes from return and the second from losing the selection. Neither the
    // ignored text nor the "z" appears.
    EXPECT_THAT(seen, ElementsAre("changed h\xC3\xA9", "changed h", "changed hy", "ended hy",
                                  "changed hy!", "ended hy!"));
    EXPECT_EQ(Engine().Events().Selected(), nullptr);

    field->SetText("a long text");
    // A new limit also shortens the text already there: "a long text" is cut to its first four
    // characters.
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->Text(), "a lo");
}

TEST_F(InputFieldTest, TheCaretMovesWithTheKeysAndTextGoesInAtIt) {
    using Field = platform::InputFieldWidget;
    // Each step starts from the text and caret the step before left, so the order of the rows
    // matters. In the single line, two left keys take the caret from 5 to 3 and "X" goes in there,
    // which moves it on to 4. At either end the keys that would go further change nothing.
    const struct Step {
        const char* typed;  // or null for the key
        int key;
        const char* text;
        // Counted in characters, not bytes: after the first step the text has six bytes and the
        // caret is at 5.
        std::size_t caret;
    } single[] = {
        {"h\xC3\xA9llo", 0, "h\xC3\xA9llo", 5},
        {nullptr, Field::kLeftKey, "h\xC3\xA9llo", 4},
        {nullptr, Field::kLeftKey, "h\xC3\xA9llo", 3},
        {"X", 0, "h\xC3\xA9lXlo", 4},
        {nullptr, Field::kHomeKey, "h\xC3\xA9lXlo", 0},
        {nullptr, Field::kLeftKey, "h\xC3\xA9lXlo", 0},
        {nullptr, Field::kDeleteKey, "\xC3\xA9lXlo", 0},
        {nullptr, Field::kBackspaceKey, "\xC3\xA9lXlo", 0},
        {nullptr, Field::kRightKey, "\xC3\xA9lXlo", 1},
        {nullptr, Field::kBackspaceKey, "lXlo", 0},
        {nullptr, Field::kEndKey, "lXlo", 4},
        {nullptr, Field::kRightKey, "lXlo", 4},
        {nullptr, Field::kDeleteKey, "lXlo", 4},
    };
    // The line break counts as one character, so the second line starts at 3. Up from 5 keeps the
    // column and lands at 2. Down on the last line goes to the end of the text, home and end stay
    // within their line, and return puts a break at the caret instead of ending the editing.
    const Step multi[] = {
        {"ab\ncd", 0, "ab\ncd", 5},
        {nullptr, Field::kUpKey, "ab\ncd", 2},
        {nullptr, Field::kHomeKey, "ab\ncd", 0},
        {nullptr, Field::kDownKey, "ab\ncd", 3},
        {nullptr, Field::kDownKey, "ab\ncd", 5},
        {nullptr, Field::kHomeKey, "ab\ncd", 3},
        {nullptr, Field::kUpKey, "ab\ncd", 0},
        {nullptr, Field::kUpKey, "ab\ncd", 0},
        {nullptr, Field::kEndKey, "ab\ncd", 2},
        {nullptr, Field::kReturnKey, "ab\n\ncd", 3},
    };
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single line");
        // The text is emptied before each run, so the caret has no old place to start from.
        field->SetText("");
        field->SetMultiLine(multiLine);
        Engine().Events().Select(object);
        // The two arrays differ in length and so in type; as spans they can share one conditional
        // expression.
        for (const Step& step : multiLine ? std::span<const Step>(multi) : std::span<const Step>(single)) {
            SCOPED_TRACE(step.typed != nullptr ? step.typed : std::to_string(step.key));
            if (step.typed != nullptr) {
                Type(step.typed);
            } else {
                // A null text marks a key step; a typed step leaves its key at zero, and it is not
                // used.
                Key(step.key);
            }
            // Text and caret are checked after every step, because a wrong caret would otherwise
            // only show up in a later edit.
            EXPECT_EQ(field->Text(), step.text);
            EXPECT_EQ(field->CaretPosition(), step.caret);
        }
        Engine().Events().Select(nullptr);
    }
}

TEST_F(InputFieldTest, TheCaretIsDrawnInsideTheFieldWhileItEditsAndBlinks) {
    platform::NullRenderer renderer;
    // Draws one frame and picks out the caret by its width, as the field's own panel is 200 wide.
    // Each call sees only its own frame, since drawing starts the renderer's list of calls anew.
    const auto caretRects = [&] {
        platform::DrawFrame(Engine(), renderer);
        std::vector<Rect> rects;
        for (const auto& call : renderer.CallsOf(platform::NullRenderer::Kind::Rect)) {
            if (call.rect.width <= 1.0F) {
                rects.push_back(call.rect);
            }
        }
        return rects;
    };
    // The lambda above looks for rectangles of at most 1 pixel, so the caret must be no wider than
    // that.
    field->SetCaretWidth(1);
    field->SetText("a text far longer than the field is wide");
    EXPECT_TRUE(caretRects().empty());  // not editing
    Engine().Events().Select(object);
    std::vector<Rect> caret = caretRects();
    ASSERT_EQ(caret.size(), 1U);
    const Rect box{0, 0, 200, 30};
    // Cutting the caret to the field's box changes nothing, so it lies completely inside.
    EXPECT_EQ(caret[0].Intersect(box), caret[0]);
    EXPECT_GT(caret[0].x, 150.0F);  // at the end: the text moved left to show it
    // These calls come from the same frame as the caret, so the scroll and the caret's place
    // belong together.
    const auto texts = renderer.CallsOf(platform::NullRenderer::Kind::Text);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_GT(texts[0].text.scroll.x, 0.0F);
    // A single line must not wrap; what does not fit is reached by scrolling.
    EXPECT_FALSE(texts[0].text.wrap);

    Key(platform::InputFieldWidget::kHomeKey);
    caret = caretRects();
    ASSERT_EQ(caret.size(), 1U);
    // At the first character the text has scrolled back, and the caret stands at the field's left
    // edge.
    EXPECT_FLOAT_EQ(caret[0].x, 0.0F);
    StepFrames(40);  // past half a blink
    EXPECT_TRUE(caretRects().empty());
    // The key also restarts the blinking, so the caret shows at once instead of waiting for its
    // next visible half.
    Key(platform::InputFieldWidget::kRightKey);  // a move shows it again
    EXPECT_EQ(caretRects().size(), 1U);
    Engine().Events().Select(nullptr);
    EXPECT_TRUE(caretRects().empty());
}

TEST_F(InputFieldTest, ARichTextComponentShowsTheTypedMarkupAsText) {
    // The plain text child has to go, so that the rich one is the only component the field can
    // show its text in. The fixture's text pointer must not be used after this.
    Engine().DestroyImmediate(&text->Object());
    auto* rich = MakeRect("Rich", object, {0, 0, 200, 30})->AddBehavior<platform::RichTextWidget>();
    Engine().Events().Select(object);
    Type("<b>x&lt;");
    EXPECT_EQ(field->Text(), "<b>x&lt;");
    // One unstyled run with every typed character: the field escapes its text for a rich
    // component. Otherwise the tag would vanish and make the text bold, and the entity would turn
    // into "<".
    EXPECT_THAT(rich->Runs(), ElementsAre(platform::TextRun{"<b>x&lt;", false, false,
                                                            rich->GetColor(), rich->FontSize()}));
}

TEST_F(Widgets, AStackLayoutPlacesItsActiveChildrenInSiblingOrder) {
    platform::SceneObject* canvas = MakeCanvas();
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        platform::SceneObject* layoutObject = MakeRect("Layout", canvas, {100, 100, 300, 300});
        // The cast gives both branches the common base type, which the conditional expression
        // needs.
        platform::StackLayout* layout =
            horizontal ? static_cast<platform::StackLayout*>(
                             layoutObject->AddBehavior<platform::HorizontalStackLayout>())
                       : layoutObject->AddBehavior<platform::VerticalStackLayout>();
        layout->SetSpacing(10);
        platform::SceneObject* a = MakeRect("A", layoutObject, {0, 0, 50, 20});
        // The hidden child and the one without a rectangle further down must take neither room nor
        // spacing; a 70 unit gap would show in B's place.
        platform::SceneObject* hidden = MakeRect("Hidden", layoutObject, {0, 0, 70, 70});
        platform::SceneObject* b = MakeRect("B", layoutObject, {0, 0, 30, 40});
        // A pivot in the middle shows that the layout places the edges of the rectangle and not
        // its pivot point.
        b->GetBehavior<platform::RectTransform>()->SetPivot({0.5F, 0.5F});
        hidden->SetActive(false);
        Engine().CreateObject("NoRect", layoutObject);
        layout->RebuildNow();
        // The layout's top is at 400. Side by side, B starts at 100 + 50 + 10 = 160 and reaches
        // down to 400 - 40 = 360. Stacked, it lies below A and the gap, at 400 - 20 - 10 - 40 =
        // 330.
        const Rect expectedB = horizontal ? Rect{160, 360, 30, 40} : Rect{100, 330, 30, 40};
        EXPECT_EQ(a->GetBehavior<platform::RectTransform>()->ScreenRect(),
                  (Rect{100, 380, 50, 20}));
        EXPECT_EQ(b->GetBehavior<platform::RectTransform>()->ScreenRect(), expectedB);

        b->SetSiblingIndex(0);  // the next frame places B first
        // A disabled layout ignores the new order, so the frame leaves B where it was.
        layout->SetEnabled(false);
        StepFrames(1);
        EXPECT_EQ(b->GetBehavior<platform::RectTransform>()->ScreenRect(), expectedB);
        layout->SetEnabled(true);
        StepFrames(1);
        // As the first child B starts in the top-left corner, which is the same place in both
        // directions.
        EXPECT_EQ(b->GetBehavior<platform::RectTransform>()->ScreenRect(),
                  (Rect{100, 360, 30, 40}));
        // The next direction uses a layout of the same name and place, so this one is removed with
        // its children.
        Engine().DestroyImmediate(layoutObject);
    }
}

TEST_F(Widgets, AScrollViewPlacesItsContentByItsNormalisedPosition) {
    platform::SceneObject* canvas = MakeCanvas();
    platform::SceneObject* viewObject = MakePanel("View", canvas, {100, 100, 200, 100});
    auto* view = viewObject->AddBehavior<platform::ScrollViewWidget>();
    platform::SceneObject* contentObject = MakeRect("Content", viewObject, {0, 0, 600, 300});
    auto* content = contentObject->GetBehavior<platform::RectTransform>();
    std::vector<Vector2> changes;
    view->OnValueChanged().AddListener([&](Vector2 a_at) { changes.push_back(a_at); });
    // The content is placed at once. No event comes from this, as the first recorded change is the
    // one from the next position set.
    view->SetContent(content);
    // The content is 400 wider and 200 higher than the view. With its top at the view's top, 200,
    // its bottom is at -100; at {1, 0} it has moved 400 to the left and 200 up.
    EXPECT_EQ(content->ScreenRect(), (Rect{100, -100, 600, 300}));  // its top-left shows
    view->SetNormalizedPosition({1, 0});
    EXPECT_EQ(content->ScreenRect(), (Rect{-300, 100, 600, 300}));  // its bottom-right shows
    view->SetHorizontalNormalizedPosition(2);                       // kept at 1: no change
    view->SetVerticalNormalizedPosition(0.5F);

    // Dragging 40 pixels to the right and 20 up shows more of the left and of the bottom.
    platform::EventSystem& events = Engine().Events();
    events.Move({150, 150});
    events.Press(platform::PointerButton::Left);
    events.Move({190, 170});
    events.Release(platform::PointerButton::Left);
    // Dragging by 40 of 400 and 20 of 200 takes a tenth off each position: 1 becomes 0.9 and 0.5
    // becomes 0.4. The whole drag sends one event with both values, and the value kept at 1 sent
    // none.
    EXPECT_THAT(changes, ElementsAre(Vector2{1, 0}, Vector2{1, 0.5F}, Vector2{0.9F, 0.4F}));
}

TEST_F(Widgets, AWidgetEventCallsItsListenersOverASnapshot) {
    platform::WidgetEvent<int> event;
    std::vector<std::string> calls;
    // The tokens exist before the first listener because it refers to them; the second one is
    // filled in after that listener is added and before the event is sent.
    platform::ListenerToken second;
    platform::ListenerToken added;
    const platform::ListenerToken first = event.AddListener([&](int a_value) {
        calls.push_back("first " + std::to_string(a_value));
        event.RemoveListener(second);  // not called any more in this emission
        added = event.AddListener([&](int) { calls.push_back("added"); });  // only from the next
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    // An exception must not stop the others: it is caught and logged, and "last" is still called.
    event.AddListener([&](int) { throw std::runtime_error("listener failed"); });
    event.AddListener([&](int) { calls.push_back("last"); });
    event.Invoke(1);
    // "second" is missing because it was removed while the event was being sent, and "added"
    // because it joined too late.
    EXPECT_THAT(calls, ElementsAre("first 1", "last"));
    EXPECT_THAT(LogLines().back(), HasSubstr("listener failed"));
    EXPECT_TRUE(event.RemoveListener(first));
    // A token works once; the second attempt finds nothing to remove.
    EXPECT_FALSE(event.RemoveListener(first));
    // An empty function is not added, and the returned token tests as false.
    EXPECT_FALSE(event.AddListener(nullptr));
    calls.clear();
    event.Invoke(2);
    // The first listener is gone, so nobody adds a further one, and "added" now runs in its place
    // at the end.
    EXPECT_THAT(calls, ElementsAre("last", "added"));
    // The listener that throws, "last" and "added". Throwing does not remove a listener.
    EXPECT_EQ(event.ListenerCount(), 3U);
}

TEST(RichTextMarkup, TagsChangeTheStyleOfTheirRunsAndEverythingElseIsText) {
    // The style outside all tags; a closing tag goes back to what was in force before its opening
    // one.
    const platform::TextRun base{"", false, false, {1, 1, 1, 1}, 14};
    const auto run = [&](std::string a_text, bool a_bold, bool a_italic, platform::Color a_color,
                         int a_size) {
        return platform::TextRun{a_text, a_bold, a_italic, a_color, a_size};
    };
    const platform::Color white{1, 1, 1, 1};
    const platform::Color red{1, 0, 0, 1};
    const auto mono = [&](std::string a_text, int a_size, float a_ems) {
        platform::TextRun monospaced = run(std::move(a_text), false, false, white, a_size);
        // The width is kept in ems, so a plain number in the tag is divided by the font size: 10
        // at size 20 gives 0.5.
        monospaced.monospace = a_ems;
        return monospaced;
    };
    // Tags that are unknown, have an unusable value or close nothing stay as text, while an open
    // tag holds to the end. Entities are replaced in one pass, so "&amp;lt;" becomes "&lt;" and
    // not "<". Within noparse a closing tag is text too and does not end the bold, which is why
    // "<i>x</b>y" is a single bold run.
    const struct {
        const char* markup;
        std::vector<platform::TextRun> runs;
    } cases[] = {
        {"plain", {run("plain", false, false, white, 14)}},
        {"a<b>b</b>c",
         {run("a", false, false, white, 14), run("b", true, false, white, 14),
          run("c", false, false, white, 14)}},
        {"<b><i>x</i></b>", {run("x", true, true, white, 14)}},
        {"<color=#FF0000>r<color=#00FF0080>g</color>r</color>",
         {run("r", false, false, red, 14), run("g", false, false, {0, 1, 0, 128.0F / 255}, 14),
          run("r", false, false, red, 14)}},
        {"<color=red><size=20>big</size></color>", {run("big", false, false, red, 20)}},
        {"<b>open to the end", {run("open to the end", true, false, white, 14)}},
        {"</b>x", {run("</b>x", false, false, white, 14)}},
        {"<u>x</u> <size=0>y <size=abc> <color=#XYZ> a < b",
         {run("<u>x</u> <size=0>y <size=abc> <color=#XYZ> a < b", false, false, white, 14)}},
        {"<b></b>", {}},
        {"one<br>two\nthree", {run("one\ntwo\nthree", false, false, white, 14)}},
        {"&lt;b&gt; &amp;lt; & &nbsp;", {run("<b> &lt; & &nbsp;", false, false, white, 14)}},
        {"<mspace=0.6em>00:1</mspace>", {mono("00:1", 14, 0.6F)}},
        {"<size=20><mspace=10>9</mspace></size>", {mono("9", 20, 0.5F)}},
        {"<mspace=0em>a <mspace=-1>b <mspace=x>c </mspace>",
         {run("<mspace=0em>a <mspace=-1>b <mspace=x>c </mspace>", false, false, white, 14)}},
        {"<b><noparse><i>x</b></noparse>y</b>", {run("<i>x</b>y", true, false, white, 14)}},
        {"<noparse>to the <b>end", {run("to the <b>end", false, false, white, 14)}},
        {"</noparse>x", {run("</noparse>x", false, false, white, 14)}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.markup);
        // Whole runs are compared, so neighbouring text of the same style has to be joined into
        // one run, and a tag pair around nothing gives none.
        EXPECT_EQ(platform::ParseRichText(testCase.markup, base), testCase.runs);
    }
}

TEST_F(Widgets, EscapedTextShowsInRichTextExactlyAsItWasTyped) {
    // A deck name a peer chose, shown in a label of the lobby.
    const std::string deckName = "<size=60><color=red>MINE</color> & &lt;b&gt;";
    platform::SceneObject* canvas = MakeCanvas();
    auto* label = MakeRect("Deck", canvas, {0, 0, 400, 40})->AddBehavior<platform::RichTextWidget>();
    label->SetFontSize(18);
    // Only the name is escaped; the label's own tags before it must keep working.
    label->SetText("<b>Deck:</b> " + platform::EscapeRichText(deckName));
    platform::NullRenderer renderer;
    platform::DrawFrame(Engine(), renderer);
    const auto texts = renderer.CallsOf(platform::NullRenderer::Kind::Text);
    ASSERT_EQ(texts.size(), 1U);
    const std::vector<platform::TextRun>& runs = texts[0].text.runs;
    // A bold run for "Deck:" and one for the rest. The space and the whole name share the second,
    // so nothing in the name began a new style.
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[1].text, " " + deckName);
    // The label's size, and not the 60 that the name asks for.
    EXPECT_EQ(runs[1].size, 18);
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[1].color, label->GetColor());
    // The texts include lone brackets, ready-made entities and the noparse tag itself, which would
    // break an escape that merely wrapped the text in noparse.
    for (const std::string text :
         {"plain", "<b>bold</b>", "a < b > c", "<<>>", "<", "&amp;", "a<br>b", "\xC3\xA9<i>",
          "{0} <color=red>", "<noparse>x</noparse>", "</noparse><i>&lt;"}) {
        // Escaping and then parsing must return the same text as one run in the default style.
        EXPECT_THAT(platform::ParseRichText(platform::EscapeRichText(text), {}),
                    ElementsAre(platform::TextRun{text}));
    }
    EXPECT_EQ(platform::EscapeRichText("no tags"), "no tags");
    // An empty text gives no run at all, not an empty one, so it cannot be part of the loop above.
    EXPECT_TRUE(platform::ParseRichText(platform::EscapeRichText(""), {}).empty());
}

}  // namespace
