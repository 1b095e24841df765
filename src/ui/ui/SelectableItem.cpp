/*
 * Builds the item's select button under a child id and registers the flag that says whether it is
 * chosen; selection state passes through that one property, and releasing the button does not
 * change it here.
 */
#include "ui/ui/SelectableItem.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

SelectableItem::SelectableItem(structure::Key a_id)
    : UIItem(a_id),
      m_selectButton(
          basic::KObject::Make<Button>(ChildId(a_id, structure::StaticKey<"SelectionButton">()))) {
    m_selected = AddSignalizingProperty(*this, Keys::Item::Button().Select, false);
}

bool SelectableItem::Selected() const {
    return m_selected->Value();
}

void SelectableItem::SetSelected(bool a_selected) {
    m_selected->SetValue(a_selected);
}

}  // namespace kel::ui
