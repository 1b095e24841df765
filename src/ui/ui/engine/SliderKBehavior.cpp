/*
 * Keeps a slider widget and a Slider model in step, with five properties of the view standing
 * between them. The constructor creates these properties, and binding first copies the widget's
 * settings into model and view, then binds the model's properties into the view's, then connects
 * the slots, and last listens to the widget. A slot is triggered by the view's own property but
 * reads the value from the model. Without a widget the model gets fixed defaults and the slots do
 * nothing.
 */
#include "ui/ui/engine/SliderKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

namespace {
const Keys::Item::SliderKeys& SliderKeys() {
    return Keys::Item::Slider();
}
}  // namespace

// The properties are made here because initComponent already needs them as targets. Their start
// values hold until a binding sets them.
SliderKBehavior::SliderKBehavior()
    : m_value(AddViewProperty(*this, SliderKeys().Value, 0.0F)),
      m_minValue(AddViewProperty(*this, SliderKeys().MinValue, 0.0F)),
      m_maxValue(AddViewProperty(*this, SliderKeys().MaxValue, 1.0F)),
      m_normalizedValue(AddViewProperty(*this, SliderKeys().NormalizedValue, 1.0F)),
      m_wholeNumbers(AddViewProperty(*this, SliderKeys().WholeNumbers, false)) {}

void SliderKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Slider>(Id()));
    }
}

void SliderKBehavior::RemoveComponent() {
    // Stops the widget's reports before the slider is forgotten; the listener's own null test
    // covers the same state.
    m_valueChanged.Remove();
    m_slider = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool SliderKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_slider = std::dynamic_pointer_cast<ui::Slider>(a_component);
    if (m_slider == nullptr) {
        return refuse(a_component, "Slider");
    }
    if (m_widget.Get() == nullptr) {
        m_widget = Object().GetBehavior<platform::SliderWidget>();
    }
    platform::SliderWidget* widget = m_widget.Get();
    if (widget != nullptr) {
        // The widget's settings win over the model's at binding: with a widget at 3 in a range of
        // 0 to 10, the slider starts at 3 in 0 to 10 whatever it held before.
        m_slider->InitSlider(widget->Value(), widget->MinValue(), widget->MaxValue(),
                             widget->WholeNumbers());
        // Set before the slots are connected further down, so on a first binding these writes do
        // not run them and touch the widget.
        m_value->SetValue(widget->Value());
        m_minValue->SetValue(widget->MinValue());
        m_maxValue->SetValue(widget->MaxValue());
        m_normalizedValue->SetValue(widget->NormalizedValue());
        m_wholeNumbers->SetValue(widget->WholeNumbers());
    } else {
        // The same value, range and whole-numbers flag as the constructor's start values, so model
        // and view agree on these without a widget.
        m_slider->InitSlider(0.0F, 0.0F, 1.0F, false);
    }

    const Keys::Item::SliderKeys& keys = SliderKeys();
    // Binding comes before connecting, so a value that the binding itself writes does not reach
    // the slots being connected below. The list holds pointers, which avoids copying the keys.
    for (const structure::Key* key : {&keys.Value, &keys.MinValue, &keys.MaxValue,
                                      &keys.NormalizedValue, &keys.WholeNumbers}) {
        BindIntoView(*this, m_slider, *key);
    }
    (void)Connect(this, keys.Value, SlotDelegate(this, &SliderKBehavior::valueSlot));
    (void)Connect(this, keys.MinValue, SlotDelegate(this, &SliderKBehavior::minValueSlot));
    (void)Connect(this, keys.MaxValue, SlotDelegate(this, &SliderKBehavior::maxValueSlot));
    (void)Connect(this, keys.NormalizedValue,
                  SlotDelegate(this, &SliderKBehavior::normalizedValueSlot));
    (void)Connect(this, keys.WholeNumbers, SlotDelegate(this, &SliderKBehavior::wholeNumbersSlot));

    // Comes last, so the widget's changes are reported only once the way from model to widget is
    // complete.
    if (widget != nullptr) {
        m_valueChanged.Listen(*widget, &platform::SliderWidget::OnValueChanged, Liveness(),
                              [this](float a_value) {
                                  if (m_slider != nullptr) {
                                      // Only Value is written; the other four properties are not
                                      // set from a drag here.
                                      m_slider->SetValue(a_value);
                                  }
                              });
    }
    return true;
}

void SliderKBehavior::valueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::SliderWidget* widget = m_widget.Get(); widget != nullptr && m_slider != nullptr) {
        widget->SetValue(m_slider->Value());
    }
}

void SliderKBehavior::minValueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::SliderWidget* widget = m_widget.Get(); widget != nullptr && m_slider != nullptr) {
        widget->SetMinValue(m_slider->MinValue());
    }
}

void SliderKBehavior::maxValueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::SliderWidget* widget = m_widget.Get(); widget != nullptr && m_slider != nullptr) {
        widget->SetMaxValue(m_slider->MaxValue());
    }
}

// Say the value is 5 and the range grows from 0 to 10 into 0 to 20: the normalised value drops
// from 0.5 to 0.25. Written into a widget still at 0 to 10, it would move the widget to 2.5, and
// the listener would pass that on to the model as its new Value.
void SliderKBehavior::normalizedValueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    platform::SliderWidget* widget = m_widget.Get();
    if (widget == nullptr || m_slider == nullptr) {
        return;
    }
    // Exact comparison of floats is meant here: the range slots hand the model's bounds over
    // unchanged. One differing bound is enough to skip the write.
    if (widget->MinValue() != m_slider->MinValue() || widget->MaxValue() != m_slider->MaxValue()) {
        return;
    }
    widget->SetNormalizedValue(m_slider->NormalizedValue());
}

void SliderKBehavior::wholeNumbersSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::SliderWidget* widget = m_widget.Get(); widget != nullptr && m_slider != nullptr) {
        widget->SetWholeNumbers(m_slider->WholeNumbers());
    }
}

}  // namespace kel::ui::engine
