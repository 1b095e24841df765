/*
 * Gives buttons their standard text, icon and colour. Each public operation only picks three keys,
 * and Configure applies them, so a change to how looks are applied belongs there. Nothing is
 * stored between calls.
 */
#include "content/ui/DefaultButtons.h"

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/structure/Key.h"
#include "data/translation/Translator.h"

namespace vandrel::ui {

namespace {

using kel::structure::Key;

// The button must already have a label and an icon object, as both are used without a check.
void Configure(kel::ui::GraphicalTextButton& a_button, const Key& a_text, const Key& a_icon,
               const Key& a_color) {
    // The label receives the translated text rather than the key, so a later change of language
    // needs the button configured again.
    a_button.Label()->SetText(
        kel::translation::Translator::Translation(a_text, translation::Keys::Namespace().UI));
    a_button.Icon()->Load(UIResourceController::Instance().Icon(a_icon));
    a_button.SetColor(a_color);
}

const translation::Keys::UITranslationKeys& Texts() {
    return translation::Keys::UI();
}
const Keys::ResourceKeys& Icons() {
    return Keys::Resources();
}
const Keys::ColorKeys& Colors() {
    return Keys::Colors();
}

}  // namespace

void DefaultButtons::ConfigureDeleteButton(kel::ui::GraphicalTextButton& a_button) {
    Configure(a_button, Texts().ButtonDelete, Icons().UIDelete, Colors().Red);
}

void DefaultButtons::ConfigureDetailButton(kel::ui::GraphicalTextButton& a_button) {
    Configure(a_button, Texts().ButtonDetail, Icons().UIDetail, Colors().Green);
}

void DefaultButtons::ConfigureModifyButton(kel::ui::GraphicalTextButton& a_button) {
    Configure(a_button, Texts().ButtonModify, Icons().UIModify, Colors().Yellow);
}

void DefaultButtons::ConfigureMountButton(kel::ui::GraphicalTextButton& a_button) {
    Configure(a_button, Texts().ButtonMount, Icons().UIMount, Colors().Yellow);
}

// Differs from the mount button in its text alone; a new icon under UIMount changes both.
void DefaultButtons::ConfigureSelectButton(kel::ui::GraphicalTextButton& a_button) {
    Configure(a_button, Texts().ButtonSelect, Icons().UIMount, Colors().Yellow);
}

}  // namespace vandrel::ui
