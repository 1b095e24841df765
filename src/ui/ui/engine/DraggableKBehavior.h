#pragma once
// DraggableKBehavior: the view of a Draggable: a button view that also turns the engine's
// drag events into states: begin drag DragStarted, drag Drag (DragEnded when the pointer no
// longer drags), end drag DragEnded; each with the pointer's position, delta and button.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/ui/PointerEvents.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace kel::ui::engine {

class DraggableKBehavior : public ButtonKBehavior,
                           public platform::IBeginDragHandler,
                           public platform::IDragHandler,
                           public platform::IEndDragHandler {
public:
    DraggableKBehavior() = default;

    // The bound draggable; none while unbound.
    [[nodiscard]] const DraggablePtr& Draggable() const noexcept { return m_draggable; }

    // Makes a Draggable with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

    void OnBeginDrag(const platform::PointerEventData& a_event) override;
    void OnDrag(const platform::PointerEventData& a_event) override;
    void OnEndDrag(const platform::PointerEventData& a_event) override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    DraggablePtr m_draggable;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::DraggableKBehavior, "KEL.Lib.UI.Engine.DraggableKBehavior")
