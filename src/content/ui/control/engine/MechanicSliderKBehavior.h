#pragma once
// MechanicSliderKBehavior: a slider view that shows its value and its maximum as texts and
// enlarges its knob while the pointer is on it. Binding runs the slider view's binding, then
// binds a new Label of each label view's id to that view and a new Button of the knob view's
// id to the knob view; the knob grows to 1.3 when entered and shrinks back to 1 when left.
// Every change of the mirrored "Value" or "MaxValue" writes that text; both are written once
// at binding.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Button.h"
#include "ui/ui/Label.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"

namespace vandrel::ui::control::engine {

class MechanicSliderKBehavior : public kel::ui::engine::SliderKBehavior {
public:
    MechanicSliderKBehavior() = default;

    void SetValueLabel(kel::ui::engine::LabelKBehavior* a_view) { m_valueLabel = a_view; }
    void SetMaxValueLabel(kel::ui::engine::LabelKBehavior* a_view) { m_maxValueLabel = a_view; }
    void SetKnobButton(kel::ui::engine::ButtonKBehavior* a_view) { m_knobButton = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void valueSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void maxValueSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void enteredSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void exitedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void scaleKnob(float a_scale);

    platform::Ref<kel::ui::engine::LabelKBehavior> m_valueLabel;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_maxValueLabel;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_knobButton;
    kel::ui::LabelPtr m_value;
    kel::ui::LabelPtr m_maxValue;
    kel::ui::ButtonPtr m_knob;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::MechanicSliderKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.MechanicSliderKBehavior")
