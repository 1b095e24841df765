/*
 * Edits UTF-8 text with a caret counted in code points and mirrors both into a text graphic. Every
 * change of the text goes through edit, which clamps the caret, refreshes the graphic and then
 * tells the listeners. Focus starts with selection, a left press or Return and ends in endEdit;
 * without it, typed text and keys other than Return are ignored. Clicks and the line keys depend
 * on the layout that the graphic has placed.
 */
#include "platform/engine/ui/InputFieldWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/text/Utf8.h"
#include "platform/engine/ui/RichTextMarkup.h"

namespace platform {

std::size_t InputFieldWidget::CodePoints(std::string_view a_text) noexcept {
    return CountCodePoints(a_text);
}

std::string_view InputFieldWidget::FirstCodePoints(std::string_view a_text,
                                                   std::size_t a_count) noexcept {
    return a_text.substr(0, OffsetOfCodePoint(a_text, a_count));
}

void InputFieldWidget::SetText(std::string a_text) {
    if (m_characterLimit > 0) {
        // The limit counts code points while resize takes bytes, so a character is never split:
        // with a limit of 2, the four bytes of "aéb" are cut to the three of "aé".
        a_text.resize(FirstCodePoints(a_text, static_cast<std::size_t>(m_characterLimit)).size());
    }
    if (a_text == m_text) {
        return;
    }
    const std::size_t caret = std::min(m_caret, CodePoints(a_text));
    edit(std::move(a_text), caret);
}

// Listeners are called last, when text, caret and graphic agree, so they can read the field or set
// its text again.
void InputFieldWidget::edit(std::string a_text, std::size_t a_caret) {
    const bool changed = a_text != m_text;
    m_text = std::move(a_text);
    m_caret = std::min(a_caret, CodePoints(m_text));
    restartBlink();
    show();
    if (changed) {
        m_onValueChanged.Invoke(m_text);
    }
}

void InputFieldWidget::SetCharacterLimit(int a_limit) {
    m_characterLimit = a_limit < 0 ? 0 : a_limit;
    // Cuts the present text to the new limit; text that already fits is left alone and reports no
    // change. A limit of 0 means none.
    SetText(m_text);
}

void InputFieldWidget::SetReadOnly(bool a_readOnly) {
    m_readOnly = a_readOnly;
    show();
}

void InputFieldWidget::SetMultiLine(bool a_multiLine) {
    m_multiLine = a_multiLine;
    show();
}

void InputFieldWidget::SetCaretWidth(int a_width) {
    m_caretWidth = a_width;
    show();
}

void InputFieldWidget::SetCaretPosition(std::size_t a_position) {
    m_caret = std::min(a_position, CodePoints(m_text));
    restartBlink();
    show();
}

// A graphic that was set wins. Otherwise the children are searched anew on each call, so a changed
// hierarchy is followed.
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

bool InputFieldWidget::caretShown() const {
    // A rate that is zero, negative or not finite gives a steady caret and keeps the division
    // below valid.
    if (!(m_caretBlinkRate > 0.0F) || !std::isfinite(m_caretBlinkRate)) {
        return true;
    }
    // The caret shows for the first half of each period. At a rate of 0.5 the period is 2 seconds:
    // 0.4 seconds after a restart it shows, at 1.2 it is hidden. A restart therefore makes it
    // visible at once.
    const double period = 1.0 / m_caretBlinkRate;
    const double since = GetEngine().Time().UnscaledTime() - m_blinkStart;
    return std::fmod(std::max(since, 0.0), period) < period * 0.5;
}

void InputFieldWidget::restartBlink() {
    m_blinkStart = GetEngine().Time().UnscaledTime();
}

void InputFieldWidget::show() {
    TextGraphic* text = TextComponent();
    // When the text component has changed, the former one must lose its caret or it would keep
    // showing it.
    if (TextGraphic* old = m_shownIn.Get(); old != nullptr && old != text) {
        old->SetCaret(std::nullopt);
    }
    m_shownIn = text;
    if (text == nullptr) {
        return;
    }
    // Escaping keeps typed markup from being read as formatting by a rich text widget.
    text->SetText(dynamic_cast<RichTextWidget*>(text) != nullptr ? EscapeRichText(m_text)
                                                                 : m_text);
    text->SetWordWrap(m_multiLine);
    if (m_focused && !m_readOnly && IsActiveAndEnabled()) {
        text->SetCaret(TextCaret{m_caret, static_cast<float>(std::max(m_caretWidth, 0)),
                                 caretShown()});
    } else {
        text->SetCaret(std::nullopt);
    }
}

void InputFieldWidget::Update() {
    if (!m_focused) {
        return;
    }
    TextGraphic* text = TextComponent();
    // Refreshes just when the caret's visibility flips, not each frame. A graphic without a caret,
    // as in a read-only field, is skipped.
    if (text != nullptr && text->Caret() && text->Caret()->shown != caretShown()) {
        show();
    }
}

void InputFieldWidget::OnEnable() {
    if (m_selectOnEnable) {
        Object().GetEngine().Events().Select(&Object());
    }
}

void InputFieldWidget::OnDisable() {
    // Clears the selection only while it is still this object, so one that has moved elsewhere is
    // kept.
    if (m_selectOnEnable && Object().GetEngine().Events().Selected() == &Object()) {
        Object().GetEngine().Events().Select(nullptr);
    }
    if (TextGraphic* text = m_shownIn.Get()) {
        text->SetCaret(std::nullopt);
    }
}

void InputFieldWidget::focus() {
    m_focused = true;
    m_caret = CodePoints(m_text);
    restartBlink();
    show();
}

void InputFieldWidget::OnSelect() {
    if (!m_focused) {
        focus();
    }
}

void InputFieldWidget::OnDeselect() {
    // Return or Escape may have ended the edit while the object stayed selected; the check
    // prevents a second end-edit call.
    if (m_focused) {
        endEdit();
    }
}

void InputFieldWidget::OnPointerDown(const PointerEventData& a_event) {
    if (a_event.button != PointerButton::Left) {
        return;
    }
    // A press usually selects the field first, which focuses it. After Return or Escape it is
    // still selected, so Select does nothing and focus has to be given here. The caret, put at the
    // end by focus, then moves to the click.
    if (!m_focused) {
        focus();
    }
    if (const TextGraphic* text = TextComponent()) {
        SetCaretPosition(text->Place().CharNearest(a_event.position));
    }
}

void InputFieldWidget::OnTextInput(std::string_view a_text) {
    if (!m_focused || m_readOnly) {
        return;
    }
    std::size_t count = CodePoints(m_text);
    const std::size_t at = OffsetOfCodePoint(m_text, m_caret);
    std::string inserted;
    std::size_t added = 0;
    for (const CodePoint& point : DecodeUtf8(a_text)) {
        const bool lineBreak = point.value == '\n' || point.value == '\r';
        // Characters that do not fit are dropped one by one: with a limit of 5 and "abc" present,
        // inserting "xyz" at the end gives "abcxy".
        if ((lineBreak && !m_multiLine) ||
            (m_characterLimit > 0 && count >= static_cast<std::size_t>(m_characterLimit))) {
            continue;
        }
        inserted += lineBreak ? std::string("\n") : EncodeUtf8(point.value);
        ++count;
        ++added;
    }
    if (added == 0) {
        return;
    }
    // The split is at a byte offset, but the caret advances by code points.
    edit(m_text.substr(0, at) + inserted + m_text.substr(at), m_caret + added);
}

void InputFieldWidget::moveCaretLine(int a_direction) {
    const TextGraphic* text = TextComponent();
    const PlacedText placed = text != nullptr ? text->Place() : PlacedText{};
    const std::size_t end = CodePoints(m_text);
    // Without a placed layout there are no lines to step through, so up goes to the start and down
    // to the end.
    if (placed.layout == nullptr || placed.layout->lines.empty()) {
        SetCaretPosition(a_direction < 0 ? 0 : end);
        return;
    }
    const TextLayout& layout = *placed.layout;
    const TextLayout::Caret caret = layout.CaretAt(m_caret);
    if ((a_direction < 0 && caret.line == 0) ||
        (a_direction > 0 && caret.line + 1 >= layout.lines.size())) {
        SetCaretPosition(a_direction < 0 ? 0 : end);
        return;
    }
    // Aims at the caret's present x and the middle of the target line: top 20 and height 10 give y
    // 25. The column is not remembered between steps, so crossing a short line can shift it.
    const TextLine& target = layout.lines[a_direction < 0 ? caret.line - 1 : caret.line + 1];
    SetCaretPosition(layout.CharNearest({caret.x, target.top + target.height * 0.5F}));
}

void InputFieldWidget::OnKeyDown(int a_virtualKey) {
    if (!m_focused) {
        if (a_virtualKey == kReturnKey) {
            focus();
        }
        return;
    }
    const std::size_t end = CodePoints(m_text);
    // The line the caret stands on, in the text as it is placed now (held by a_placed).
    const auto lineOfCaret = [&](PlacedText& a_placed) -> const TextLine* {
        const TextGraphic* text = TextComponent();
        a_placed = text != nullptr ? text->Place() : PlacedText{};
        if (a_placed.layout == nullptr || a_placed.layout->lines.empty()) {
            return nullptr;
        }
        return &a_placed.layout->lines[a_placed.layout->CaretAt(m_caret).line];
    };
    switch (a_virtualKey) {
        case kBackspaceKey:
            if (!m_readOnly && m_caret > 0) {
                // Both ends are turned into byte offsets so the whole character goes: in "aé" with
                // the caret at 2, bytes 1 to 3 are removed.
                const std::size_t from = OffsetOfCodePoint(m_text, m_caret - 1);
                const std::size_t to = OffsetOfCodePoint(m_text, m_caret);
                edit(m_text.substr(0, from) + m_text.substr(to), m_caret - 1);
            }
            break;
        case kDeleteKey:
            if (!m_readOnly && m_caret < end) {
                const std::size_t from = OffsetOfCodePoint(m_text, m_caret);
                const std::size_t to = OffsetOfCodePoint(m_text, m_caret + 1);
                edit(m_text.substr(0, from) + m_text.substr(to), m_caret);
            }
            break;
        case kLeftKey:
            SetCaretPosition(m_caret > 0 ? m_caret - 1 : 0);
            break;
        case kRightKey:
            // May be one past the end; SetCaretPosition clamps it.
            SetCaretPosition(m_caret + 1);
            break;
        case kHomeKey: {
            PlacedText placed;
            const TextLine* line = lineOfCaret(placed);
            SetCaretPosition(line != nullptr ? line->firstChar : 0);
            break;
        }
        // In "ab\ncd", a first line with endChar 3 puts the caret at 2, before the break; the last
        // line has endChar 5, the text's end, and gives 5.
        case kEndKey: {
            PlacedText placed;
            const TextLine* line = lineOfCaret(placed);
            // A line's last place before its break, or the text's end on the last line.
            SetCaretPosition(line != nullptr && line->endChar < end ? line->endChar - 1 : end);
            break;
        }
        case kUpKey:
            moveCaretLine(-1);
            break;
        case kDownKey:
            moveCaretLine(1);
            break;
        case kReturnKey:
            if (m_multiLine) {
                // Goes through OnTextInput so that the read-only flag and the character limit
                // apply to the break as well.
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
    // Focus is dropped first, so show removes the caret and a listener that deselects the object
    // does not end the edit twice. The selection itself stays, which lets Return start editing
    // again.
    m_focused = false;
    show();
    m_onEndEdit.Invoke(m_text);
}

}  // namespace platform
