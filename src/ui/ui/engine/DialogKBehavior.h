#pragma once
// DialogKBehavior: the view of a Dialog: the window view's binding, then its apply button's,
// icon's and message's views are bound to the dialog's ApplyButton, Icon and Message, and
// the view's scene object moves to the last place among its siblings, so that the dialog is
// drawn over them (and is hit first). Unbinding unbinds the window's parts, then those three.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/WindowKBehavior.h"

namespace kel::ui::engine {

class DialogKBehavior : public WindowKBehavior {
public:
    DialogKBehavior() = default;

    // The bound dialog; none while unbound.
    [[nodiscard]] const DialogPtr& Dialog() const noexcept { return m_dialog; }

    void SetApplyButton(TextButtonKBehavior* a_view) { m_applyButton = a_view; }
    void SetIconImage(ImageKBehavior* a_view) { m_iconImage = a_view; }
    void SetMessageLabel(LabelKBehavior* a_view) { m_messageLabel = a_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<TextButtonKBehavior> m_applyButton;
    platform::Ref<ImageKBehavior> m_iconImage;
    platform::Ref<LabelKBehavior> m_messageLabel;
    DialogPtr m_dialog;
};

// The view of an ApplyRevertDialog: the dialog view's binding, then the revert button's
// view is bound to RevertButton; unbinding unbinds it last.
class ApplyRevertDialogKBehavior : public DialogKBehavior {
public:
    ApplyRevertDialogKBehavior() = default;

    [[nodiscard]] const ApplyRevertDialogPtr& ApplyRevertDialog() const noexcept {
        return m_applyRevertDialog;
    }
    void SetRevertButton(TextButtonKBehavior* a_view) { m_revertButton = a_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<TextButtonKBehavior> m_revertButton;
    ApplyRevertDialogPtr m_applyRevertDialog;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::DialogKBehavior, "KEL.Lib.UI.Engine.DialogKBehavior")
KEL_TYPE_NAME(kel::ui::engine::ApplyRevertDialogKBehavior,
              "KEL.Lib.UI.Engine.ApplyRevertDialogKBehavior")
