#pragma once
// InputFieldWidget: a field of editable text, shown in its text component (a text or
// rich-text widget: the one set, else the first one among its object's descendants).
//
// The text never holds more characters (UTF-8 code points) than the character limit
// (0: no limit); setting a longer text keeps its beginning. OnValueChanged gets the text
// whenever it changes. The field edits while it is focused: it gains focus when it is
// selected, pressed, or given Return while not editing, and loses it on deselection,
// Escape, and Return in a single-line field, which raises OnEndEdit with the text. While
// focused and not read-only, typed text is appended (line breaks only in a multi-line
// field, where Return also starts a new line) and Backspace removes the last character.
// The caret is always at the end; caret width and blink rate are kept for the views.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class InputFieldWidget final : public Behavior,
                               public ISelectHandler,
                               public IDeselectHandler,
                               public IPointerDownHandler,
                               public ITextInputHandler {
public:
    static constexpr int kBackspaceKey = 0x08;
    static constexpr int kReturnKey = 0x0D;
    static constexpr int kEscapeKey = 0x1B;

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string a_text);
    // 0 (no limit) when added; a new limit cuts the text at once.
    [[nodiscard]] int CharacterLimit() const noexcept { return m_characterLimit; }
    void SetCharacterLimit(int a_limit);
    [[nodiscard]] bool ReadOnly() const noexcept { return m_readOnly; }
    void SetReadOnly(bool a_readOnly) noexcept { m_readOnly = a_readOnly; }
    [[nodiscard]] bool MultiLine() const noexcept { return m_multiLine; }
    void SetMultiLine(bool a_multiLine) noexcept { m_multiLine = a_multiLine; }
    // 1 pixel and 1 blink per second when added.
    [[nodiscard]] int CaretWidth() const noexcept { return m_caretWidth; }
    void SetCaretWidth(int a_width) noexcept { m_caretWidth = a_width; }
    [[nodiscard]] float CaretBlinkRate() const noexcept { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float a_rate) noexcept { m_caretBlinkRate = a_rate; }
    [[nodiscard]] bool IsFocused() const noexcept { return m_focused; }

    // The text widget that shows the text, or null.
    [[nodiscard]] TextGraphic* TextComponent() const;
    void SetTextComponent(TextGraphic* a_text);

    [[nodiscard]] WidgetEvent<const std::string&>& OnValueChanged() noexcept {
        return m_onValueChanged;
    }
    [[nodiscard]] WidgetEvent<const std::string&>& OnEndEdit() noexcept { return m_onEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEventData& a_event) override;
    void OnTextInput(std::string_view a_text) override;
    void OnKeyDown(int a_virtualKey) override;

    // UTF-8 helpers: the number of code points, and the first n of them.
    [[nodiscard]] static std::size_t CodePoints(std::string_view a_text) noexcept;
    [[nodiscard]] static std::string_view FirstCodePoints(std::string_view a_text,
                                                          std::size_t a_count) noexcept;

private:
    void endEdit();
    void show() const;

    std::string m_text;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    bool m_multiLine = false;
    int m_caretWidth = 1;
    float m_caretBlinkRate = 1.0F;
    bool m_focused = false;
    Ref<TextGraphic> m_textComponent;
    WidgetEvent<const std::string&> m_onValueChanged;
    WidgetEvent<const std::string&> m_onEndEdit;
};

}  // namespace platform
