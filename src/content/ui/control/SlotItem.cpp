/*
 * Switches one slot marker between its camera part and its graphics. Both public switches go
 * through showCamera, which sets the two parts to opposite states. The parts arrive through
 * InitSlotItem and may each be null, so every use is guarded.
 */
#include "content/ui/control/SlotItem.h"

namespace vandrel::ui::control {

SlotItem::SlotItem(kel::structure::Key a_id) : UIItem(std::move(a_id)) {}

void SlotItem::InitSlotItem(kel::ui::LabelPtr a_label, kel::mvc::KComponentPtr a_slotItemCamera,
                            kel::ui::UIItemPtr a_slotGraphics) {
    m_label = std::move(a_label);
    m_sloteItemCamera = std::move(a_slotItemCamera);
    m_slotGraphics = std::move(a_slotGraphics);
    // Only the camera is touched here; the graphics keep the state they were handed over with.
    if (m_sloteItemCamera != nullptr) {
        m_sloteItemCamera->SetObjectEnabled(false);
    }
}

void SlotItem::SetLabelText(const std::string& a_label) {
    if (m_label != nullptr) {
        m_label->SetText(a_label);
    }
}

void SlotItem::ActiveCamera() {
    showCamera(true);
}

void SlotItem::DeactiveCamera() {
    showCamera(false);
}

void SlotItem::showCamera(bool a_camera) {
    if (m_sloteItemCamera != nullptr) {
        m_sloteItemCamera->SetObjectEnabled(a_camera);
    }
    if (m_slotGraphics != nullptr) {
        m_slotGraphics->SetObjectEnabled(!a_camera);
    }
}

}  // namespace vandrel::ui::control
