/*
 * Flips a flag on a left click or a submit; SetIsOn stores the new flag before calling the
 * listeners and skips them when nothing changes.
 */
#include "platform/engine/ui/ToggleWidget.h"

namespace platform {

void ToggleWidget::SetIsOn(bool a_isOn) {
    if (a_isOn == m_isOn) {
        return;
    }
    m_isOn = a_isOn;
    m_onValueChanged.Invoke(m_isOn);
}

void ToggleWidget::OnPointerClick(const PointerEventData& a_event) {
    if (a_event.button == PointerButton::Left) {
        SetIsOn(!m_isOn);
    }
}

void ToggleWidget::OnSubmit(const SubmitEventData&) {
    SetIsOn(!m_isOn);
}

}  // namespace platform
