#pragma once
// TestUISystemTest: drives real widgets of its test scene with the mouse and keyboard
// emulators, as a player would, and waits for their visible reactions: typing into a text
// field, clicking a toggle, hovering, pressing and leaving a button, dragging a slider's
// handle and clicking its end, dragging a window by its header and closing it. Its five
// functions are routines; every wait on a reaction has a budget of 1 second.
//
// What the scene must show: the toggle starts on and its state text reads "True" or "False";
// the button's state text reads the name of the last state the button reached; the slider's
// value text reads its value, which moves by one per 30 pixels of its handle and is 12 at its
// end; the window follows a drag of its header one to one, and a click on the view of id
// "CloseButton" closes it.

#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/Test.h"

namespace kel::testing {

class TestUISystemTest : public SystemTest {
public:
    void Init() override;
    // Makes the finder over the suite's own object.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

    // Scene data.
    struct Widgets {
        platform::SceneObject* SliderHandle = nullptr;
        platform::SceneObject* SliderHandleEnd = nullptr;
        platform::TextWidget* SliderValueText = nullptr;
        platform::SceneObject* Button = nullptr;
        platform::TextWidget* ButtonState = nullptr;
        platform::SceneObject* Toggle = nullptr;
        platform::TextWidget* ToggleState = nullptr;
        platform::InputFieldWidget* TextField = nullptr;
    };
    void SetWidgets(const Widgets& a_widgets);

private:
    platform::Routine testTextInput();
    platform::Routine testToggle();
    platform::Routine testButton();
    platform::Routine testSlider();
    platform::Routine testWindow();
    // Waits until the widget's text is the expected one.
    platform::Routine waitForText(platform::Ref<platform::TextWidget> a_widget,
                                  std::string a_expected);

    platform::Ref<platform::SceneObject> SliderHandle;
    platform::Ref<platform::SceneObject> SliderHandleEnd;
    platform::Ref<platform::TextWidget> SliderValueText;
    platform::Ref<platform::SceneObject> Button;
    platform::Ref<platform::TextWidget> ButtonState;
    platform::Ref<platform::SceneObject> Toggle;
    platform::Ref<platform::TextWidget> ToggleState;
    platform::Ref<platform::InputFieldWidget> TextField;
    std::shared_ptr<mvc::engine::ComponentKBehaviorFinder> m_componentFinder;
};

}  // namespace kel::testing
