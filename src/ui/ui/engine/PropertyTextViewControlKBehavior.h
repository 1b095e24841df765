#pragma once
// The property views that write text.
//
// PropertyTextViewControlKBehavior: shows the property's text form followed by the append
// text in every text widget it has (a plain one and a rich-text one, either may be
// missing), "" when nothing is loaded. Without a widget set it takes the first rich-text
// widget on its object or below it ("PropertyViewControlKBehavior has no rich text field"
// when there is none), and without one of those the first plain one ("PropertyViewControl
// KBehavior has no text field" when there is none).
//
// PropertyTranslatedTextViewControlKBehavior: a key property shows the key's translation in
// the translation namespace, without the append text; a property of another kind shows as
// the text view shows it. Without a namespace holder it logs the error
// "PropertyTranslatedTextViewControlKBehavior {0} namespace not set!" and shows "".

#include <string>

#include "core/basic/TypeName.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

namespace kel::ui::engine {

class PropertyTextViewControlKBehavior : public AbstractPropertyViewControlKBehavior {
public:
    PropertyTextViewControlKBehavior() = default;

    void SetText(platform::TextWidget* a_text) { m_text = a_text; }
    void SetRichText(platform::RichTextWidget* a_text) { m_richText = a_text; }
    void SetAppendText(std::string a_text) { m_appendText = std::move(a_text); }
    [[nodiscard]] const std::string& AppendText() const noexcept { return m_appendText; }

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void loadProperty() override;
    void unloadProperty() override;
    // Writes the text into every widget present.
    void show(const std::string& a_text);

private:
    platform::Ref<platform::TextWidget> m_text;
    platform::Ref<platform::RichTextWidget> m_richText;
    std::string m_appendText;
};

class PropertyTranslatedTextViewControlKBehavior : public PropertyTextViewControlKBehavior {
public:
    PropertyTranslatedTextViewControlKBehavior() = default;

    void SetTranslationNamespace(structure::KeyHolder* a_holder) {
        m_translationNamespace = a_holder;
    }

protected:
    void loadProperty() override;

private:
    platform::Ref<structure::KeyHolder> m_translationNamespace;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::PropertyTextViewControlKBehavior,
              "KEL.Lib.UI.Engine.PropertyTextViewControlKBehavior")
KEL_TYPE_NAME(kel::ui::engine::PropertyTranslatedTextViewControlKBehavior,
              "KEL.Lib.UI.Engine.PropertyTranslatedTextViewControlKBehavior")
