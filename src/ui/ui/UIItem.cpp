/*
 * Registers the size, opacity and visibility that widgets share and gives access to them. The
 * getters fall back to the same values the constructor registers, and the setters pass through the
 * properties, so a change made by InitRenderer signals like one made singly.
 */
#include "ui/ui/UIItem.h"

#include "core/mvc/Keys.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using platform::Vector2;
using structure::Key;

UIItem::UIItem(Key a_id) : Item(std::move(a_id)) {
    const Keys::RendererKeys& renderer = Keys::Renderer();
    m_size = AddSignalizingProperty(*this, mvc::Keys::Transform().Size, Vector2{});
    m_opacity = AddSignalizingProperty(*this, renderer.Opacity, 1.0F);
    m_visible = AddSignalizingProperty(*this, renderer.Visible, true);
}

// Static, so that a derived constructor can build its children's ids in its initializer list,
// before the item itself is complete.
Key UIItem::ChildId(const Key& a_parent, const Key& a_name) {
    return a_parent + a_name;
}

Vector2 UIItem::Size() const {
    return ValueOr(m_size, Vector2{});
}

void UIItem::SetSize(const Vector2& a_size) {
    SetIfPresent(m_size, a_size);
}

float UIItem::Opacity() const {
    return ValueOr(m_opacity, 1.0F);
}

void UIItem::SetOpacity(float a_opacity) {
    SetIfPresent(m_opacity, a_opacity);
}

bool UIItem::Visible() const {
    return ValueOr(m_visible, true);
}

void UIItem::SetVisible(bool a_visible) {
    SetIfPresent(m_visible, a_visible);
}

void UIItem::InitRenderer(const Vector2& a_size, float a_opacity, bool a_visible) {
    SetSize(a_size);
    SetOpacity(a_opacity);
    SetVisible(a_visible);
}

}  // namespace kel::ui
