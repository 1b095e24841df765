#pragma once
// DragAccessCardControl: a card confirmed by a drag: its DragButton (id + "DragButton") is a
// swipe-to-confirm button whose "Confirmed" the card's list follows.

#include <memory>

#include "content/ui/control/AccessCardControl.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "ui/ui/controls/DragButtonControl.h"

namespace vandrel::ui::control {

class DragAccessCardControl : public AccessCardControl {
public:
    DragAccessCardControl(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId);

    [[nodiscard]] const kel::ui::controls::DragButtonControlPtr& DragButton() const noexcept {
        return m_dragButton;
    }

private:
    kel::ui::controls::DragButtonControlPtr m_dragButton;
};

using DragAccessCardControlPtr = std::shared_ptr<DragAccessCardControl>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::DragAccessCardControl,
              "KEL.Game.Vandrel.UI.Control.DragAccessCardControl")
