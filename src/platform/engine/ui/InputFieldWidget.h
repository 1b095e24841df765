#pragma once
// InputFieldWidget: a field of editable text, shown in its text component (a text or
// rich-text widget: the one set, else the first one among its object's descendants). A
// rich-text component shows the field's text escaped (EscapeRichText), as it was typed.
//
// The text never holds more characters (UTF-8 code points) than the character limit
// (0: no limit); setting a longer text keeps its beginning. OnValueChanged gets the text
// whenever it changes. The field edits while it is focused: it gains focus when it is
// selected, pressed, or given Return while not editing, and loses it on deselection,
// Escape, and Return in a single-line field, which raises OnEndEdit with the text.
//
// The caret stands before a character (CaretPosition, in code points; 0 to the text's
// length). Gaining focus puts it at the end, a press in the text at the place nearest to
// the pointer. While focused: Left and Right move it by a character, Home and End to the
// start and end of its line, Up and Down to the nearest place on the line above or below
// (to the start on the first line, to the end on the last); and, unless read-only, typed
// text is inserted at it (line breaks only in a multi-line field, where Return also starts
// a new line), Backspace removes the character before it and Delete the one after it.
// A single-line field does not wrap its text. The text component shows the caret while
// the field is focused and not read-only (see TextGraphic): caret width units wide,
// blinking caret-blink-rate times a second (0: steadily), shown from every move or edit on.
// A field that selects on enable (off when added) takes the keyboard whenever it is enabled
// (a dialog's field as the dialog opens), so typing needs no tap first, and gives up the
// selection when it is disabled.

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
    static constexpr int kEndKey = 0x23;
    static constexpr int kHomeKey = 0x24;
    static constexpr int kLeftKey = 0x25;
    static constexpr int kUpKey = 0x26;
    static constexpr int kRightKey = 0x27;
    static constexpr int kDownKey = 0x28;
    static constexpr int kDeleteKey = 0x2E;

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string a_text);
    // 0 (no limit) when added; a new limit cuts the text at once.
    [[nodiscard]] int CharacterLimit() const noexcept { return m_characterLimit; }
    void SetCharacterLimit(int a_limit);
    [[nodiscard]] bool ReadOnly() const noexcept { return m_readOnly; }
    void SetReadOnly(bool a_readOnly);
    [[nodiscard]] bool MultiLine() const noexcept { return m_multiLine; }
    void SetMultiLine(bool a_multiLine);
    // 1 unit and 1 blink per second when added.
    [[nodiscard]] int CaretWidth() const noexcept { return m_caretWidth; }
    void SetCaretWidth(int a_width);
    [[nodiscard]] float CaretBlinkRate() const noexcept { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float a_rate) noexcept { m_caretBlinkRate = a_rate; }
    [[nodiscard]] bool IsFocused() const noexcept { return m_focused; }
    [[nodiscard]] bool SelectsOnEnable() const noexcept { return m_selectOnEnable; }
    void SetSelectOnEnable(bool a_select) noexcept { m_selectOnEnable = a_select; }
    // The caret's place: before the character of this index (code points).
    [[nodiscard]] std::size_t CaretPosition() const noexcept { return m_caret; }
    // Moves the caret (kept within 0 and the text's length).
    void SetCaretPosition(std::size_t a_position);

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

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void focus();
    void endEdit();
    // Puts the text in, the caret at the place; raises OnValueChanged when the text changed.
    void edit(std::string a_text, std::size_t a_caret);
    // Moves the caret to the line above (-1) or below (+1).
    void moveCaretLine(int a_direction);
    // The caret moved or the text changed: it shows from now on.
    void restartBlink();
    // Shows the text and the caret in the text component.
    void show();
    [[nodiscard]] bool caretShown() const;

    std::string m_text;
    std::size_t m_caret = 0;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    bool m_multiLine = false;
    int m_caretWidth = 1;
    float m_caretBlinkRate = 1.0F;
    bool m_focused = false;
    bool m_selectOnEnable = false;
    double m_blinkStart = 0.0;
    Ref<TextGraphic> m_textComponent;
    Ref<TextGraphic> m_shownIn;  // the component the caret was last shown in
    WidgetEvent<const std::string&> m_onValueChanged;
    WidgetEvent<const std::string&> m_onEndEdit;
};

}  // namespace platform
