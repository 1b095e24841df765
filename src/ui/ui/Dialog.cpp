/*
 * Builds a dialog in the disabled state together with its button, message and icon, and fills in
 * the texts and picture on request. Filling leaves the enabled state alone, so showing is a
 * separate step.
 */
#include "ui/ui/Dialog.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace kel::ui {

using basic::KObject;
using structure::Key;
using structure::StaticKey;

// a_id is passed to Window without a move, because the children's ids are still derived from it
// below.
Dialog::Dialog(Key a_id) : Window(a_id) {
    SetObjectEnabled(false);
    m_applyButton = KObject::Make<TextButton>(ChildId(a_id, StaticKey<"ApplyTextButton">()));
    m_message = KObject::Make<Label>(ChildId(a_id, StaticKey<"Message">()));
    m_icon = KObject::Make<Image>(ChildId(a_id, StaticKey<"Icon">()));
}

void Dialog::Init(const std::string& a_title, const std::string& a_message,
                  const SpriteResourcePtr& a_imageResource) {
    HeaderTitle()->SetText(a_title);
    m_message->SetText(a_message);
    m_icon->Load(a_imageResource);
}

}  // namespace kel::ui
