/*
 * Makes one offer's two labels and its button, deriving each child's id from the offer's.
 */
#include "headquarters/iapsytem/RadBuyControl.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/UIItem.h"

namespace vandrel::iapsytem {

using kel::basic::KObject;
using kel::structure::StaticKey;
using kel::ui::UIItem;

// For the id "Rad500" the children are "Rad500RadLabel", "Rad500PriceLabel" and "Rad500Button", so
// offers of different products never share a child id.
RadBuyControl::RadBuyControl(kel::structure::Key a_id)
    : KComponent(a_id),
      m_radLabel(KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"RadLabel">()))),
      m_priceLabel(KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"PriceLabel">()))),
      m_button(KObject::Make<kel::ui::Button>(UIItem::ChildId(a_id, StaticKey<"Button">()))) {}

}  // namespace vandrel::iapsytem
