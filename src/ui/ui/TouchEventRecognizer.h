#pragma once
// TouchEventRecognizer: turns the drags of its own Draggable (id + "Draggable") into
// swipes. It repeats "DragStarted", "Drag" and "DragEnded" with the draggable's state and
// emits "Forward", "Right", "Backward" or "Left" (a plain argument, sender: the
// recogniser) on the first drag event after the gesture covered 300 units in one unbroken
// direction, in that event's direction; the gesture then ends until the next DragStarted.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Draggable.h"

namespace kel::ui {

class TouchEventRecognizer : public mvc::KComponent {
public:
    explicit TouchEventRecognizer(structure::Key a_id);

    // The distance after which a gesture counts as a swipe.
    static constexpr float k_MaxDragDistance = 300.0F;

    [[nodiscard]] const DraggablePtr& Draggable() const noexcept { return m_draggable; }

private:
    void dragStartedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void dragSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void dragEndedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    basic::Signal& directionSignal(const structure::Key& a_direction);

    DraggablePtr m_draggable;
    bool m_dragging = false;
    float m_maxDragDistance = k_MaxDragDistance;
    structure::Key m_currentDirection;  // kept from one gesture to the next
    float m_wholeDistance = 0.0F;
    basic::Signal m_dragStarted;
    basic::Signal m_drag;
    basic::Signal m_dragEnded;
    basic::Signal m_forward;
    basic::Signal m_right;
    basic::Signal m_backward;
    basic::Signal m_left;
};

using TouchEventRecognizerPtr = std::shared_ptr<TouchEventRecognizer>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::TouchEventRecognizer, "KEL.Lib.UI.TouchEventRecognizer")
