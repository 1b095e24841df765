/*
 * Adds an icon to the text button view: the icon's view is bound once the button itself is
 * accepted, and unbound after the base's tear-down.
 */
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

void GraphicalTextButtonKBehavior::RemoveComponent() {
    // The icon is fetched while the button is still held, because the pointer is cleared before
    // UnbindChild needs it.
    const ImagePtr icon = m_graphicalButton != nullptr ? m_graphicalButton->Icon() : nullptr;
    m_graphicalButton = nullptr;
    TextButtonKBehavior::RemoveComponent();
    UnbindChild(m_icon.Get(), icon);
}

bool GraphicalTextButtonKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TextButtonKBehavior::initComponent(a_component)) {
        return false;
    }
    m_graphicalButton = std::dynamic_pointer_cast<ui::GraphicalTextButton>(a_component);
    if (m_graphicalButton == nullptr) {
        return refuse(a_component, "GraphicalTextButton");
    }
    // Searched only when no view was set; the find is kept for later bindings.
    if (m_icon.Get() == nullptr) {
        m_icon = Object().GetBehaviorInChildren<ImageKBehavior>(true);
    }
    BindChild(m_icon.Get(), m_graphicalButton->Icon());
    return true;
}

}  // namespace kel::ui::engine
