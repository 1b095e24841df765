/*
 * Binds a label to a text widget: binding settles on a widget, connects four slots, then copies
 * state once in the direction the init flag picks. The slots ignore their parameter and reread the
 * label, so the widget gets the label's current value whatever the signal carried. Unbinding drops
 * the label but keeps the widget reference for the next binding.
 */
#include "ui/ui/engine/LabelKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

void LabelKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Label>(Id()));
    }
}

void LabelKBehavior::RemoveComponent() {
    // Cleared before the base call, so a slot that fires during unbinding finds no label and
    // leaves the widget alone.
    m_label = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool LabelKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_label = std::dynamic_pointer_cast<ui::Label>(a_component);
    if (m_label == nullptr) {
        return refuse(a_component, "Label");
    }
    // A widget set beforehand, or found by an earlier binding, is kept.
    if (m_text.Get() == nullptr) {
        // Held as the base pointer so that the conditional below can mix it with a plain text
        // widget pointer.
        platform::TextGraphic* rich = Object().GetBehavior<platform::RichTextWidget>();
        m_text = rich != nullptr ? rich : Object().GetBehavior<platform::TextWidget>();
    }
    const Keys::Item::LabelKeys& keys = Keys::Item::Label();
    (void)m_label->Connect(this, keys.Text, SlotDelegate(this, &LabelKBehavior::textSlot));
    (void)m_label->Connect(this, keys.LineSpacing,
                           SlotDelegate(this, &LabelKBehavior::lineSpacingSlot));
    (void)m_label->Connect(this, keys.BestFit, SlotDelegate(this, &LabelKBehavior::bestFitSlot));
    (void)m_label->Connect(this, Keys::Renderer().Color,
                           SlotDelegate(this, &LabelKBehavior::colorSlot));

    platform::TextGraphic* text = m_text.Get();
    // Binding still succeeds without a widget: the slots are connected and start writing once
    // SetText supplies one.
    if (text == nullptr) {
        return true;
    }
    if (InitFromBehavior()) {
        m_label->InitText(text->Text(), text->LineSpacing(), text->BestFit());
        m_label->SetColor(text->GetColor());
        return true;
    }
    text->SetText(m_label->Text());
    // Outside model mode the widget keeps its own line spacing and colour until the label signals
    // a change of them.
    if (ModelMode()) {
        text->SetLineSpacing(m_label->LineSpacing());
        text->SetColor(m_label->Color());
    }
    return true;
}

void LabelKBehavior::textSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::TextGraphic* text = m_text.Get(); text != nullptr && m_label != nullptr) {
        text->SetText(m_label->Text());
    }
}

void LabelKBehavior::lineSpacingSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::TextGraphic* text = m_text.Get(); text != nullptr && m_label != nullptr) {
        text->SetLineSpacing(m_label->LineSpacing());
    }
}

void LabelKBehavior::bestFitSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::TextGraphic* text = m_text.Get(); text != nullptr && m_label != nullptr) {
        text->SetBestFit(m_label->BestFit());
    }
}

void LabelKBehavior::colorSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::TextGraphic* text = m_text.Get(); text != nullptr && m_label != nullptr) {
        text->SetColor(m_label->Color());
    }
}

}  // namespace kel::ui::engine
