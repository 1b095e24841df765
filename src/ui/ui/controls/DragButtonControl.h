#pragma once
// DragButtonControl: a swipe-to-confirm button: a draggable that also emits "Confirmed"
// (with the state) when its view writes a state of the kind "Confirmed", after the
// draggable's own handling. The view moves the handle and writes that state when the
// handle reaches its end stop.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "ui/ui/Draggable.h"

namespace kel::ui::controls {

class DragButtonControl : public Draggable {
public:
    explicit DragButtonControl(structure::Key a_id);

protected:
    void stateChanged(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    basic::Signal m_confirmed;
};

using DragButtonControlPtr = std::shared_ptr<DragButtonControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::DragButtonControl, "KEL.Lib.UI.Controls.DragButtonControl")
