/*
 * Binds a window and hands its header bar, title and close button to the child views that are set.
 * The base class goes first both when binding and when unbinding.
 */
#include "ui/ui/engine/WindowKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

void WindowKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Window>(Id()));
    }
}

bool WindowKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<ui::Window>(a_component);
    // The frame's part has already accepted the component here; only then is the narrower window
    // type required.
    if (m_window == nullptr) {
        return refuse(a_component, "Window");
    }
    // The switch follows the presence of the view, so it is turned on only when there is something
    // to drag.
    if (DraggableKBehavior* headerBar = m_headerBar.Get()) {
        BindChild(headerBar, m_window->HeaderBar());
        m_window->SetDragable(true);
    }
    if (ButtonKBehavior* closeButton = m_closeButton.Get()) {
        BindChild(closeButton, m_window->CloseButton());
        m_window->SetCloseable(true);
    }
    BindChild(m_headerTitle.Get(), m_window->HeaderTitle());
    return true;
}

void WindowKBehavior::RemoveComponent() {
    // The local pointer keeps the window's parts reachable after the base has let go, while
    // m_window is already empty during the base call.
    const WindowPtr window = std::move(m_window);
    m_window = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        UnbindChild(m_headerBar.Get(), window->HeaderBar());
        UnbindChild(m_headerTitle.Get(), window->HeaderTitle());
        UnbindChild(m_closeButton.Get(), window->CloseButton());
    }
}

}  // namespace kel::ui::engine
