/*
 * Checks that slider, text input and toggle components and the engine widgets behind them stay in
 * step. A test first has a view and its widget placed on one object, then binds a new component to
 * the view with SetComponent, changes one side and compares it with the other. Values set on the
 * widget before the binding are expected to turn up in the component; later changes are expected
 * to cross in whichever direction the test drives. PrepareTest must therefore come before the test
 * function, and CleanupTest drops both the view and the kept widget reference.
 */
#include "selftest/suites/InputWidgetSuites.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/basic/KObject.h"
#include "selftest/TestAbort.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"

namespace kel::testing {

using basic::KObject;
using structure::Key;

// --- TestSliderUnitTest ---------------------------------------------------------------------

void TestSliderUnitTest::Init() {
    using S = TestSliderUnitTest;
    // Tests are registered by member pointer with a label; a new test function needs its own entry
    // here as well as its declaration.
    addTest(&S::testInitSlider, "Test init of slider");
    addTest(&S::testEngineSliderValueChanged, "Test Engine Value OnValueChanged Event");
    addTest(&S::testSliderValueChanged, "Test Slider value changed signal");
    addTest(&S::testSliderMaxValueChanged, "Test Slider maxValue changed signal");
    addTest(&S::testSliderMinValueChanged, "Test Slider minValue changed signal");
    addTest(&S::testSliderWholeNumbersChanged, "Test Slider whooleumbers changed signal");
    addTest(&S::testSliderNormalizedValueChanged, "Test Slider normalizedValue changed signal");
}

// The widget joins the view's object after the view itself, so a view that looked for its widget
// at the moment it was added would not find it here. No component is bound yet: each test decides
// when that happens, because the state before the binding is part of what is tested.
void TestSliderUnitTest::PrepareTest() {
    ui::engine::SliderKBehavior& view = m_sliderKBehavior.Add(Object(), "SliderKBehavior");
    m_engineSlider = view.Object().AddBehavior<platform::SliderWidget>();
}

// The widget was put on the view's own object, so the reference to it is cleared together with the
// view and no later test can start from the old widget.
void TestSliderUnitTest::CleanupTest() {
    m_sliderKBehavior.DestroyNow();
    m_engineSlider = nullptr;
}

// Common start of the tests that change a bound slider: value 50 in the range 0 to 100, whole
// numbers on. The widget is filled before the component is bound, so the component has to take its
// state from the widget. The returned pointer keeps the component alive while the test works on
// it.
std::shared_ptr<ui::Slider> TestSliderUnitTest::bindInRange() {
    platform::SliderWidget& engine = Checked(m_engineSlider.Get(), "The engine slider");
    engine.SetMinValue(0.0F);
    engine.SetMaxValue(100.0F);
    // Set after the range, so that 50 already lies inside it. With another order the value would
    // meet whatever range the new widget starts with.
    engine.SetValue(50.0F);
    // The values used by these tests (30, 50, 70) are whole, so rounding to whole numbers leaves
    // them as they are.
    engine.SetWholeNumbers(true);
    auto slider = KObject::Make<ui::Slider>(Key("Slider"));
    m_sliderKBehavior.Checked("The view under test").SetComponent(slider);
    return slider;
}

// Property existence is the sign of initialisation here: a slider that was only made must not have
// the value property, and SetComponent must bring it into being. The widget keeps its starting
// value, so the last comparison asks only that both sides agree, whatever that value is.
void TestSliderUnitTest::testInitSlider(TestResult& a_result) {
    const auto slider = KObject::Make<ui::Slider>(Key("Slider"));
    const Key& value = ui::Keys::Item::Slider().Value;
    a_result.VerifyNot(slider->HasProperty(value),
                       "Slider was not initilized, so value property should no exists. ");
    m_sliderKBehavior.Checked("The view under test").SetComponent(slider);
    a_result.Verify(slider->HasProperty(value),
                    "Slider was initilized, so value property should exists. ");
    a_result.Compare(slider->Value(), Checked(m_engineSlider.Get(), "The engine slider").Value(),
                     " Slider and SliderKBehavior have different values");
}

void TestSliderUnitTest::testEngineSliderValueChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    // Dereferenced without a further check because bindInRange has already passed the same
    // reference through Checked; keep the bind first.
    platform::SliderWidget& engine = *m_engineSlider.Get();
    engine.SetValue(70.0F);
    a_result.Compare(engine.Value(), slider->Value(),
                     " Slider and SliderKBehavior have different values ");
}

// The opposite direction to the engine test: the component changes from 50 to 70 and the widget
// has to follow. A widget left at 50 would differ from the component and fail the comparison.
void TestSliderUnitTest::testSliderValueChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    slider->SetValue(70.0F);
    a_result.Compare(m_engineSlider.Get()->Value(), slider->Value(),
                     " Slider and SliderKBehavior have different values ");
}

void TestSliderUnitTest::testSliderMaxValueChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    // The new maximum stays above the current value of 50, so the change of range gives no reason
    // to move the value as well.
    slider->SetMaxValue(70.0F);
    a_result.Compare(m_engineSlider.Get()->MaxValue(), slider->MaxValue(),
                     " Slider and SliderKBehavior have different max values ");
}

void TestSliderUnitTest::testSliderMinValueChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    // 30 is below the current value of 50, for the same reason as in the maximum test.
    slider->SetMinValue(30.0F);
    a_result.Compare(m_engineSlider.Get()->MinValue(), slider->MinValue(),
                     " Slider and SliderKBehavior have different min values ");
}

void TestSliderUnitTest::testSliderWholeNumbersChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    // bindInRange turned whole numbers on, so false is a real change; setting true here would
    // prove nothing about the signal.
    slider->SetWholeNumbers(false);
    a_result.Compare(m_engineSlider.Get()->WholeNumbers(), slider->WholeNumbers(),
                     " Slider and SliderKBehavior have different WholeNumbers values ");
}

// Compares the position within the range first as bound, then after a change. With the range 0 to
// 100, a value of 70 gives (70 - 0) / (100 - 0) = 0.7.
void TestSliderUnitTest::testSliderNormalizedValueChanged(TestResult& a_result) {
    const auto slider = bindInRange();
    platform::SliderWidget& engine = *m_engineSlider.Get();
    a_result.Compare(engine.NormalizedValue(), slider->NormalizedValue(),
                     " Slider and SliderKBehavior have different Normalized Values ");
    slider->SetValue(70.0F);
    a_result.Compare(engine.NormalizedValue(), slider->NormalizedValue(),
                     " Slider and SliderKBehavior have different Normalized Values ");
    // The comparisons above show only that the two sides agree; the fixed figure also catches both
    // being wrong in the same way. It depends on the range set in bindInRange and must change with
    // it.
    a_result.Compare(engine.NormalizedValue(), 0.7F, " Slider has not the right normalized value ");
    a_result.Compare(slider->NormalizedValue(), 0.7F,
                     " SliderKBehavior has not the right normalized value ");
}

// --- TestTextInputUnitTest ------------------------------------------------------------------

namespace {

// Shared by the text, caret, character limit and read-only comparisons, so the failing property is
// known from the test's label and not from this message.
constexpr const char* kTextInputDiffers = "TextInput and TextInputKBehavior have diffrent values";

}  // namespace

void TestTextInputUnitTest::Init() {
    using S = TestTextInputUnitTest;
    addTest(&S::testInitTextInput, " Test Init of TextInput ");
    addTest(&S::testEngineTextChanged, " Test Engine onChangedValue Event ");
    addTest(&S::testTextChangedSignal, " Test TextInput Text Changed Signal ");
    addTest(&S::testCaretBlinkRateChangedSignal, " Test TextInput CaretBlinkRate Changed Signal ");
    addTest(&S::testCaretWidthChangedSignal, " Test TextInput CaretWidth Changed Signal ");
    addTest(&S::testCharacterLimitChangedSignal, " Test TextInput CharacterLimit Changed Signal");
    addTest(&S::testReadOnlyChangedSignal, " Test TextInput ReadOnly Changed Signal ");
}

void TestTextInputUnitTest::PrepareTest() {
    ui::engine::TextInputKBehavior& view = m_textInputKBehavior.Add(Object(), "TextInputKBehavior");
    m_engineTextInput = view.Object().AddBehavior<platform::InputFieldWidget>();
}

void TestTextInputUnitTest::CleanupTest() {
    m_textInputKBehavior.DestroyNow();
    m_engineTextInput = nullptr;
}

// Unlike bindInRange this sets nothing on the widget. A test that wants a known starting state
// must fill the field before calling it.
std::shared_ptr<ui::TextInput> TestTextInputUnitTest::bind() {
    auto input = KObject::Make<ui::TextInput>(Key("TextInput"));
    m_textInputKBehavior.Checked("The view under test").SetComponent(input);
    return input;
}

void TestTextInputUnitTest::testInitTextInput(TestResult& a_result) {
    const auto input = KObject::Make<ui::TextInput>(Key("TextInput"));
    // The input's text is looked up under the label's Text key; the text input has no separate key
    // for it in this test.
    const Key& text = ui::Keys::Item::Label().Text;
    a_result.VerifyNot(input->HasProperty(text),
                       "TextInput was not initilized, so Text property should no exists. ");
    m_textInputKBehavior.Checked("The view under test").SetComponent(input);
    a_result.Verify(input->HasProperty(text),
                    "TextInput was initilized, so Text property should exists. ");
}

// Covers two moments: "Text" is in the field before the binding and must be taken over by it,
// while "Text2" arrives afterwards and must reach the component through the change event.
void TestTextInputUnitTest::testEngineTextChanged(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    field.SetText("Text");
    const auto input = bind();
    a_result.Compare(field.Text(), input->Text(), kTextInputDiffers);
    field.SetText("Text2");
    a_result.Compare(field.Text(), input->Text(), kTextInputDiffers);
}

// Starts as the engine test does, but the second text is set on the component, so it has to travel
// to the field.
void TestTextInputUnitTest::testTextChangedSignal(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    field.SetText("Text");
    const auto input = bind();
    a_result.Compare(field.Text(), input->Text(), kTextInputDiffers);
    input->SetText("Text2");
    a_result.Compare(field.Text(), input->Text(), kTextInputDiffers);
}

// The property tests from here on share one pattern: a first value set on the field must be read
// from the component after binding, then a different one set on the component must be read from
// the field. Both are compared with literals, so each direction is proved separately.
void TestTextInputUnitTest::testCaretBlinkRateChangedSignal(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    field.SetCaretBlinkRate(1.0F);
    const auto input = bind();
    a_result.Compare(input->CaretBlinkRate(), 1.0F, kTextInputDiffers);
    input->SetCaretBlinkRate(2.0F);
    a_result.Compare(field.CaretBlinkRate(), 2.0F, kTextInputDiffers);
}

void TestTextInputUnitTest::testCaretWidthChangedSignal(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    field.SetCaretWidth(1);
    const auto input = bind();
    a_result.Compare(input->CaretWidth(), 1, kTextInputDiffers);
    input->SetCaretWidth(2);
    a_result.Compare(field.CaretWidth(), 2, kTextInputDiffers);
}

void TestTextInputUnitTest::testCharacterLimitChangedSignal(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    field.SetCharacterLimit(1);
    const auto input = bind();
    a_result.Compare(input->ChracterLimit(), 1, kTextInputDiffers);
    input->SetChracterLimit(2);
    a_result.Compare(field.CharacterLimit(), 2, kTextInputDiffers);
}

void TestTextInputUnitTest::testReadOnlyChangedSignal(TestResult& a_result) {
    platform::InputFieldWidget& field = Checked(m_engineTextInput.Get(), "The input field");
    // Set explicitly so that the later true is a change, whatever the field starts with.
    field.SetReadOnly(false);
    const auto input = bind();
    a_result.Compare(input->ReadOnly(), false, kTextInputDiffers);
    input->SetReadOnly(true);
    a_result.Compare(field.ReadOnly(), true, kTextInputDiffers);
}

// --- TestToggleUnitTest ---------------------------------------------------------------------

namespace {

constexpr const char* kToggleDiffers = "Toggle and ToggleKBehavior has different values";
constexpr const char* kNoIsOnYet = "Toggle was not initilized, so IsOn property should no exists.";

}  // namespace

void TestToggleUnitTest::Init() {
    using S = TestToggleUnitTest;
    addTest(&S::testInitToggle, "Test init of toggle");
    addTest(&S::testInitToggleWithFalse, "Test init of toggle with false init");
    addTest(&S::testEngineToggled, "Test if engine event is received");
    addTest(&S::testComponentToggled, "Test if component signal is received");
}

void TestToggleUnitTest::PrepareTest() {
    ui::engine::ToggleKBehavior& view = m_toggleKBehavior.Add(Object(), "ToggleKBehavior");
    m_engineToggle = view.Object().AddBehavior<platform::ToggleWidget>();
}

void TestToggleUnitTest::CleanupTest() {
    m_toggleKBehavior.DestroyNow();
    m_engineToggle = nullptr;
}

// The state is set on the widget and not on the toggle, since the component is expected to take it
// over when bound. Calling this also checks the widget reference, which lets callers dereference
// it directly afterwards.
std::shared_ptr<ui::Toggle> TestToggleUnitTest::bindWith(bool a_isOn) {
    Checked(m_engineToggle.Get(), "The engine toggle").SetIsOn(a_isOn);
    auto toggle = KObject::Make<ui::Toggle>(Key("Toogle"));
    m_toggleKBehavior.Checked("The view under test").SetComponent(toggle);
    return toggle;
}

void TestToggleUnitTest::testInitToggle(TestResult& a_result) {
    const Key& isOn = ui::Keys::Item::Toggle().IsOn;
    // Asked of a separate, temporary toggle, because the one that bindWith returns is already
    // bound and so can no longer show the state before initialisation.
    a_result.VerifyNot(KObject::Make<ui::Toggle>(Key("Toogle"))->HasProperty(isOn), kNoIsOnYet);
    const auto toggle = bindWith(false);
    a_result.Verify(toggle->HasProperty(isOn),
                    "Toggle was initilized, so IsOn property should exists.");
    a_result.Compare(toggle->IsOn(), false, kToggleDiffers);
}

void TestToggleUnitTest::testInitToggleWithFalse(TestResult& a_result) {
    a_result.VerifyNot(
        KObject::Make<ui::Toggle>(Key("Toogle"))->HasProperty(ui::Keys::Item::Toggle().IsOn),
        kNoIsOnYet);
    const auto toggle = bindWith(false);
    a_result.Compare(toggle->IsOn(), false, kToggleDiffers);
}

// Starts from true so that the first step, to false, is a change; going back to true then shows
// that both transitions reach the component and not just the first.
void TestToggleUnitTest::testEngineToggled(TestResult& a_result) {
    const auto toggle = bindWith(true);
    platform::ToggleWidget& engine = *m_engineToggle.Get();
    a_result.Compare(toggle->IsOn(), true, kToggleDiffers);
    engine.SetIsOn(false);
    a_result.Compare(toggle->IsOn(), false, kToggleDiffers);
    engine.SetIsOn(true);
    a_result.Compare(toggle->IsOn(), true, kToggleDiffers);
}

// Mirror of the engine test: the same true, false, true sequence is driven from the component and
// read from the widget.
void TestToggleUnitTest::testComponentToggled(TestResult& a_result) {
    const auto toggle = bindWith(true);
    platform::ToggleWidget& engine = *m_engineToggle.Get();
    a_result.Compare(toggle->IsOn(), true, kToggleDiffers);
    toggle->SetIsOn(false);
    a_result.Compare(engine.IsOn(), false, kToggleDiffers);
    toggle->SetIsOn(true);
    a_result.Compare(engine.IsOn(), true, kToggleDiffers);
}

// --- TestWindowUnitTest ---------------------------------------------------------------------

namespace {

[[noreturn]] void NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace

void TestWindowUnitTest::Init() {
    NotImplemented();
}
void TestWindowUnitTest::Prepare() {
    NotImplemented();
}
void TestWindowUnitTest::PrepareTest() {
    NotImplemented();
}
void TestWindowUnitTest::CleanupTest() {
    NotImplemented();
}
void TestWindowUnitTest::Cleanup() {
    NotImplemented();
}

}  // namespace kel::testing
