/*
 * Adds a label and a colour to the button view. Binding collects the colorizers, binds the label
 * view and subscribes to the button's colour; each colour signal then leads to colorRule, which
 * pushes the current key to the collected colorizers. Unbinding drops the button but keeps the
 * label view and the list.
 */
#include "ui/ui/engine/TextButtonKBehavior.h"

#include <memory>

#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

void TextButtonKBehavior::RemoveComponent() {
    // The label is fetched first, because the button that provides it is dropped before
    // UnbindChild needs it.
    const LabelPtr label = m_textButton != nullptr ? m_textButton->Label() : nullptr;
    m_textButton = nullptr;
    ButtonKBehavior::RemoveComponent();
    UnbindChild(m_label.Get(), label);
}

bool TextButtonKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!ButtonKBehavior::initComponent(a_component)) {
        return false;
    }
    // Without clearing, binding again would list the same colorizers twice.
    m_colorizers.clear();
    for (Colorizer* colorizer : Object().GetBehaviorsInChildren<Colorizer>()) {
        m_colorizers.emplace_back(colorizer);
    }
    m_textButton = std::dynamic_pointer_cast<ui::TextButton>(a_component);
    if (m_textButton == nullptr) {
        return refuse(a_component, "TextButton");
    }
    if (m_label.Get() == nullptr) {
        m_label = Object().GetBehaviorInChildren<LabelKBehavior>(true);
    }
    BindChild(m_label.Get(), m_textButton->Label());
    (void)m_textButton->Connect(this, Keys::Renderer().Color,
                                SlotDelegate(this, &TextButtonKBehavior::colorSlot));
    // A colour the button already has wins; the holder's key is only a fallback.
    if (m_textButton->Color() == structure::Key::Null()) {
        if (const structure::KeyHolder* holder = m_colorKey.Get()) {
            m_textButton->SetColor(holder->Key());
        }
    }
    // Paints the colour present at binding, without waiting for a change.
    colorRule();
    return true;
}

void TextButtonKBehavior::colorSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    colorRule();
}

void TextButtonKBehavior::colorRule() {
    if (m_textButton == nullptr) {
        return;
    }
    const structure::Key color = m_textButton->Color();
    if (color == structure::Key::Null()) {
        return;
    }
    for (const auto& colorizer : m_colorizers) {
        if (Colorizer* alive = colorizer.Get()) {
            alive->ChangeColor(color);
        }
    }
}

}  // namespace kel::ui::engine
