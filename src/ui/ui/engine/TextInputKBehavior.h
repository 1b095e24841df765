#pragma once
// TextInputKBehavior: the view of a TextInput over the input field of its scene object (or
// the one set).
//
// Binding: with the init-from-behaviour flag, or for a text input that was never
// initialised (it has no properties before), the item is initialised from the field
// (InitTextInput with its text, character limit, caret width, blink rate, read-only and
// multi-line flags and the view's edit-ended signal, which the item repeats as Ended).
// Otherwise the item keeps its values, the field takes them, and the item is handed the
// view's edit-ended signal all the same. Either way the view's own five properties (Text,
// CharacterLimit, CaretWidth, CaretBlinkRate, ReadOnly) take the item's values, the item's
// five are bound one way into them (Text, CharacterLimit, CaretBlinkRate, CaretWidth,
// ReadOnly), each change of an own property writes the item's value into the field, the
// field's text changes set the item's Text and the end of an edit emits the edit-ended
// signal. Unbinding takes the listeners back and detaches the item from the signal.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

class TextInputKBehavior : public UIItemKBehavior {
public:
    TextInputKBehavior();

    // The bound text input; none while unbound.
    [[nodiscard]] const TextInputPtr& TextInput() const noexcept { return m_textInput; }
    [[nodiscard]] platform::InputFieldWidget* Field() const noexcept { return m_field.Get(); }
    void SetField(platform::InputFieldWidget* a_field) { m_field = a_field; }
    // The signal emitted when the user finishes an edit (the item repeats it as Ended).
    [[nodiscard]] basic::Signal& OnEditEnded() noexcept { return m_onEditEnded; }

    // Makes a TextInput with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void textSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void characterLimitSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void caretWidthSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void caretBlinkRateSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void readOnlySlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Writes the item's five values into the field.
    void writeField();

    basic::SignalizingPropertyPtr<std::string> m_text;
    basic::SignalizingPropertyPtr<int> m_characterLimit;
    basic::SignalizingPropertyPtr<int> m_caretWidth;
    basic::SignalizingPropertyPtr<float> m_caretBlinkRate;
    basic::SignalizingPropertyPtr<bool> m_readOnly;
    basic::Signal m_onEditEnded;
    TextInputPtr m_textInput;
    platform::Ref<platform::InputFieldWidget> m_field;
    WidgetListener m_valueChanged;
    WidgetListener m_endEdit;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::TextInputKBehavior, "KEL.Lib.UI.Engine.TextInputKBehavior")
