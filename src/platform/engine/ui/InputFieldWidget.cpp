#include "platform/engine/ui/InputFieldWidget.h"

#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

bool IsContinuation(char a_byte) noexcept {
    return (static_cast<unsigned char>(a_byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::size_t InputFieldWidget::CodePoints(std::string_view a_text) noexcept {
    std::size_t count = 0;
    for (const char byte : a_text) {
        count += IsContinuation(byte) ? 0 : 1;
    }
    return count;
}

std::string_view InputFieldWidget::FirstCodePoints(std::string_view a_text,
                                                   std::size_t a_count) noexcept {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < a_text.size(); ++at) {
        if (!IsContinuation(a_text[at]) && seen++ == a_count) {
            return a_text.substr(0, at);
        }
    }
    return a_text;
}

void InputFieldWidget::SetText(std::string a_text) {
    if (m_characterLimit > 0) {
        a_text.resize(FirstCodePoints(a_text, static_cast<std::size_t>(m_characterLimit)).size());
    }
    if (a_text == m_text) {
        return;
    }
    m_text = std::move(a_text);
    show();
    m_onValueChanged.Invoke(m_text);
}

void InputFieldWidget::SetCharacterLimit(int a_limit) {
    m_characterLimit = a_limit < 0 ? 0 : a_limit;
    SetText(m_text);
}

TextGraphic* InputFieldWidget::TextComponent() const {
    if (TextGraphic* set = m_textComponent.Get()) {
        return set;
    }
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (auto* found = Object().Child(i)->GetBehaviorInChildren<TextGraphic>(true)) {
            return found;
        }
    }
    return nullptr;
}

void InputFieldWidget::SetTextComponent(TextGraphic* a_text) {
    m_textComponent = a_text;
    show();
}

void InputFieldWidget::show() const {
    if (TextGraphic* text = TextComponent()) {
        text->SetText(m_text);
    }
}

void InputFieldWidget::OnSelect() {
    m_focused = true;
}

void InputFieldWidget::OnDeselect() {
    if (m_focused) {
        endEdit();
    }
}

void InputFieldWidget::OnPointerDown(const PointerEventData& a_event) {
    if (a_event.button == PointerButton::Left) {
        m_focused = true;
    }
}

void InputFieldWidget::OnTextInput(std::string_view a_text) {
    if (!m_focused || m_readOnly) {
        return;
    }
    std::string text = m_text;
    std::size_t count = CodePoints(text);
    for (std::size_t at = 0; at < a_text.size();) {
        std::size_t end = at + 1;
        while (end < a_text.size() && IsContinuation(a_text[end])) {
            ++end;
        }
        const std::string_view character = a_text.substr(at, end - at);
        at = end;
        const bool lineBreak = character == "\n" || character == "\r";
        if ((lineBreak && !m_multiLine) ||
            (m_characterLimit > 0 && count >= static_cast<std::size_t>(m_characterLimit))) {
            continue;
        }
        text.append(lineBreak ? std::string_view("\n") : character);
        ++count;
    }
    SetText(std::move(text));
}

void InputFieldWidget::OnKeyDown(int a_virtualKey) {
    if (!m_focused) {
        m_focused = a_virtualKey == kReturnKey;
        return;
    }
    switch (a_virtualKey) {
        case kBackspaceKey:
            if (!m_readOnly && !m_text.empty()) {
                const std::size_t count = CodePoints(m_text);
                SetText(std::string(FirstCodePoints(m_text, count - 1)));
            }
            break;
        case kReturnKey:
            if (m_multiLine) {
                OnTextInput("\n");
            } else {
                endEdit();
            }
            break;
        case kEscapeKey:
            endEdit();
            break;
        default:
            break;
    }
}

void InputFieldWidget::endEdit() {
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

}  // namespace platform
