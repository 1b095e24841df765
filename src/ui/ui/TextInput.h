#pragma once
// TextInput: editable text. The signal "Ended" exists from construction; the properties
// only after InitTextInput (the view calls it when it binds): "Text", "CharacterLimit",
// "CaretWidth", "CaretBlinkRate", "ReadOnly" and the read-only "MultiLine " (fixed at
// initialisation, never signals). Before, the getters give "", 0, 1, 1, false and false
// and the setters do nothing.

#include <memory>
#include <string>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class TextInput : public UIItem {
public:
    explicit TextInput(structure::Key a_id);

    // Creates the properties from the arguments and relays a_onEditEnded (the view's
    // signal, emitted when the user finishes editing; none relays nothing): each of its
    // emissions is repeated on Ended with the same argument. a_onValidateInput is not
    // used. A later call sets the values instead (MultiLine stays as first given) and
    // relays the signal it is given, once however often it is given.
    void InitTextInput(const std::string& a_text, int a_characterLimit, int a_caretWidth,
                       float a_caretBlinkRate, bool a_readOnly, bool a_multiLine,
                       basic::Signal* a_onEditEnded, basic::Signal* a_onValidateInput);

    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& a_text);
    [[nodiscard]] int ChracterLimit() const;
    void SetChracterLimit(int a_characterLimit);
    [[nodiscard]] int CaretWidth() const;
    void SetCaretWidth(int a_caretWidth);
    [[nodiscard]] float CaretBlinkRate() const;
    void SetCaretBlinkRate(float a_caretBlinkRate);
    [[nodiscard]] bool ReadOnly() const;
    void SetReadOnly(bool a_readOnly);
    [[nodiscard]] bool MultiLine() const;

private:
    void editEndedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::Signal m_ended;
    basic::SignalizingPropertyPtr<std::string> m_text;
    basic::SignalizingPropertyPtr<int> m_characterLimit;
    basic::SignalizingPropertyPtr<int> m_caretWidth;
    basic::SignalizingPropertyPtr<float> m_caretBlinkRate;
    basic::SignalizingPropertyPtr<bool> m_readOnly;
    std::shared_ptr<basic::ReadonlyProperty<bool>> m_multiLine;
};

using TextInputPtr = std::shared_ptr<TextInput>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::TextInput, "KEL.Lib.UI.TextInput")
