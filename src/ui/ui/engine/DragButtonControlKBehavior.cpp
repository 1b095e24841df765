/*
 * Moves a handle with the pointer and brings it back to where it stood at binding. OnDrag adds the
 * permitted part of each delta and, when both axes are at their stops, writes the confirmed state
 * and starts the return. OnEndDrag and OnDisable end in the same returnHandle, which either jumps
 * or starts the returning routine. m_returningToInitial links the two sides: while it is set,
 * drags are ignored and no second routine starts.
 */
#include "ui/ui/engine/DragButtonControlKBehavior.h"

#include <cmath>
#include <memory>

#include "core/basic/Box.h"
#include "core/basic/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using platform::Vector2;

namespace {

// The step along one axis: the delta when the axis may still move in its direction.
float Step(float a_delta, float a_offset, float a_maximal, bool a_up, bool a_down) {
    // At its stop an axis gives 0 in both directions, so dragging back does not free it; the
    // return does. The delta is not cut to fit: with a maximum of 100 and an offset of 95, a delta
    // of 10 passes whole and the handle rests at 105.
    if (!(a_up || a_down) || std::fabs(a_offset) >= a_maximal) {
        return 0.0F;
    }
    if ((a_delta > 0.0F && a_up) || (a_delta < 0.0F && a_down)) {
        return a_delta;
    }
    return 0.0F;
}

}  // namespace

bool DragButtonControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!DraggableKBehavior::initComponent(a_component)) {
        return false;
    }
    // The start is read only here, so the handle must be set before binding and be at rest in its
    // home position.
    if (const platform::RectTransform* handle = m_swipeImage.Get()) {
        m_initialPosition = handle->AnchoredPosition();
    }
    return true;
}

Vector2 DragButtonControlKBehavior::offset() const {
    const platform::RectTransform* handle = m_swipeImage.Get();
    return handle != nullptr ? handle->AnchoredPosition() - m_initialPosition : Vector2{};
}

void DragButtonControlKBehavior::OnDrag(const platform::PointerEventData& a_event) {
    // After a confirmation the pointer may still be down; its drags must not pull against the
    // return.
    if (m_returningToInitial) {
        return;
    }
    DraggableKBehavior::OnDrag(a_event);
    platform::RectTransform* handle = m_swipeImage.Get();
    if (handle == nullptr) {
        return;
    }
    Vector2 moved = offset();
    const float vertical = Step(a_event.delta.y, moved.y, m_maximalDragDistance.y,
                                m_verticalSwipeUp, m_verticalSwipeDown);
    const float horizontal = Step(a_event.delta.x, moved.x, m_maximalDragDistance.x,
                                  m_horizontalSwipeUp, m_horizontalSwipeDown);
    handle->SetAnchoredPosition(handle->AnchoredPosition() + Vector2{horizontal, vertical});
    // Measured again, so that the step just made can confirm within this same event.
    moved = offset();
    // Both axes must be at their stops. An axis with a maximum of 0 counts as there from the
    // outset, so a distance of (0, 100) makes a purely vertical swipe.
    if (std::fabs(moved.y) >= m_maximalDragDistance.y &&
        std::fabs(moved.x) >= m_maximalDragDistance.x) {
        if (Button() != nullptr) {
            (void)Button()->TrySetProperty(
                Keys::Signal::Input().State,
                Box(std::make_shared<const ButtonState>(
                    Button().get(), basic::Keys::Signal().Confirmed, a_event.position,
                    a_event.delta, inputButtonEnumToKey(a_event.button))));
        }
        returnHandle();
    }
}

void DragButtonControlKBehavior::OnEndDrag(const platform::PointerEventData& a_event) {
    DraggableKBehavior::OnEndDrag(a_event);
    returnHandle();
}

void DragButtonControlKBehavior::OnDisable() {
    returnHandle();
}

void DragButtonControlKBehavior::returnHandle() {
    platform::RectTransform* handle = m_swipeImage.Get();
    if (handle == nullptr) {
        return;
    }
    // No routine runs on an object that is inactive or on its way out (a scene unloading).
    if (!Object().ActiveInHierarchy() || Object().IsBeingDestroyed()) {
        handle->SetAnchoredPosition(m_initialPosition);
        m_returningToInitial = false;
        return;
    }
    // The end of a drag calls this again after a confirmation; a second routine would move the
    // handle twice per step.
    if (!m_returningToInitial) {
        StartRoutine(returning());
    }
}

platform::Routine DragButtonControlKBehavior::returning() {
    m_returningToInitial = true;
    for (;;) {
        platform::RectTransform* handle = m_swipeImage.Get();
        if (handle == nullptr) {
            break;
        }
        const Vector2 away = handle->AnchoredPosition() - m_initialPosition;
        // The squared distance is compared, so the handle snaps home from about 0.71 units away.
        // Interpolation alone would only keep getting closer.
        if (away.x * away.x + away.y * away.y <= 0.5F) {
            handle->SetAnchoredPosition(m_initialPosition);
            break;
        }
        // The fraction of the remaining way covered in one step: at speed 10 and a step of 0.02 s
        // it is 0.2, so 100 units away becomes 80, then 64.
        const float t = m_returnSpeed * GetEngine().Time().FixedDeltaTime();
        const platform::Vector3 from{handle->AnchoredPosition().x, handle->AnchoredPosition().y,
                                     0.0F};
        const platform::Vector3 to{m_initialPosition.x, m_initialPosition.y, 0.0F};
        const platform::Vector3 step = platform::Lerp(from, to, t);
        handle->SetAnchoredPosition({step.x, step.y});
        co_yield platform::WaitForFixedStep{};
    }
    m_returningToInitial = false;
}

}  // namespace kel::ui::engine
