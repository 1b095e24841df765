/*
 * Builds four coloured, labelled buttons in the constructor and afterwards only switches them on
 * and off. Apart from HeroMode and UnitMode, the operations end in show, which writes all four
 * flags together, so nothing set by an earlier mode lingers. The hero flag is what the bar
 * remembers between calls: HeroMode and UnitMode write it and Default reads it.
 */
#include "gameflow/hud/ButtonFunctionBar.h"

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/UIItem.h"

namespace vandrel::hud {

using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

// The name is joined to the bar's id, so bars with different ids get distinct button ids. The
// label is translated once, while the button is made.
kel::ui::GraphicalTextButtonPtr MakeButton(const Key& a_barId, const Key& a_name, const Key& a_text,
                                           const Key& a_icon, const Key& a_color) {
    auto button = kel::basic::KObject::Make<kel::ui::GraphicalTextButton>(
        kel::ui::UIItem::ChildId(a_barId, a_name));
    button->Label()->SetText(kel::translation::Translator::Translation(
        a_text, vandrel::translation::Keys::Namespace().UI));
    button->Icon()->Load(vandrel::ui::UIResourceController::Instance().Icon(a_icon));
    button->SetColor(a_color);
    return button;
}

}  // namespace

ButtonFunctionBar::ButtonFunctionBar(Key a_id) : KComponent(std::move(a_id)) {
    const auto& texts = vandrel::translation::Keys::UI();
    const auto& icons = vandrel::ui::Keys::Resources();
    const auto& colors = vandrel::ui::Keys::Colors();
    m_buildUnitButton = MakeButton(Id(), StaticKey<"BuildUnitButton">(), texts.ButtonBuildUnit,
                                   icons.UIBuildUnit, colors.Yellow);
    m_abilityButton = MakeButton(Id(), StaticKey<"AbilityButton">(), texts.ButtonAbility,
                                 icons.UIAbility, colors.Cyan);
    m_moveButton =
        MakeButton(Id(), StaticKey<"MoveButton">(), texts.ButtonMove, icons.UIMove, colors.Green);
    m_attackButton = MakeButton(Id(), StaticKey<"AttackButton">(), texts.ButtonAttack,
                                icons.UIAttack, colors.Red);
}

void ButtonFunctionBar::show(bool a_build, bool a_ability, bool a_move, bool a_attack) {
    m_buildUnitButton->SetObjectEnabled(a_build);
    m_abilityButton->SetObjectEnabled(a_ability);
    m_moveButton->SetObjectEnabled(a_move);
    m_attackButton->SetObjectEnabled(a_attack);
}

void ButtonFunctionBar::Default() {
    // After UnitMode this gives off, on, on, on; after HeroMode all four are on.
    show(m_heroMode, true, true, true);
}

void ButtonFunctionBar::Show() {
    Default();
}

void ButtonFunctionBar::Hide() {
    // The hero flag is left alone, so a later Default still knows whether to bring the build
    // button back.
    show(false, false, false, false);
}

void ButtonFunctionBar::HeroMode() {
    // The other three buttons are not touched: after Hide, this shows the build button alone until
    // Default brings back the rest.
    m_heroMode = true;
    m_buildUnitButton->SetObjectEnabled(true);
}

void ButtonFunctionBar::UnitMode() {
    // Clearing the flag as well as the button keeps the next Default from showing build again.
    m_heroMode = false;
    m_buildUnitButton->SetObjectEnabled(false);
}

void ButtonFunctionBar::MoveMode() {
    show(false, false, true, false);
}

void ButtonFunctionBar::AttackMode() {
    show(false, false, false, true);
}

void ButtonFunctionBar::TargetSelectionMode() {
    Hide();
}

void ButtonFunctionBar::BuildMode() {
    Hide();
}

void ButtonFunctionBar::AbilityMode() {
    Hide();
}

}  // namespace vandrel::hud
