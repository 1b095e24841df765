/*
 * Keeps a text input model and an on-screen input field in step. Binding first decides which side
 * supplies the starting values, then copies them into the view's own properties, and only then
 * connects slots and field listeners. Model changes travel through the bound own properties to the
 * slots, which write to the field; typing travels the other way, from the field's listener into
 * the model. The slots and the listeners use m_textInput and m_field, and do nothing once the
 * model is gone.
 */
#include "ui/ui/engine/TextInputKBehavior.h"

#include <memory>
#include <string>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

namespace {
const Keys::Item::TextInputKeys& InputKeys() {
    return Keys::Item::TextInput();
}
// The text lives under the label's Text key, not in the text input key table, so the binding, the
// slot and the HasProperty test must all use this one.
const structure::Key& TextKey() {
    return Keys::Item::Label().Text;
}
}  // namespace

// These starting values are the same as those given to an item that is initialised without a
// field: empty text, limit 0, caret width 1, blink rate 1.0, not read-only.
TextInputKBehavior::TextInputKBehavior()
    : m_text(AddViewProperty(*this, TextKey(), std::string())),
      m_characterLimit(AddViewProperty(*this, InputKeys().CharacterLimit, 0)),
      m_caretWidth(AddViewProperty(*this, InputKeys().CaretWidth, 1)),
      m_caretBlinkRate(AddViewProperty(*this, InputKeys().CaretBlinkRate, 1.0F)),
      m_readOnly(AddViewProperty(*this, InputKeys().ReadOnly, false)),
      m_onEditEnded(this) {}

void TextInputKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::TextInput>(Id()));
    }
}

void TextInputKBehavior::RemoveComponent() {
    // The field outlives the binding in m_field, so its listeners are removed before the model is
    // forgotten; a later binding reuses that field and listens afresh.
    m_valueChanged.Remove();
    m_endEdit.Remove();
    // A signal keeps no books of its own: the item's relay is dropped here.
    m_onEditEnded.DisconnectEstablishedConnections();
    m_textInput = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool TextInputKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_textInput = std::dynamic_pointer_cast<ui::TextInput>(a_component);
    if (m_textInput == nullptr) {
        return refuse(a_component, "TextInput");
    }
    // A field that was set beforehand, or found by an earlier binding, is kept; the scene object
    // is searched only when there is none.
    if (m_field.Get() == nullptr) {
        m_field = Object().GetBehavior<platform::InputFieldWidget>();
    }
    platform::InputFieldWidget* field = m_field.Get();
    ui::TextInput& item = *m_textInput;
    // This must be worked out before InitTextInput runs, because a missing Text property is what
    // marks an item as not yet initialised. For example, with the flag off, a new item takes a
    // field's limit of 10, while an item that already holds a limit of 5 keeps 5 and the field is
    // changed to 5.
    const bool fromField = InitFromBehavior() || !item.HasProperty(TextKey());
    if (fromField && field != nullptr) {
        item.InitTextInput(field->Text(), field->CharacterLimit(), field->CaretWidth(),
                           field->CaretBlinkRate(), field->ReadOnly(), field->MultiLine(),
                           &m_onEditEnded, nullptr);
    } else if (fromField) {
        // With no field to read from, the item still needs initialising, so that the values read
        // below exist and the edit-ended signal is handed over.
        item.InitTextInput(std::string(), 0, 1, 1.0F, false, false, &m_onEditEnded, nullptr);
    } else {
        // The item keeps its values; a second initialisation only hands it the signal.
        item.InitTextInput(item.Text(), item.ChracterLimit(), item.CaretWidth(),
                           item.CaretBlinkRate(), item.ReadOnly(), item.MultiLine(),
                           &m_onEditEnded, nullptr);
        // Only this branch writes to the field, since here the item's values win; in the first
        // branch the field is where they came from.
        writeField();
    }
    // From here on the item is the single source, whichever branch ran. The own properties are
    // filled before the slots below are connected, so the slots start from matching values.
    m_text->SetValue(item.Text());
    m_characterLimit->SetValue(item.ChracterLimit());
    m_caretWidth->SetValue(item.CaretWidth());
    m_caretBlinkRate->SetValue(item.CaretBlinkRate());
    m_readOnly->SetValue(item.ReadOnly());

    const Keys::Item::TextInputKeys& keys = InputKeys();
    // The slots listen to the view's own properties, not to the item, so a key left out of this
    // list would never carry item changes to the field.
    for (const structure::Key* key : {&TextKey(), &keys.CharacterLimit, &keys.CaretBlinkRate,
                                      &keys.CaretWidth, &keys.ReadOnly}) {
        BindIntoView(*this, m_textInput, *key);
    }
    (void)Connect(this, TextKey(), SlotDelegate(this, &TextInputKBehavior::textSlot));
    (void)Connect(this, keys.CharacterLimit,
                  SlotDelegate(this, &TextInputKBehavior::characterLimitSlot));
    (void)Connect(this, keys.CaretWidth, SlotDelegate(this, &TextInputKBehavior::caretWidthSlot));
    (void)Connect(this, keys.CaretBlinkRate,
                  SlotDelegate(this, &TextInputKBehavior::caretBlinkRateSlot));
    (void)Connect(this, keys.ReadOnly, SlotDelegate(this, &TextInputKBehavior::readOnlySlot));

    if (field != nullptr) {
        // Typed text goes into the item, comes back through the bound Text property and reaches
        // textSlot, which writes the item's text to the field. What the field shows is therefore
        // the text the item holds.
        m_valueChanged.Listen(*field, &platform::InputFieldWidget::OnValueChanged, Liveness(),
                              [this](const std::string& a_text) {
                                  if (m_textInput != nullptr) {
                                      m_textInput->SetText(a_text);
                                  }
                              });
        // The final text is ignored because the value listener above is the one that updates the
        // item; this one only announces the end of the edit.
        m_endEdit.Listen(*field, &platform::InputFieldWidget::OnEndEdit, Liveness(),
                         [this](const std::string& /*a_text*/) { m_onEditEnded.Emit(); });
    }
    return true;
}

void TextInputKBehavior::writeField() {
    platform::InputFieldWidget* field = m_field.Get();
    if (field == nullptr || m_textInput == nullptr) {
        return;
    }
    field->SetText(m_textInput->Text());
    field->SetCharacterLimit(m_textInput->ChracterLimit());
    field->SetCaretWidth(m_textInput->CaretWidth());
    field->SetCaretBlinkRate(m_textInput->CaretBlinkRate());
    field->SetReadOnly(m_textInput->ReadOnly());
}

// Like the other four slots, this ignores the signal's parameter and reads the item, so the field
// receives the item's current value.
void TextInputKBehavior::textSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::InputFieldWidget* field = m_field.Get();
        field != nullptr && m_textInput != nullptr) {
        field->SetText(m_textInput->Text());
    }
}

void TextInputKBehavior::characterLimitSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::InputFieldWidget* field = m_field.Get();
        field != nullptr && m_textInput != nullptr) {
        field->SetCharacterLimit(m_textInput->ChracterLimit());
    }
}

void TextInputKBehavior::caretWidthSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::InputFieldWidget* field = m_field.Get();
        field != nullptr && m_textInput != nullptr) {
        field->SetCaretWidth(m_textInput->CaretWidth());
    }
}

void TextInputKBehavior::caretBlinkRateSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::InputFieldWidget* field = m_field.Get();
        field != nullptr && m_textInput != nullptr) {
        field->SetCaretBlinkRate(m_textInput->CaretBlinkRate());
    }
}

void TextInputKBehavior::readOnlySlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::InputFieldWidget* field = m_field.Get();
        field != nullptr && m_textInput != nullptr) {
        field->SetReadOnly(m_textInput->ReadOnly());
    }
}

}  // namespace kel::ui::engine
