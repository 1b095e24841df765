#pragma once
// TextButton: a button with a caption: the child Label (id + "Label") and "Color", the
// name of a colour of the colour table (Key::Null() at first) that the view's colorizers
// paint the button in.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/Label.h"

namespace kel::ui {

class TextButton : public Button {
public:
    explicit TextButton(structure::Key a_id);

    [[nodiscard]] const LabelPtr& Label() const noexcept { return m_label; }
    [[nodiscard]] structure::Key Color() const;
    void SetColor(const structure::Key& a_color);

private:
    LabelPtr m_label;
    basic::SignalizingPropertyPtr<structure::Key> m_color;
};

using TextButtonPtr = std::shared_ptr<TextButton>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::TextButton, "KEL.Lib.UI.TextButton")
