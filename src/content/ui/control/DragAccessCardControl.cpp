/*
 * Builds an access card that also owns a drag button, created once with the card and reachable
 * through a getter.
 */
#include "content/ui/control/DragAccessCardControl.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::ui::control {

// The id is copied into the base because the button's child id is still derived from it.
DragAccessCardControl::DragAccessCardControl(kel::structure::Key a_id,
                                             kel::mvc::TableIdPtr a_modelId)
    : AccessCardControl(a_id, std::move(a_modelId)),
      m_dragButton(kel::basic::KObject::Make<kel::ui::controls::DragButtonControl>(
          ChildId(a_id, kel::structure::StaticKey<"DragButton">()))) {}

}  // namespace vandrel::ui::control
