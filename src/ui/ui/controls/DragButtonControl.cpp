/*
 * Extends the draggable with one signal, raised from its state-change hook when the state carries
 * the matching key.
 */
#include "ui/ui/controls/DragButtonControl.h"

#include "core/basic/Keys.h"

namespace kel::ui::controls {

DragButtonControl::DragButtonControl(structure::Key a_id)
    : Draggable(std::move(a_id)), m_confirmed(this) {
    addSignal(basic::Keys::Signal().Confirmed, m_confirmed);
}

void DragButtonControl::stateChanged(const basic::BasicSignalParameterPtr& a_parameter) {
    Draggable::stateChanged(a_parameter);
    // Read only after the base handling, so the state in force by then is tested; it may be null.
    const ButtonStatePtr state = State();
    if (state != nullptr && state->Signal() == basic::Keys::Signal().Confirmed) {
        m_confirmed.Emit(state);
    }
}

}  // namespace kel::ui::controls
