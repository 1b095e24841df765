/*
 * Holds the settings and text of an input field and passes on the end of an edit. The constructor
 * registers only the outgoing signal, so others can connect to it before a view binds.
 * InitTextInput then creates the properties or, when they exist, updates them, and hooks the
 * view's signal to editEndedSlot, which emits the item's own.
 */
#include "ui/ui/TextInput.h"

#include "core/basic/SlotDelegate.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using basic::SlotDelegate;
using structure::Key;

TextInput::TextInput(Key a_id) : UIItem(std::move(a_id)), m_ended(this) {
    addSignal(Keys::Signal::Edit().Ended, m_ended);
}

void TextInput::InitTextInput(const std::string& a_text, int a_characterLimit, int a_caretWidth,
                              float a_caretBlinkRate, bool a_readOnly, bool a_multiLine,
                              basic::Signal* a_onEditEnded, basic::Signal* /*a_onValidateInput*/) {
    // m_text stands for the whole set: the properties are created together, so one null test tells
    // a first call from a later one.
    if (m_text == nullptr) {
        const Keys::Item::TextInputKeys& keys = Keys::Item::TextInput();
        // The text uses the label's key, so code that looks up a label's text by key finds an
        // input's text the same way.
        m_text = AddSignalizingProperty(*this, Keys::Item::Label().Text, a_text);
        m_characterLimit = AddSignalizingProperty(*this, keys.CharacterLimit, a_characterLimit);
        m_caretWidth = AddSignalizingProperty(*this, keys.CaretWidth, a_caretWidth);
        m_caretBlinkRate = AddSignalizingProperty(*this, keys.CaretBlinkRate, a_caretBlinkRate);
        m_readOnly = AddSignalizingProperty(*this, keys.ReadOnly, a_readOnly);
        // Made by hand because it is a ReadonlyProperty and not a signalizing one; a_multiLine is
        // therefore ignored in the later-call branch.
        m_multiLine = std::make_shared<basic::ReadonlyProperty<bool>>(keys.MultiLine, a_multiLine);
        KComponent::AddProperty(m_multiLine);
    } else {
        SetText(a_text);
        SetChracterLimit(a_characterLimit);
        SetCaretWidth(a_caretWidth);
        SetCaretBlinkRate(a_caretBlinkRate);
        SetReadOnly(a_readOnly);
    }
    if (a_onEditEnded != nullptr) {
        // A signal keeps no books: dropping an earlier relay first keeps it to one.
        const SlotDelegate relay(this, &TextInput::editEndedSlot);
        // The slot must be the same in both calls, since the disconnect has to match the
        // connection made by an earlier call.
        a_onEditEnded->Disconnect(this, Keys::Signal::Edit().Ended, relay);
        a_onEditEnded->Connect(this, Keys::Signal::Edit().Ended, relay);
    }
}

std::string TextInput::Text() const {
    return ValueOr(m_text, std::string());
}

void TextInput::SetText(const std::string& a_text) {
    SetIfPresent(m_text, a_text);
}

int TextInput::ChracterLimit() const {
    return ValueOr(m_characterLimit, 0);
}

void TextInput::SetChracterLimit(int a_characterLimit) {
    SetIfPresent(m_characterLimit, a_characterLimit);
}

int TextInput::CaretWidth() const {
    return ValueOr(m_caretWidth, 1);
}

void TextInput::SetCaretWidth(int a_caretWidth) {
    SetIfPresent(m_caretWidth, a_caretWidth);
}

float TextInput::CaretBlinkRate() const {
    return ValueOr(m_caretBlinkRate, 1.0F);
}

void TextInput::SetCaretBlinkRate(float a_caretBlinkRate) {
    SetIfPresent(m_caretBlinkRate, a_caretBlinkRate);
}

bool TextInput::ReadOnly() const {
    return ValueOr(m_readOnly, false);
}

void TextInput::SetReadOnly(bool a_readOnly) {
    SetIfPresent(m_readOnly, a_readOnly);
}

bool TextInput::MultiLine() const {
    return m_multiLine != nullptr && m_multiLine->Value();
}

// Passes the argument on untouched, so listeners of Ended receive what the view's signal carried.
void TextInput::editEndedSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    m_ended.Emit(a_parameter);
}

}  // namespace kel::ui
