/*
 * Fills dialogs that the caller owns by pairing fixed keys with their parts. Each public operation
 * picks its keys and hands them down: ConfigureApplyRevert adds the revert label to what
 * ConfigureDialog sets, and ConfigureDialog looks up the translations and the icon. Nothing is
 * stored between calls, and no button handler is connected here.
 */
#include "content/ui/DefaultDialogs.h"

#include <optional>
#include <string>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/structure/Key.h"
#include "data/translation/Translator.h"

namespace vandrel::ui {

namespace {

using kel::structure::Key;
using kel::translation::Translator;

// Returns a finished string, so a dialog keeps the wording of the moment it was configured; to
// show another language, configure it again.
std::string UIText(const Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().UI);
}

// Header, icon, message (when given) and apply text, in this order.
void ConfigureDialog(kel::ui::Dialog& a_dialog, const Key& a_header, const Key& a_icon,
                     const std::optional<Key>& a_message, const Key& a_apply) {
    a_dialog.HeaderTitle()->SetText(UIText(a_header));
    // The icon must be registered before this runs. The icons used here (UI.Detail, UI.Add,
    // UI.Delete, UI.Save, UI.Error) all belong to the set that InitCraftingResources registers.
    a_dialog.Icon()->Load(UIResourceController::Instance().Icon(a_icon));
    // Without a message key the label is not cleared, so a dialog used before keeps its earlier
    // message.
    if (a_message.has_value()) {
        a_dialog.Message()->SetText(
            Translator::Translation(*a_message, translation::Keys::Namespace().Dialog));
    }
    a_dialog.ApplyButton()->Label()->SetText(UIText(a_apply));
}

// The dialog's parts, then the revert text.
void ConfigureApplyRevert(kel::ui::ApplyRevertDialog& a_dialog, const Key& a_header,
                          const Key& a_icon, const Key& a_message, const Key& a_apply,
                          const Key& a_revert) {
    ConfigureDialog(a_dialog, a_header, a_icon, a_message, a_apply);
    a_dialog.RevertButton()->Label()->SetText(UIText(a_revert));
}

}  // namespace

void DefaultDialogs::ConfigureInfoConfigurationDialog(kel::ui::Dialog& a_dialog) {
    ConfigureDialog(a_dialog, translation::Keys::Sub().Detail, Keys::Resources().UIDetail,
                    std::nullopt, translation::Keys::UI().ButtonOk);
    // No other operation here sets the apply colour, so the green is not undone by configuring the
    // same dialog as another kind.
    a_dialog.ApplyButton()->SetColor(Keys::Colors().Green);
}

void DefaultDialogs::ConfigureAddConfigurationDialog(TextInputDialog& a_dialog) {
    const auto& texts = translation::Keys::UI();
    // The text input is not touched, so text already in it stays.
    ConfigureApplyRevert(a_dialog, texts.ButtonAdd, Keys::Resources().UIAdd,
                         translation::Keys::Dialog().ConfigurationAdd, texts.ButtonAdd,
                         texts.ButtonCancel);
}

void DefaultDialogs::ConfigureDeleteDialog(kel::ui::ApplyRevertDialog& a_dialog) {
    const auto& texts = translation::Keys::UI();
    ConfigureApplyRevert(a_dialog, texts.ButtonDelete, Keys::Resources().UIDelete,
                         translation::Keys::Dialog().ConfigurationDelete, texts.ButtonDelete,
                         texts.ButtonCancel);
}

void DefaultDialogs::ConfigureCancelDialog(kel::ui::ApplyRevertDialog& a_dialog) {
    const auto& texts = translation::Keys::UI();
    ConfigureApplyRevert(a_dialog, texts.ButtonCancel, Keys::Resources().UIDelete,
                         translation::Keys::Dialog().ConfigurationDelete, texts.ButtonOk,
                         texts.ButtonCancel);
}

void DefaultDialogs::ConfigureSaveDialog(kel::ui::ApplyRevertDialog& a_dialog) {
    const auto& texts = translation::Keys::UI();
    // Save is the one case whose second button takes the Button.Revert text; the others with a
    // revert button take Button.Cancel.
    ConfigureApplyRevert(a_dialog, texts.ButtonSave, Keys::Resources().UISave,
                         translation::Keys::Dialog().ConfigurationSave, texts.ButtonSave,
                         texts.ButtonRevert);
}

void DefaultDialogs::ConfigureIncompleteDialog(kel::ui::ApplyRevertDialog& a_dialog) {
    const auto& texts = translation::Keys::UI();
    ConfigureApplyRevert(a_dialog, texts.ButtonCorrect, Keys::Resources().UIError,
                         translation::Keys::Dialog().ConfigurationIncomplete, texts.ButtonCorrect,
                         texts.ButtonCancel);
}

}  // namespace vandrel::ui
