/*
 * Writes a property's text to a plain widget, a rich-text widget or both. Binding searches for a
 * widget only when neither is set, and loading and unloading both end in show, which passes over a
 * missing widget. The translated view replaces loading alone.
 */
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"

#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "data/translation/Translator.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

bool PropertyTextViewControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    // Setting either widget turns the search off, so a view given a plain one does not also pick
    // up a rich-text child.
    if (m_text.Get() == nullptr && m_richText.Get() == nullptr) {
        m_richText = Object().GetBehaviorInChildren<platform::RichTextWidget>(true);
        if (m_richText.Get() == nullptr) {
            debug::Logger::Warning(Object().Name(),
                                   "PropertyViewControlKBehavior has no rich text field");
            m_text = Object().GetBehaviorInChildren<platform::TextWidget>(true);
            if (m_text.Get() == nullptr) {
                debug::Logger::Warning(Object().Name(),
                                       "PropertyViewControlKBehavior has no text field");
            }
        }
    }
    // The widgets are settled before the base class binds, so a load it starts has somewhere to
    // write.
    return AbstractPropertyViewControlKBehavior::initComponent(a_component);
}

void PropertyTextViewControlKBehavior::show(const std::string& a_text) {
    if (platform::TextWidget* text = m_text.Get()) {
        text->SetText(a_text);
    }
    if (platform::RichTextWidget* rich = m_richText.Get()) {
        rich->SetText(a_text);
    }
}

void PropertyTextViewControlKBehavior::loadProperty() {
    const auto& property = PropertyViewControl()->LoadedProperty();
    // The append text needs a loaded property: "5" with " pts" shows "5 pts", but nothing loaded
    // shows no suffix.
    show(property != nullptr ? property->ToString() + m_appendText : std::string());
}

void PropertyTextViewControlKBehavior::unloadProperty() {
    show(std::string());
}

void PropertyTranslatedTextViewControlKBehavior::loadProperty() {
    const auto& property = PropertyViewControl()->LoadedProperty();
    const Box value = property != nullptr ? property->ValueObject() : Box();
    const structure::Key* key = value.As<structure::Key>();
    // Null covers both nothing loaded and a value that is no key; the text view handles the two
    // cases.
    if (key == nullptr) {
        PropertyTextViewControlKBehavior::loadProperty();
        return;
    }
    const structure::KeyHolder* translationNamespace = m_translationNamespace.Get();
    if (translationNamespace == nullptr) {
        debug::Logger::Error(
            Id(), Format("PropertyTranslatedTextViewControlKBehavior {0} namespace not set!", Id()));
        // Replaces the text of an earlier property, which would otherwise stay on screen.
        show(std::string());
        return;
    }
    show(translation::Translator::Translation(*key, translationNamespace->Key()));
}

}  // namespace kel::ui::engine
