/*
 * Adds a revert button to the base dialog, its id derived from the dialog's own id.
 */
#include "ui/ui/ApplyRevertDialog.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace kel::ui {

ApplyRevertDialog::ApplyRevertDialog(structure::Key a_id)
    : Dialog(a_id),
      m_revertButton(
          basic::KObject::Make<TextButton>(ChildId(a_id, structure::StaticKey<"RevertButton">()))) {
}

}  // namespace kel::ui
