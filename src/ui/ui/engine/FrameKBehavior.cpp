/*
 * Binds a Frame to the item view, creating one on request, and keeps a typed pointer to it beside
 * the base's component.
 */
#include "ui/ui/engine/FrameKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"

namespace kel::ui::engine {

void FrameKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Frame>(Id()));
    }
}

void FrameKBehavior::RemoveComponent() {
    m_frame = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool FrameKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<ui::Frame>(a_component);
    // The right side runs only when the cast fails, so a matching component is never refused.
    return m_frame != nullptr || refuse(a_component, "Frame");
}

}  // namespace kel::ui::engine
