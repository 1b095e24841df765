/*
 * Turns the engine's drag callbacks into input states on the bound component, through the setState
 * and stateOf inherited from the button view. The component is bound as a button first and then
 * narrowed to a Draggable, which m_draggable holds until RemoveComponent.
 */
#include "ui/ui/engine/DraggableKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

void DraggableKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Draggable>(Id()));
    }
}

void DraggableKBehavior::RemoveComponent() {
    m_draggable = nullptr;
    ButtonKBehavior::RemoveComponent();
}

bool DraggableKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!ButtonKBehavior::initComponent(a_component)) {
        return false;
    }
    m_draggable = std::dynamic_pointer_cast<ui::Draggable>(a_component);
    return m_draggable != nullptr || refuse(a_component, "Draggable");
}

void DraggableKBehavior::OnBeginDrag(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().DragStarted, a_event));
}

void DraggableKBehavior::OnDrag(const platform::PointerEventData& a_event) {
    const Keys::Signal::InputKeys& keys = Keys::Signal::Input();
    // A drag event whose pointer is no longer dragging already reports the end, so DragEnded can
    // be written here and again by OnEndDrag.
    setState(stateOf(a_event.dragging ? keys.Drag : keys.DragEnded, a_event));
}

void DraggableKBehavior::OnEndDrag(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().DragEnded, a_event));
}

}  // namespace kel::ui::engine
