/*
 * Turns writes of one state property into separate signals. The constructor creates the
 * properties, registers the five signals and connects the component's own State signal to
 * stateChanged, which reads the property back and emits the signal that matches the state's kind.
 */
#include "ui/ui/Button.h"

#include "core/basic/SlotDelegate.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using structure::Key;

Button::Button(Key a_id)
    : KComponent(std::move(a_id)),
      m_clicked(this),
      m_entered(this),
      m_exited(this),
      m_released(this),
      m_pressed(this) {
    const Keys::Item::ButtonKeys& keys = Keys::Item::Button();
    const Keys::Signal::InputKeys& input = Keys::Signal::Input();
    m_state = AddSignalizingProperty(*this, keys.State, ButtonStatePtr());
    m_active = AddSignalizingProperty(*this, keys.Active, true);
    addSignal(input.Clicked, m_clicked);
    addSignal(input.Entered, m_entered);
    addSignal(input.Exited, m_exited);
    addSignal(input.Released, m_released);
    addSignal(input.Pressed, m_pressed);
    // input.State and keys.State have equal texts and so are one key, which is how a write of the
    // property gets here. The member pointer dispatches virtually, so a derived stateChanged runs
    // through this same connection.
    KObject::Connect(this, input.State, basic::SlotDelegate(this, &Button::stateChanged));
}

ButtonStatePtr Button::State() const {
    return m_state->Value();
}

bool Button::Active() const {
    return m_active->Value();
}

// stateChanged does not consult this flag, so holding back input while it is false is up to
// whoever writes State.
void Button::SetActive(bool a_active) {
    m_active->SetValue(a_active);
}

void Button::InitButton(bool a_active) {
    SetActive(a_active);
}

void Button::stateChanged(const basic::BasicSignalParameterPtr&) {
    const ButtonStatePtr state = State();
    // The property holds null until the first write, and a null state has no kind to compare.
    if (state == nullptr) {
        return;
    }
    const Keys::Signal::InputKeys& input = Keys::Signal::Input();
    const Key& kind = state->Signal();
    if (kind == input.Clicked) {
        m_clicked.Emit(state);
    } else if (kind == input.Pressed) {
        m_pressed.Emit(state);
    } else if (kind == input.Released) {
        m_released.Emit(state);
    } else if (kind == input.Entered) {
        m_entered.Emit(state);
    } else if (kind == input.Exited) {
        m_exited.Emit(state);
    }
}

}  // namespace kel::ui
