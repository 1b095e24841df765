/*
 * Creates the label together with the tab; both take a_id, so it is not moved into the base.
 */
#include "ui/ui/controls/TabControl.h"

#include "core/basic/KObject.h"

namespace kel::ui::controls {

TabControl::TabControl(structure::Key a_id)
    : SelectableItem(a_id), m_label(basic::KObject::Make<ui::Label>(a_id)) {}

}  // namespace kel::ui::controls
