#pragma once
// ApplyRevertDialog: a dialog with a revert button (id + "RevertButton") beside apply.

#include <memory>

#include "core/structure/Key.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/TextButton.h"

namespace kel::ui {

class ApplyRevertDialog : public Dialog {
public:
    explicit ApplyRevertDialog(structure::Key a_id);

    [[nodiscard]] const TextButtonPtr& RevertButton() const noexcept { return m_revertButton; }

private:
    TextButtonPtr m_revertButton;
};

using ApplyRevertDialogPtr = std::shared_ptr<ApplyRevertDialog>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::ApplyRevertDialog, "KEL.Lib.UI.ApplyRevertDialog")
