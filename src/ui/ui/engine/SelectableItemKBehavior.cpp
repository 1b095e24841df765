/*
 * Binds a view to a SelectableItem and, through it, a child button view to the item's select
 * button. The child is bound last and unbound last, after the base class has done its own part.
 */
#include "ui/ui/engine/SelectableItemKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

void SelectableItemKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::SelectableItem>(Id()));
    }
}

bool SelectableItemKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_selectableItemButton = std::dynamic_pointer_cast<ui::SelectableItem>(a_component);
    if (m_selectableItemButton == nullptr) {
        return refuse(a_component, "SelectableItem");
    }
    // Searches only when no button view was set; the one found is kept for later bindings.
    if (m_selectButton.Get() == nullptr) {
        m_selectButton = Object().GetBehaviorInChildren<ButtonKBehavior>(true);
    }
    BindChild(m_selectButton.Get(), m_selectableItemButton->SelectButton());
    return true;
}

void SelectableItemKBehavior::RemoveComponent() {
    // The local pointer keeps the item at hand after the member is emptied: its SelectButton() is
    // still needed to unbind the child once the base tear-down is over.
    const SelectableItemPtr item = std::move(m_selectableItemButton);
    m_selectableItemButton = nullptr;
    UIItemKBehavior::RemoveComponent();
    if (item != nullptr) {
        UnbindChild(m_selectButton.Get(), item->SelectButton());
    }
}

}  // namespace kel::ui::engine
