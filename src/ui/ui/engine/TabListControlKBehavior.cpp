/*
 * Connects a tab bar model to three child views, handing each one its own part of the model. The
 * child views come from the setters; binding does not search the scene for one that was not set.
 */
#include "ui/ui/engine/TabListControlKBehavior.h"

#include <memory>

#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

bool TabListControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_tabListControl = std::dynamic_pointer_cast<controls::TabListControl>(a_component);
    if (m_tabListControl == nullptr) {
        return RefuseComponent(*this, *a_component, "TabListControl");
    }
    BindChild(m_tabList.Get(), m_tabListControl->TabList());
    BindChild(m_tabScrollArea.Get(), m_tabListControl->TabScrollArea());
    BindChild(m_activeTabControl.Get(), m_tabListControl->ActiveTabControl());
    return true;
}

void TabListControlKBehavior::RemoveComponent() {
    // The tab bar is moved into a local because the member is already empty while the base
    // unbinds, yet its three parts are still needed afterwards to unbind the child views.
    const controls::TabListControlPtr tabs = std::move(m_tabListControl);
    m_tabListControl = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (tabs != nullptr) {
        UnbindChild(m_tabList.Get(), tabs->TabList());
        UnbindChild(m_tabScrollArea.Get(), tabs->TabScrollArea());
        UnbindChild(m_activeTabControl.Get(), tabs->ActiveTabControl());
    }
}

}  // namespace kel::ui::engine
