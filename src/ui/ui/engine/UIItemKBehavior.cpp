/*
 * Gives a UI item its size and opacity from the scene at binding, then keeps the scene following
 * the item. Signals for opacity and visibility both lead to applyAlpha, and size signals to
 * applySize; each rereads the item instead of using the signal's parameter. Derived views run this
 * binding first and reuse refuse for their own type checks.
 */
#include "ui/ui/engine/UIItemKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

void UIItemKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::UIItem>(Id()));
    }
}

void UIItemKBehavior::RemoveComponent() {
    m_uiItem = nullptr;
    ItemKBehavior::RemoveComponent();
}

bool UIItemKBehavior::refuse(const mvc::KComponentPtr& a_component, const char* a_kind) const {
    return RefuseComponent(*this, *a_component, a_kind);
}

bool UIItemKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!ItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_uiItem = std::dynamic_pointer_cast<ui::UIItem>(a_component);
    if (m_uiItem == nullptr) {
        return refuse(a_component, "UIItem");
    }
    // Components already set or found earlier are kept; only an empty reference is looked up.
    if (m_renderer.Get() == nullptr) {
        m_renderer = Object().GetBehavior<platform::WidgetRenderer>();
    }
    if (m_rectTransform.Get() == nullptr) {
        m_rectTransform = Object().GetBehavior<platform::RectTransform>();
    }
    const platform::RectTransform* rect = m_rectTransform.Get();
    const platform::WidgetRenderer* renderer = m_renderer.Get();
    // Without a renderer the item starts opaque and visible; without a rectangle it keeps its own
    // size. An alpha of 0.25 gives opacity 0.25 and visible, while 0 gives opacity 0 and hidden.
    const float alpha = renderer != nullptr ? renderer->Alpha() : 1.0F;
    m_uiItem->InitRenderer(rect != nullptr ? rect->SizeDelta() : m_uiItem->Size(), alpha,
                           alpha != 0.0F);

    // Opacity and Visible share one slot because the renderer has a single alpha that depends on
    // both.
    const Keys::RendererKeys& keys = Keys::Renderer();
    (void)m_uiItem->Connect(this, keys.Opacity, SlotDelegate(this, &UIItemKBehavior::alphaSlot));
    (void)m_uiItem->Connect(this, keys.Visible, SlotDelegate(this, &UIItemKBehavior::alphaSlot));
    (void)m_uiItem->Connect(this, mvc::Keys::Transform().Size,
                            SlotDelegate(this, &UIItemKBehavior::sizeSlot));
    return true;
}

void UIItemKBehavior::alphaSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    applyAlpha();
}

void UIItemKBehavior::sizeSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    applySize();
}

void UIItemKBehavior::applyAlpha() {
    platform::WidgetRenderer* renderer = m_renderer.Get();
    if (m_uiItem == nullptr || renderer == nullptr) {
        return;
    }
    const Keys::RendererKeys& keys = Keys::Renderer();
    // Visibility is checked first and opacity is left untouched: with opacity 0.5, hiding writes 0
    // to the renderer and showing again writes 0.5.
    const auto visible = m_uiItem->Property<bool>(keys.Visible);
    if (visible == nullptr || !visible->Value()) {
        renderer->SetAlpha(0.0F);
        return;
    }
    const auto opacity = m_uiItem->Property<float>(keys.Opacity);
    renderer->SetAlpha(opacity != nullptr ? opacity->Value() : 0.0F);
}

void UIItemKBehavior::applySize() {
    platform::RectTransform* rect = m_rectTransform.Get();
    if (m_uiItem == nullptr || rect == nullptr) {
        return;
    }
    // The property is looked up on each call, so an item without a Size collapses the rectangle to
    // zero.
    const auto size = m_uiItem->Property<platform::Vector2>(mvc::Keys::Transform().Size);
    rect->SetSizeDelta(size != nullptr ? size->Value() : platform::Vector2{});
}

}  // namespace kel::ui::engine
