#pragma once
// TextInputDialog: the apply/revert dialog that asks for the name of a new unit or deck
// configuration, with one text input, Input (the bare id "TextInput", not joined with the
// dialog's id). The screens read the entered name from Input when the apply button fires.
//
// A typed name is the player's own text: it is taken as typed (nothing trimmed or replaced),
// stored through bound SQL parameters, given to formats only as an argument, never as the
// format, and escaped (platform::EscapeRichText) wherever a rich-text label shows it.

#include <memory>

#include "core/structure/Key.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/TextInput.h"

namespace vandrel::ui {

class TextInputDialog : public kel::ui::ApplyRevertDialog {
public:
    explicit TextInputDialog(kel::structure::Key a_id);

    [[nodiscard]] const kel::ui::TextInputPtr& Input() const noexcept { return m_input; }

private:
    kel::ui::TextInputPtr m_input;
};

using TextInputDialogPtr = std::shared_ptr<TextInputDialog>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::TextInputDialog, "KEL.Game.Vandrel.UI.TextInputDialog")
