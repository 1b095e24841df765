#pragma once
// DragButtonControlKBehavior: the view of a swipe-to-confirm DragButtonControl. Each drag
// event, unless the handle is on its way back, first runs the draggable's handling, then
// moves the handle (m_swipeImage) by the event's delta along each axis that is allowed in
// the delta's direction and has not reached its end stop (the maximal drag distance from
// where the handle was when the view was bound); once both axes have reached their end
// stop it writes a state of the kind "Confirmed" into the button (which emits Confirmed)
// and returns the handle. The end of a drag and disabling the behaviour return it too.
//
// Returning: on an object that is not active in the hierarchy or is being destroyed the
// handle jumps back; otherwise it moves each fixed step to the interpolation between it and
// its start at the return speed times the step's length, until it is within 0.5 squared of
// its start, and then lands on it. Drag events meanwhile are dropped.

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ui/engine/DraggableKBehavior.h"

namespace kel::ui::engine {

class DragButtonControlKBehavior : public DraggableKBehavior {
public:
    DragButtonControlKBehavior() = default;

    // The handle that moves.
    [[nodiscard]] platform::RectTransform* SwipeImage() const noexcept { return m_swipeImage.Get(); }
    void SetSwipeImage(platform::RectTransform* a_handle) { m_swipeImage = a_handle; }
    // The directions the handle may move (all allowed at first): up and down on each axis,
    // up being towards positive values.
    void SetDirections(bool a_verticalUp, bool a_verticalDown, bool a_horizontalUp,
                       bool a_horizontalDown) noexcept {
        m_verticalSwipeUp = a_verticalUp;
        m_verticalSwipeDown = a_verticalDown;
        m_horizontalSwipeUp = a_horizontalUp;
        m_horizontalSwipeDown = a_horizontalDown;
    }
    // 10 at first.
    void SetReturnSpeed(float a_speed) noexcept { m_returnSpeed = a_speed; }
    // The end stop per axis, from the start.
    void SetMaximalDragDistance(platform::Vector2 a_distance) noexcept {
        m_maximalDragDistance = a_distance;
    }
    [[nodiscard]] bool ReturningToInitial() const noexcept { return m_returningToInitial; }

    void OnDrag(const platform::PointerEventData& a_event) override;
    void OnEndDrag(const platform::PointerEventData& a_event) override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void OnDisable() override;

private:
    void returnHandle();
    platform::Routine returning();
    [[nodiscard]] platform::Vector2 offset() const;

    platform::Ref<platform::RectTransform> m_swipeImage;
    bool m_verticalSwipeUp = true;
    bool m_verticalSwipeDown = true;
    bool m_horizontalSwipeUp = true;
    bool m_horizontalSwipeDown = true;
    float m_returnSpeed = 10.0F;
    platform::Vector2 m_maximalDragDistance;
    platform::Vector2 m_initialPosition;
    bool m_returningToInitial = false;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::DragButtonControlKBehavior,
              "KEL.Lib.UI.Engine.DragButtonControlKBehavior")
