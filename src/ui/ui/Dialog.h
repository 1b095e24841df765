#pragma once
// Dialog: a window with an apply button (id + "ApplyTextButton"), a message (id +
// "Message") and an icon (id + "Icon"). A new dialog is hidden; Init fills it and Show
// shows it.

#include <memory>
#include <string>

#include "core/structure/Key.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/Window.h"

namespace kel::ui {

class Dialog : public Window {
public:
    explicit Dialog(structure::Key a_id);

    [[nodiscard]] const TextButtonPtr& ApplyButton() const noexcept { return m_applyButton; }
    [[nodiscard]] const LabelPtr& Message() const noexcept { return m_message; }
    [[nodiscard]] const ImagePtr& Icon() const noexcept { return m_icon; }

    // Sets the title's text, then the message's, then loads the picture into the icon (none
    // clears it). Does not show the dialog.
    void Init(const std::string& a_title, const std::string& a_message,
              const SpriteResourcePtr& a_imageResource);

private:
    TextButtonPtr m_applyButton;
    LabelPtr m_message;
    ImagePtr m_icon;
};

using DialogPtr = std::shared_ptr<Dialog>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Dialog, "KEL.Lib.UI.Dialog")
