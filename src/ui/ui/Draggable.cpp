/*
 * Extends Button's state dispatch with the three drag kinds. It makes no connection of its own:
 * the one set up in Button's constructor calls the stateChanged overridden here.
 */
#include "ui/ui/Draggable.h"

#include "ui/ui/Keys.h"

namespace kel::ui {

Draggable::Draggable(structure::Key a_id)
    : Button(std::move(a_id)), m_dragStarted(this), m_drag(this), m_dragEnded(this) {
    const Keys::Signal::InputKeys& input = Keys::Signal::Input();
    addSignal(input.DragStarted, m_dragStarted);
    addSignal(input.Drag, m_drag);
    addSignal(input.DragEnded, m_dragEnded);
}

void Draggable::stateChanged(const basic::BasicSignalParameterPtr& a_parameter) {
    // Without this call a draggable would lose its click, press, release, enter and exit signals.
    // Button tests none of the drag kinds, so the two chains do not match the same state.
    Button::stateChanged(a_parameter);
    const ButtonStatePtr state = State();
    if (state == nullptr) {
        return;
    }
    const Keys::Signal::InputKeys& input = Keys::Signal::Input();
    const structure::Key& kind = state->Signal();
    if (kind == input.DragStarted) {
        m_dragStarted.Emit(state);
    } else if (kind == input.Drag) {
        m_drag.Emit(state);
    } else if (kind == input.DragEnded) {
        m_dragEnded.Emit(state);
    }
}

}  // namespace kel::ui
