/*
 * Keeps a scroll view widget and a ScrollArea model in step. Model changes arrive as signals, and
 * each slot copies one model value into the widget; the user's scrolling comes back through a
 * listener on the widget. Binding connects the model's signals, applies the model's state in model
 * mode, and only then listens to the widget. The widget is optional: without one, binding still
 * succeeds and the slots do nothing.
 */
#include "ui/ui/engine/ScrollAreaKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

void ScrollAreaKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::ScrollArea>(Id()));
    }
}

void ScrollAreaKBehavior::RemoveComponent() {
    // The listener goes first, so the widget no longer reports to this view while the rest is
    // taken down.
    m_valueChanged.Remove();
    m_scrollArea = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool ScrollAreaKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_scrollArea = std::dynamic_pointer_cast<ui::ScrollArea>(a_component);
    if (m_scrollArea == nullptr) {
        return refuse(a_component, "ScrollArea");
    }
    // A widget set beforehand wins; one found here is kept, so a later binding does not search
    // again.
    if (m_widget.Get() == nullptr) {
        m_widget = Object().GetBehavior<platform::ScrollViewWidget>();
    }
    const Keys::Item::ScrollAreaKeys& keys = Keys::Item::ScrollArea();
    (void)m_scrollArea->Connect(this, keys.NormalizedVerticalPosition,
                                SlotDelegate(this, &ScrollAreaKBehavior::verticalSlot));
    (void)m_scrollArea->Connect(this, keys.NormalizedHorizontalPosition,
                                SlotDelegate(this, &ScrollAreaKBehavior::horizontalSlot));
    (void)m_scrollArea->Connect(this, keys.Scrollable,
                                SlotDelegate(this, &ScrollAreaKBehavior::scrollableSlot));
    // Outside model mode the widget keeps its own state at binding and follows the model from its
    // next change. The slots ignore their parameter, hence the nulls.
    if (ModelMode()) {
        scrollableSlot(nullptr);
        verticalSlot(nullptr);
        horizontalSlot(nullptr);
    }
    if (platform::ScrollViewWidget* widget = m_widget.Get()) {
        // Listening starts after the writes above, so these initial positions are not reported
        // back as scrolling.
        m_valueChanged.Listen(*widget, &platform::ScrollViewWidget::OnValueChanged, Liveness(),
                              [this](platform::Vector2 a_position) {
                                  if (m_scrollArea != nullptr) {
                                      // The vertical position goes first, so y comes before x: a
                                      // widget position of x 0.25 and y 0.8 is passed on as 0.8,
                                      // 0.25.
                                      m_scrollArea->RawSetScrollPosition(a_position.y,
                                                                         a_position.x);
                                  }
                              });
    }
    return true;
}

// Both ends are tested, here and in the two slots below, because the widget is optional and the
// model pointer is null after removal.
void ScrollAreaKBehavior::verticalSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::ScrollViewWidget* widget = m_widget.Get();
        widget != nullptr && m_scrollArea != nullptr) {
        widget->SetVerticalNormalizedPosition(m_scrollArea->NormalizedVerticalPosition());
    }
}

void ScrollAreaKBehavior::horizontalSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::ScrollViewWidget* widget = m_widget.Get();
        widget != nullptr && m_scrollArea != nullptr) {
        widget->SetHorizontalNormalizedPosition(m_scrollArea->NormalizedHorizontalPosition());
    }
}

void ScrollAreaKBehavior::scrollableSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::ScrollViewWidget* widget = m_widget.Get();
        widget != nullptr && m_scrollArea != nullptr) {
        widget->SetEnabled(m_scrollArea->Scrollable());
    }
}

}  // namespace kel::ui::engine
