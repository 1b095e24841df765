/*
 * Adds two texts and a hoverable knob to a slider view by making small models of its own and
 * binding them to the child views that are set. Signals of the slider's default object refresh the
 * texts, and signals of the knob's button change its scale. A child view that is not set gets no
 * model, and the slots and the release check for that.
 */
#include "content/ui/control/engine/MechanicSliderKBehavior.h"

#include <string>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/Text.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Slider.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;

bool MechanicSliderKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!SliderKBehavior::initComponent(a_component)) {
        return false;
    }
    // The view is bound to the empty label first; its text is written by the slot calls at the end
    // of binding.
    if (auto* view = m_valueLabel.Get()) {
        m_value = kel::basic::KObject::Make<kel::ui::Label>(view->Id());
        view->SetComponent(m_value);
    }
    if (auto* view = m_maxValueLabel.Get()) {
        m_maxValue = kel::basic::KObject::Make<kel::ui::Label>(view->Id());
        view->SetComponent(m_maxValue);
    }
    if (auto* view = m_knobButton.Get()) {
        m_knob = kel::basic::KObject::Make<kel::ui::Button>(view->Id());
        view->SetComponent(m_knob);
        const auto& input = kel::ui::Keys::Signal::Input();
        (void)m_knob->Connect(this, input.Entered,
                              SlotDelegate(this, &MechanicSliderKBehavior::enteredSlot));
        (void)m_knob->Connect(this, input.Exited,
                              SlotDelegate(this, &MechanicSliderKBehavior::exitedSlot));
    }
    const auto& keys = kel::ui::Keys::Item::Slider();
    (void)DefaultObject()->Connect(this, keys.Value,
                                   SlotDelegate(this, &MechanicSliderKBehavior::valueSlot));
    (void)DefaultObject()->Connect(this, keys.MaxValue,
                                   SlotDelegate(this, &MechanicSliderKBehavior::maxValueSlot));
    // Writes the starting texts without waiting for a change. Null is fine here because both slots
    // ignore their parameter and read the slider itself.
    valueSlot(nullptr);
    maxValueSlot(nullptr);
    return true;
}

// The base lets go first while the models are still held, so a slot that runs during that call
// finds its label. The models are dropped last because UnbindChild needs them to name what each
// view is to release.
void MechanicSliderKBehavior::RemoveComponent() {
    SliderKBehavior::RemoveComponent();
    if (m_value != nullptr) {
        kel::ui::engine::UnbindChild(m_valueLabel.Get(), m_value);
    }
    if (m_maxValue != nullptr) {
        kel::ui::engine::UnbindChild(m_maxValueLabel.Get(), m_maxValue);
    }
    if (m_knob != nullptr) {
        kel::ui::engine::UnbindChild(m_knobButton.Get(), m_knob);
    }
    m_value = nullptr;
    m_maxValue = nullptr;
    m_knob = nullptr;
}

void MechanicSliderKBehavior::valueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    // Either side may be missing: the label when no view was set at binding, the slider when none
    // is bound.
    if (m_value != nullptr && Slider() != nullptr) {
        m_value->SetText(kel::ToText(Slider()->Value()));
    }
}

void MechanicSliderKBehavior::maxValueSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_maxValue != nullptr && Slider() != nullptr) {
        m_maxValue->SetText(kel::ToText(Slider()->MaxValue()));
    }
}

void MechanicSliderKBehavior::enteredSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    scaleKnob(1.3F);
}

void MechanicSliderKBehavior::exitedSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    scaleKnob(1.0F);
}

// Sets the scale outright instead of multiplying it, so entering twice gives 1.3 and not 1.69, and
// leaving gives exactly 1.
void MechanicSliderKBehavior::scaleKnob(float a_scale) {
    if (auto* view = m_knobButton.Get()) {
        view->Object().SetLocalScale({a_scale, a_scale, a_scale});
    }
}

}  // namespace vandrel::ui::control::engine
