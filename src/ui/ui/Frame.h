#pragma once
// Frame: an item that can be shown, hidden and closed; the base of every panel, window
// and dialog. Shown means ObjectEnabled: the frame's view activates its scene object with
// it. Close hides; derived frames override Close, Hide and Show.

#include <memory>

#include "core/structure/Key.h"
#include "ui/scene/ICloseable.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class Frame : public UIItem, public scene::ICloseable {
public:
    explicit Frame(structure::Key a_id);

    // Calls Hide().
    void Close() override;
    // Sets ObjectEnabled false.
    virtual void Hide();
    // Sets ObjectEnabled true.
    virtual void Show();
};

using FramePtr = std::shared_ptr<Frame>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Frame, "KEL.Lib.UI.Frame")
