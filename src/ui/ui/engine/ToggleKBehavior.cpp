/*
 * Links a toggle model to an on-screen toggle widget in both directions. The widget's state seeds
 * the model at binding; after that model changes pass through the view's own IsOn to isOnSlot, and
 * widget changes go straight into the model.
 */
#include "ui/ui/engine/ToggleKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

ToggleKBehavior::ToggleKBehavior() : m_isOn(AddViewProperty(*this, k_Keys().IsOn, false)) {}

void ToggleKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Toggle>(Id()));
    }
}

void ToggleKBehavior::RemoveComponent() {
    m_valueChanged.Remove();
    m_toggle = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool ToggleKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_toggle = std::dynamic_pointer_cast<ui::Toggle>(a_component);
    if (m_toggle == nullptr) {
        return refuse(a_component, "Toggle");
    }
    if (m_widget.Get() == nullptr) {
        m_widget = Object().GetBehavior<platform::ToggleWidget>();
    }
    platform::ToggleWidget* widget = m_widget.Get();
    // The toggle starts off when there is no widget.
    const bool on = widget != nullptr && widget->IsOn();
    // The widget wins at binding: a model that was on becomes off if the widget is off.
    m_toggle->InitToggle(on);
    m_isOn->SetValue(on);
    BindIntoView(*this, m_toggle, k_Keys().IsOn);
    (void)Connect(this, k_Keys().IsOn, SlotDelegate(this, &ToggleKBehavior::isOnSlot));
    if (widget != nullptr) {
        m_valueChanged.Listen(*widget, &platform::ToggleWidget::OnValueChanged, Liveness(),
                              [this](bool a_isOn) {
                                  if (m_toggle != nullptr) {
                                      m_toggle->SetIsOn(a_isOn);
                                  }
                              });
    }
    return true;
}

void ToggleKBehavior::isOnSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    platform::ToggleWidget* widget = m_widget.Get();
    // The comparison ends the round trip. When the widget flips to on, the listener sets the model
    // on, the slot then finds both on and writes nothing; only a change that began in the model
    // reaches SetIsOn.
    if (widget != nullptr && m_toggle != nullptr && widget->IsOn() != m_toggle->IsOn()) {
        widget->SetIsOn(m_toggle->IsOn());
    }
}

}  // namespace kel::ui::engine
