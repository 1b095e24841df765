#pragma once
// The suites of the input widgets: a slider, a text input and a toggle bound to their
// views over engine widgets. These items create their value properties only when their
// view binds them, so the suites check that a property is absent before binding and
// present after it, and that values flow from the widget into the item at binding and on
// later widget changes, and from the item into the widget on later item changes. The view
// and its widget sit together on a fixture object below the suite's own object, made in
// PrepareTest and destroyed at once in CleanupTest. The frame and window suites check
// nothing: the frame suite registers no function, every hook of the window suite raises
// "The method or operation is not implemented.".

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/ToggleWidget.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/FixtureBehavior.h"
#include "selftest/suites/PlainSuite.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"
#include "ui/ui/engine/ToggleKBehavior.h"

namespace kel::testing {

class TestSliderUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view with an engine slider.
    void PrepareTest() override;
    // Destroys both at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    // Sets the engine slider to 0..100, value 50, whole numbers, then binds a new slider.
    std::shared_ptr<ui::Slider> bindInRange();

    void testInitSlider(TestResult& a_result);
    void testEngineSliderValueChanged(TestResult& a_result);
    void testSliderValueChanged(TestResult& a_result);
    void testSliderMaxValueChanged(TestResult& a_result);
    void testSliderMinValueChanged(TestResult& a_result);
    void testSliderWholeNumbersChanged(TestResult& a_result);
    void testSliderNormalizedValueChanged(TestResult& a_result);

    FixtureBehavior<ui::engine::SliderKBehavior> m_sliderKBehavior;
    platform::Ref<platform::SliderWidget> m_engineSlider;
};

class TestTextInputUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds a new view with an engine input field.
    void PrepareTest() override;
    // Destroys both at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    // Binds a new text input.
    std::shared_ptr<ui::TextInput> bind();

    void testInitTextInput(TestResult& a_result);
    void testEngineTextChanged(TestResult& a_result);
    void testTextChangedSignal(TestResult& a_result);
    void testCaretBlinkRateChangedSignal(TestResult& a_result);
    void testCaretWidthChangedSignal(TestResult& a_result);
    void testCharacterLimitChangedSignal(TestResult& a_result);
    void testReadOnlyChangedSignal(TestResult& a_result);

    FixtureBehavior<ui::engine::TextInputKBehavior> m_textInputKBehavior;
    platform::Ref<platform::InputFieldWidget> m_engineTextInput;
};

class TestToggleUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override {}
    // Adds an engine toggle with a new view.
    void PrepareTest() override;
    // Destroys both at once.
    void CleanupTest() override;
    void Cleanup() override {}

private:
    // Sets the engine toggle, then binds a new toggle.
    std::shared_ptr<ui::Toggle> bindWith(bool a_isOn);

    void testInitToggle(TestResult& a_result);
    void testInitToggleWithFalse(TestResult& a_result);
    void testEngineToggled(TestResult& a_result);
    void testComponentToggled(TestResult& a_result);

    FixtureBehavior<ui::engine::ToggleKBehavior> m_toggleKBehavior;
    platform::Ref<platform::ToggleWidget> m_engineToggle;
};

class TestFrameUnitTest : public PlainSuite<UnitTest> {
public:
    void Init() override {}
};

class TestWindowUnitTest : public UnitTest {
public:
    void Init() override;
    void Prepare() override;
    void PrepareTest() override;
    void CleanupTest() override;
    void Cleanup() override;
};

}  // namespace kel::testing
