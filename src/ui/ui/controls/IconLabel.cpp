/*
 * Pairs a label with an icon as two child items and passes text, picture and colour on to them.
 */
#include "ui/ui/controls/IconLabel.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui::controls {

using basic::KObject;
using structure::Key;
using structure::StaticKey;

// The id is copied into the base, not moved, because both child ids are derived from it
// afterwards.
IconLabel::IconLabel(Key a_id)
    : UIItem(a_id),
      m_label(KObject::Make<ui::Label>(ChildId(a_id, StaticKey<"Label">()))),
      m_icon(KObject::Make<Image>(ChildId(a_id, StaticKey<"Icon">()))) {
    m_color = AddSignalizingProperty(*this, ui::Keys::Renderer().Color, Key::Null());
}

void IconLabel::Load(const std::string& a_text, const SpriteResourcePtr& a_sprite) {
    m_label->SetText(a_text);
    m_icon->Load(a_sprite);
}

void IconLabel::Unload() {
    m_label->SetText("");
    m_icon->Unload();
}

Key IconLabel::Color() const {
    return m_color->Value();
}

// The children get the colour only here: this class does not follow its own property, so a direct
// write to that is not passed on by it.
void IconLabel::SetColor(const Key& a_color) {
    m_color->SetValue(a_color);
    m_label->SetColorKey(a_color);
    m_icon->SetColor(a_color);
}

}  // namespace kel::ui::controls
