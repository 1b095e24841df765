#pragma once
// TouchEventRecognizerKBehavior: the view of a TouchEventRecognizer: binding binds its
// draggable's view to the recogniser's Draggable, unbinding unbinds it again, so a view
// bound anew never feeds the drags of its former recogniser.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/TouchEventRecognizer.h"
#include "ui/ui/engine/DraggableKBehavior.h"

namespace kel::ui::engine {

class TouchEventRecognizerKBehavior : public mvc::engine::KComponentKBehavior {
public:
    TouchEventRecognizerKBehavior() = default;

    // The bound recogniser; none while unbound.
    [[nodiscard]] const TouchEventRecognizerPtr& TouchEventRecognizer() const noexcept {
        return m_recognizer;
    }
    // The draggable's view (the one set, else the first on the object or below it).
    void SetDraggable(DraggableKBehavior* a_view) { m_draggableKBehavior = a_view; }
    [[nodiscard]] DraggableKBehavior* DraggableView() const noexcept {
        return m_draggableKBehavior.Get();
    }

    // Makes a TouchEventRecognizer with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<DraggableKBehavior> m_draggableKBehavior;
    TouchEventRecognizerPtr m_recognizer;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::TouchEventRecognizerKBehavior,
              "KEL.Lib.UI.Engine.TouchEventRecognizerKBehavior")
