#pragma once
// SlotItem: the marker of one equipment slot: a label with the slot's name, a camera part
// (a view of the slot's camera) shown while the slot is the current one, and the graphics
// shown otherwise. Its view makes the three parts when it binds and hands them over with
// InitSlotItem; until then the operations below change nothing.

#include <memory>
#include <string>

#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class SlotItem : public kel::ui::UIItem {
public:
    explicit SlotItem(kel::structure::Key a_id);

    // Keeps the three parts and disables the camera part (ObjectEnabled false).
    void InitSlotItem(kel::ui::LabelPtr a_label, kel::mvc::KComponentPtr a_slotItemCamera,
                      kel::ui::UIItemPtr a_slotGraphics);
    // Sets the label's text.
    void SetLabelText(const std::string& a_label);
    // Enables the camera part and disables the graphics.
    void ActiveCamera();
    // Disables the camera part and enables the graphics.
    void DeactiveCamera();

    [[nodiscard]] const kel::ui::LabelPtr& Label() const noexcept { return m_label; }
    [[nodiscard]] const kel::mvc::KComponentPtr& SlotItemCamera() const noexcept {
        return m_sloteItemCamera;
    }
    [[nodiscard]] const kel::ui::UIItemPtr& SlotGraphics() const noexcept { return m_slotGraphics; }

private:
    void showCamera(bool a_camera);

    kel::ui::LabelPtr m_label;
    kel::mvc::KComponentPtr m_sloteItemCamera;
    kel::ui::UIItemPtr m_slotGraphics;
};

using SlotItemPtr = std::shared_ptr<SlotItem>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::SlotItem, "KEL.Game.Vandrel.UI.Control.SlotItem")
