/*
 * Binds a dialog's parts to the child views set on this view, and unbinds them again. Each
 * initComponent runs its base's binding first and stops when that fails, then narrows the
 * component to its own type before touching a child view. RemoveComponent runs the base's
 * tear-down before the children's, so an apply-revert dialog lets go of its revert button last.
 */
#include "ui/ui/engine/DialogKBehavior.h"

#include <cstddef>
#include <limits>
#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

bool DialogKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!WindowKBehavior::initComponent(a_component)) {
        return false;
    }
    m_dialog = std::dynamic_pointer_cast<ui::Dialog>(a_component);
    if (m_dialog == nullptr) {
        return refuse(a_component, "Dialog");
    }
    BindChild(m_applyButton.Get(), m_dialog->ApplyButton());
    BindChild(m_iconImage.Get(), m_dialog->Icon());
    BindChild(m_messageLabel.Get(), m_dialog->Message());
    // The last sibling is drawn over the others.
    Object().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    return true;
}

void DialogKBehavior::RemoveComponent() {
    // The local pointer keeps the dialog reachable after the member is cleared: the base tear-down
    // runs with m_dialog empty, yet the children can still be looked up for unbinding.
    const DialogPtr dialog = std::move(m_dialog);
    m_dialog = nullptr;
    WindowKBehavior::RemoveComponent();
    if (dialog != nullptr) {
        UnbindChild(m_applyButton.Get(), dialog->ApplyButton());
        UnbindChild(m_iconImage.Get(), dialog->Icon());
        UnbindChild(m_messageLabel.Get(), dialog->Message());
    }
}

bool ApplyRevertDialogKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!DialogKBehavior::initComponent(a_component)) {
        return false;
    }
    m_applyRevertDialog = std::dynamic_pointer_cast<ui::ApplyRevertDialog>(a_component);
    if (m_applyRevertDialog == nullptr) {
        return refuse(a_component, "ApplyRevertDialog");
    }
    BindChild(m_revertButton.Get(), m_applyRevertDialog->RevertButton());
    return true;
}

void ApplyRevertDialogKBehavior::RemoveComponent() {
    // Held locally for the same reason, since DialogKBehavior::RemoveComponent runs before the
    // revert button is needed.
    const ApplyRevertDialogPtr dialog = std::move(m_applyRevertDialog);
    m_applyRevertDialog = nullptr;
    DialogKBehavior::RemoveComponent();
    if (dialog != nullptr) {
        UnbindChild(m_revertButton.Get(), dialog->RevertButton());
    }
}

}  // namespace kel::ui::engine
