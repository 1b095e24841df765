#pragma once
// SliderKBehavior: the view of a Slider over the slider widget of its scene object (or the
// one set).
//
// Binding initialises the slider from the widget whatever the flags (InitSlider with its
// value, minimum, maximum and whole-numbers flag), sets the view's own five properties
// (Value, MinValue, MaxValue, NormalizedValue, WholeNumbers) from the widget, binds the
// model's five one way into them, and lets each change of an own property write the
// model's value into the widget; the widget's value changes set the model's Value. So a
// model change travels model, binding, own property, widget, and a drag widget, model and
// the same road back, which stops because nothing changes any more.
//
// The normalised value is written into the widget only while the widget's range is the
// model's: a change of the range recomputes it first, and writing it then would move the
// widget's value inside its old range; the range's own write follows and keeps the value.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/SliderWidget.h"
#include "ui/ui/Slider.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

class SliderKBehavior : public UIItemKBehavior {
public:
    SliderKBehavior();

    // The bound slider; none while unbound.
    [[nodiscard]] const SliderPtr& Slider() const noexcept { return m_slider; }
    // The widget; none until set or bound.
    [[nodiscard]] platform::SliderWidget* Widget() const noexcept { return m_widget.Get(); }
    void SetWidget(platform::SliderWidget* a_widget) { m_widget = a_widget; }

    // Makes a Slider with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Takes its listener back from the widget, forgets the slider, then the base tear-down.
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void valueSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void minValueSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void maxValueSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void normalizedValueSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void wholeNumbersSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::SignalizingPropertyPtr<float> m_value;
    basic::SignalizingPropertyPtr<float> m_minValue;
    basic::SignalizingPropertyPtr<float> m_maxValue;
    basic::SignalizingPropertyPtr<float> m_normalizedValue;
    basic::SignalizingPropertyPtr<bool> m_wholeNumbers;
    SliderPtr m_slider;
    platform::Ref<platform::SliderWidget> m_widget;
    WidgetListener m_valueChanged;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::SliderKBehavior, "KEL.Lib.UI.Engine.SliderKBehavior")
