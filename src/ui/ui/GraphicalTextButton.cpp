/*
 * Adds an icon image to a text button, its id derived from the button's own id.
 */
#include "ui/ui/GraphicalTextButton.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace kel::ui {

GraphicalTextButton::GraphicalTextButton(structure::Key a_id)
    : TextButton(a_id),
      m_icon(basic::KObject::Make<Image>(UIItem::ChildId(a_id, structure::StaticKey<"Icon">()))) {}

}  // namespace kel::ui
