#pragma once
// DefaultDialogs: the standard dialogs of the headquarters. Each operation sets the dialog's
// header title, loads its icon (none when that icon is not registered), sets its message and
// the labels of its apply and revert buttons; a part not listed is left as it is. Messages are
// translated in the namespace "Dialog", every other text in "UI", when the operation runs.
//
//   operation   header, icon; message; apply, revert
//   info        "Detail", "UI.Detail"; -; "Button.Ok" (coloured "Color.Green"), -
//   add         "Button.Add", "UI.Add"; "Configuration.Add"; "Button.Add", "Button.Cancel"
//   delete      "Button.Delete", "UI.Delete"; "Configuration.Delete"; "Button.Delete",
//               "Button.Cancel"
//   cancel      "Button.Cancel", "UI.Delete"; "Configuration.Delete"; "Button.Ok",
//               "Button.Cancel"
//   save        "Button.Save", "UI.Save"; "Configuration.Save"; "Button.Save", "Button.Revert"
//   incomplete  "Button.Correct", "UI.Error"; "Configuration.Incomplete"; "Button.Correct",
//               "Button.Cancel"

#include "content/ui/TextInputDialog.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Dialog.h"

namespace vandrel::ui {

class DefaultDialogs {
public:
    DefaultDialogs() = delete;

    static void ConfigureInfoConfigurationDialog(kel::ui::Dialog& a_dialog);
    static void ConfigureAddConfigurationDialog(TextInputDialog& a_dialog);
    static void ConfigureDeleteDialog(kel::ui::ApplyRevertDialog& a_dialog);
    static void ConfigureCancelDialog(kel::ui::ApplyRevertDialog& a_dialog);
    static void ConfigureSaveDialog(kel::ui::ApplyRevertDialog& a_dialog);
    static void ConfigureIncompleteDialog(kel::ui::ApplyRevertDialog& a_dialog);
};

}  // namespace vandrel::ui
