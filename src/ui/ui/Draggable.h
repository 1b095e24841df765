#pragma once
// Draggable: a button that also emits "DragStarted", "Drag" and "DragEnded" for states of
// those kinds, with the state as argument, after the button's own handling.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"

namespace kel::ui {

class Draggable : public Button {
public:
    explicit Draggable(structure::Key a_id);

protected:
    void stateChanged(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    basic::Signal m_dragStarted;
    basic::Signal m_drag;
    basic::Signal m_dragEnded;
};

using DraggablePtr = std::shared_ptr<Draggable>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Draggable, "KEL.Lib.UI.Draggable")
