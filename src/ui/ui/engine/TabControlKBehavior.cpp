/*
 * Extends the selectable item's view with a label: the base binds first, then the label view is
 * bound to the tab's label. A component that is a selectable item but no tab is refused after the
 * base has already bound it.
 */
#include "ui/ui/engine/TabControlKBehavior.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

bool TabControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!SelectableItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_tabControl = std::dynamic_pointer_cast<controls::TabControl>(a_component);
    if (m_tabControl == nullptr) {
        return refuse(a_component, "TabControl");
    }
    if (m_label.Get() == nullptr) {
        m_label = Object().GetBehaviorInChildren<LabelKBehavior>(true);
    }
    BindChild(m_label.Get(), m_tabControl->Label());
    return true;
}

void TabControlKBehavior::RemoveComponent() {
    // Held locally because the label must still be reachable after the base tear-down, when the
    // member is already empty.
    const controls::TabControlPtr tab = std::move(m_tabControl);
    m_tabControl = nullptr;
    SelectableItemKBehavior::RemoveComponent();
    if (tab != nullptr) {
        UnbindChild(m_label.Get(), tab->Label());
    }
}

}  // namespace kel::ui::engine
