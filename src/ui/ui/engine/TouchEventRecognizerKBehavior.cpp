/*
 * Ties a touch recogniser model to a view and passes its draggable part on to a child view. The
 * child view is looked up at the first binding that lacks one and then kept, so later bindings and
 * the unbinding address the same view.
 */
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

void TouchEventRecognizerKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::TouchEventRecognizer>(Id()));
    }
}

bool TouchEventRecognizerKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_recognizer = std::dynamic_pointer_cast<ui::TouchEventRecognizer>(a_component);
    if (m_recognizer == nullptr) {
        return RefuseComponent(*this, *a_component, "TouchEventRecognizer");
    }
    if (m_draggableKBehavior.Get() == nullptr) {
        m_draggableKBehavior = Object().GetBehaviorInChildren<DraggableKBehavior>(true);
    }
    BindChild(m_draggableKBehavior.Get(), m_recognizer->Draggable());
    return true;
}

void TouchEventRecognizerKBehavior::RemoveComponent() {
    // Holding the recogniser locally keeps its Draggable reachable after the member is cleared and
    // the base has unbound, which the last step needs.
    const TouchEventRecognizerPtr recognizer = std::move(m_recognizer);
    m_recognizer = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (recognizer != nullptr) {
        UnbindChild(m_draggableKBehavior.Get(), recognizer->Draggable());
    }
}

}  // namespace kel::ui::engine
