/*
 * Adds one text input to the apply/revert dialog, created with the dialog and kept for its whole
 * life.
 */
#include "content/ui/TextInputDialog.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::ui {

TextInputDialog::TextInputDialog(kel::structure::Key a_id)
    : ApplyRevertDialog(std::move(a_id)),
      m_input(
          kel::basic::KObject::Make<kel::ui::TextInput>(kel::structure::StaticKey<"TextInput">())) {
}

}  // namespace vandrel::ui
