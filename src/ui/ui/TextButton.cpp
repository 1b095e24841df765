/*
 * Joins a caption child and a colour name to the plain button.
 */
#include "ui/ui/TextButton.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using basic::KObject;
using structure::Key;
using structure::StaticKey;

// The label type is written ui::Label because inside the class the bare name Label means the
// accessor.
TextButton::TextButton(Key a_id)
    : Button(a_id), m_label(KObject::Make<ui::Label>(UIItem::ChildId(a_id, StaticKey<"Label">()))) {
    m_color = AddSignalizingProperty(*this, Keys::Renderer().Color, Key::Null());
}

Key TextButton::Color() const {
    return m_color->Value();
}

void TextButton::SetColor(const Key& a_color) {
    m_color->SetValue(a_color);
}

}  // namespace kel::ui
