/*
 * Each function is a coroutine that yields one emulator action or one wait at a time, so the next
 * input is sent only after the previous reaction has been awaited. Positions and clicks go through
 * the static emulators, while reactions are read back from the widgets assigned by SetWidgets.
 * Text reactions share waitForText; the input field and the window need conditions of their own,
 * built directly on NextResult(). Prepare has to run before the window function, which uses the
 * finder made there.
 */
#include "selftest/suites/UISystemSuite.h"

#include <string>
#include <utility>

#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/extension/math/KMath.h"
#include "platform/engine/ui/RectTransform.h"
#include "selftest/TestAbort.h"
#include "selftest/TestResult.h"
#include "selftest/emulation/KeyboardEmulator.h"
#include "selftest/emulation/MouseEmulator.h"
#include "selftest/suites/TextWaits.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace kel::testing {

using platform::Routine;

namespace {
// Seconds for one wait, not for a whole function: testSlider makes four text waits in turn, and
// each gets the full budget.
constexpr float kWaitBudget = 1.0F;
}  // namespace

void TestUISystemTest::SetWidgets(const Widgets& a_widgets) {
    SliderHandle = a_widgets.SliderHandle;
    SliderHandleEnd = a_widgets.SliderHandleEnd;
    SliderValueText = a_widgets.SliderValueText;
    Button = a_widgets.Button;
    ButtonState = a_widgets.ButtonState;
    Toggle = a_widgets.Toggle;
    ToggleState = a_widgets.ToggleState;
    TextField = a_widgets.TextField;
}

void TestUISystemTest::Init() {
    addTestRoutine(&TestUISystemTest::testTextInput, "Test typing text on text input");
    addTestRoutine(&TestUISystemTest::testToggle, "Test clicking of toggle");
    addTestRoutine(&TestUISystemTest::testButton, "Test clicking and hovering of button");
    addTestRoutine(&TestUISystemTest::testSlider, "Test dragging handle of slider by mouse");
    addTestRoutine(&TestUISystemTest::testWindow, "Test dragging and closing the window by mouse");
}

// Only testWindow uses the finder, to look up the close button, and it does so without a null
// check.
void TestUISystemTest::Prepare() {
    m_componentFinder = basic::KObject::Make<mvc::engine::ComponentKBehaviorFinder>(&Object());
}

Routine TestUISystemTest::waitForText(platform::Ref<platform::TextWidget> a_widget,
                                      std::string a_expected) {
    // Each call takes its result from NextResult(), so every awaited text is reported through a
    // wait of its own.
    return WaitForText(NextResult(), std::move(a_widget), std::move(a_expected), kWaitBudget);
}

Routine TestUISystemTest::testTextInput() {
    // Aborts the function at once if the scene gave no field, before any input is sent.
    platform::InputFieldWidget& field = Checked(TextField.Get(), "TextField");
    Routine move = MouseEmulator::WaitForMoveToObject(&field.Object());
    co_yield std::move(move);
    // The click has to come before the typing: the text is sent to no particular widget, so the
    // field must have been clicked to receive it.
    Routine click = MouseEmulator::WaitForLeftButtonClick();
    co_yield std::move(click);
    KeyboardEmulator::TextEntry("HELLO WORLD!");
    const std::string expected = "HELLO WORLD!";
    // The condition captures copies of the handle and the text, not the suite, and resolves the
    // handle again on each evaluation; a destroyed field then counts as not matching.
    const platform::Ref<platform::InputFieldWidget> watched = TextField;
    Routine typed = NextResult().WaitFor(
        [watched, expected] {
            const platform::InputFieldWidget* shown = watched.Get();
            return shown != nullptr && shown->Text() == expected;
        },
        Format("Text is not equal; current text is {0} expected text is {1}",
               watched.Get() != nullptr ? watched.Get()->Text() : std::string(), expected),
        kWaitBudget);
    co_yield std::move(typed);
}

Routine TestUISystemTest::testToggle() {
    Routine move = MouseEmulator::WaitForMoveToObject(Toggle);
    co_yield std::move(move);
    Routine click = MouseEmulator::WaitForLeftButtonClick();
    co_yield std::move(click);
    // The toggle starts on, so the first click must show "False" and the second "True". Waiting in
    // between keeps the two clicks from cancelling out unseen.
    Routine off = waitForText(ToggleState, "False");
    co_yield std::move(off);
    Routine again = MouseEmulator::WaitForLeftButtonClick();
    co_yield std::move(again);
    Routine on = waitForText(ToggleState, "True");
    co_yield std::move(on);
}

Routine TestUISystemTest::testButton() {
    Routine move = MouseEmulator::WaitForMoveToObject(Button);
    co_yield std::move(move);
    Routine entered = waitForText(ButtonState, "Entered");
    co_yield std::move(entered);
    // Press and release are sent separately, because a whole click would pass through "Pressed"
    // before it could be awaited.
    Routine down = MouseEmulator::WaitForLeftButtonDown();
    co_yield std::move(down);
    Routine pressed = waitForText(ButtonState, "Pressed");
    co_yield std::move(pressed);
    Routine up = MouseEmulator::WaitForLeftButtonUp();
    co_yield std::move(up);
    Routine clicked = waitForText(ButtonState, "Clicked");
    co_yield std::move(clicked);
    // Moves the pointer off the button along y only; 50 pixels must be enough to leave it from
    // where the pointer was placed.
    MouseEmulator::MoveBy(0, 50);
    Routine exited = waitForText(ButtonState, "Exited");
    co_yield std::move(exited);
}

Routine TestUISystemTest::testSlider() {
    Routine move = MouseEmulator::WaitForMoveToObject(SliderHandle);
    co_yield std::move(move);
    Routine down = MouseEmulator::WaitForLeftButtonDown();
    co_yield std::move(down);
    // The button stays down through the loop, so the offsets add up: 30, 60 and 90 pixels give 6,
    // 7 and 8. The slider therefore has to start at 5.
    for (const char* expected : {"6", "7", "8"}) {
        MouseEmulator::MoveBy(30, 0);
        Routine value = waitForText(SliderValueText, expected);
        co_yield std::move(value);
    }
    // The drag ends before the pointer travels to the end; otherwise the handle would still be
    // held and the last step would not test a click.
    Routine up = MouseEmulator::WaitForLeftButtonUp();
    co_yield std::move(up);
    Routine toEnd = MouseEmulator::WaitForMoveToObject(SliderHandleEnd);
    co_yield std::move(toEnd);
    MouseEmulator::LeftButtonClick();
    Routine end = waitForText(SliderValueText, "12");
    co_yield std::move(end);
}

Routine TestUISystemTest::testWindow() {
    auto& handle = Checked(Object().GetBehaviorInChildren<ui::engine::DraggableKBehavior>(true),
                           "the window's drag handle");
    auto& frame =
        Checked(Object().GetBehaviorInChildren<ui::engine::FrameKBehavior>(true), "the window");
    const platform::Ref<platform::RectTransform> window =
        frame.Object().GetBehavior<platform::RectTransform>();
    const platform::Vector2 start =
        Checked(window.Get(), "the window's rectangle").AnchoredPosition();
    // Held as a handle because closing may destroy the object; the closing condition below can
    // then see that it is gone.
    const platform::Ref<platform::SceneObject> windowObject = &frame.Object();

    Routine toWindow = MouseEmulator::WaitForMoveTo({start.x, start.y, 0.0F});
    co_yield std::move(toWindow);
    Routine toHandle = MouseEmulator::WaitForMoveToObject(&handle.Object());
    co_yield std::move(toHandle);
    Routine down = MouseEmulator::WaitForLeftButtonDown();
    co_yield std::move(down);
    MouseEmulator::MoveBy(100, 0);
    // Derived from the position before the drag: a window starting at x = 200 must end at 300,
    // within the emulator's pixel error. Only x is checked.
    const float expected = start.x + 100.0F;
    // Read right after the move and used only in the failure message, so it may differ from the
    // position when the wait ends.
    const float current = window.Get() != nullptr ? window.Get()->AnchoredPosition().x : start.x;
    Routine dragged = NextResult().WaitFor(
        [window, expected] {
            const platform::RectTransform* rect = window.Get();
            return rect != nullptr &&
                   extension::math::KMath::IsAlmostEqual(expected, rect->AnchoredPosition().x,
                                                         MouseEmulator::PixelError());
        },
        Format("Object has not been dragged to the expected {0} position, but is on {1}", expected,
               current),
        kWaitBudget);
    co_yield std::move(dragged);
    Routine up = MouseEmulator::WaitForLeftButtonUp();
    co_yield std::move(up);
    mvc::engine::KComponentKBehavior* close =
        m_componentFinder->Find(basic::MakeIncrementalId(structure::Key("CloseButton")));
    Routine toClose =
        MouseEmulator::WaitForMoveToObject(close != nullptr ? &close->Object() : nullptr);
    co_yield std::move(toClose);
    MouseEmulator::LeftButtonClick();
    // A window counts as closed when it is destroyed or when it, or a parent, is inactive, so both
    // ways of closing pass.
    Routine closed = NextResult().WaitFor(
        [windowObject] {
            const platform::SceneObject* object = windowObject.Get();
            return object == nullptr || !object->ActiveInHierarchy();
        },
        "Window has not been closed", kWaitBudget);
    co_yield std::move(closed);
}

}  // namespace kel::testing
