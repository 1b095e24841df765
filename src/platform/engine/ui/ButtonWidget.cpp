/*
 * Passes left clicks and submits on to the click event, and drops both while the button is not
 * interactable.
 */
#include "platform/engine/ui/ButtonWidget.h"

namespace platform {

void ButtonWidget::OnPointerClick(const PointerEventData& a_event) {
    if (m_interactable && a_event.button == PointerButton::Left) {
        m_onClick.Invoke();
    }
}

void ButtonWidget::OnSubmit(const SubmitEventData&) {
    if (m_interactable) {
        m_onClick.Invoke();
    }
}

}  // namespace platform
