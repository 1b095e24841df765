/*
 * Measures how far a drag runs in one direction and reports a swipe once it is long enough. The
 * constructor registers the outgoing signals and connects three slots to the draggable. A start
 * opens the gesture and clears the distance, each drag event adds its step, and a swipe or the end
 * closes it. The flag m_dragging carries this state between the slots.
 */
#include "ui/ui/TouchEventRecognizer.h"

#include <cmath>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using structure::Key;

TouchEventRecognizer::TouchEventRecognizer(Key a_id)
    : KComponent(a_id),
      m_draggable(basic::KObject::Make<ui::Draggable>(
          UIItem::ChildId(a_id, structure::StaticKey<"Draggable">()))),
      m_dragStarted(this),
      m_drag(this),
      m_dragEnded(this),
      m_forward(this),
      m_right(this),
      m_backward(this),
      m_left(this) {
    const Keys::Signal::InputKeys& input = Keys::Signal::Input();
    addSignal(input.DragStarted, m_dragStarted);
    addSignal(input.Drag, m_drag);
    addSignal(input.DragEnded, m_dragEnded);
    addSignal(ButtonState::k_Forward(), m_forward);
    addSignal(ButtonState::k_Right(), m_right);
    addSignal(ButtonState::k_Backward(), m_backward);
    addSignal(ButtonState::k_Left(), m_left);
    m_draggable->Connect(this, input.DragStarted,
                         SlotDelegate(this, &TouchEventRecognizer::dragStartedSlot));
    m_draggable->Connect(this, input.Drag, SlotDelegate(this, &TouchEventRecognizer::dragSlot));
    m_draggable->Connect(this, input.DragEnded,
                         SlotDelegate(this, &TouchEventRecognizer::dragEndedSlot));
}

void TouchEventRecognizer::dragStartedSlot(const BasicSignalParameterPtr& a_parameter) {
    m_dragging = true;
    m_wholeDistance = 0.0F;
    m_dragStarted.Emit(a_parameter);
}

void TouchEventRecognizer::dragSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* state = dynamic_cast<const ButtonState*>(a_parameter.get());
    // Events that follow a swipe in the same gesture stop here, so a long drag gives one swipe and
    // no further Drag.
    if (!m_dragging || state == nullptr) {
        return;
    }
    const Key& direction = state->Direction();
    // Tested before the step is added: after two steps of 150 the distance is 300, and the third
    // event emits the swipe. That event is not repeated as Drag.
    if (m_wholeDistance >= m_maxDragDistance) {
        m_dragging = false;
        directionSignal(direction).Emit();
        return;
    }
    const bool horizontal =
        direction == ButtonState::k_Left() || direction == ButtonState::k_Right();
    // Only movement along the direction's own axis counts, as a length, so leftward and rightward
    // steps both add up.
    const float step =
        horizontal ? std::abs(state->DeltaPosition().x) : std::abs(state->DeltaPosition().y);
    // A turn starts the count again: after 200 to the right, a forward step of 20 leaves 20, not
    // 220.
    if (!(direction == m_currentDirection)) {
        m_wholeDistance = 0.0F;
        m_currentDirection = direction;
    }
    m_wholeDistance += step;
    m_drag.Emit(a_parameter);
}

void TouchEventRecognizer::dragEndedSlot(const BasicSignalParameterPtr& a_parameter) {
    // DragEnded is repeated even when a swipe has already closed the gesture.
    m_dragging = false;
    m_dragEnded.Emit(a_parameter);
}

// A key that matches none of the three tests, a null one included, gives the left signal.
basic::Signal& TouchEventRecognizer::directionSignal(const Key& a_direction) {
    if (a_direction == ButtonState::k_Forward()) {
        return m_forward;
    }
    if (a_direction == ButtonState::k_Right()) {
        return m_right;
    }
    if (a_direction == ButtonState::k_Backward()) {
        return m_backward;
    }
    return m_left;
}

}  // namespace kel::ui
